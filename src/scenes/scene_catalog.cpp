#include "scenes/scene_catalog.h"

#include <algorithm>

#include "platform/camera.h"
#include "platform/engine.h"
#include "scenes/board_demo.h"
#include "scenes/level_scenes.h"
#include "scenes/start_scenes.h"
#include "shell/scene_names.h"

namespace sprout {

Camera* AddSceneCamera(Engine& engine) {
  GameObject* o = engine.CreateObject("MainCamera");
  auto* cam = o->AddComponent<Camera>();
  // Scenes are laid out for a screen at least as wide as 16:10. A narrower screen (4:3, a
  // phone held upright) sees more height instead, added above: the bottom edge, where the
  // rail lies, stays where it is.
  const float aspect = engine.screenHeight() > 0 ? static_cast<float>(engine.screenWidth()) /
                                                       static_cast<float>(engine.screenHeight())
                                                 : kSceneMinHalfWidth / kSceneHalfHeight;
  cam->orthographicSize = std::max(kSceneHalfHeight, kSceneMinHalfWidth / aspect);
  o->transform().SetLocalPosition({0, cam->orthographicSize - kSceneHalfHeight, -10});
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
  RegisterLevelScenes();
}

}  // namespace sprout
