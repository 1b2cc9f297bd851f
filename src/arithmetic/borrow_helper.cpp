#include "arithmetic/borrow_helper.h"

#include "arithmetic/borrow_check.h"
#include "platform/engine.h"

namespace sprout {

namespace {
constexpr float kConfirmVolume = 0.3f;
constexpr float kConfirmDelay = 0.1f;
}  // namespace

void BorrowHelper::Start() {
  soundEffects = engine().FindObjectOfType<SoundEffects>();
  if (!slotsManager) slotsManager = engine().FindObjectOfType<LetterSlotsManager>();
  fixedNumber = GetComponent<FixedNumber>();
  _collider = GetComponent<Collider2D>();
  Subscribe();
  borrowed = false;
}

void BorrowHelper::OnEnable() {
  // Enabled again after a disable (which unsubscribed): listen again, or a borrow would never
  // be forgotten at the next exercise. Before Start there is nothing to listen to yet.
  if (fixedNumber) Subscribe();
}

void BorrowHelper::OnDisable() {
  initialised_.Disconnect();
}

void BorrowHelper::Subscribe() {
  if (!fixedNumber) return;
  initialised_ = fixedNumber->OnInitialise.Subscribe([this] { FixedNumber_OnInitialise(); });
}

void BorrowHelper::Update() {
  if (BorrowTapped(_collider) && allowBorrow && HasLender()) Borrow10_Diag();
  allowBorrow = BorrowNeeded(slotsManager, Slot, fixedNumber, BorrowDiag_Bottom);
  ShowBorrowGlow(fixedNumber, allowBorrow, borrowed);
}

void BorrowHelper::Borrow10_Diag() {
  if (borrowed) return;
  borrowed = true;
  if (soundEffects) soundEffects->PlayOnce(soundEffects->Correct, kConfirmVolume, kConfirmDelay);
  Lend();
  if (fixedNumber) fixedNumber->Append10();
}

}  // namespace sprout
