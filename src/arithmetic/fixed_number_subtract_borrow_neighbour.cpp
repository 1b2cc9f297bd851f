#include "arithmetic/fixed_number_subtract_borrow_neighbour.h"

#include "arithmetic/borrow_check.h"
#include "platform/engine.h"

namespace sprout {
namespace {

constexpr float kConfirmVolume = 0.3f;
constexpr float kConfirmDelay = 0.1f;

}  // namespace

void FixedNumberSubtractBorrowNeighbour::Start() {
  soundEffects = engine().FindObjectOfType<SoundEffects>();
  if (!slotsManager) slotsManager = engine().FindObjectOfType<LetterSlotsManager>();
  fixedNumber = GetComponent<FixedNumber>();
  _collider = GetComponent<Collider2D>();
  Subscribe();
  borrowed = false;
}

void FixedNumberSubtractBorrowNeighbour::OnEnable() {
  // Enabled again after a disable (which unsubscribed): listen again, or a borrow would never
  // be forgotten at the next exercise. Before Start there is nothing to listen to yet.
  if (fixedNumber) Subscribe();
}

void FixedNumberSubtractBorrowNeighbour::OnDisable() {
  initialised_.Disconnect();
}

void FixedNumberSubtractBorrowNeighbour::Subscribe() {
  if (!fixedNumber) return;
  initialised_ = fixedNumber->OnInitialise.Subscribe([this] { FixedNumber_OnInitialise(); });
}

void FixedNumberSubtractBorrowNeighbour::Update() {
  if (BorrowTapped(_collider) && allowBorrow && BorrowDiag_Neighbor1) Borrow10_Diag();
  allowBorrow = BorrowNeeded(slotsManager, Slot, fixedNumber, BorrowDiag_Bottom);
  ShowBorrowGlow(fixedNumber, allowBorrow, borrowed);
}

void FixedNumberSubtractBorrowNeighbour::Borrow10_Diag() {
  if (borrowed) return;
  borrowed = true;
  if (soundEffects) soundEffects->PlayOnce(soundEffects->Correct, kConfirmVolume, kConfirmDelay);
  if (BorrowDiag_Neighbor1) {
    if (BorrowDiag_Neighbor1->realNumber <= 0) {
      // Nothing to lend next door: the digit beyond lends, the 0 passes nine on.
      if (BorrowDiag_Neighbor2) BorrowDiag_Neighbor2->Remove1();
      BorrowDiag_Neighbor1->Set9();
    } else {
      BorrowDiag_Neighbor1->Remove1();
    }
  }
  if (fixedNumber) fixedNumber->Append10();
}

void FixedNumberSubtractBorrowNeighbour::Initialize() {
  borrowed = false;
}

void FixedNumberSubtractBorrowNeighbour::FixedNumber_OnInitialise() {
  borrowed = false;
}

void FixedNumberSubtractBorrowNeighbour::Inspect(Inspector& in) {
  Field(in, "_collider", _collider);
  Field(in, "fixedNumber", fixedNumber);
  Field(in, "Slot", Slot);
  Field(in, "slotsManager", slotsManager);
  Field(in, "soundEffects", soundEffects);
  Field(in, "BorrowDiag_Neighbor1", BorrowDiag_Neighbor1);
  Field(in, "BorrowDiag_Neighbor2", BorrowDiag_Neighbor2);
  Field(in, "BorrowDiag_Bottom", BorrowDiag_Bottom);
  Field(in, "allowBorrow", allowBorrow);
  Field(in, "borrowed", borrowed);
}

}  // namespace sprout
