// Calls its `refit` whenever the main camera's view (size or place) differs from the one it
// was last called for, so that what a scene laid out against the view when it was built (a
// backdrop, a rail, a sky) keeps to it after a resize or a turned screen. It checks in Update:
// the scene's camera, as the scene's first object, has fitted itself by then.
#pragma once

#include <functional>
#include <optional>

#include "platform/camera.h"
#include "platform/component.h"
#include "platform/math.h"

namespace sprout {

class ViewFollower : public Component {
  SPROUT_COMPONENT(ViewFollower)
 public:
  // Takes `view` as the one the scene was built for: refit comes only once it changes.
  void BuiltFor(const Rect& view) { fittedFor_ = view; }
  // Calls refit now when the view changed.
  void Follow();

  std::function<void(const Camera& cam, const Rect& view)> refit;

 protected:
  void Update() override { Follow(); }

 private:
  std::optional<Rect> fittedFor_;
};

}  // namespace sprout
