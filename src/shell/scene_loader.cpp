/*
 * Covers the current scene with clouds and then requests the next one. LoadSceneAsync moves the
 * loader over the view before its sequence records where each cloud sits, so the recorded places
 * are the covering ones. One loop drives the slide and the fade from a single clock; a second,
 * endless one keeps the clouds moving while the load runs.
 */
#include "shell/scene_loader.h"

#include <cmath>
#include <vector>

#include "platform/time.h"
#include "shell/scene_names.h"

namespace sprout {

namespace {
constexpr Vec3 kParked{0, 10, -0.2f};  // above the view, a little towards the camera
constexpr Vec3 kCovering{0, 0, -0.2f};
constexpr float kSlide = 2;  // how far out a cloud starts, world units
}  // namespace

void SceneLoader::Start() {
  transform().SetPosition(kParked);
  if (CloudsParent) CloudsParent->gameObject().SetActive(false);
  if (Background) Background->gameObject().SetActive(false);
}

void SceneLoader::LoadSceneAsync(const std::string& SceneName) {
  transform().SetPosition(kCovering);
  StartSequence(CloseCurrentScene(SceneName));
}

// The name is taken by value because the sequence outlives the call that started it.
Sequence SceneLoader::CloseCurrentScene(std::string SceneName) {
  if (CloudsParent) CloudsParent->gameObject().SetActive(true);
  if (Background) Background->gameObject().SetActive(true);
  const Color backdrop = Background ? Background->color : Color::White();
  const float ClosePeriod = 1;
  float t = 0;

  std::vector<Ref<SpriteRenderer>> clouds;
  std::vector<Vec3> pos;
  if (CloudsParent)
    for (SpriteRenderer* r : CloudsParent->gameObject().GetComponentsInChildren<SpriteRenderer>()) {
      clouds.emplace_back(r);
      pos.push_back(r->transform().position());
    }

  while (t < ClosePeriod) {
    for (std::size_t i = 0; i < clouds.size(); ++i) {
      if (!clouds[i]) continue;
      // A cloud right of centre comes in from the right: with its place at x = 3 it starts at 5
      // and is at 4 at half time.
      const Vec3 out{pos[i].x > 0 ? kSlide : -kSlide, 0, 0};
      clouds[i]->transform().SetPosition(Lerp(pos[i] + out, pos[i], t / ClosePeriod));
    }
    // Advanced between placing and fading, so the clouds start fully out and the backdrop ends at
    // alpha 1. The clouds end one step short, which the loop below makes up.
    t += Time::deltaTime();
    if (Background)
      Background->color = {backdrop.r, backdrop.g, backdrop.b, Clamp01(t / ClosePeriod)};
    co_await NextFrame();
  }

  op = engine().LoadSceneAsync(AspectRatioSceneName::GetSceneName(SceneName));
  // Until the new scene replaces this one, the clouds bob gently about their places.
  for (;;) {
    for (std::size_t i = 0; i < clouds.size(); ++i) {
      if (!clouds[i]) continue;
      // The cloud's x shifts the phase, so clouds at different x do not bob in step.
      const Vec3 target = pos[i] + Vec3{0, 0.05f * std::sin(Time::time() + pos[i].x), 0};
      Transform& c = clouds[i]->transform();
      c.SetPosition(Lerp(c.position(), target, Time::deltaTime() * 3));
    }
    co_await NextFrame();
  }
}

void SceneLoader::Inspect(Inspector& in) {
  Field(in, "Background", Background);
  Field(in, "CloudsParent", CloudsParent);
}

}  // namespace sprout
