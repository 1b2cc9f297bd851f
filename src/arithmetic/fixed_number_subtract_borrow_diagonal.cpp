#include "arithmetic/fixed_number_subtract_borrow_diagonal.h"

#include "arithmetic/borrow_check.h"
#include "platform/engine.h"

namespace sprout {
namespace {

constexpr float kConfirmVolume = 0.3f;
constexpr float kConfirmDelay = 0.1f;

}  // namespace

void FixedNumberSubtractBorrowDiagonal::Start() {
  soundEffects = engine().FindObjectOfType<SoundEffects>();
  if (!slotsManager) slotsManager = engine().FindObjectOfType<LetterSlotsManager>();
  fixedNumber = GetComponent<FixedNumber>();
  _collider = GetComponent<Collider2D>();
  Subscribe();
  borrowed = false;
}

void FixedNumberSubtractBorrowDiagonal::OnEnable() {
  // Enabled again after a disable (which unsubscribed): listen again, or a borrow would never
  // be forgotten at the next exercise. Before Start there is nothing to listen to yet.
  if (fixedNumber) Subscribe();
}

void FixedNumberSubtractBorrowDiagonal::OnDisable() {
  initialised_.Disconnect();
}

void FixedNumberSubtractBorrowDiagonal::Subscribe() {
  if (!fixedNumber) return;
  initialised_ = fixedNumber->OnInitialise.Subscribe([this] { FixedNumber_OnInitialise(); });
}

void FixedNumberSubtractBorrowDiagonal::Update() {
  if (BorrowTapped(_collider) && allowBorrow && BorrowDiag_NeighborDiag) Borrow10_Diag();
  allowBorrow = BorrowNeeded(slotsManager, Slot, fixedNumber, BorrowDiag_Bottom);
  ShowBorrowGlow(fixedNumber, allowBorrow, borrowed);
}

void FixedNumberSubtractBorrowDiagonal::Borrow10_Diag() {
  if (borrowed) return;
  if (soundEffects) soundEffects->PlayOnce(soundEffects->Correct, kConfirmVolume, kConfirmDelay);
  borrowed = true;
  if (BorrowDiag_NeighborDiag) BorrowDiag_NeighborDiag->Add1();
  if (fixedNumber) fixedNumber->Append10();
}

void FixedNumberSubtractBorrowDiagonal::Initialize() {
  borrowed = false;
}

void FixedNumberSubtractBorrowDiagonal::FixedNumber_OnInitialise() {
  borrowed = false;
}

void FixedNumberSubtractBorrowDiagonal::Inspect(Inspector& in) {
  Field(in, "_collider", _collider);
  Field(in, "fixedNumber", fixedNumber);
  Field(in, "soundEffects", soundEffects);
  Field(in, "Slot", Slot);
  Field(in, "slotsManager", slotsManager);
  Field(in, "BorrowDiag_NeighborDiag", BorrowDiag_NeighborDiag);
  Field(in, "BorrowDiag_Neighbor", BorrowDiag_Neighbor);
  Field(in, "BorrowDiag_Bottom", BorrowDiag_Bottom);
  Field(in, "allowBorrow", allowBorrow);
  Field(in, "borrowed", borrowed);
}

}  // namespace sprout
