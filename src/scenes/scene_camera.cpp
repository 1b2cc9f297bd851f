#include "scenes/scene_camera.h"

#include <algorithm>
#include <cmath>

#include "arithmetic/fixed_number.h"
#include "board/digits.h"
#include "board/draggable_letters_slider.h"
#include "layout/edge_placers.h"
#include "mascot/pen_stand.h"
#include "platform/engine.h"
#include "platform/renderer.h"
#include "platform/sprite_renderer.h"
#include "platform/transform.h"
#include "scenes/scene_catalog.h"

namespace sprout {

namespace {
// The half height of the same window turned sideways, as the size and fit components give it:
// the visible half width a tall window needs to show things at the same size.
float TurnedHalfHeight(const Engine& e, float minHalfWidth) {
  const auto s = SceneCameraSettings();
  const float v = ValueByAspectRatio(ScreenAspectRatio(e), s->CameraSize_4_3, s->CameraSize_16_9,
                                     s->CameraSize_19_9);
  const float narrow = static_cast<float>(std::min(e.screenWidth(), e.screenHeight()));
  const float wide = static_cast<float>(std::max(1, std::max(e.screenWidth(), e.screenHeight())));
  return std::max(v, minHalfWidth * narrow / wide);
}

bool Tall(const Engine& e) {
  return e.screenHeight() > e.screenWidth();
}

// Whether `o` belongs to something that keeps to the screen's edges or finds its own room.
bool KeepsItsOwnPlace(const GameObject& o) {
  for (const GameObject* p = &o; p; p = p->parent())
    if (p->GetComponent<AspectRatioPlacer>() || p->GetComponent<DraggableLettersSlider>() ||
        p->GetComponent<PenStand>())
      return true;
  return false;
}

Rect Union(const Rect& a, const Rect& b) {
  if (a.width <= 0) return b;
  if (b.width <= 0) return a;
  const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  return {x0, y0, std::max(a.x + a.width, b.x + b.width) - x0,
          std::max(a.y + a.height, b.y + b.height) - y0};
}

Rect Stage(float halfWidth, float bottom) {
  return {-halfWidth, bottom, 2 * halfWidth, -2 * bottom};
}

Rect Clip(const Rect& r, const Rect& to) {
  const float x0 = std::max(r.x, to.x), y0 = std::max(r.y, to.y);
  const float x1 = std::min(r.x + r.width, to.x + to.width);
  const float y1 = std::min(r.y + r.height, to.y + to.height);
  return {x0, y0, x1 - x0, y1 - y0};
}

// The room every operand takes at its widest, whatever number it shows now: a number of two
// or three digits has its outer digits DigitDistance from its centre.
Rect NumberRoom(Engine& e) {
  Rect all{};
  for (const FixedNumber* n : e.FindObjectsOfType<FixedNumber>()) {
    if (!n->DigitsParents || KeepsItsOwnPlace(n->gameObject())) continue;
    float widest = 0;
    for (int d = 0; d <= 9 && n->digits; ++d)
      if (auto s = n->digits->At(d)) widest = std::max(widest, s->bounds().width);
    const float scale = n->transform().lossyScale().x;
    const float half = (n->DigitDistance + widest * n->DigitScale / 2) * scale;
    const float tall = (widest > 0 ? widest : 0.3f) * n->DigitScale * scale;
    const Vec3 c = n->transform().position();
    all = Union(all, Rect{c.x - half, c.y - tall / 2, 2 * half, tall});
  }
  return all;
}
}  // namespace

std::shared_ptr<AspectRatioCameraSettings> SceneCameraSettings() {
  static auto settings = std::make_shared<AspectRatioCameraSettings>(2.016f, 1.68f, 1.68f);
  return settings;
}

float ScenePixelsPerUnit(const Engine& e, float orthographicSize) {
  const float h = static_cast<float>(e.screenHeight());
  if (orthographicSize <= 0) return 0;
  if (!Tall(e)) return h / (2 * orthographicSize);
  const float w = static_cast<float>(e.screenWidth());
  return std::max(h / (2 * orthographicSize), w / (2 * TurnedHalfHeight(e, kSceneMinHalfWidth)));
}

void SceneCameraFit::Inspect(Inspector& in) {
  Field(in, "minHalfWidth", minHalfWidth);
  Field(in, "bottom", bottom);
  Field(in, "fitContent", fitContent);
  Field(in, "measured", measured);
  Field(in, "minReach", minReach);
  Field(in, "sideMargin", sideMargin);
  Field(in, "railRoom", railRoom);
  Field(in, "buttonRoom", buttonRoom);
}

Rect SceneCameraFit::MeasureContent(bool withTiles) const {
  bool any = false;
  Rect all{};
  for (const Renderer* r : Renderer::All()) {
    const auto* s = dynamic_cast<const SpriteRenderer*>(r);
    if (!s || !s->sprite || s->color.a < 0.05f || &s->engine() != &engine()) continue;
    const int layer = r->ComputeSortKey().layer;
    if (layer == SortingLayer::Background || layer == SortingLayer::Overlay ||
        layer == SortingLayer::Ui || (!withTiles && layer == SortingLayer::Tiles) ||
        KeepsItsOwnPlace(r->gameObject()))
      continue;
    // Scenes are laid out for the 16:10 stage; what lies wholly beyond it (a library of
    // pictures kept off stage) is no part of the exercise, and nothing reaches past it.
    const Rect b = Clip(r->bounds(), Stage(minHalfWidth, bottom));
    if (b.width <= 0 || b.height <= 0) continue;
    all = any ? Union(all, b) : b;
    any = true;
  }
  return any ? all : Rect{};
}

void SceneCameraFit::Update() {
  if (fitContent && !measured) {
    content = Union(MeasureContent(true), NumberRoom(engine()));
    measured = true;
  }
  Fit();
}

void SceneCameraFit::Fit() {
  auto* cam = GetComponent<Camera>();
  if (!cam) return;
  const float aspect = cam->aspect();
  Vec3 p = transform().localPosition();
  if (fitContent && measured && content.width > 0 && Tall(engine()) && aspect > 0) {
    // As wide as the exercise (centred on x = 0) needs, and no wider than the same window
    // turned sideways shows: the exercise is never drawn smaller than there.
    const float reach =
        std::max({minReach, std::abs(content.x), std::abs(content.x + content.width)});
    const float half = std::max(TurnedHalfHeight(engine(), minHalfWidth), reach + sideMargin);
    float h = half / aspect;
    // Tall enough for the exercise between the rail's room and the buttons' room.
    h = std::max(h, (content.height + railRoom + buttonRoom) / 2);
    cam->orthographicSize = h;
    const float middle = content.y + content.height / 2;
    const float lowest = content.y + content.height + buttonRoom - h;  // the top stays clear
    const float highest = content.y - railRoom + h;                    // the rail stays clear
    p.x = 0;
    p.y = std::clamp(middle, lowest, std::max(lowest, highest));
  } else {
    if (aspect > 0) cam->orthographicSize = std::max(cam->orthographicSize, minHalfWidth / aspect);
    p.y = bottom + cam->orthographicSize;
  }
  transform().SetLocalPosition(p);
}

}  // namespace sprout
