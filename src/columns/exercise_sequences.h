// Timed sequences that belong to the exercise on the board (a glide, a climb, a step that waits):
// a handler starts them through here and stops them all when the next exercise is built, so that
// nothing left over from the last exercise moves or hides a piece of the new one.
#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/sequence.h"

namespace sprout {

class ExerciseSequences {
 public:
  ExerciseSequences() = default;
  // A copied owner starts without its original's sequences.
  ExerciseSequences(const ExerciseSequences&) {}
  ExerciseSequences& operator=(const ExerciseSequences&) { return *this; }

  // Starts `s` on `owner` (its first step runs at once) and keeps its handle.
  SequenceHandle Start(Component& owner, Sequence s);
  // Stops every sequence started here that still runs.
  void StopAll(Component& owner);
  // Stops `h` when it was started here and still runs.
  void Stop(Component& owner, SequenceHandle h);
  // How many of them still run.
  int Running(const Component& owner) const;

 private:
  std::vector<SequenceHandle> handles_;
};

}  // namespace sprout
