/*
 * Both buttons look up their own collider in Start and poll it for a press every frame, then ask
 * the engine to quit or to open the store page.
 */
#include "shell/app_buttons.h"

#include "board/utils.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace sprout {

void ExitButton::Start() {
  collider2 = GetComponent<Collider2D>();
}

void ExitButton::Update() {
  Touch t;
  // The collider is tested first, so a button without one simply never reacts.
  if (!collider2 || !Utils::InputDown(collider2, t)) return;
  Log::Info("Exit");
  engine().Quit();  // a platform that cannot quit ignores the request
}

void ExitButton::Inspect(Inspector& in) {
  Field(in, "collider2", collider2);
}

std::string RateButton::StoreUrl() {
  return std::string("market://details?id=") + SPROUT_PACKAGE_ID;
}

void RateButton::Start() {
  collider2 = GetComponent<Collider2D>();
}

void RateButton::Update() {
  Touch t;
  if (collider2 && Utils::InputDown(collider2, t)) engine().OpenURL(StoreUrl());
}

void RateButton::Inspect(Inspector& in) {
  Field(in, "collider2", collider2);
}

}  // namespace sprout
