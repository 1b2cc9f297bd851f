// The game without a display: the console's host over the headless backend (fixed frame
// time, pictures drawn offscreen, a screen of any size), and the console run on it.
#pragma once

#include <string>

#include "app/game_host.h"
#include "app/options.h"
#include "platform/headless/headless_backend.h"

namespace sprout {

class HeadlessHost : public GameHost {
 public:
  HeadlessHost(Engine& engine, int width, int height);

  bool Screenshot(const std::string& path, std::string& error) override;
  bool Resize(int width, int height, std::string& error) override;
  HeadlessBackend& backend() { return backend_; }

 private:
  HeadlessBackend backend_;
};

// Obeys the console script the options name (a file, or "-" for standard input) on `engine`,
// headless, from scene `firstScene`; returns the exit status.
int RunScript(Engine& engine, const Options& options, const std::string& firstScene);

}  // namespace sprout
