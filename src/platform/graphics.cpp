/*
 * Draws one frame: clears the device, gathers the engine's active renderers, sorts them by key and
 * lets each draw itself through a shared context.
 */
#include "platform/graphics.h"

#include <algorithm>
#include <vector>

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/render_device.h"
#include "platform/renderer.h"

namespace sprout {

namespace {
struct Entry {
  SortKey key;
  Renderer* renderer;
};
}  // namespace

void Graphics::Render(Engine& engine, RenderDevice& device) {
  const Camera* camera = Camera::mainOf(engine);
  device.Clear(camera ? camera->backgroundColor : Color{0, 0, 0, 1});
  if (!camera) return;

  // Kept between frames so that a steady scene allocates nothing here.
  static std::vector<Entry> order;
  // Emptying the vector keeps its capacity, and drops the renderer pointers of the last frame
  // before they can be used again.
  order.clear();
  for (Renderer* r : Renderer::All())
    if (&r->engine() == &engine && r->isActiveAndEnabled())
      order.push_back({r->ComputeSortKey(), r});
  std::sort(order.begin(), order.end(),
            [](const Entry& a, const Entry& b) { return a.key < b.key; });

  DrawContext ctx{device, *camera};
  for (const Entry& e : order) {
    // Set before each draw, so that a blend mode left by one renderer does not reach the next.
    device.SetBlendMode(BlendMode::Alpha);
    e.renderer->Draw(ctx);
  }
  device.SetBlendMode(BlendMode::Alpha);
}

}  // namespace sprout
