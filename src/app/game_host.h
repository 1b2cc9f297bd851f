// The console's host over the running game: frames at the fixed frame time, and the sounds and
// settings as the game keeps them. Pictures and resizing belong to a backend: an entry adds
// them (headless_host.h).
#pragma once

#include "app/console.h"
#include "app/game_frames.h"

namespace sprout {

class Engine;

class GameHost : public ConsoleHost {
 public:
  static constexpr double kFrameTime = 1.0 / 30.0;

  explicit GameHost(Engine& engine);

  void AdvanceFrame() override;
  double frameTime() const override { return kFrameTime; }
  nlohmann::ordered_json TakeSounds() override;
  nlohmann::ordered_json StoredSettings() override;

 protected:
  Engine& engine_;

 private:
  GameFrames frames_;
};

}  // namespace sprout
