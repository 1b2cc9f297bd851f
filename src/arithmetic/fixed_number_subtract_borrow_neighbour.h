// Borrowing by decomposition on a top digit of a column subtraction.
//
// When the child reaches the column (the slot manager's current_index has reached Slot) and the
// top digit is smaller than the one below it, the top digit glows. A tap on it then takes one
// from the next top digit to the left (a red minus-one mark) and gives this digit ten (a red one
// in front of it). When that neighbour is 0 it becomes a red 9 and the digit two places to the
// left gives the one instead. Once per digit until the digit's next Initialize.
#pragma once

#include "arithmetic/fixed_number.h"
#include "board/letter_slots_manager.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/physics2d.h"
#include "sound/sound_effects.h"

namespace sprout {

class FixedNumberSubtractBorrowNeighbour : public Component {
  SPROUT_COMPONENT(FixedNumberSubtractBorrowNeighbour)
 public:
  // Performs the borrow: sound, minus-one on the lending neighbour(s), a leading one here.
  void Borrow10_Diag();
  // Forgets a borrow done (the digit shows a new exercise).
  void Initialize();
  // Handler of the digit's OnInitialise: the same as Initialize.
  void FixedNumber_OnInitialise();

  void Inspect(Inspector& in) override;

  Ref<Collider2D> _collider;              // tap target: the digit's own
  Ref<FixedNumber> fixedNumber;           // the top digit this helper belongs to
  int Slot = 1;                           // Index of this column's answer slot
  Ref<LetterSlotsManager> slotsManager;   // authored, else found in the scene
  Ref<SoundEffects> soundEffects;         // found in the scene; plays the confirmation
  Ref<FixedNumber> BorrowDiag_Neighbor1;  // the next top digit to the left, which lends
  Ref<FixedNumber> BorrowDiag_Neighbor2;  // two places to the left; lends when Neighbor1 is 0
  Ref<FixedNumber> BorrowDiag_Bottom;     // the digit below this one
  bool allowBorrow = false;               // this frame's verdict
  bool borrowed = false;                  // a borrow was done since the last Initialize

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Subscribe();

  Connection initialised_;
};

}  // namespace sprout
