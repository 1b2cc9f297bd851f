#include "mascot/pen_stand.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/renderer.h"
#include "platform/sprite_renderer.h"

namespace sprout {

namespace {
constexpr float kEdge = 0.04f;  // kept from the screen's edges
constexpr float kStep = 0.05f;  // the grid of places tried, world units
constexpr float kScaleStep = 0.05f;

bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

Rect Grow(Rect r, float by) {
  return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by};
}

// Something the child needs: any sprite but the backdrop's and the overlays' (fireworks).
// Tiles count where the rig chooses its place, but a tile passing over the rig in the child's
// fingers does not make it move.
bool IsBoard(const Renderer* r, bool withTiles) {
  if (!dynamic_cast<const SpriteRenderer*>(r)) return false;
  const int layer = r->ComputeSortKey().layer;
  return layer != SortingLayer::Background && layer != SortingLayer::Overlay &&
         (withTiles || layer != SortingLayer::Tiles);
}

bool Below(const GameObject& o, const GameObject& root) {
  for (const GameObject* p = &o; p; p = p->parent())
    if (p == &root) return true;
  return false;
}

Rect View(const Camera& cam) {
  const Vec3 c = cam.transform().position();
  const float hw = cam.halfWidth(), hh = cam.orthographicSize;
  return {c.x - hw, c.y - hh, 2 * hw, 2 * hh};
}

bool Same(const Rect& a, const Rect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
}  // namespace

Rect PenStand::WorldFootprint() const {
  const Vec3 foot = transform().position();
  const float s = transform().lossyScale().y;
  return {foot.x + footprint.x * s, foot.y + footprint.y * s, footprint.width * s,
          footprint.height * s};
}

bool PenStand::Covers(Rect r, float grow, bool withTiles) const {
  for (const Renderer* rd : Renderer::All()) {
    if (!IsBoard(rd, withTiles) || Below(rd->gameObject(), gameObject())) continue;
    if (Overlap(r, Grow(rd->bounds(), grow))) return true;
  }
  return false;
}

int PenStand::CollectObstacles() {
  int n = 0;
  for (const Renderer* rd : Renderer::All()) {
    if (n == kMaxObstacles) break;
    if (!IsBoard(rd, true) || Below(rd->gameObject(), gameObject())) continue;
    obstacles_[static_cast<std::size_t>(n++)] = Grow(rd->bounds(), margin);
  }
  return n;
}

bool PenStand::Place() {
  const Camera* cam = Camera::mainOf(engine());
  shown = false;
  if (cam) {
    placedFor_ = View(*cam);
    const Rect view = Grow(View(*cam), -kEdge);
    const int n = CollectObstacles();
    for (float s = maxScale; s >= minScale - 1e-4f && !shown; s -= kScaleStep) {
      const float w = footprint.width * s, h = footprint.height * s;
      float best = std::numeric_limits<float>::infinity();
      Rect chosen{};
      for (float y = view.y; y + h <= view.y + view.height; y += kStep)
        for (float x = view.x; x + w <= view.x + view.width; x += kStep) {
          const Rect r{x, y, w, h};
          // Low on the screen first, then near a side.
          const float side = std::min(x - view.x, view.x + view.width - (x + w));
          const float score = (y - view.y) + 0.5f * side;
          if (score >= best) continue;
          bool clear = true;
          for (int i = 0; i < n && clear; ++i)
            clear = !Overlap(r, obstacles_[static_cast<std::size_t>(i)]);
          if (clear) {
            best = score;
            chosen = r;
          }
        }
      if (std::isfinite(best)) {
        shown = true;
        transform().SetLocalScale({s, s, 1});
        transform().SetPosition(
            {chosen.x - footprint.x * s, chosen.y - footprint.y * s, transform().position().z});
      }
    }
  }
  if (!shown) transform().SetLocalScale({0, 0, 1});
  return shown;
}

bool PenStand::ComesUnder(Rect foot) {
  const bool fresh = watchedGeneration_ != Renderer::Generation();
  if (fresh) {
    watchedGeneration_ = Renderer::Generation();
    watched_.clear();
    for (const Renderer* rd : Renderer::All())
      if (IsBoard(rd, false) && !Below(rd->gameObject(), gameObject())) {
        const auto* sr = static_cast<const SpriteRenderer*>(rd);  // IsBoard takes sprites only
        watched_.push_back({sr, sr->transform().version(), sr->sprite.get()});
      }
  }
  bool under = false;
  for (Watched& w : watched_) {
    const unsigned version = w.renderer->transform().version();
    const Sprite* sprite = w.renderer->sprite.get();
    if (!fresh && version == w.version && sprite == w.sprite) continue;
    w.version = version;
    w.sprite = sprite;
    under = under || Overlap(foot, w.renderer->bounds());
  }
  return under;
}

void PenStand::LateUpdate() {
  const Camera* cam = Camera::mainOf(engine());
  if (!cam) return;
  // A view of another size or place (a resized or turned screen) gets a new place; so does a
  // board that grew under the rig.
  const bool under = ComesUnder(WorldFootprint());  // keeps the watch list current
  if (!Same(placedFor_, View(*cam)) || (shown && under)) {
    Place();
    hiddenFrames_ = 0;
  } else if (!shown && ++hiddenFrames_ >= 30) {
    // Hidden for want of room: look again about once a second (the next exercise may leave
    // more).
    Place();
    hiddenFrames_ = 0;
  }
}

void PenStand::Inspect(Inspector& in) {
  Field(in, "maxScale", maxScale);
  Field(in, "minScale", minScale);
  Field(in, "margin", margin);
  Field(in, "shown", shown);
}

}  // namespace sprout
