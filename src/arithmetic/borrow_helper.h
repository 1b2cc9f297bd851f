// What both ways of borrowing on a top digit share: finding the digit and the board when they
// start, the per-frame check and glow, the tap, and forgetting a borrow at the next exercise.
// A borrow happens once per digit until the digit's next Initialize.
#pragma once

#include "arithmetic/fixed_number.h"
#include "board/letter_slots_manager.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/physics2d.h"
#include "sound/sound_effects.h"

namespace sprout {

class BorrowHelper : public Component {
 public:
  // Performs the borrow: the confirmation sound, the lender's marks, a leading one here.
  void Borrow10_Diag();
  // Forgets a borrow done (the digit shows a new exercise).
  void Initialize() { borrowed = false; }
  // Handler of the digit's OnInitialise: the same as Initialize.
  void FixedNumber_OnInitialise() { borrowed = false; }

  Ref<Collider2D> _collider;             // tap target: the digit's own
  Ref<FixedNumber> fixedNumber;          // the top digit this helper belongs to
  Ref<SoundEffects> soundEffects;        // found in the scene; plays the confirmation
  int Slot = 1;                          // Index of this column's answer slot
  Ref<LetterSlotsManager> slotsManager;  // authored, else found in the scene
  Ref<FixedNumber> BorrowDiag_Bottom;    // the digit below this one
  bool allowBorrow = false;              // this frame's verdict
  bool borrowed = false;                 // a borrow was done since the last Initialize

 protected:
  BorrowHelper() = default;
  BorrowHelper(const BorrowHelper&) = default;
  // Whether the digit that lends is there.
  virtual bool HasLender() const = 0;
  // Marks the lending digit(s).
  virtual void Lend() = 0;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Subscribe();

  Connection initialised_;
};

}  // namespace sprout
