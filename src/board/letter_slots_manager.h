// Owns the ordered answer slots of one board and judges the tiles dropped on them.
//
// Exactly one slot is open at a time (the one whose Index is current_index), and only that slot
// judges, also while it is still opening or popping a wrong answer: a tile dropped on any other
// slot, or on the open one once it has taken its answer, simply goes home. A right tile makes
// the mascot look pleased, pops the slot to Correct, raises OnActivateNextSlot and then opens the
// next slot; after the slot with the largest shown Index it raises OnGameComplete instead. Since
// the largest shown Index is read after the event, a subscriber that shows or hides slots in its
// handler lengthens or shortens the exercise. A wrong tile goes home and the slot pops to Error.
#pragma once

#include <functional>
#include <vector>

#include "board/digits.h"
#include "board/letter_slot.h"
#include "mascot/pen_animator.h"
#include "platform/component.h"
#include "platform/event.h"

namespace sprout {

class DraggableLetter;
class DraggableLettersManager;

using IntHandler = std::function<void(int x)>;
using Int2Handler = std::function<void(int x, int y)>;
using OnActivateNextSlotHandler = std::function<void(int from, int to, DraggableLetter* letter)>;

class LetterSlotsManager : public Component {
  SPROUT_COMPONENT(LetterSlotsManager)
 public:
  // Resets for a new exercise: tiles home, every slot below (inactive too when `active`) shown,
  // initialised and sorted by Index, slot 0 opened.
  void Initialise(bool active);
  // The slot whose drawn boxes are nearest `position` (LetterSlot::DistanceToBoxes; ties to the
  // earlier slot), or null; sets `distance`.
  LetterSlot* GetNearist(Vec3 position, float& distance);
  // Judges `draggableLetter` dropped on `slot` when that slot is the open one and takes answers
  // (LetterSlot::TakesAnswers); any other drop only sends the tile home. `destroy` removes the
  // tile when it is done.
  void OnDrop(LetterSlot* slot, DraggableLetter* draggableLetter, bool destroy);
  // Raises OnActivateNextSlot(v1, v2 + 1, null).
  void RaiseActivateNext(int v1, int v2);

  void Inspect(Inspector& in) override;

  Ref<DraggableLettersManager> draggableLettersManager;  // the board's tile owner
  bool ShowExlamationPoint = true;     // copied into every slot's ShowExlamtionPoint at start
  int current_index = 0;               // Index of the slot open for an answer
  std::vector<Ref<LetterSlot>> slots;  // the slots below this object, by Index
  Ref<Digits> digits;                  // the digit sprite set
  Ref<PenAnimator> pen_anim;           // the mascot's face, when there is one
  Event<int> OnGameComplete;           // the last shown slot was answered; passes 0
  Event<int, int, DraggableLetter*> OnActivateNextSlot;  // a right answer, before the next opens

 protected:
  void Start() override;

 private:
  void CollectSlots(bool includeInactive);
  void FindTileOwner();
  void Face(PenFaceType face);
  // Opens the first slot whose Index is current_index.
  void ActivateIndex();
  // Opens the next slot, or raises OnGameComplete after the largest shown Index.
  void ActivateNextSlot(DraggableLetter* draggableLetter);
};

}  // namespace sprout
