#include "platform/frame_presenter.h"

#include <algorithm>

#include "platform/graphics.h"

namespace sprout {

namespace {
ScreenRect Union(const ScreenRect& a, const ScreenRect& b) {
  const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const int x1 = std::max(a.x + a.width, b.x + b.width);
  const int y1 = std::max(a.y + a.height, b.y + b.height);
  return {x0, y0, x1 - x0, y1 - y0};
}

long Area(const ScreenRect& r) {
  return static_cast<long>(r.width) * r.height;
}

// Joins rectangles that overlap or nearly touch (one clipped pass each is cheaper than two
// passes over the same draws), until none do.
void Merge(std::vector<ScreenRect>& rects) {
  constexpr int kNear = 16;
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t i = 0; i < rects.size() && !merged; ++i)
      for (std::size_t j = i + 1; j < rects.size(); ++j) {
        ScreenRect grown{rects[i].x - kNear, rects[i].y - kNear, rects[i].width + 2 * kNear,
                         rects[i].height + 2 * kNear};
        if (!grown.Overlaps(rects[j])) continue;
        rects[i] = Union(rects[i], rects[j]);
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
        merged = true;
        break;
      }
  }
}
}  // namespace

FramePresenter::FramePresenter(RenderDevice& device, bool keepsPixels)
    : device_(device), recorder_(device), keepsPixels_(keepsPixels) {}

bool FramePresenter::Draw(Engine& engine, const std::function<void()>& beforeDrawing) {
  recorder_.Begin();
  Graphics::Render(engine, recorder_);
  if (device_.width() != width_ || device_.height() != height_) {
    width_ = device_.width();
    height_ = device_.height();
    whole_ = true;
  }
  std::vector<ScreenRect> damage;
  if (whole_) {
    recorder_.ForgetChanges();
  } else {
    damage = recorder_.Damage();
    if (damage.empty()) return false;
  }
  if (beforeDrawing) beforeDrawing();
  drewWhole_ = true;
  redrawn_.clear();
  if (!whole_ && keepsPixels_) {
    // Many small rectangles cost more in passes over the draws than one larger one.
    constexpr std::size_t kMostRects = 24;
    Merge(damage);
    if (damage.size() > kMostRects) {
      for (std::size_t i = 1; i < damage.size(); ++i) damage[0] = Union(damage[0], damage[i]);
      damage.resize(1);
    }
    long area = 0;
    for (const ScreenRect& r : damage) area += Area(r);
    // Past about half the screen, clipping saves little.
    if (2 * area < static_cast<long>(width_) * height_) {
      // The draws below the first one that changed may stay drawn in a layer of the
      // device's; they are drawn there again only when some of them changed since.
      RedrawFrame frame;
      frame.draw = [this](const ScreenRect* a, std::size_t first, std::size_t last) {
        recorder_.Replay(a, first, last);
      };
      frame.count = recorder_.commandCount();
      const std::size_t prefix = recorder_.stablePrefix();
      frame.stableChanged = !stableKnown_ || stable_ > prefix;
      if (frame.stableChanged) stable_ = prefix;
      frame.stable = stable_;
      stableKnown_ = device_.Redraw(damage, frame);
      if (stableKnown_) {
        drewWhole_ = false;
        redrawn_ = std::move(damage);
      }
    }
  }
  if (drewWhole_) {
    recorder_.Replay(nullptr);
    stableKnown_ = false;
  }
  whole_ = false;
  return true;
}

}  // namespace sprout
