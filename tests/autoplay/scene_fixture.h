// A registered scene loaded as the program loads it, and an autoplayer on its fixed frame step.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "autoplay/autoplayer.h"
#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/random.h"
#include "scenes/scene_catalog.h"

namespace sprout::testing {

// Every registered scene, by the name it is loaded under.
inline std::vector<std::string> RegisteredScenes() {
  RegisterScenes();
  return Engine::SceneNames();
}

class SceneTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 30.0;
  Engine engine;

  // Loads `scene` and runs frames until everything in it has started; the log is read empty.
  void Load(const std::string& scene, std::uint64_t seed) {
    RegisterScenes();
    Audio().Reset();
    Random::InitState(seed);
    engine.SetScreenSize(1280, 800);
    ASSERT_TRUE(engine.LoadSceneNow(scene));
    for (int i = 0; i < 600 && !engine.AllStarted(); ++i) Step();
    Log::TakeRecent();
  }
  void Step() { engine.Frame(kFrame); }
  std::unique_ptr<Autoplayer> Player(AutoplayOptions options) {
    return std::make_unique<Autoplayer>(
        engine, [this] { Step(); }, options);
  }
  // Everything logged since the last call, one line each.
  static std::string Logged() {
    std::string out;
    for (const std::string& line : Log::TakeRecent()) out += line + "\n";
    return out;
  }
};

inline std::string TestName(const ::testing::TestParamInfo<std::string>& p) {
  std::string name = p.param;
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

}  // namespace sprout::testing
