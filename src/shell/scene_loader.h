// The cloud transition: clouds slide in from both sides while a backdrop fades in for one
// second, then the next scene loads in the background while the clouds bob in place.
//
// The loader waits parked out of sight until LoadSceneAsync is called; the scene that replaces
// the current one ends the transition (there is no other way to stop it).
#pragma once

#include <memory>
#include <string>

#include "platform/engine.h"
#include "platform/sequence.h"
#include "platform/sprite_renderer.h"
#include "platform/transform.h"

namespace sprout {

class SceneLoader : public Component {
  SPROUT_COMPONENT(SceneLoader)
 public:
  // Covers the screen with the clouds and loads the scene of base name `SceneName`.
  void LoadSceneAsync(const std::string& SceneName);

  void Inspect(Inspector& in) override;

  Ref<SpriteRenderer> Background;      // full-screen backdrop, faded in
  Ref<Transform> CloudsParent;         // the clouds are its sprites and its descendants'
  std::shared_ptr<AsyncOperation> op;  // the load the transition started

 protected:
  void Start() override;

 private:
  Sequence CloseCurrentScene(std::string SceneName);
};

}  // namespace sprout
