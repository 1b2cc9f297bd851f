// Waiting a number of whole frames from inside a timed sequence.
//
// A sequence started during a frame's updates and awaiting NextFrame is resumed by that same
// frame's sequence pass, so "two NextFrames" would act one frame early. Counting the engine's
// frames keeps "n frames after the press" exact wherever the sequence was started.
#pragma once

#include "platform/sequence.h"

namespace sprout {

// Ends in the sequence pass of the n-th frame after the one it was started in.
Sequence WaitFrames(int n);

}  // namespace sprout
