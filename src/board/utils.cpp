#include "board/utils.h"

#include <chrono>
#include <cmath>

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/physics2d.h"
#include "platform/sprite.h"
#include "platform/texture.h"
#include "platform/time.h"

namespace sprout {

namespace {

const std::vector<Touch>& Touches() {
  return Input::touches();
}

// Screen pixels, at depth 0, to the world point under them; null without a main camera.
std::optional<Vec3> WorldPoint(Vec2 screen) {
  const Camera* cam = Camera::main();
  if (!cam) return std::nullopt;
  return cam->ScreenToWorldPoint(Vec3(screen, 0));
}

bool Hits(const Collider2D* c, Vec2 screen) {
  std::optional<Vec3> p = WorldPoint(screen);
  return c && p && Physics2D::OverlapPoint(p->xy()) == c;
}

bool IsHeld(TouchPhase p) {
  return p == TouchPhase::Moved || p == TouchPhase::Stationary;
}
bool IsOver(TouchPhase p) {
  return p == TouchPhase::Ended || p == TouchPhase::Canceled;
}

// A displacement in pixels put through the position conversion (a zero change therefore gives
// the world point of the screen's bottom-left corner).
Vec2 DragToWorld(Vec2 delta) {
  return WorldPoint(delta).value_or(Vec3{}).xy();
}

}  // namespace

// --- Touches -------------------------------------------------------------------------------------

bool Utils::InputDown(const Collider2D* c, Touch& t) {
  t = Touch{};
  bool found = false;
  // No early exit: with several new touches on `c` the last one wins.
  for (const Touch& touch : Touches()) {
    if (touch.phase == TouchPhase::Began && Hits(c, touch.position)) {
      t = touch;
      found = true;
    }
  }
  return found;
}

bool Utils::InputPressed(const Touch& t) {
  for (const Touch& touch : Touches())
    if (touch.fingerId == t.fingerId && IsHeld(touch.phase)) return true;
  return false;
}

bool Utils::InputUp(const Touch& t) {
  for (const Touch& touch : Touches())
    if (touch.fingerId == t.fingerId && IsOver(touch.phase)) return true;
  return false;
}

Vec3 Utils::InputPosition(const Touch& t) {
  const auto& touches = Touches();
  if (touches.empty()) return {};
  Vec3 p = WorldPoint(touches[0].position).value_or(Vec3{});
  for (const Touch& touch : touches)
    if (touch.fingerId == t.fingerId) p = WorldPoint(touch.position).value_or(Vec3{});
  return p;
}

bool Utils::InputDown() {
  const auto& touches = Touches();
  return !touches.empty() && touches[0].phase == TouchPhase::Began;
}

bool Utils::InputUp() {
  const auto& touches = Touches();
  return !touches.empty() && IsOver(touches[0].phase);
}

bool Utils::InputPressed() {
  const auto& touches = Touches();
  return !touches.empty() && IsHeld(touches[0].phase);
}

Vec3 Utils::InputPosition() {
  const auto& touches = Touches();
  if (touches.empty()) return {};
  return WorldPoint(touches[0].position).value_or(Vec3{});
}

std::optional<Touch> Utils::GetTouch(const Collider2D* c) {
  for (const Touch& touch : Touches())
    if (Hits(c, touch.position)) return touch;
  return std::nullopt;
}

bool Utils::InputCollide(const Collider2D* c) {
  const auto& touches = Touches();
  return !touches.empty() && Hits(c, touches[0].position);
}

std::vector<Vec3> Utils::MultipleInputPressed(const Collider2D* c) {
  std::vector<Vec3> points;
  for (const Touch& touch : Touches()) {
    if (IsOver(touch.phase) || !Hits(c, touch.position)) continue;
    // The point test's contact point is the tested point itself, in the plane z = 0.
    points.push_back(Vec3(WorldPoint(touch.position).value_or(Vec3{}).xy(), 0));
  }
  return points;
}

Vec2 Utils::InputDrag() {
  const auto& touches = Touches();
  if (touches.empty() || touches[0].phase != TouchPhase::Moved) return {};
  return DragToWorld(touches[0].deltaPosition);
}

Vec2 Utils::InputDrag(const Collider2D* c) {
  for (const Touch& touch : Touches())
    if (touch.phase == TouchPhase::Moved && Hits(c, touch.position))
      return DragToWorld(touch.deltaPosition);
  return {};
}

bool Utils::InputDownMouse(const Collider2D* c) {
  return Input::GetMouseButtonDown(1) && Hits(c, Input::mousePosition().xy());
}

bool Utils::InputUpMouse() {
  return Input::GetMouseButtonUp(1);
}

bool Utils::InputPressedMouse() {
  return Input::GetMouseButton(1);
}

// --- Shuffles ------------------------------------------------------------------------------------

void Utils::Shuffle(std::span<int> array) {
  auto seed = std::chrono::system_clock::now().time_since_epoch().count();
  Rng rng(static_cast<std::uint64_t>(seed));
  // Sattolo's variant: j is drawn below k, never k itself, so the result is one single cycle.
  for (std::size_t k = array.size(); k-- > 1;) {
    auto j = static_cast<std::size_t>(rng.Next(0, static_cast<int>(k)));
    std::swap(array[j], array[k]);
  }
}

// --- Geometry and scene --------------------------------------------------------------------------

void Utils::LookAt2D(Transform& t, Vec3 point) {
  if (point == t.position()) return;
  LookAt2DDirection(t, point - t.position());
}

void Utils::LookAt2DDirection(Transform& t, Vec3 diretion) {
  Vec3 d = diretion.Normalized();
  t.SetRotation(Quat::Euler(0, 0, std::atan2(d.y, d.x) * kRad2Deg));
}

float Utils::ConvertToAngle180(float input) {
  while (input > 360) input -= 360;
  while (input < -360) input += 360;
  if (input > 180) input -= 360;
  if (input < -180) input += 360;
  return input;
}

Vec2 Utils::GetPivot(const Sprite& sprite) {
  return {sprite.pivot.x / sprite.rect.width, sprite.pivot.y / sprite.rect.height};
}

void Utils::ClearChilds(Transform& parent) {
  const std::vector<Transform*> children = parent.children();
  for (Transform* child : children) child->gameObject().name = "ClearChilds";
  Engine& engine = parent.gameObject().engine();
  for (Transform* child : children) engine.DestroyImmediate(&child->gameObject());
}

Transform* Utils::GetChildByName(Transform& transform, std::string_view name) {
  if (transform.gameObject().name == name) return &transform;
  for (Transform* child : transform.children())
    if (Transform* found = GetChildByName(*child, name)) return found;
  return nullptr;
}

std::shared_ptr<Texture> Utils::ScaleTexture(const Texture& source, int targetWidth,
                                             int targetHeight) {
  if (targetWidth < 1 || targetHeight < 1) return nullptr;
  // Textures here are always RGBA8 with a single level, so the copy has the source's format.
  auto out = Texture::Create(targetWidth, targetHeight, Color::Clear(), source.name);
  const auto w = static_cast<std::size_t>(targetWidth), h = static_cast<std::size_t>(targetHeight);
  std::vector<Color> pixels(w * h);
  // Pixel i, row by row from the bottom one, samples the source at its own corner's fraction.
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    float u = static_cast<float>(i % w) / static_cast<float>(w);
    float v = static_cast<float>(i / w) / static_cast<float>(h);
    pixels[i] = source.GetPixelBilinear(u, v);
  }
  out->SetPixels(pixels);
  out->Apply();
  return out;
}

// --- Animations ----------------------------------------------------------------------------------

Sequence ScaleAnimation(Ref<Transform> t, Vec3 ScaleFrom, Vec3 ScaleTo, float scalePeriod) {
  float elapsed = 0;
  while (elapsed < scalePeriod && t) {
    elapsed += Time::deltaTime();
    float f = Clamp01(elapsed / scalePeriod);
    t->SetLocalScale(f >= 1 ? ScaleTo : Lerp(ScaleFrom, ScaleTo, f));
    co_await NextFrame();
  }
}

Sequence TransformAnimation(Ref<Transform> t, Vec3 positionFrom, Vec3 positionTo, Vec3 ScaleFrom,
                            Vec3 ScaleTo, Quat rotationFrom, Quat rotationTo, float scalePeriod) {
  float elapsed = 0;
  while (elapsed < scalePeriod && t) {
    elapsed += Time::deltaTime();
    float f = Clamp01(elapsed / scalePeriod);
    bool last = f >= 1;
    t->SetLocalScale(last ? ScaleTo : Lerp(ScaleFrom, ScaleTo, f));
    t->SetRotation(last ? rotationTo : Nlerp(rotationFrom, rotationTo, f));
    t->SetPosition(last ? positionTo : Lerp(positionFrom, positionTo, f));
    co_await NextFrame();
  }
}

}  // namespace sprout
