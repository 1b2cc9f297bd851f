/*
 * Builds the parts of a scene object that reach the engine: attaching components, and turning a
 * change of the active flag into a walk over the subtree. SetActive records the object's own flag,
 * then UpdateActiveInHierarchy combines it with the parent's state and calls the engine only if
 * the combined result differs.
 */
#include "platform/game_object.h"

#include "platform/engine.h"

namespace sprout {

GameObject::GameObject(Engine& engine, std::string n)
    : name(std::move(n)), engine_(&engine), transform_(*this) {}

GameObject::~GameObject() = default;

GameObject* GameObject::parent() const {
  Transform* p = transform_.parent();
  return p ? &p->gameObject() : nullptr;
}

std::string GameObject::Path() const {
  std::string path = name;
  for (const GameObject* p = parent(); p; p = p->parent()) path = p->name + "/" + path;
  return path;
}

Component* GameObject::Attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  // The owner is set before OnAttached, because a component's lookups go through owner_.
  raw->owner_ = this;
  components_.push_back(std::move(c));
  engine_->OnAttached(raw);
  return raw;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  if (destroyed_) return;  // a destroyed object stays out of the running scene
  // A root object counts as having an active parent.
  bool parentActive = parent() ? parent()->activeInHierarchy() : true;
  UpdateActiveInHierarchy(parentActive);
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
  bool now = parentActive && activeSelf_;
  // An object under an inactive parent stops here, with only its own flag changed.
  if (now == activeInHierarchy_) return;
  if (now)
    engine_->ActivateTree(*this);
  else
    engine_->DeactivateTree(*this);
}

}  // namespace sprout
