#include "shell/panel_open_close_button.h"

#include "board/utils.h"
#include "platform/game_object.h"

namespace sprout {

void PanelOpenCloseButton::Start() {
  collider2D = GetComponent<Collider2D>();
}

void PanelOpenCloseButton::Update() {
  Touch t;
  if (collider2D && Utils::InputDown(collider2D, t)) StartSequence(SetPanel());
}

Sequence PanelOpenCloseButton::SetPanel() {
  co_await NextFrame();
  // Read after the wait: the panel may have gone with its scene in the meantime.
  if (Panel) Panel->gameObject().SetActive(!isClose);
}

void PanelOpenCloseButton::Inspect(Inspector& in) {
  Field(in, "isClose", isClose);
  Field(in, "Panel", Panel);
  Field(in, "collider2D", collider2D);
}

}  // namespace sprout
