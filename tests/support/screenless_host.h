// A console host for tests: it steps the engine 1/30 s a frame and has no screen, no sounds
// and no stored settings to show.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "app/console.h"
#include "platform/engine.h"

namespace sprout::testing {

class ScreenlessHost : public ConsoleHost {
 public:
  explicit ScreenlessHost(Engine& e) : engine_(e) {}
  void AdvanceFrame() override { engine_.Frame(frameTime()); }
  double frameTime() const override { return 1.0 / 30.0; }
  bool Screenshot(const std::string&, std::string& error) override {
    error = "no screen here";
    return false;
  }
  nlohmann::ordered_json TakeSounds() override { return nlohmann::ordered_json::array(); }
  nlohmann::ordered_json StoredSettings() override { return nlohmann::ordered_json::object(); }

 private:
  Engine& engine_;
};

}  // namespace sprout::testing
