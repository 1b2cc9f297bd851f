// The game's part of each frame, as a backend calls it: the engine's frame, then the settings
// written when they changed. On a display it also writes a log line when a scene is first on
// screen, with the wall clock, so that a benchmark can time the start from outside the process.
#pragma once

#include <set>
#include <string>

#include "platform/backend.h"

namespace sprout {

class Engine;

class GameFrames : public FrameClient {
 public:
  // `noteShownScenes`: log each scene's first frame on screen (a display's frames; headless
  // frames are shown to nobody).
  GameFrames(Engine& engine, bool noteShownScenes);

  // False once the game asked to quit.
  bool Step(double dt) override;

 private:
  Engine& engine_;
  bool noteShown_;
  // The scene the coming frame draws: a load completes at the end of a frame, so a scene is
  // first on screen in the frame after.
  std::string drawing_;
  std::set<std::string> shown_;
};

}  // namespace sprout
