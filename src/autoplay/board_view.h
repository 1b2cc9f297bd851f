// What the autoplayer reads from the running board, found by component type alone: the open
// slot and what it expects, where its box is drawn, the tiles and where a press lands on them,
// the held copy, the rail and its arrows, a borrowing digit that asks to be tapped, the next
// button. It only reads fields and transforms; it never calls a game operation.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/math.h"

namespace sprout {

class BorrowHelper;
class DraggableLetter;
class DraggableLettersSlider;
class Engine;
class LetterSlot;
class LetterSlotsManager;

class BoardView {
 public:
  explicit BoardView(Engine& engine) : engine_(engine) {}

  // The board's slot manager, or null on a scene without answer slots.
  LetterSlotsManager* Slots() const;
  // The open slot when it takes a tile now (Idle or Error, no pop running), else null.
  LetterSlot* ReadySlot() const;
  // Every shown slot is answered and no pop is running.
  bool ExerciseDone() const;
  // A shown slot is unanswered, yet the board takes no more answers: the slot in turn is
  // answered already, or the rail or its tiles are frozen as after a finished exercise.
  bool ClosedWithOpenSlot() const;
  // The centre of the slot's main drawn box: where a carried tile must arrive.
  Vec3 BoxOf(const LetterSlot& slot) const;

  // Tiles a child can pick up: on the board, not copies, not dissolved.
  std::vector<DraggableLetter*> Tiles() const;
  // Whether `tile` is the right answer for `slot`.
  static bool Fits(const DraggableLetter& tile, const LetterSlot& slot);
  // A point inside the view where `tile`'s collider is the topmost one, or none.
  std::optional<Vec3> PressPoint(const DraggableLetter& tile) const;
  // The tile a finger carries after a press on `tile`: its copy, or the tile itself when it is
  // dragged directly. Null when nothing is held.
  DraggableLetter* Held(const DraggableLetter& tile) const;
  // A tile held or gliding home (a copy on its way back, a tile not yet draggable again),
  // described ("copy of DraggableLetter 7 held"); empty when every tile rests.
  std::string MovingTile() const;

  // The rail is free: built, not sliding, not gliding after a fling.
  static bool RailSettled(const DraggableLettersSlider& rail);
  // A point on `rail` near world x `preferX` where a press scrolls it (its own collider or one
  // of its tiles is topmost), or none.
  std::optional<Vec3> RailGrip(const DraggableLettersSlider& rail, float preferX) const;
  // Where to press the arrow button that moves the rail toward `sign` (+1 right), or none.
  std::optional<Vec3> ArrowPoint(float sign) const;

  // A borrowing digit that glows now (its column is reached and no borrow is done), or null.
  BorrowHelper* GlowingBorrow() const;
  // Where to press the next button, or none when the scene has none to press.
  std::optional<Vec3> NextButtonPoint() const;

  // The visible world rectangle (empty without a camera).
  Rect View() const;
  // A short account of the slots ("slot 1 Error (expects 7)"), for failure reports.
  std::string Describe() const;

 private:
  Engine& engine_;
};

}  // namespace sprout
