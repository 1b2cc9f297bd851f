// The desktop program: the game in a window, the automation console and the demonstration
// tour headless, on the SDL window backend and the headless one.
#pragma once

#include "app/run.h"

namespace sprout {

class DesktopEntry : public Entry {
 public:
  Decoder& decoder() override;
  int RunWindowed(Engine& engine, const Options& options, const std::string& firstScene) override;
  int RunScript(Engine& engine, const Options& options, const std::string& firstScene) override;
  int RunDemo(Engine& engine, const Options& options) override;
};

}  // namespace sprout
