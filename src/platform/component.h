// Base of every component, with the engine lifecycle:
//   Awake (created) -> OnEnable -> Start (once, before the first Update) -> Update / FixedUpdate /
//   LateUpdate every frame -> OnDisable -> OnDestroy.
// Declare a component with SPROUT_COMPONENT(Name) inside its class; list its fields in Inspect.
#pragma once

#include <memory>
#include <string_view>

#include "platform/inspect.h"
#include "platform/object.h"
#include "platform/sequence.h"

namespace sprout {

class GameObject;
class Transform;
class Engine;

class Component : public Object {
 public:
  ~Component() override = default;

  virtual std::string_view TypeName() const = 0;
  virtual std::unique_ptr<Component> Clone() const = 0;
  // Lists the component's fields by name; see inspect.h.
  virtual void Inspect(Inspector&) {}

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  Engine& engine() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  bool isActiveAndEnabled() const;

  // Defined in game_object.h.
  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  // Timed sequences owned by this component; see sequence.h.
  SequenceHandle StartSequence(Sequence s);
  void StopSequence(SequenceHandle& h);
  void StopAllSequences();
  bool IsRunning(SequenceHandle h) const;

 protected:
  Component() = default;
  // Copies fields only; the copy is a new object with its own lifecycle.
  Component(const Component& o) : Object(), enabled_(o.enabled_) {}

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class Engine;
  friend class GameObject;
  friend class Scheduler;

  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableCalled_ = false;  // OnEnable ran and OnDisable has not
  bool queuedForStart_ = false;
  int activeIndex_ = -1;  // place in the engine's list of running components
  int sequenceCount_ = 0;
};

}  // namespace sprout

#define SPROUT_COMPONENT(T)                                     \
 public:                                                        \
  static constexpr std::string_view kTypeName = #T;             \
  std::string_view TypeName() const override {                  \
    return kTypeName;                                           \
  }                                                             \
  std::unique_ptr<::sprout::Component> Clone() const override { \
    return std::make_unique<T>(*this);                          \
  }                                                             \
                                                                \
 private:

// The member templates above need the scene object; every user of a component sees both.
#include "platform/game_object.h"
