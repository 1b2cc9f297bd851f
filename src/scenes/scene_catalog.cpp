#include "scenes/scene_catalog.h"

#include "platform/camera.h"
#include "platform/engine.h"
#include "scenes/addition_scenes.h"
#include "scenes/board_demo.h"
#include "scenes/comparison_scenes.h"
#include "scenes/start_scenes.h"
#include "scenes/subtraction_scenes.h"
#include "shell/scene_names.h"

namespace sprout {

Camera* AddSceneCamera(Engine& engine) {
  GameObject* o = engine.CreateObject("MainCamera");
  o->transform().SetLocalPosition({0, 0, -10});
  auto* cam = o->AddComponent<Camera>();
  cam->backgroundColor = Color::Rgb(0xf6efd9);  // the warm paper of the exercise board
  return cam;
}

void RegisterScenes() {
  auto add = [](const char* base, Engine::SceneBuilder b) {
    Engine::RegisterScene(AspectRatioSceneName::GetSceneName(base), std::move(b));
  };
  add("Start", BuildStartScene);
  add("IntroScene", BuildIntroScene);
  add("BoardDemo", BuildBoardDemo);
  RegisterAdditionScenes();
  RegisterSubtractionScenes();
  RegisterComparisonScenes();
}

}  // namespace sprout
