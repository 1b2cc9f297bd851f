// Tweens: timed sequences that carry a transform's values to targets over a period of frame
// time. The first step runs at once, inside the call that starts the sequence; each step adds
// the frame time and waits a frame; the last step sets the targets exactly. A tween whose
// transform is destroyed ends at its next step.
#pragma once

#include "platform/math.h"
#include "platform/object.h"
#include "platform/sequence.h"
#include "platform/transform.h"

namespace sprout {

// Local scale from `from` to `to` (linear).
Sequence ScaleTween(Ref<Transform> t, Vec3 from, Vec3 to, float period);
// Local scale (linear), world rotation (normalised linear) and world position (linear), all at
// the same fraction of the period.
Sequence TransformTween(Ref<Transform> t, Vec3 positionFrom, Vec3 positionTo, Vec3 scaleFrom,
                        Vec3 scaleTo, Quat rotationFrom, Quat rotationTo, float period);

}  // namespace sprout
