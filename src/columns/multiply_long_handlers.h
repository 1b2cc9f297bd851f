// The step handlers of written long multiplication by a two-digit multiplier.
//
// The child writes the first row (multiplicand × units of the multiplier) right to left, then
// the second row (× the tens, one column further left), then the result row. Each answer is the
// whole value of one small product or column sum: the slot keeps the units digit and the tens
// go to a double box or glide to the carry box of the next column. The handler pulses the digits
// to multiply next, clears the carries of a finished row, reveals the plus sign, the second rule
// and the result row (which lengthens the exercise), lifts the board, swaps the finished rows for
// plain numbers and at the end folds the working away so that the operands and the result remain.
//
// Multiply6Handler: 10·b + a times 10·f + d; operands a, b, d, f; slots 0–3 the two rows, 4–7
// the result. Multiply7Handler: 100·c + 10·b + a times 10·f + d; operands a, b, c, d, f;
// slots 0–5 the two rows, 6–10 the result. The level generator writes the expected values.
//
// Every climb and delayed swap belongs to the exercise that started it: the next Init stops them.
#pragma once

#include <vector>

#include "arithmetic/fixed_number.h"
#include "arithmetic/math_handler.h"
#include "board/letter_slots_manager.h"
#include "columns/exercise_sequences.h"
#include "platform/transform.h"

namespace sprout {

class LongMultiplyHandler : public MathHandler {
 public:
  // Moves the board up by `value` world units in 1 s.
  Sequence Rise(float value);
  // Lifts ResultRow by RaiseResult (local units) in 1 s, from its place at start.
  Sequence RiseResult();
  // After 1 s, swaps the slots of both rows for plain numbers.
  Sequence DDDDd();
  // Starts DDDDd.
  void ConvertWorkSlotstoFixednumber();
  // Climbs, swaps and folds of this exercise that still run.
  int PendingSequences() const { return sequences_.Running(*this); }

  Ref<Transform> equal1;                 // the mark of the two rows, shown until the finale
  Ref<Transform> equal1_positionDouble;  // its place when the result has an extra leading digit
  Ref<Transform> equal1_positionSingle;  // its place otherwise
  Ref<Transform> equal2;                 // the mark of the result row
  Ref<Transform> equal2_positionDouble;
  Ref<Transform> equal2_positionSingle;
  Ref<Transform> plusSign;  // in front of the second row
  Ref<Transform> plusSign_positionDouble;
  Ref<Transform> plusSign_positionSingle;
  Ref<Transform> line2;      // the rule under the second row
  Ref<Transform> ResultRow;  // holds the result slots; hidden, they are not asked
  // (the two candidate places of a result slot's carry box sit here, in the subclasses)
  float y_result = 0;                             // local height of slot 4, taken at start
  std::vector<Ref<FixedNumber>> originalNumbers;  // the operand digits, by `index`
  Vec3 ResultRowOriginal_localPosition{};         // ResultRow's local position at start
  Ref<LetterSlotsManager> letterSlotsManager;     // below the board
  float RaiseResult = 0.9f;                       // how far the result row climbs at the end
  Ref<Transform> workFixedNumbersParent;          // parent of the plain-number copies
  Ref<FixedNumber> FixedNumberPrefab;             // template of those copies
  // How far the board climbs when the result row shows (and sinks back at the end), world
  // units: one row of the board's layout.
  float boardRise = 0.66f;

 protected:
  // The shape of one handler's board.
  struct Layout {
    int partials;   // slots of the two rows: 0 .. partials - 1
    int carrySlot;  // the result slot whose carry box has two places
  };
  explicit LongMultiplyHandler(Layout layout) : layout_(layout) {}
  LongMultiplyHandler(const LongMultiplyHandler&) = default;

  void Start() override;
  void InspectUpTo(Inspector& in);  // the fields before the carry places
  void InspectFrom(Inspector& in);  // the fields after them

  LetterSlot* SlotAt(int k) const;
  int Value(int k) const;
  bool Shown(int k) const;
  void ShowSlot(int k, bool on);
  void ActivateDouble(int k, bool on);
  // Highlights the operand digits marked in `on` and dims the others.
  void FocusDigits(std::initializer_list<bool> on);
  // Slot k shows its value, its tens with a plus sign (`plus`) or without.
  void ShowSplit(int k, bool plus);
  void ClearCarries(int first, int last);
  // The carry box of `carrySlot` belongs to the result row: it shows while the result is
  // worked. Its lower place is the first row's empty cell in its column, where the result row
  // comes to rest at the end, so it goes with the rest of the working.
  void ShowResultCarry(bool on);
  // The common start of every exercise: leftovers of the last one stopped and removed, the
  // result row back in place and its carry box hidden.
  void BeginExercise();
  // The marks' places for a result with (`wide`) or without an extra leading digit, and the
  // carry box of `carrySlot` at `top` or `bottom`.
  void PlaceMarks(bool wide, bool wideResult, const Ref<Transform>& top,
                  const Ref<Transform>& bottom, bool atTop);
  // The second row is done: its carries and the first row's go, the result row shows, the board
  // climbs and the rows become plain numbers a second later.
  void OpenResultRow();
  // The last shown result slot is done: the working folds away.
  void Finale(int firstResult, int lastResult);

 private:
  Layout layout_;
  ExerciseSequences sequences_;
  SequenceHandle rise_, swap_;  // the climb and the swap of this exercise
  Vec3 boardRest_{};            // where the board stood when the exercise began
};

class Multiply6Handler : public LongMultiplyHandler {
  SPROUT_COMPONENT(Multiply6Handler)
 public:
  Multiply6Handler() : LongMultiplyHandler({4, 5}) {}
  void Init() override;
  void Handle(int from, int to, DraggableLetter* l) override;
  void Inspect(Inspector& in) override;

  Ref<Transform> slot5_carrytop;     // slot 5's carry box when the first row has a hundreds digit
  Ref<Transform> slot5_carrybottom;  // and when it has none
};

class Multiply7Handler : public LongMultiplyHandler {
  SPROUT_COMPONENT(Multiply7Handler)
 public:
  Multiply7Handler() : LongMultiplyHandler({6, 8}) {}
  void Init() override;
  void Handle(int from, int to, DraggableLetter* l) override;
  void Inspect(Inspector& in) override;

  Ref<Transform> slot8_carrytop;     // slot 8's carry box when the first row has a thousands digit
  Ref<Transform> slot8_carrybottom;  // and when it has none
};

}  // namespace sprout
