/*
 * Keeps the handles of an owner's running sequences, so that they can be stopped together or
 * singly. Each call needs the same owner, since handles are checked and stopped on the component
 * passed in.
 */
#include "columns/exercise_sequences.h"

#include <algorithm>

namespace sprout {

SequenceHandle ExerciseSequences::Start(Component& owner, Sequence s) {
  // Forget what has ended, so that the list stays as short as what runs.
  std::erase_if(handles_, [&](SequenceHandle h) { return !owner.IsRunning(h); });
  const SequenceHandle h = owner.StartSequence(std::move(s));
  // A sequence that ends within its first step is never stored.
  if (owner.IsRunning(h)) handles_.push_back(h);
  return h;
}

void ExerciseSequences::StopAll(Component& owner) {
  for (SequenceHandle& h : handles_) owner.StopSequence(h);
  handles_.clear();
}

void ExerciseSequences::Stop(Component& owner, SequenceHandle h) {
  const auto it = std::find(handles_.begin(), handles_.end(), h);
  // An empty handle, or one already dropped from the list, stops nothing.
  if (it == handles_.end()) return;
  owner.StopSequence(*it);
  handles_.erase(it);
}

int ExerciseSequences::Running(const Component& owner) const {
  return static_cast<int>(std::count_if(handles_.begin(), handles_.end(),
                                        [&](SequenceHandle h) { return owner.IsRunning(h); }));
}

}  // namespace sprout
