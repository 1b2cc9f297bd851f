// Base of everything that draws (sprite renderers, particle systems), and the drawing order.
//
// Order: sorting layer, then sorting order, then distance from the camera (far first). A
// renderer under a SortingGroup is drawn with its group: the group's layer and order place the
// whole subtree, the renderers' own values order them inside it.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"

namespace sprout {

class Camera;
class RenderDevice;
struct Vertex;

// Named drawing layers, back to front.
namespace SortingLayer {
constexpr int Background = -100, Default = 0, Board = 10, Tiles = 20, Overlay = 50, Ui = 100;
}

struct SortKey {
  int layer = 0, order = 0;  // the group's (or the renderer's own)
  std::uint32_t group = 0;   // which group (0: none), keeps a group's members together
  int innerLayer = 0, innerOrder = 0;
  float depth = 0;             // camera distance, larger is farther
  std::uint64_t sequence = 0;  // creation order, last resort
  // True when `a` is drawn before (below) `b`.
  friend bool operator<(const SortKey& a, const SortKey& b);
};

// Converts world points to the device's pixels for one frame.
struct DrawContext {
  RenderDevice& device;
  const Camera& camera;
  Vec2 ToScreen(Vec3 world) const;  // top-left origin pixels
  float PixelsPerUnit() const;      // device pixels per world unit
  // Hands the triangles to the device unless they cannot change a pixel: every vertex fully
  // transparent, or all of them beyond one edge of the screen.
  void Draw(int texture, const Vertex* vertices, int vertexCount, const int* indices,
            int indexCount);
};

class Renderer : public Component {
 public:
  int sortingLayer = SortingLayer::Default;
  int sortingOrder = 0;

  // Emits this renderer's triangles.
  virtual void Draw(DrawContext& ctx) = 0;
  // World-space bounds of what is drawn (for the console and layout).
  virtual Rect bounds() const = 0;
  SortKey ComputeSortKey() const;

  // Every enabled renderer on an active object, in enable order.
  static const std::vector<Renderer*>& All();
  // Changes whenever a renderer joins or leaves All(), so that a watcher of a few renderers
  // can keep its list instead of walking every renderer each frame.
  static std::uint64_t Generation();

 protected:
  Renderer();
  Renderer(const Renderer& o);
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void InspectRenderer(Inspector& in);

 private:
  std::uint64_t sequence_;
};

// Places its whole subtree in the drawing order as one unit.
class SortingGroup : public Component {
  SPROUT_COMPONENT(SortingGroup)
 public:
  SortingGroup();
  SortingGroup(const SortingGroup& o);
  int sortingLayer = SortingLayer::Default;
  int sortingOrder = 0;
  std::uint32_t groupId() const { return id_; }
  void Inspect(Inspector& in) override {
    Field(in, "sortingLayer", sortingLayer);
    Field(in, "sortingOrder", sortingOrder);
  }

 private:
  std::uint32_t id_;
};

// Sort key of the renderer that shows `o` (its own, else that of its nearest sorting group).
SortKey SortKeyOf(const GameObject& o);

}  // namespace sprout
