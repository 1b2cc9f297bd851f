// Scene names and the direct (synchronous) way of loading a scene.
//
// An authored scene name is a base name; the scene actually loaded carries the layout suffix
// "_a" (so the intro scene is "IntroScene_a").
#pragma once

#include <string>

#include "platform/component.h"

namespace sprout {

struct AspectRatioSceneName {
  // The loaded name of an authored base name: `name` + "_a".
  static std::string GetSceneName(const std::string& name);
};

struct ButtonActions {
  // Replaces the current scene by GetSceneName(name); the switch happens at the end of the frame.
  static void LoadSceneByName(const std::string& name);
  // The same as LoadSceneByName.
  static void LoadIntroSceneByName(const std::string& name);
};

// On the start-up scene: loads the intro scene as soon as it starts.
class OpenMainScene : public Component {
  SPROUT_COMPONENT(OpenMainScene)
 protected:
  void Start() override;
};

}  // namespace sprout
