// The step handlers of a two-digit multiplicand times a one-digit multiplier, in columns.
//
// Operands (by `index`): 0 the units a of the multiplicand, 1 its tens b, 2 the multiplier m.
// Slot 0 expects a × m (its tens glide, with a plus sign, to the carry box of the tens column),
// slot 1 the tens b × m plus that carry. The pulsing digits show what to multiply next.
// Multiply4Handler keeps slot 1 to one digit; Multiply5Handler also deals the exercise from its
// `couple` and switches the board to its double layout when slot 1 holds two digits.
#pragma once

#include <vector>

#include "arithmetic/fixed_number.h"
#include "arithmetic/math_handler.h"
#include "board/letter_slots_manager.h"
#include "platform/transform.h"

namespace sprout {

class ShortMultiplyHandler : public MathHandler {
 public:
  // Slot `from` was answered: the pulse moves on, the slot shows its value and carry.
  void Handle(int from, int to, DraggableLetter* l) override;

  void Inspect(Inspector& in) override;

  Ref<Transform> equal;                           // the mark beside the answer row
  Ref<Transform> equal_double;                    // its place when slot 1 holds two digits
  Ref<Transform> equal_single;                    // its place when slot 1 holds one digit
  Ref<Transform> line_long;                       // the long rule, for a two-digit slot 1
  Ref<Transform> equal_short;                     // the short rule, for a one-digit slot 1
  Ref<LetterSlotsManager> letterSlotsManager;     // below the board, found at start
  std::vector<Ref<FixedNumber>> originalNumbers;  // operands below the board, by `index`

 protected:
  ShortMultiplyHandler() = default;
  ShortMultiplyHandler(const ShortMultiplyHandler&) = default;
  void Start() override;
  // Highlights (true) or dims (false) operands 0, 1 and 2.
  void FocusOperands(bool a, bool b, bool m);
  LetterSlot* SlotAt(int k) const;
  FixedNumber* NumberAt(int k) const;
};

class Multiply4Handler : public ShortMultiplyHandler {
  SPROUT_COMPONENT(Multiply4Handler)
 public:
  // The units digit and the multiplier pulse: the first product to find.
  void Init() override;
};

class Multiply5Handler : public ShortMultiplyHandler {
  SPROUT_COMPONENT(Multiply5Handler)
 public:
  // Deals `couple` onto the board: slots, operand digits, expected values and layout.
  void Init() override;
};

}  // namespace sprout
