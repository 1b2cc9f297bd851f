/*
 * Creates a scene's camera, already fitted to the present screen, and registers the scene builders
 * under names passed through GetSceneName, with the level scenes left to RegisterLevelScenes.
 */
#include "scenes/scene_catalog.h"

#include <algorithm>

#include "layout/screen_ratio.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "scenes/board_demo.h"
#include "scenes/guess_scenes.h"
#include "scenes/level_scenes.h"
#include "scenes/pen_showcase.h"
#include "scenes/scene_camera.h"
#include "scenes/start_scenes.h"
#include "scenes/tracing_scenes.h"
#include "scenes/word_scenes.h"
#include "shell/scene_names.h"

namespace sprout {

Camera* AddSceneCamera(Engine& engine) {
  GameObject* o = engine.CreateObject("MainCamera");
  auto* cam = o->AddComponent<Camera>();
  o->transform().SetLocalPosition({0, 0, -10});
  cam->backgroundColor = Color::Rgb(0xf6efd9);  // the warm paper of the exercise board
  auto* size = o->AddComponent<AspectRatioCameraSize>();
  size->cam = cam;
  size->Settings = SceneCameraSettings();
  // Added after the size component, so that in each frame the aspect ratio sets the size first and
  // the fit then widens it.
  auto* fit = o->AddComponent<SceneCameraFit>();
  fit->minHalfWidth = kSceneMinHalfWidth;
  fit->bottom = -kSceneHalfHeight;
  // The scene is built for the size the screen has now.
  size->Place();
  // Fit starts from the size Place has left and can raise it but not lower it, so the two calls
  // cannot be swapped.
  fit->Fit();
  return cam;
}

void RegisterScenes() {
  auto add = [](const char* base, Engine::SceneBuilder b) {
    Engine::RegisterScene(AspectRatioSceneName::GetSceneName(base), std::move(b));
  };
  add("Start", BuildStartScene);
  add("IntroScene", BuildIntroScene);
  add("BoardDemo", BuildBoardDemo);
  add("PenShowcase", BuildPenShowcase);
  add("LetterTracing", BuildLetterTracing);
  add("NumberTracing", BuildNumberTracing);
  add("WordTracing", BuildWordTracing);
  RegisterLevelScenes();
  add("WordCompose", BuildWordCompose);
  add("EnglishWordCompose", BuildEnglishWordCompose);
  add("WordGuess", BuildWordGuess);
  add("LetterGuess", BuildLetterGuess);
  add("NumberGuess", BuildNumberGuess);
}

}  // namespace sprout
