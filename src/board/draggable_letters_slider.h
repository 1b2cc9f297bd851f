// The number rail: a horizontal strip of digit tiles, one for each whole number from StartNumber
// to EndNumber, side by side `offset` apart.
//
// The player scrolls it with a finger (on the rail or by pulling a tile sideways), flings it so
// that it glides on its rigid body at the speed the finger threw it, or slides it with the
// arrow buttons. It ticks while it moves
// and never scrolls beyond its first or last tile.
//
// A board with arrow buttons gives the rail the strip between them (windowMin .. windowMax, world
// x): the end tiles then stop at the ends of that strip, and a tile that slides past an end fades
// out and cannot be taken, so that no tile is ever hidden under an arrow. Without a strip the
// rail may bring its first or last tile to world x 0.
#pragma once

#include <array>
#include <memory>
#include <optional>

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
  // The finger lets go after a last sideways movement of `delta`: the rail follows it, stops
  // its tick and keeps the finger's speed over its last tenth of a second as the next fling.
  void OnEndDrag(float delta);
  // Slides the rail by `x` in 0.8 s, unless a slide runs or the rail is frozen.
  void Slide(float x);
  // The slide itself.
  Sequence SlideCoroutine(float x);
  // Freezes the rail and every tile on it until the next Initialise.
  void DisableDrag();
  // Lays the tiles out again `spacing` apart (the screen changed width), keeping the range and
  // a frozen rail frozen; the rail goes back to where it starts.
  void Respace(float spacing);
  // The least and the greatest world x the rail may take.
  float LowX() const;
  float HighX() const;
  // The rail can still move toward `direction` (positive: to the right): it has tiles, is not
  // frozen, and has not reached its bound on that side.
  bool CanMove(float direction) const;
  // The tile lies wholly inside the strip (always, without one): it shows and can be taken.
  bool Shows(const DraggableLetter& tile) const;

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
  float force = 0;          // pending fling: the rail's speed (world units a second) from the
                            // next physics step on, as the finger threw it
  float windowMin = 0;      // world x of the left end of the strip where tiles show ...
  float windowMax = 0;      // ... and of its right end; equal ends: no strip, tiles show anywhere
  float fadeWidth = 0.1f;   // how far past an end of the strip a tile fades out, world units

 protected:
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void LateUpdate() override;

 private:
  bool HasWindow() const { return windowMax > windowMin; }
  // Keeps the rail's own touch surface over the whole strip wherever the rail has moved, so
  // that a finger anywhere between the arrows (a gap between tiles too) scrolls it.
  void CoverStrip();
  // Notes where the rail is now, for the speed of a fling; `fresh` starts a new drag.
  void Track(bool fresh);
  // The rail's speed over the last tenth of a second of the drag (0 when it stood still).
  float DragSpeed() const;
  float ClampX(float x) const;
  // How far a tile at world x reaches past the nearer end of the strip (0 or less: inside).
  float PastStrip(float x) const;
  // Fades the tiles past the ends of the strip and makes only wholly shown ones touchable.
  void ShowTilesInWindow();

  bool sliding_ = false;     // an arrow's slide runs
  bool frozen_ = false;      // DisableDrag until the next Initialise: a slide's end keeps it
  OwnedSequence slide_;      // the running arrow slide, stopped when the tiles are rebuilt
  float tileHalfWidth_ = 0;  // half the drawn width of a tile, world units
  float builtX_ = 0;         // the rail's world x when the tiles were built
  float tileAlpha_ = 1;      // the template's own alpha, which fading scales
  // What the tiles were last shown for: the rail's x and the strip, and its fade.
  std::optional<Vec3> shownFor_;
  float shownFade_ = 0;
  // Where the dragged rail was in its last frames (a ring, newest at trackHead_).
  struct TrackSample {
    double time = 0;
    float x = 0;
  };
  std::array<TrackSample, 8> track_{};
  int trackCount_ = 0, trackHead_ = 0;
};

}  // namespace sprout
