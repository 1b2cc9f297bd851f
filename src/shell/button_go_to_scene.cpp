/*
 * Polls its own collider every frame; a press starts Load, which lets two frames pass and then
 * loads SceneName through ButtonActions.
 */
#include "shell/button_go_to_scene.h"

#include "board/utils.h"
#include "shell/scene_names.h"

namespace sprout {

void ButtonGoToScene::Start() {
  _collider2D = GetComponent<Collider2D>();
}

void ButtonGoToScene::Update() {
  Touch t;
  if (_collider2D && Utils::InputDown(_collider2D, t)) StartSequence(Load());
}

Sequence ButtonGoToScene::Load() {
  co_await NextFrame();
  co_await NextFrame();
  ButtonActions::LoadSceneByName(SceneName);
}

void ButtonGoToScene::Inspect(Inspector& in) {
  Field(in, "_collider2D", _collider2D);
  Field(in, "SceneName", SceneName);
}

}  // namespace sprout
