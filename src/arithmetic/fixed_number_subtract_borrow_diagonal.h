// Borrowing by equal additions on a top digit of a column subtraction.
//
// When the child reaches the column (the slot manager's current_index has reached Slot) and the
// top digit is smaller than the one below it, the top digit glows. A tap on it then adds ten to
// it (a red one in front of it) and one to the bottom digit of the next column to the left (a
// red plus-one mark, whose realNumber grows by one), so that column asks for its own borrow
// when it needs one. Once per digit until the digit's next Initialize.
#pragma once

#include "arithmetic/fixed_number.h"
#include "board/letter_slots_manager.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/physics2d.h"
#include "sound/sound_effects.h"

namespace sprout {

class FixedNumberSubtractBorrowDiagonal : public Component {
  SPROUT_COMPONENT(FixedNumberSubtractBorrowDiagonal)
 public:
  // Performs the borrow: sound, plus-one on BorrowDiag_NeighborDiag, a leading one on this digit.
  void Borrow10_Diag();
  // Forgets a borrow done (the digit shows a new exercise).
  void Initialize();
  // Handler of the digit's OnInitialise: the same as Initialize.
  void FixedNumber_OnInitialise();

  void Inspect(Inspector& in) override;

  Ref<Collider2D> _collider;                 // tap target: the digit's own
  Ref<FixedNumber> fixedNumber;              // the top digit this helper belongs to
  Ref<SoundEffects> soundEffects;            // found in the scene; plays the confirmation
  int Slot = 1;                              // Index of this column's answer slot
  Ref<LetterSlotsManager> slotsManager;      // authored, else found in the scene
  Ref<FixedNumber> BorrowDiag_NeighborDiag;  // gets the plus-one: the next column's bottom digit
  Ref<FixedNumber> BorrowDiag_Neighbor;      // not used by this style
  Ref<FixedNumber> BorrowDiag_Bottom;        // the digit below this one
  bool allowBorrow = false;                  // this frame's verdict
  bool borrowed = false;                     // a borrow was done since the last Initialize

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
