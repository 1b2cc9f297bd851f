/*
 * Coroutines that move a transform on by Time::deltaTime() once a frame until the period is used
 * up. With a period of 0.1 and frames of 0.04 the fractions are 0.4, 0.8 and 1.
 */
#include "platform/tween.h"

#include "platform/time.h"

namespace sprout {

Sequence ScaleTween(Ref<Transform> t, Vec3 from, Vec3 to, float period) {
  float elapsed = 0;
  // The Ref is tested again after each wait. A period of 0 or less sets nothing.
  while (elapsed < period && t) {
    elapsed += Time::deltaTime();
    float f = Clamp01(elapsed / period);
    t->SetLocalScale(f >= 1 ? to : Lerp(from, to, f));
    co_await NextFrame();
  }
}

Sequence TransformTween(Ref<Transform> t, Vec3 positionFrom, Vec3 positionTo, Vec3 scaleFrom,
                        Vec3 scaleTo, Quat rotationFrom, Quat rotationTo, float period) {
  float elapsed = 0;
  while (elapsed < period && t) {
    elapsed += Time::deltaTime();
    float f = Clamp01(elapsed / period);
    bool last = f >= 1;
    t->SetLocalScale(last ? scaleTo : Lerp(scaleFrom, scaleTo, f));
    t->SetRotation(last ? rotationTo : Nlerp(rotationFrom, rotationTo, f));
    t->SetPosition(last ? positionTo : Lerp(positionFrom, positionTo, f));
    co_await NextFrame();
  }
}

}  // namespace sprout
