#include "scenes/start_scenes.h"

#include "platform/engine.h"
#include "scenes/scene_catalog.h"
#include "shell/scene_names.h"

namespace sprout {

void BuildStartScene(Engine& engine) {
  AddSceneCamera(engine);
  engine.CreateObject("Start")->AddComponent<OpenMainScene>();
}

void BuildIntroScene(Engine& engine) {
  AddSceneCamera(engine);
  engine.CreateObject("Menu");
}

}  // namespace sprout
