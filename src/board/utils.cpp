/*
 * Answers touch questions and builds animations by forwarding to the engine's Touches and tween
 * functions, while the shuffle, rotation, child and texture helpers do their work here. Nothing is
 * stored between calls: a caller following one finger keeps the Touch record itself and passes it
 * back in. The overloads without a record or collider ask about the first touch only.
 */
#include "board/utils.h"

#include <chrono>
#include <cmath>

#include "platform/engine.h"
#include "platform/sprite.h"
#include "platform/texture.h"
#include "platform/touch.h"
#include "platform/tween.h"

namespace sprout {

// --- Touches: the engine's resolved touches (platform/touch.h) --------------------------------

bool Utils::InputDown(const Collider2D* c, Touch& t) {
  return Touches::BeganOn(c, t);
}
bool Utils::InputPressed(const Touch& t) {
  return Touches::IsHeld(t);
}
bool Utils::InputUp(const Touch& t) {
  return Touches::IsLifted(t);
}
bool Utils::InputCancelled(const Touch& t) {
  return Touches::IsCancelled(t);
}
Vec3 Utils::InputPosition(const Touch& t) {
  return Touches::PointOf(t);
}
bool Utils::InputDown() {
  return Touches::FirstBegan();
}
bool Utils::InputUp() {
  return Touches::FirstLifted();
}
bool Utils::InputPressed() {
  return Touches::FirstHeld();
}
Vec3 Utils::InputPosition() {
  return Touches::FirstPoint();
}
std::optional<Touch> Utils::GetTouch(const Collider2D* c) {
  return Touches::FirstOn(c);
}
bool Utils::InputCollide(const Collider2D* c) {
  return Touches::FirstIsOn(c);
}
std::vector<Vec3> Utils::MultipleInputPressed(const Collider2D* c) {
  return Touches::PointsOn(c);
}
Vec2 Utils::InputDrag() {
  return Touches::FirstDrag();
}
Vec2 Utils::InputDrag(const Collider2D* c) {
  return Touches::DragOn(c);
}
bool Utils::InputDownMouse(const Collider2D* c) {
  return Touches::MouseDownOn(1, c);
}
bool Utils::InputUpMouse() {
  // Release and hold take no collider, so they also report a button let go or held away from the
  // place where it was pressed.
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
    // For a, b, c: k = 2 may draw j = 1, giving a, c, b; then k = 1 must draw 0, giving c, a, b,
    // with every item moved. Two items always swap, and an empty or single-item span never enters
    // the loop.
    auto j = static_cast<std::size_t>(rng.Next(0, static_cast<int>(k)));
    std::swap(array[j], array[k]);
  }
}

// --- Geometry and scene --------------------------------------------------------------------------

void Utils::LookAt2D(Transform& t, Vec3 point) {
  // A zero direction has no angle, so the present rotation is kept.
  if (point == t.position()) return;
  LookAt2DDirection(t, point - t.position());
}

void Utils::LookAt2DDirection(Transform& t, Vec3 diretion) {
  Vec3 d = diretion.Normalized();
  // The angle is measured from the x axis, so it is the object's local right side that faces the
  // direction: (0, 1) gives 90 degrees. Any earlier tilt about x or y is replaced by zero.
  t.SetRotation(Quat::Euler(0, 0, std::atan2(d.y, d.x) * kRad2Deg));
}

float Utils::ConvertToAngle180(float input) {
  while (input > 360) input -= 360;
  while (input < -360) input += 360;
  // The loops leave at most one full turn either way, so a single correction is enough: 270
  // becomes -90 and -190 becomes 170. Both 180 and -180 stay as they are.
  if (input > 180) input -= 360;
  if (input < -180) input += 360;
  return input;
}

Vec2 Utils::GetPivot(const Sprite& sprite) {
  // The rect must have a width and height other than zero. A pivot x of 16 in a rect 64 wide gives
  // 0.25.
  return {sprite.pivot.x / sprite.rect.width, sprite.pivot.y / sprite.rect.height};
}

void Utils::ClearChilds(Transform& parent) {
  // A copy of the list, because destroying a child changes the parent's own list during the loop.
  // All are renamed before the first is destroyed, so a search by an old name no longer matches a
  // child still waiting its turn.
  const std::vector<Transform*> children = parent.children();
  for (Transform* child : children) child->gameObject().name = "ClearChilds";
  Engine& engine = parent.gameObject().engine();
  for (Transform* child : children) engine.DestroyImmediate(&child->gameObject());
}

Transform* Utils::GetChildByName(Transform& transform, std::string_view name) {
  // The parent is tested before its children, and each branch is finished before the next: a match
  // deep below the first child wins over the second child itself.
  if (transform.gameObject().name == name) return &transform;
  for (Transform* child : transform.children())
    if (Transform* found = GetChildByName(*child, name)) return found;
  return nullptr;
}

std::shared_ptr<Texture> Utils::ScaleTexture(const Texture& source, int targetWidth,
                                             int targetHeight) {
  // Must come before the casts to size_t, which would turn a negative size into a huge one.
  if (targetWidth < 1 || targetHeight < 1) return nullptr;
  // Textures here are always RGBA8 with a single level, so the copy has the source's format.
  auto out = Texture::Create(targetWidth, targetHeight, Color::Clear(), source.name);
  const auto w = static_cast<std::size_t>(targetWidth), h = static_cast<std::size_t>(targetHeight);
  std::vector<Color> pixels(w * h);
  // Pixel i, row by row from the bottom one, samples the source at its own corner's fraction.
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    // At width 4, pixel 5 is column 1 of row 1, so u is 0.25 and v is 1 / h. Neither fraction
    // reaches 1.
    float u = static_cast<float>(i % w) / static_cast<float>(w);
    float v = static_cast<float>(i / w) / static_cast<float>(h);
    pixels[i] = source.GetPixelBilinear(u, v);
  }
  out->SetPixels(pixels);
  out->Apply();
  return out;
}

// --- Animations: the engine's tweens (platform/tween.h) ----------------------------------------

Sequence ScaleAnimation(Ref<Transform> t, Vec3 ScaleFrom, Vec3 ScaleTo, float scalePeriod) {
  return ScaleTween(std::move(t), ScaleFrom, ScaleTo, scalePeriod);
}

Sequence TransformAnimation(Ref<Transform> t, Vec3 positionFrom, Vec3 positionTo, Vec3 ScaleFrom,
                            Vec3 ScaleTo, Quat rotationFrom, Quat rotationTo, float scalePeriod) {
  return TransformTween(std::move(t), positionFrom, positionTo, ScaleFrom, ScaleTo, rotationFrom,
                        rotationTo, scalePeriod);
}

}  // namespace sprout
