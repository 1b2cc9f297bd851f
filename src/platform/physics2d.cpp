/*
 * Keeps a list of the enabled colliders and answers which of them lie under a world point, and
 * which is on top. Colliders enter and leave the list through their enable, disable and destroy
 * hooks. A query brings the point into each collider's local space for the shape's own test, then
 * ranks the hits by HitKey, which takes the drawing order from the object's renderer or from
 * pictures below it.
 */
#include "platform/physics2d.h"

#include <algorithm>

#include "platform/game_object.h"
#include "platform/renderer.h"

namespace sprout {

namespace {
// Holds plain pointers that own nothing, so a collider must be taken out before its memory goes.
// The local static is built on first use, whatever the order in which other globals start.
std::vector<Collider2D*>& Registry() {
  static std::vector<Collider2D*> all;
  return all;
}
}  // namespace

const std::vector<Collider2D*>& Collider2D::All() {
  return Registry();
}
void Collider2D::OnEnable() {
  Registry().push_back(this);
}
void Collider2D::OnDisable() {
  std::erase(Registry(), this);
}
// Erasing a pointer that OnDisable already removed does nothing, so both hooks may run.
void Collider2D::OnDestroy() {
  std::erase(Registry(), this);
}

bool Collider2D::OverlapPoint(Vec2 world) const {
  // The point gets the object's own z so that it lies at the object's depth. The offset is in
  // local units and is therefore subtracted after the transform.
  Vec3 local = transform().InverseTransformPoint(Vec3(world, transform().position().z));
  return ContainsLocal(local.xy() - offset);
}

// Takes a rectangle without the offset, which is added here. All four corners are needed because
// rotation can make any of them the extreme: a 1 by 1 box turned by 45 degrees yields bounds about
// 1.41 wide. For a circle, too, the surrounding square is what gets turned, so the result can be
// larger than the shape.
Rect Collider2D::LocalBoundsToWorld(Rect r) const {
  const Mat4& m = transform().LocalToWorld();
  Vec2 corners[4] = {
      {r.x, r.y}, {r.x + r.width, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}};
  float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
  for (Vec2 c : corners) {
    Vec3 w = m.MultiplyPoint(Vec3(c + offset));
    minX = std::min(minX, w.x);
    minY = std::min(minY, w.y);
    maxX = std::max(maxX, w.x);
    maxY = std::max(maxY, w.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

bool BoxCollider2D::ContainsLocal(Vec2 p) const {
  return std::fabs(p.x) <= size.x * 0.5f && std::fabs(p.y) <= size.y * 0.5f;
}
Rect BoxCollider2D::bounds() const {
  return LocalBoundsToWorld({-size.x * 0.5f, -size.y * 0.5f, size.x, size.y});
}

bool CircleCollider2D::ContainsLocal(Vec2 p) const {
  return p.x * p.x + p.y * p.y <= radius * radius;
}
Rect CircleCollider2D::bounds() const {
  return LocalBoundsToWorld({-radius, -radius, 2 * radius, 2 * radius});
}

bool PolygonCollider2D::ContainsLocal(Vec2 p) const {
  // Even-odd crossing test.
  bool inside = false;
  // With no points the loop is not entered, so the wrapped value of j is never used.
  for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
    Vec2 a = points[i], b = points[j];
    // The first test picks edges that cross the point's height, which also rules out a zero
    // divisor. In the unit square, (0.5, 0.5) has only the edge at x = 1 to its right: one toggle,
    // so inside.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
      inside = !inside;
  }
  return inside;
}
Rect PolygonCollider2D::bounds() const {
  if (points.empty()) return LocalBoundsToWorld({});
  float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
  for (Vec2 q : points) {
    minX = std::min(minX, q.x);
    minY = std::min(minY, q.y);
    maxX = std::max(maxX, q.x);
    maxY = std::max(maxY, q.y);
  }
  return LocalBoundsToWorld({minX, minY, maxX - minX, maxY - minY});
}

namespace {

// A disabled collider does not count, so its object's picture can still stand for an ancestor.
bool HasOwnCollider(const GameObject& o) {
  for (const auto& c : o.components())
    if (auto* col = dynamic_cast<const Collider2D*>(c.get()); col && col->isActiveAndEnabled())
      return true;
  return false;
}

// The topmost key among the renderers below `o` that show it at `world`: a descendant with a
// collider of its own shows itself, so its subtree is left out.
void TopmostBelow(const GameObject& o, Vec2 world, SortKey& best, bool& found) {
  for (const Transform* ch : o.transform().children()) {
    const GameObject& child = ch->gameObject();
    if (!child.activeInHierarchy() || HasOwnCollider(child)) continue;
    for (const auto& c : child.components()) {
      auto* r = dynamic_cast<const Renderer*>(c.get());
      if (!r || !r->isActiveAndEnabled() || !r->bounds().Contains(world)) continue;
      SortKey k = r->ComputeSortKey();
      // A larger key is drawn later, hence on top. `best` means nothing until `found` is set.
      if (!found || best < k) best = k;
      found = true;
    }
    TopmostBelow(child, world, best, found);
  }
}

// Where a collider stands in the drawing order at `world`: as its own renderer; else as the
// topmost of the pictures below it seen there (a button whose picture is a child); else below
// everything.
SortKey HitKey(const Collider2D& c, Vec2 world) {
  const GameObject& o = c.gameObject();
  // An enabled renderer on the object itself decides without a check that its bounds contain the
  // point.
  if (auto* r = o.GetComponent<Renderer>(); r && r->isActiveAndEnabled()) return SortKeyOf(o);
  SortKey best;
  bool found = false;
  TopmostBelow(o, world, best, found);
  return found ? best : SortKeyOf(o);
}

}  // namespace

// Keys are computed once per hit, before sorting, since HitKey may walk a whole subtree. The
// stable sort leaves equal keys in enable order.
std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 world) {
  std::vector<std::pair<SortKey, Collider2D*>> hits;
  for (Collider2D* c : Registry())
    if (c->OverlapPoint(world)) hits.emplace_back(HitKey(*c, world), c);
  // Topmost first: the one drawn last comes first.
  std::stable_sort(hits.begin(), hits.end(),
                   [](const auto& a, const auto& b) { return b.first < a.first; });
  std::vector<Collider2D*> out;
  for (auto& h : hits) out.push_back(h.second);
  return out;
}

Collider2D* Physics2D::OverlapPoint(Vec2 world) {
  Collider2D* best = nullptr;
  SortKey bestKey;
  for (Collider2D* c : Registry()) {
    if (!c->OverlapPoint(world)) continue;
    SortKey k = HitKey(*c, world);
    // The strict comparison keeps the collider enabled first when keys are equal, which agrees
    // with the first entry of OverlapPointAll.
    if (!best || bestKey < k) {
      best = c;
      bestKey = k;
    }
  }
  return best;
}

}  // namespace sprout
