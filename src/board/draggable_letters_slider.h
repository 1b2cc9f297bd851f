// The number rail: a horizontal strip of digit tiles, one for each whole number from StartNumber
// to EndNumber, side by side `offset` apart.
//
// The player scrolls it with a finger (on the rail or by pulling a tile sideways), flings it so
// that it glides on its rigid body, or slides it with the arrow buttons. It ticks while it moves
// and never scrolls beyond its first or last tile.
#pragma once

#include <memory>

#include "platform/audio_clip.h"
#include "platform/audio_source.h"
#include "platform/component.h"
#include "platform/input.h"
#include "platform/material.h"
#include "platform/math.h"
#include "platform/physics2d.h"
#include "platform/rigidbody2d.h"

namespace sprout {

class Digits;
class DraggableLetter;

class DraggableLettersSlider : public Component {
  SPROUT_COMPONENT(DraggableLettersSlider)
 public:
  // Rebuilds the tiles for the current range, one frame from now.
  void Initialise();
  // Waits a frame, then rebuilds the tiles and makes the rail free to move.
  Sequence init();
  // Removes the old tiles and builds one per number, recording the first and last tile's x.
  void GenerateNumbers();
  // Draws tile `n`'s number as one or two digit sprites at `sortingOrder`.
  void GenerateNumberSprite(DraggableLetter* n, int sortingOrder);
  // Stops the rail: no pending fling, no velocity.
  void OnStarDrag();
  // Moves the rail sideways by `x` when it may be dragged.
  void OnWhileDrag(float x);
  // Stops the tick and keeps `delta` as the strength of the next fling.
  void OnEndDrag(float delta);
  // Slides the rail by `x` in 0.8 s, unless a slide runs or the rail is frozen.
  void Slide(float x);
  // The slide itself.
  Sequence SlideCoroutine(float x);
  // Freezes the rail and every tile on it until the next Initialise.
  void DisableDrag();

  void Inspect(Inspector& in) override;

  Ref<AudioSource> aus;                        // plays the tick
  std::shared_ptr<AudioClip> clipRailSlide;    // the tick heard while the rail moves
  Ref<Digits> digits;                          // the digit sprites; found in the scene
  Ref<Rigidbody2D> rbd;                        // carries the fling
  Ref<Collider2D> collider2d;                  // touch surface of the rail itself
  int StartNumber = 0;                         // first number on the rail
  int EndNumber = 9;                           // last number on the rail (inclusive)
  float offset = 1.4f;                         // spacing of neighbouring tiles, local units
  float numberScale = 0.5f;                    // uniform local scale of every tile
  Ref<DraggableLetter> DraggableLetterPrefab;  // template of a tile
  std::shared_ptr<Material> DigitsMaterial;    // of the digit sprites on the tiles
  bool canDrag = true;                         // the rail may be scrolled, flung and slid
  float minPosition = 0;                       // world x of the first tile when built
  float maxPosition = 0;                       // world x of the last tile when built
  Color DigitFillColor = Color::White();
  float DigitScale = 0.7f;  // uniform local scale of the digit sprites inside a tile
  bool dragging = false;    // a finger that began on the rail's collider is held
  Touch touch{};            // the finger kept from the press; cleared when a tile makes a copy
  Vec3 mousePos;            // world point of the kept finger this frame
  Vec3 prevPosition;        // and the frame before
  float slidex = 0;         // world x of the rail at the last tick
  float force = 0;          // pending fling strength, applied at the next physics step

 protected:
  void Start() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  // The rail's world x kept between the positions that bring the last or the first tile to 0.
  float ClampX(float x) const;
};

}  // namespace sprout
