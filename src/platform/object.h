// Base of everything that lives in a scene, and the reference type that goes stale safely.
//
// Scene objects and components are owned by the engine. Other code holds `Ref<T>`: a reference
// that reads as null once its target is destroyed, so a component may keep a collaborator that
// another component destroys without ever touching freed memory.
#pragma once

#include <memory>
#include <string>

namespace sprout {

class Object;

namespace detail {
// Shared between an object and every reference to it; cleared when the object goes away.
struct LifeBlock {
  Object* target = nullptr;
};
}  // namespace detail

class Object {
 public:
  Object() : life_(std::make_shared<detail::LifeBlock>(detail::LifeBlock{this})) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { life_->target = nullptr; }

  const std::shared_ptr<detail::LifeBlock>& Life() const { return life_; }
  // True once the object was asked to be destroyed (at once or at the end of the frame).
  bool IsDestroyed() const { return destroyed_; }

 protected:
  friend class Engine;
  bool destroyed_ = false;

 private:
  std::shared_ptr<detail::LifeBlock> life_;
};

// Type-erased part of a reference, visited by the inspector (printing, re-pointing on copy).
class RefBase {
 public:
  RefBase() = default;
  explicit RefBase(const Object* o) { Reset(o); }
  Object* GetObject() const {
    Object* o = block_ ? block_->target : nullptr;
    return (o && !o->IsDestroyed()) ? o : nullptr;
  }
  void Reset(const Object* o) { block_ = o ? o->Life() : nullptr; }
  explicit operator bool() const { return GetObject() != nullptr; }

 private:
  std::shared_ptr<detail::LifeBlock> block_;
};

// A typed reference to a scene object or a component. Null after the target is destroyed.
template <class T>
class Ref : public RefBase {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : RefBase(p) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& o) : RefBase(o.get()) {}

  T* get() const { return static_cast<T*>(GetObject()); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  operator T*() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  // Accepts an object of the right dynamic type, for re-pointing and console writes.
  using Target = T;
};

}  // namespace sprout
