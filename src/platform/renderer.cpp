/*
 * Keeps the list of enabled renderers, works out the order they are drawn in, and turns
 * world-space geometry into device draws. Renderers join the list on enable and leave it on
 * disable or destroy, and each of these steps raises the generation counter. Sort keys are built
 * afresh on every request from the object's current depth and nearest enabled sorting group, so
 * callers must ask again after either changes.
 */
#include "platform/renderer.h"

#include <algorithm>
#include <tuple>

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/render_device.h"
#include "platform/texture.h"

namespace sprout {

namespace {
std::vector<Renderer*>& Registry() {
  static std::vector<Renderer*> all;
  return all;
}
// Pre-incremented, so the first renderer gets 1; SortKeyOf uses 0 for objects without an active
// renderer.
std::uint64_t g_sequence = 0;
std::uint64_t g_generation = 1;  // of Registry()
std::uint32_t g_groups = 0;
}  // namespace

SortingGroup::SortingGroup() : id_(++g_groups) {}
// A copy takes a new id; sharing one would interleave its members with the original's when layer
// and order match.
SortingGroup::SortingGroup(const SortingGroup& o)
    : Component(o), sortingLayer(o.sortingLayer), sortingOrder(o.sortingOrder), id_(++g_groups) {}

// With all earlier fields equal, depths 5 and 2 compare as 2 < 5, so the one at 5 goes first.
bool operator<(const SortKey& a, const SortKey& b) {
  // Farther (larger depth) is drawn first.
  return std::tie(a.layer, a.order, a.group, a.innerLayer, a.innerOrder, b.depth, a.sequence) <
         std::tie(b.layer, b.order, b.group, b.innerLayer, b.innerOrder, a.depth, b.sequence);
}

Vec2 DrawContext::ToScreen(Vec3 world) const {
  Vec3 s = camera.WorldToScreenPoint(world);
  float sx =
      s.x * static_cast<float>(device.width()) / static_cast<float>(camera.engine().screenWidth());
  float sy = s.y * static_cast<float>(device.height()) /
             static_cast<float>(camera.engine().screenHeight());
  // Flips y: on a device 720 high with an engine screen of 360, s.y = 90 scales to 180 and becomes
  // 540.
  return {sx, static_cast<float>(device.height()) - sy};
}

float DrawContext::PixelsPerUnit() const {
  return static_cast<float>(device.height()) / (2.0f * camera.orthographicSize);
}

void DrawContext::Draw(int texture, const Vertex* v, int vertexCount, const int* indices,
                       int indexCount) {
  if (vertexCount <= 0 || indexCount <= 0) return;
  bool seen = false;
  float minX = v[0].position.x, maxX = minX, minY = v[0].position.y, maxY = minY;
  for (int i = 0; i < vertexCount; ++i) {
    seen |= ToByte(v[i].color.a) != 0;
    minX = std::min(minX, v[i].position.x);
    maxX = std::max(maxX, v[i].position.x);
    minY = std::min(minY, v[i].position.y);
    maxY = std::max(maxY, v[i].position.y);
  }
  // A pixel is covered when its centre is inside: nothing beyond an edge reaches one.
  const auto w = static_cast<float>(device.width()), h = static_cast<float>(device.height());
  if (!seen || maxX <= 0 || maxY <= 0 || minX >= w || minY >= h) return;
  device.DrawTriangles(texture, v, vertexCount, indices, indexCount);
}

Renderer::Renderer() : sequence_(++g_sequence) {}
Renderer::Renderer(const Renderer& o)
    : Component(o),
      sortingLayer(o.sortingLayer),
      sortingOrder(o.sortingOrder),
      sequence_(++g_sequence) {}

void Renderer::OnEnable() {
  Registry().push_back(this);
  ++g_generation;
}
void Renderer::OnDisable() {
  std::erase(Registry(), this);
  ++g_generation;
}
// Erasing again after OnDisable finds nothing, yet the generation still rises.
void Renderer::OnDestroy() {
  std::erase(Registry(), this);
  ++g_generation;
}

const std::vector<Renderer*>& Renderer::All() {
  return Registry();
}

std::uint64_t Renderer::Generation() {
  return g_generation;
}

void Renderer::InspectRenderer(Inspector& in) {
  Field(in, "sortingLayer", sortingLayer);
  Field(in, "sortingOrder", sortingOrder);
}

static SortKey KeyFor(const GameObject& o, int layer, int order, std::uint64_t seq) {
  SortKey k;
  k.depth = o.transform().position().z;
  k.sequence = seq;
  for (const GameObject* p = &o; p; p = p->parent()) {
    // The search starts at the object itself and stops at the nearest enabled group, so outer
    // groups have no effect.
    if (auto* g = p->GetComponent<SortingGroup>(); g && g->enabled()) {
      k.layer = g->sortingLayer;
      k.order = g->sortingOrder;
      k.group = g->groupId();
      k.innerLayer = layer;
      k.innerOrder = order;
      return k;
    }
  }
  k.layer = layer;
  k.order = order;
  return k;
}

SortKey Renderer::ComputeSortKey() const {
  return KeyFor(gameObject(), sortingLayer, sortingOrder, sequence_);
}

SortKey SortKeyOf(const GameObject& o) {
  if (auto* r = o.GetComponent<Renderer>(); r && r->isActiveAndEnabled())
    return r->ComputeSortKey();
  // Ungrouped, this gives layer -101; inside a group it becomes the inner layer, below members at
  // Background or higher.
  SortKey k = KeyFor(o, SortingLayer::Background - 1, 0, 0);
  return k;
}

}  // namespace sprout
