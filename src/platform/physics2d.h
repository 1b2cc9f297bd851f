// 2D colliders with a point test, and the point hit test that returns the single topmost one.
#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/math.h"

namespace sprout {

class Collider2D : public Component {
 public:
  Vec2 offset{};

  // True when the world point lies inside (edges included).
  bool OverlapPoint(Vec2 world) const;
  // World-space bounding box.
  virtual Rect bounds() const = 0;

  // Every enabled collider on an active object, in enable order.
  static const std::vector<Collider2D*>& All();

 protected:
  Collider2D() = default;
  Collider2D(const Collider2D&) = default;
  // Point in the collider's own space (offset already removed).
  virtual bool ContainsLocal(Vec2 local) const = 0;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  Rect LocalBoundsToWorld(Rect local) const;
};

class BoxCollider2D : public Collider2D {
  SPROUT_COMPONENT(BoxCollider2D)
 public:
  Vec2 size{1, 1};
  void Inspect(Inspector& in) override {
    Field(in, "offset", offset);
    Field(in, "size", size);
  }
  Rect bounds() const override;

 protected:
  bool ContainsLocal(Vec2 p) const override;
};

class CircleCollider2D : public Collider2D {
  SPROUT_COMPONENT(CircleCollider2D)
 public:
  float radius = 0.5f;
  void Inspect(Inspector& in) override {
    Field(in, "offset", offset);
    Field(in, "radius", radius);
  }
  Rect bounds() const override;

 protected:
  bool ContainsLocal(Vec2 p) const override;
};

class PolygonCollider2D : public Collider2D {
  SPROUT_COMPONENT(PolygonCollider2D)
 public:
  std::vector<Vec2> points;  // local space, in order round the outline
  void Inspect(Inspector& in) override {
    Field(in, "offset", offset);
    Field(in, "points", points);
  }
  Rect bounds() const override;

 protected:
  bool ContainsLocal(Vec2 p) const override;
};

// At a point, a collider stands in the drawing order as what the child sees of it there: its
// own renderer; else the topmost of its descendants' renderers drawn at that point (a button
// whose picture is a child), leaving out the subtrees of descendants with colliders of their
// own (a rail's tiles); else below everything.
struct Physics2D {
  // The single collider at a world point: of all that contain it, the one drawn on top.
  static Collider2D* OverlapPoint(Vec2 world);
  // Every collider containing the point, topmost first.
  static std::vector<Collider2D*> OverlapPointAll(Vec2 world);
};

}  // namespace sprout
