/*
 * Passes a component's requests on to its owner and the owner's engine. The owner is null until
 * the component is attached: transform() and engine() need it set, while the other methods test
 * for it.
 */
#include "platform/component.h"

#include "platform/engine.h"
#include "platform/game_object.h"

namespace sprout {

Transform& Component::transform() const {
  return owner_->transform();
}
Engine& Component::engine() const {
  return owner_->engine();
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && owner_ && owner_->activeInHierarchy() && !IsDestroyed();
}

void Component::SetEnabled(bool on) {
  if (enabled_ == on) return;
  // Set before the engine is told, so OnEnable and OnDisable see the new value.
  enabled_ = on;
  if (!owner_ || IsDestroyed()) return;
  Engine& e = owner_->engine();
  if (on) {
    // A component not yet woken is left alone; the engine wakes and enables it later, when its
    // object becomes active or the build ends.
    if (owner_->activeInHierarchy() && awoken_) e.Enable(this);
  } else {
    e.Disable(this);
  }
}

SequenceHandle Component::StartSequence(Sequence s) {
  // Like the engines it follows, an inactive object runs no sequences.
  if (!owner_ || !owner_->activeInHierarchy() || IsDestroyed()) return {};
  return owner_->engine().sequences().Start(this, std::move(s));
}

void Component::StopSequence(SequenceHandle& h) {
  if (h.Valid() && owner_) owner_->engine().sequences().Stop(h);
  h = {};
}

void Component::StopAllSequences() {
  if (owner_) owner_->engine().sequences().StopAllOf(this);
}

bool Component::IsRunning(SequenceHandle h) const {
  return owner_ && owner_->engine().sequences().IsRunning(h);
}

}  // namespace sprout
