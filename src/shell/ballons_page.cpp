#include "shell/ballons_page.h"

#include "platform/time.h"
#include "shell/game_settings.h"

namespace sprout {

namespace {
constexpr Vec3 kShown{0, 0, 0};
constexpr Vec3 kWaiting{0, 10, 0};  // out of sight until the page is wanted
constexpr Vec3 kGone{0, 15, 0};     // where a page that went away waits

}  // namespace

void BallonsPage::OnEnable() {
  // A remembered page starts in place without sliding in.
  transform().SetPosition(GameSettings::LastPageName == PageName ? kShown : kWaiting);
}

void BallonsPage::Start() {
  ballons.clear();
  for (Ballon* b : gameObject().GetComponentsInChildren<Ballon>()) ballons.emplace_back(b);
}

void BallonsPage::SetClickable(bool on) {
  for (Ref<Ballon>& b : ballons)
    if (b) b->AllowClick = on;
}

void BallonsPage::Pop() {
  if (!isPopping) StartSequence(PopIn());
}

void BallonsPage::Fade() {
  if (!isPopping) StartSequence(FadeOut());
}

Sequence BallonsPage::PopIn() {
  isPopping = true;
  transform().SetPosition({0, -popDistance, 0});
  SetClickable(false);
  float t = 0;
  const float T = popDistance / popSpeed;
  while (t < T) {
    t += Time::deltaTime();
    transform().SetPosition(
        MoveTowards(transform().position(), kShown, popSpeed * Time::deltaTime()));
    co_await NextFrame();
  }
  // The page going away waits one frame more before it is done; this one takes presses only
  // after that, wholly in place, so that a press can never find one of the two still moving.
  transform().SetPosition(kShown);
  co_await NextFrame();
  GameSettings::LastPageName = PageName;
  isPopping = false;
  SetClickable(true);
}

Sequence BallonsPage::FadeOut() {
  isPopping = true;
  transform().SetPosition(kShown);
  SetClickable(false);
  float t = 0;
  const float T = popDistance / popSpeed;
  const Vec3 away{0, popDistance, 0};
  while (t < T) {
    t += Time::deltaTime();
    transform().SetPosition(
        MoveTowards(transform().position(), away, popSpeed * Time::deltaTime()));
    co_await NextFrame();
  }
  co_await NextFrame();
  // Jumps from popDistance to the far waiting place, well out of view.
  transform().SetPosition(kGone);
  isPopping = false;
}

void BallonsPage::Inspect(Inspector& in) {
  Field(in, "popDistance", popDistance);
  Field(in, "popSpeed", popSpeed);
  Field(in, "PageName", PageName);
  Field(in, "ballons", ballons);
  Field(in, "isPopping", isPopping);
}

}  // namespace sprout
