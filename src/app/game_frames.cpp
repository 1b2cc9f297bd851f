/*
 * Runs one engine frame, logs a scene the first time it was drawn, and saves changed settings.
 */
#include "app/game_frames.h"

#include <chrono>
#include <cstdio>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/settings_store.h"

namespace sprout {

GameFrames::GameFrames(Engine& engine, bool noteShownScenes)
    : engine_(engine), noteShown_(noteShownScenes), drawing_(engine.activeSceneName()) {}

bool GameFrames::Step(double dt) {
  engine_.Frame(dt);
  if (noteShown_) {
    // The insert succeeds once per name, so a scene visited again is not logged again.
    if (shown_.insert(drawing_).second) {
      const double clock =
          std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch())
              .count();
      char stamp[32];
      std::snprintf(stamp, sizeof stamp, "%.6f", clock);
      Log::Info("first frame of " + drawing_ + " shown at " + stamp);
    }
    // Read after the frame and used by the next one, since the frame may have switched scenes.
    drawing_ = engine_.activeSceneName();
  }
  if (Prefs().dirty()) Prefs().Flush();
  return !engine_.quitRequested();
}

}  // namespace sprout
