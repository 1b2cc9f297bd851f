#include "shell/scene_names.h"

#include "platform/engine.h"

namespace sprout {

std::string AspectRatioSceneName::GetSceneName(const std::string& name) {
  return name + "_a";
}

void ButtonActions::LoadSceneByName(const std::string& name) {
  // The engine logs a name that names no scene; the current scene then simply stays.
  Engine::Current().LoadScene(AspectRatioSceneName::GetSceneName(name));
}

void ButtonActions::LoadIntroSceneByName(const std::string& name) {
  LoadSceneByName(name);
}

void OpenMainScene::Start() {
  ButtonActions::LoadSceneByName("IntroScene");
}

}  // namespace sprout
