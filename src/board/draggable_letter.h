// A tile the player drags with a finger and drops on an answer slot: a digit on the number rail,
// or a letter or word part of the word games.
//
// Every frame the tile runs its drag cycle: a press that begins on its collider picks it up, the
// held finger moves it (or, for a rail tile, scrolls the rail sideways or pulls a copy upward),
// and the lifted finger releases it. A moved tile is held a little above the finger (the owner's
// HoldLift) so that the finger does not hide it; a rail tile pulled neither sideways nor steeply
// enough to copy rises a little to show that it wants to be pulled up. Near a slot a dragged tile
// turns and scales toward it; a release within SnappingDistance of a slot's drawn box hands it to
// the slot manager, unless a copy is still nearer its rail tile than that box (a small tug); any
// other release sends it home.
#pragma once

#include <memory>
#include <vector>

#include "platform/component.h"
#include "platform/input.h"
#include "platform/material.h"
#include "platform/math.h"
#include "platform/sprite.h"
#include "platform/transform.h"

namespace sprout {

class Collider2D;
class DraggableLettersManager;
class DraggableLettersSlider;
class LetterSlotsManager;
class SpriteRenderer;

class DraggableLetter : public Component {
  SPROUT_COMPONENT(DraggableLetter)
 public:
  // Draggable again, back to its home transform, collaborators looked up afresh.
  void Initialise();
  // Takes the current world position, local scale, local position and world rotation as home.
  void RegesterOriginalTransform();
  // Stops a running way home and starts a new one; a copy is removed when `destroy` is set.
  void ResetDraggableLetter(bool destroy);
  // Sets the red component of the tile's own colour, keeping green, blue and alpha.
  void ApplyColor(float value);
  // The sprite on the tile's first child, or null.
  std::shared_ptr<Sprite> GetSprite();
  // Adds a child at the tile showing `sprite` with `material`, colour `c`, uniform scale `scale`.
  void GenerateSprite(std::shared_ptr<Sprite> sprite, std::shared_ptr<Material> material,
                      float scale, Color c);

  void Inspect(Inspector& in) override;

  int SlotIndex = -1;    // the Index of the slot a word tile belongs to; -1 judges by NumberValue
  int NumberValue = -1;  // the number a digit tile shows
  Ref<::sprout::SpriteRenderer> SpriteRenderer;          // the tile's own background
  std::vector<int> SlotIndexes;                          // further slots the tile fits
  Ref<DraggableLettersManager> draggableLettersManager;  // the owner, among the parents
  Ref<Collider2D> _collider;                             // target of the press test
  Ref<LetterSlotsManager> letterSlotsManager;            // judges drops; found in the scene
  Vec3 originalLocalScale = Vec3::One();                 // home: local scale
  Quat originalRotation;                                 // home: world rotation
  Vec3 originalLocalPosition;                            // home: local position
  Vec3 originalPosition;                                 // home: world position
  bool hasOriginalTransform = false;
  bool canDrag = true;                 // a new press may pick the tile up
  Ref<DraggableLettersSlider> slider;  // the number rail carrying the tile, if any
  bool dragging = false;               // the tile follows the finger
  Vec3 prev_mousePos;                  // finger world point in the previous frame
  Vec3 mousePos;                       // finger world point in this frame
  Vec3 dragOffset;                     // tile minus finger when the drag began (z = 0)
  float SnappingDistance = 0.7f;       // radius within which a slot attracts and takes the tile
  bool isCopy = false;                 // made from a rail tile
  Ref<Transform> copyTransform;        // for a copy: the rail tile it came from
  Touch touch{};                       // the finger holding the tile
  Vec3 delta;                          // finger movement since the previous frame
  float alpha = 0;                     // upward share of the movement direction, -1 .. 1
  bool playtake = false;               // the pick-up sound has played in this drag

 protected:
  void Start() override;
  void Update() override;

 private:
  void DownDragging();
  void PressedDragging();
  void UpDragging(bool cancelled);
  void MakeCopy();
  // Starts holding the tile above the finger: the lift eases in from 0.
  void BeginHold();
  // The lift of the held tile above the finger now.
  float HoldLiftNow() const;
  // For a rail tile: the rise that a pull between scrolling and copying asks for.
  void FollowPullBand();
  // For a rail tile: eases its rise toward the one asked for (none unless held) and shows it.
  void SettleRise();
  // A copy released nearer its rail tile than `slotDistance`: a tug, not an answer.
  bool IsTug(float slotDistance) const;
  // Tilts and scales toward the nearest slot within SnappingDistance.
  void LeanTowardNearestSlot();
  // Where the way home ends: the rail tile for a copy (read afresh), else the home position.
  Vec3 WayHomeTarget() const;
  Sequence WayHome(bool destroy);

  OwnedSequence wayHome_;
  float holdLift_ = 0;     // full lift above the finger in this drag, world units
  float holdSeconds_ = 0;  // how long this drag has moved the tile
  float rise_ = 0;         // a rail tile's rise above its home, world units
  float riseTarget_ = 0;   // the rise the pull asks for
};

}  // namespace sprout
