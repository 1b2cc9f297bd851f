// The tracing scenes' sounds, synthesised at first use and cached:
//   TracingStarSound()    a sparkling rising chime as a star is collected
//   TracingHandleSound()  a soft, warm shimmer that loops without a seam while the handle waits
#pragma once

#include <memory>

#include "platform/audio_clip.h"

namespace sprout {

std::shared_ptr<AudioClip> TracingStarSound();
std::shared_ptr<AudioClip> TracingHandleSound();

}  // namespace sprout
