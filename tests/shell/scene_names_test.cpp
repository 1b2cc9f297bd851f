/*
 * Checks how a base scene name becomes the name that is loaded, then the loads themselves. The
 * loading tests begin in a start-up scene holding one object, ask for another scene through a
 * component or a static call, and run a frame. The active scene's name and the marker objects then
 * tell whether the switch happened. Asking changes nothing at once, so the results are read only
 * after that frame.
 */
#include "shell/scene_names.h"

#include <gtest/gtest.h>

#include "platform/engine_fixture.h"
#include "platform/game_object.h"

namespace sprout {
namespace {

TEST(AspectRatioSceneName, AppendsTheLayoutSuffix) {
  const std::pair<std::string, std::string> cases[] = {
      {"IntroScene", "IntroScene_a"}, {"", "_a"}, {"DivisionMenu_2", "DivisionMenu_2_a"}};
  for (const auto& [base, loaded] : cases)
    EXPECT_EQ(AspectRatioSceneName::GetSceneName(base), loaded);
}

// A start-up scene with one object; each registered scene leaves a marker object named after it.
class SceneLoadingTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    for (const char* name : {"IntroScene_a", "MenuScene_a"})
      Engine::RegisterScene(name, [name](Engine& e) { e.CreateObject(std::string("in ") + name); });
    engine.CreateObject("startup");
  }
};

TEST_F(SceneLoadingTest, OpenMainSceneLoadsTheIntroSceneWhenItStarts) {
  engine.FindByPath("startup")->AddComponent<OpenMainScene>();
  EXPECT_EQ(engine.FindByPath("in IntroScene_a"), nullptr);
  Frames(1);
  EXPECT_EQ(engine.activeSceneName(), "IntroScene_a");
  EXPECT_NE(engine.FindByPath("in IntroScene_a"), nullptr);
  EXPECT_EQ(engine.FindByPath("startup"), nullptr);
}

TEST_F(SceneLoadingTest, DirectLoadsSwitchAtTheEndOfTheFrame) {
  using Load = void (*)(const std::string&);
  const std::pair<Load, const char*> cases[] = {
      {&ButtonActions::LoadSceneByName, "MenuScene"},
      {&ButtonActions::LoadIntroSceneByName, "IntroScene"}};
  for (const auto& [load, base] : cases) {
    SCOPED_TRACE(base);
    load(base);
    // In the second round the active scene is still MenuScene_a here, so an immediate switch would
    // be noticed.
    EXPECT_NE(engine.activeSceneName(), AspectRatioSceneName::GetSceneName(base));
    Frames(1);
    EXPECT_EQ(engine.activeSceneName(), AspectRatioSceneName::GetSceneName(base));
  }
}

TEST_F(SceneLoadingTest, AnUnknownNameLeavesTheCurrentSceneInPlace) {
  ButtonActions::LoadSceneByName("NoSuchScene");
  Frames(1);
  EXPECT_NE(engine.FindByPath("startup"), nullptr);
  // The start-up scene was not loaded by name, so the name is empty.
  EXPECT_EQ(engine.activeSceneName(), "");
}

}  // namespace
}  // namespace sprout
