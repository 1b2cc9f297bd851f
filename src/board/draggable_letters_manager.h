// The owner of one board's tiles: the parent of the tiles, which keeps them in order, plays the
// pick-up and release sounds, raises a held tile above the others and removes answered tiles.
//
// With GenerateCopy set (the arithmetic boards) the tiles stay where they are and the player
// drags copies of them; otherwise the tiles themselves are dragged and dropped.
#pragma once

#include <memory>
#include <vector>

#include "platform/audio_clip.h"
#include "platform/audio_source.h"
#include "platform/component.h"
#include "platform/material.h"
#include "platform/sprite.h"

namespace sprout {

class DraggableLetter;

class DraggableLettersManager : public Component {
  SPROUT_COMPONENT(DraggableLettersManager)
 public:
  // Collects every tile below, sorted by SlotIndex, and brings each home, shown and draggable.
  void Initialise();
  // Draws `letter` one sorting order above the resting tiles.
  void pop(DraggableLetter* letter);
  // Draws `letter` at the resting tiles' sorting order.
  void DePop(DraggableLetter* letter);
  // Plays the pick-up sound.
  void OnTake(DraggableLetter* letter);
  // Plays the release sound.
  void OnRelease(DraggableLetter* letter);
  // Moves the tile far out of sight; removes its object at once when `destroy` is set.
  void Dissolve(DraggableLetter* draggableLetter, bool destroy);
  // Dresses tile `index` of childs with a new picture and slot index.
  void SetSprite(int index, std::shared_ptr<Sprite> sprite, int SlotIndex, float scale,
                 Color letterColor);

  void Inspect(Inspector& in) override;

  float SnappingScale = 1;    // uniform local scale of a tile sitting on a slot
  float HoldLift = 1.0f / 3;  // a held tile sits this share of its own height above the finger
  bool GenerateCopy = false;  // drag copies of the tiles rather than the tiles
  std::vector<Ref<DraggableLetter>> childs;  // the tiles, by SlotIndex
  Ref<AudioSource> aus;                      // plays the pick-up and release sounds
  std::shared_ptr<AudioClip> DraggableTakeClip;
  std::shared_ptr<AudioClip> DraggableReleaseClip;
  std::shared_ptr<Material> SpriteMaterial;  // of the pictures SetSprite puts on word tiles
  int letter_defaultOrder = 2;               // sorting group order of a resting tile

 protected:
  void Start() override;
};

}  // namespace sprout
