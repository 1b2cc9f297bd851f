// Draws frames onto a device only where they differ from what it shows already.
//
// Every frame is recorded (frame_recorder.h) and compared with the one drawn before: when no
// draw, texture or colour changed, nothing is drawn and the caller need not present; when a
// little changed, only the damaged rectangles are cleared and drawn again, clipped, on a
// device that keeps its pixels between frames; otherwise the whole frame is drawn. The pixels
// are those of drawing the whole frame every time.
#pragma once

#include <functional>

#include "platform/frame_recorder.h"

namespace sprout {

class Engine;

class FramePresenter {
 public:
  // `device` must outlive the presenter. `keepsPixels`: what was drawn stays on the device
  // until drawn over (an offscreen surface, a target texture), so a part can be redrawn alone;
  // without it any change redraws everything.
  FramePresenter(RenderDevice& device, bool keepsPixels);

  // Brings the device up to `engine`'s current frame; false when it showed that frame already
  // and was left untouched. `beforeDrawing` runs first when the device is to be drawn on (to
  // bind a target, say).
  bool Draw(Engine& engine, const std::function<void()>& beforeDrawing = {});
  // The next Draw draws everything (the device's pixels were lost or drawn over).
  void Invalidate() { whole_ = true; }
  // Whether the device keeps its pixels between frames (see the constructor).
  void SetKeepsPixels(bool keeps) { keepsPixels_ = keeps; }

  // The device every texture of the drawn frames lives on (give it to TextureCache users).
  RenderDevice& recorder() { return recorder_; }
  // Whether the last Draw drew the whole frame (tests, benchmarks).
  bool drewWhole() const { return drewWhole_; }
  // The regions the last Draw drew when it did not draw the whole frame.
  const std::vector<ScreenRect>& redrawn() const { return redrawn_; }

 private:
  RenderDevice& device_;
  FrameRecorder recorder_;
  bool keepsPixels_;
  bool whole_ = true;
  bool drewWhole_ = false;
  std::vector<ScreenRect> redrawn_;
  std::size_t stable_ = 0;    // the unmoving draws the device was last given
  bool stableKnown_ = false;  // ... and they have not changed since
  int width_ = 0, height_ = 0;
};

}  // namespace sprout
