// Work a scene's first frame does not show (such as the pictures of pages out of sight),
// done in batches, one batch a frame, from the frame after the first on.
#pragma once

#include <functional>
#include <vector>

#include "platform/component.h"

namespace sprout {

class LaterWork : public Component {
  SPROUT_COMPONENT(LaterWork)
 public:
  // Starts a new batch; Add puts work into the last one.
  void NewBatch() { batches.emplace_back(); }
  void Add(std::function<void()> work);

  std::vector<std::vector<std::function<void()>>> batches;

 protected:
  void Update() override;

 private:
  int updates = 0;
};

}  // namespace sprout
