// The scene camera's size. By aspect ratio it is 1.68 half height from 16:9 on and 2.016 at
// 4:3 (the board's 2.688 half width then still fits). It fits in Update, right after the size
// component on the same camera (and the camera is the scene's first object), so the edge
// placers and everything that follows the view later in the frame place against the fitted
// view.
//
// Sideways, the view widens until the board's half width fits and keeps the bottom edge at
// y = -1.68. On a window taller than wide a scene that lays its exercise out in world units
// (a board, a word game) gets a layout of its own: the view is as narrow as the exercise
// allows, never showing it smaller than the same window turned sideways would, and the
// exercise stands in the middle of the height, with the rail's room below it and the
// buttons' room above. The exercise is measured once, in the first frame after the scene has
// started, with the room its operands take at their widest, so that every later shape (a
// resize, a turned tablet) fits the same area a fresh start at that shape fits.
#pragma once

#include <memory>

#include "layout/screen_ratio.h"
#include "platform/camera.h"
#include "platform/component.h"
#include "platform/math.h"

namespace sprout {

class Engine;

// The settings every scene's camera shares.
std::shared_ptr<AspectRatioCameraSettings> SceneCameraSettings();

class SceneCameraFit : public Component {
  SPROUT_COMPONENT(SceneCameraFit)
 public:
  void Inspect(Inspector& in) override;
  void Fit();
  // The world area of what the child needs of the exercise: every sprite of the scene but the
  // backdrop, overlays, buttons, the rail and the mascot (and tiles unless `withTiles`),
  // within the 16:10 stage the scenes are laid out on. Empty when nothing is drawn.
  Rect MeasureContent(bool withTiles) const;

  float minHalfWidth = 2.688f;
  float bottom = -1.68f;
  bool fitContent = false;  // the scene gets the tall layout on a window taller than wide
  bool measured = false;    // `content` holds the exercise's area
  Rect content{};
  float minReach = 0;        // world x either side of the middle kept in view in any case
  float sideMargin = 0.14f;  // air between the exercise and the screen's sides
  float railRoom = 0.9f;     // kept free above the bottom edge for the rail
  float buttonRoom = 0.75f;  // kept free below the top edge for the buttons

 protected:
  void Start() override { Fit(); }
  void Update() override;
};

// Texels per world unit that draw one texel a screen pixel at the largest scale the scene's
// camera may take on this screen (on a tall window the exercise may be drawn larger than the
// camera's first size shows it).
float ScenePixelsPerUnit(const Engine& engine, float orthographicSize);

}  // namespace sprout
