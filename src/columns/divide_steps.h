// What the step handlers of written division share: the slot manager they write into, the
// holder and template of the plain-number copies, the timed step actions, the glide of a
// brought-down digit, and the replacement of a finished answer slot by plain numbers.
//
// Every timed action and glide a handler starts belongs to the exercise that started it: the
// next exercise's Init stops them before it draws anything, so a child who moves on quickly never
// sees the new board's slots hidden or its digits moved.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "arithmetic/fixed_number.h"
#include "arithmetic/math_handler.h"
#include "board/letter_slot.h"
#include "board/letter_slots_manager.h"
#include "platform/sequence.h"
#include "platform/transform.h"

namespace sprout {

class DivideSteps : public MathHandler {
 public:
  // Waits `seconds`, then runs `action` once.
  Sequence ExecuteAfterCoroutine(std::function<void()> action, float seconds);
  // Starts ExecuteAfterCoroutine.
  void ExecuteAfter(std::function<void()> action, float seconds);
  // Glides `Tr` vertically to the world height `targety` in 0.5 s.
  Sequence MoveTransform(Ref<Transform> Tr, float targety);
  // Hides slot `index` and returns its plain-number copies (units first) named `name` + "_0".
  std::vector<Ref<FixedNumber>> ConvertWorkSlotstoFixednumber(int index, std::string name);

  void Inspect(Inspector& in) override;

  Ref<LetterSlotsManager> letterSlotsManager;  // the board's slot manager, found at start
  Ref<Transform> workFixedNumbersParent;       // parent of every copy; emptied by Init
  Ref<FixedNumber> FixedNumberPrefab;          // template of the plain-number copies

  // Seconds between an answer and its step action, and of a glide.
  static constexpr float kStepDelay = 0.7f;
  static constexpr float kGlide = 0.5f;
  // Pulse amplitude of every highlight.
  static constexpr float kPulse = 0.15f;

 protected:
  DivideSteps() = default;
  DivideSteps(const DivideSteps&) = default;

  void Start() override;

  // The scale of the plain-number copies.
  virtual float CopyScale() const = 0;

  // Stops the step actions and glides of the previous exercise and removes its copies.
  void BeginExercise();
  // Slot k of the manager's list (its Index), or null.
  LetterSlot* Slot(int k) const;
  // Shows the answer in slot k: units in the box, tens in the double box when it is shown.
  void ShowSlot(int k);
  // Sets slot k's expected value.
  void Expect(int k, int value);
  // Slot k's expected value (0 without it).
  int Value(int k) const;
  // Shows slot k's double box when `value` has two digits, else hides it.
  void DoubleBoxFor(int k, int value);
  // Schedules `action` kStepDelay after now.
  void AfterStep(std::function<void()> action);

  // Pulses (highlight) or stops pulsing (dim) operand numbers, skipping absent ones.
  static void Highlight(std::initializer_list<FixedNumber*> numbers, bool on);
  static void Highlight(const std::vector<Ref<FixedNumber>>& numbers, bool on);
  // Pulses or stops pulsing slots.
  static void Pulse(std::initializer_list<LetterSlot*> slots, bool on);
  // Shows or hides step groups.
  static void ShowGroups(std::initializer_list<Transform*> groups, bool on);
  // A copy of `digit` under workFixedNumbersParent at its world position, named `name`.
  FixedNumber* BringDown(FixedNumber* digit, const std::string& name);
  // Starts the glide of `copy` to world height `y`.
  void Glide(FixedNumber* copy, float y);

 private:
  std::vector<SequenceHandle> pending_;  // step actions and glides of this exercise
};

}  // namespace sprout
