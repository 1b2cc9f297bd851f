/*
 * Runs an exercise by stepping current_index through the slots found below this object. Start and
 * Initialise both reset the index, rebuild the list and initialise its slots before ActivateIndex,
 * which can only open a slot already in the list. After that OnDrop drives the board: it matches
 * tile against slot and, on a right answer, goes through the event to ActivateNextSlot, which
 * opens another slot or reports completion.
 */
#include "board/letter_slots_manager.h"

#include <algorithm>
#include <limits>

#include "board/draggable_letter.h"
#include "board/draggable_letters_manager.h"
#include "platform/engine.h"
#include "platform/game_object.h"

namespace sprout {
namespace {

// Moves `t` to z = 0, keeping its world x and y.
void ToBoardPlane(Transform& t) {
  Vec3 p = t.position();
  p.z = 0;
  t.SetPosition(p);
}

}  // namespace

void LetterSlotsManager::Start() {
  pen_anim = engine().FindObjectOfType<PenAnimator>();
  Face(PenFaceType::Idle);
  if (!digits) digits = engine().FindObjectOfType<Digits>();
  current_index = 0;
  FindTileOwner();
  CollectSlots(true);
  for (auto& s : slots)
    if (s) s->ShowExlamtionPoint = ShowExlamationPoint;
  for (auto& s : slots) {
    if (!s) continue;
    ToBoardPlane(s->transform());
    s->Initialise();
  }
  ActivateIndex();
}

void LetterSlotsManager::Initialise(bool active) {
  Face(PenFaceType::Idle);
  current_index = 0;
  FindTileOwner();
  if (draggableLettersManager) draggableLettersManager->Initialise();
  // With active false the hidden slots are not collected, so the loop below leaves them hidden.
  CollectSlots(active);
  for (auto& s : slots) {
    if (!s) continue;
    s->gameObject().SetActive(true);
    ToBoardPlane(s->transform());
    s->Initialise();
  }
  ActivateIndex();
}

LetterSlot* LetterSlotsManager::GetNearist(Vec3 position, float& distance) {
  // With no slots the distance stays infinite and the result is null.
  distance = std::numeric_limits<float>::infinity();
  LetterSlot* best = nullptr;
  for (auto& s : slots) {
    if (!s) continue;
    const float d = s->DistanceToBoxes(position);
    if (d < distance) {  // strictly: a tie stays with the earlier slot
      distance = d;
      best = s.get();
    }
  }
  return best;
}

void LetterSlotsManager::OnDrop(LetterSlot* slot, DraggableLetter* draggableLetter, bool destroy) {
  if (!draggableLetter) return;
  // Only the open slot judges, even while it is still opening or popping a wrong answer, so a
  // quick second try is heard. The slot just answered pops into Correct and takes nothing more:
  // a second copy dropped with the first must not answer twice. Any other slot sends it home.
  if (!slot || slot->Index != current_index || !slot->TakesAnswers()) {
    draggableLetter->ResetDraggableLetter(destroy);
    return;
  }
  // A SlotIndex of 0 or more ties the tile to that slot, whatever the values say; a negative one
  // compares values, so any tile showing 7 fits a slot expecting 7.
  const bool byIndex = draggableLetter->SlotIndex >= 0
                           ? draggableLetter->SlotIndex == slot->Index
                           : draggableLetter->NumberValue == slot->NumberValue;
  // SlotIndexes can only add accepted slots; when it is empty, byIndex alone decides.
  const auto& more = draggableLetter->SlotIndexes;
  const bool right = byIndex || std::find(more.begin(), more.end(), slot->Index) != more.end();
  if (right) {
    Face(PenFaceType::Good);
    slot->PopToCorect();
    // Handlers run while current_index still names the answered slot. They get index + 1 as the
    // target even after the last slot, where nothing follows. The tile is dissolved last because
    // the event still passes its pointer.
    OnActivateNextSlot(current_index, current_index + 1, draggableLetter);
    ActivateNextSlot(draggableLetter);
    if (draggableLettersManager) draggableLettersManager->Dissolve(draggableLetter, destroy);
  } else {
    Face(PenFaceType::Bad);
    draggableLetter->ResetDraggableLetter(destroy);
    slot->PopToError();
  }
}

void LetterSlotsManager::RaiseActivateNext(int v1, int v2) {
  OnActivateNextSlot(v1, v2 + 1, nullptr);
}

void LetterSlotsManager::ActivateIndex() {
  for (auto& s : slots)
    if (s && s->Index == current_index) {
      s->PopToIdle();
      return;
    }
}

void LetterSlotsManager::ActivateNextSlot(DraggableLetter*) {
  // With slots 0 and 1 shown and 2 hidden, answering 1 completes the game; if a handler has just
  // shown 2, then 1 < 2 and slot 2 opens. The index grows by one, so Indexes must run without
  // gaps.
  int largestShown = std::numeric_limits<int>::min();
  for (auto& s : slots)
    if (s && s->gameObject().activeInHierarchy()) largestShown = std::max(largestShown, s->Index);
  if (current_index < largestShown) {
    ++current_index;
    ActivateIndex();
  } else {
    OnGameComplete(0);
  }
}

void LetterSlotsManager::CollectSlots(bool includeInactive) {
  slots.clear();
  for (LetterSlot* s : gameObject().GetComponentsInChildren<LetterSlot>(includeInactive))
    slots.emplace_back(s);
  // Stable, so slots sharing an Index keep the order in which they were found, and ActivateIndex
  // opens the first of them.
  std::stable_sort(
      slots.begin(), slots.end(),
      [](const Ref<LetterSlot>& a, const Ref<LetterSlot>& b) { return a->Index < b->Index; });
}

void LetterSlotsManager::FindTileOwner() {
  // An owner that is already set is kept; the search only fills an empty reference.
  if (!draggableLettersManager)
    draggableLettersManager = engine().FindObjectOfType<DraggableLettersManager>();
}

void LetterSlotsManager::Face(PenFaceType face) {
  if (pen_anim) pen_anim->PlayFace(face);
}

void LetterSlotsManager::Inspect(Inspector& in) {
  Field(in, "draggableLettersManager", draggableLettersManager);
  Field(in, "ShowExlamationPoint", ShowExlamationPoint);
  Field(in, "current_index", current_index);
  Field(in, "slots", slots);
  Field(in, "digits", digits);
  Field(in, "pen_anim", pen_anim);
}

}  // namespace sprout
