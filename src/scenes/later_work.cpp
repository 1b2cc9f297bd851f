#include "scenes/later_work.h"

namespace sprout {

void LaterWork::Add(std::function<void()> work) {
  if (batches.empty()) NewBatch();
  batches.back().push_back(std::move(work));
}

void LaterWork::Update() {
  if (++updates < 2 || batches.empty()) return;  // the first update is the first frame's
  const auto batch = std::move(batches.front());
  batches.erase(batches.begin());
  for (const auto& work : batch) work();
}

}  // namespace sprout
