/*
 * Maintains a tree of transforms whose local values are stored and whose world values are derived.
 * The world setters convert through the parent and end in the local setters, which call MarkDirty;
 * LocalToWorld then rebuilds the matrix at the next read. SetParent moves a node between child
 * lists, or the engine's list of roots, and refreshes its active state.
 */
#include "platform/transform.h"

#include "platform/engine.h"
#include "platform/game_object.h"

namespace sprout {

int Transform::GetSiblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : owner_->engine().roots();
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i] == this) return static_cast<int>(i);
  return -1;
}

Transform* Transform::Find(std::string_view name) const {
  for (Transform* c : children_)
    if (c->gameObject().name == name) return c;
  return nullptr;
}

// Descends even through nodes that are already dirty, since their versions must still rise.
// Reaching every descendant also keeps the rule LocalToWorld relies on: a clean matrix has only
// clean ancestors.
void Transform::MarkDirty() {
  dirty_ = true;
  ++version_;
  for (Transform* c : children_) c->MarkDirty();
}

void Transform::SetLocalPosition(Vec3 p) {
  localPosition_ = p;
  MarkDirty();
}
void Transform::SetLocalRotation(Quat q) {
  localRotation_ = q.Normalized();
  MarkDirty();
}
void Transform::SetLocalScale(Vec3 s) {
  localScale_ = s;
  MarkDirty();
}

const Mat4& Transform::LocalToWorld() const {
  if (dirty_) {
    Mat4 local = Mat4::TRS(localPosition_, localRotation_, localScale_);
    world_ = parent_ ? parent_->LocalToWorld() * local : local;
    dirty_ = false;
  }
  return world_;
}

void Transform::SetPosition(Vec3 p) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

Quat Transform::rotation() const {
  return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quat q) {
  SetLocalRotation(parent_ ? parent_->rotation().Inverse() * q : q);
}

Vec3 Transform::lossyScale() const {
  return parent_ ? Scale(parent_->lossyScale(), localScale_) : localScale_;
}

unsigned Transform::version() const {
  return version_;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_ || parent == this) return;
  // Destroyed objects are freed at the end of the frame: none joins or leaves a live tree.
  if (IsDestroyed() || (parent && parent->IsDestroyed())) return;
  for (Transform* p = parent; p; p = p->parent_)
    if (p == this) return;  // would make a cycle
  // Read before the move, while these still go through the old parent.
  Vec3 wp = position();
  Quat wr = rotation();
  Vec3 ws = lossyScale();
  Engine& e = owner_->engine();
  auto& from = parent_ ? parent_->children_ : e.roots_;
  std::erase(from, this);
  parent_ = parent;
  (parent_ ? parent_->children_ : e.roots_).push_back(this);
  if (worldPositionStays) {
    Vec3 ps = parent_ ? parent_->lossyScale() : Vec3::One();
    // World scale 6 under parent scale 2 becomes local 3; under parent scale 0 there is no
    // quotient and 6 is kept.
    auto safe = [](float a, float b) { return b != 0 ? a / b : a; };
    localScale_ = {safe(ws.x, ps.x), safe(ws.y, ps.y), safe(ws.z, ps.z)};
    localRotation_ = parent_ ? (parent_->rotation().Inverse() * wr).Normalized() : wr;
    localPosition_ = parent_ ? parent_->InverseTransformPoint(wp) : wp;
  }
  // The fields above were written directly, and a new parent changes the world matrix even when
  // they were not touched.
  MarkDirty();
  bool parentActive = parent_ ? parent_->owner_->activeInHierarchy() : true;
  owner_->UpdateActiveInHierarchy(parentActive);
}

}  // namespace sprout
