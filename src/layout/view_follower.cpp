/*
 * Polls the main camera's view and passes a changed one to `refit`.
 */
#include "layout/view_follower.h"

namespace sprout {

namespace {
bool Same(const Rect& a, const Rect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
}  // namespace

void ViewFollower::Follow() {
  const Camera* cam = Camera::mainOf(engine());
  if (!cam || !refit) return;
  const Rect view = cam->ViewRect();
  if (fittedFor_ && Same(*fittedFor_, view)) return;
  // Stored before the call, so a Follow from within refit under the same view returns early.
  fittedFor_ = view;
  refit(*cam, view);
}

}  // namespace sprout
