// Named parameters and a small state machine whose states are clips written in C++.
//
// A clip is a function of the normalised time in its state (0 at entry, 1 after `length`
// seconds at speed 1) that writes transform, colour or any other values. Every Update: the
// first transition whose condition holds is taken (a trigger it tests is consumed), the time
// advances by Time::deltaTime * speed / length, and the current state's clip is evaluated.
//
//   auto* anim = go->AddComponent<Animator>();
//   anim->AddState("idle");
//   anim->AddState("pop", Animator::ScaleClip(popCurve), 0.25f);
//   anim->AddTransition("", "pop", AnimatorCondition::Trigger, "pop");   // from any state
//   anim->AddTransition("pop", "idle", AnimatorCondition::End);
//   anim->SetTrigger("pop");
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation_curve.h"
#include "platform/component.h"

namespace sprout {

class Animator;

// Writes the animated values for a normalised time (in [0, 1]; the fraction for looping states).
// A clip may set parameters or call Play, but must not add states.
using AnimatorClip = std::function<void(Animator&, float normalizedTime)>;

enum class AnimatorParameterType { Float, Bool, Trigger };

enum class AnimatorCondition {
  Trigger,  // the trigger is set (and is consumed by the transition)
  If,       // the bool is true
  IfNot,    // the bool is false
  Greater,  // the float is greater than the threshold
  Less,     // the float is less than the threshold
  End,      // the current state has run for its whole length at least once
};

struct AnimatorState {
  std::string name;
  AnimatorClip clip;  // may be empty: the state only waits
  float length = 1;   // seconds for normalised time 0 to 1 at speed 1
  bool loop = false;
};

struct AnimatorTransition {
  std::string from;  // empty: from any state
  std::string to;
  AnimatorCondition condition = AnimatorCondition::Trigger;
  std::string parameter;
  float threshold = 0;
};

class Animator : public Component {
  SPROUT_COMPONENT(Animator)
 public:
  // --- Parameters (a Set creates the parameter; a Get of a missing one is 0 / false) ------------
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  // Sets a trigger; it stays set until a transition consumes it or it is reset.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool GetTrigger(std::string_view name) const;
  bool HasParameter(std::string_view name) const { return Find(name) != nullptr; }

  // --- States ---------------------------------------------------------------------------------
  // Adds a state; the first one added is entered when the animator starts.
  void AddState(std::string name, AnimatorClip clip = {}, float length = 1, bool loop = false);
  // Transitions are tested in the order added. One never re-enters the current state unless
  // its condition is a trigger.
  void AddTransition(std::string from, std::string to, AnimatorCondition condition,
                     std::string parameter = {}, float threshold = 0);
  // Enters a state at normalised time 0; its clip is first evaluated in the next Update.
  // False (and nothing changes) when there is no such state.
  bool Play(std::string_view stateName);
  // Empty before any state is entered.
  std::string_view currentStateName() const;
  // Time in the current state in lengths: grows past 1 (its whole part counts loops).
  float normalizedTime() const { return normalizedTime_; }
  const std::vector<AnimatorState>& states() const { return states_; }

  // A clip that sets the uniform local scale to baseScale * curve(normalizedTime).
  static AnimatorClip ScaleClip(AnimationCurve curve, Vec3 baseScale = Vec3::One());

  float speed = 1;  // multiplies the passing of time in every state

  // Lists speed, the current state (writing it plays that state), the normalised time and the
  // parameters by their own names.
  void Inspect(Inspector& in) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  struct Parameter {
    std::string name;
    AnimatorParameterType type;
    float number = 0;
    bool flag = false;  // bools and triggers
  };
  const Parameter* Find(std::string_view name) const;
  Parameter* Set(std::string_view name, AnimatorParameterType type);
  int FindState(std::string_view name) const;
  bool Holds(const AnimatorTransition& t) const;
  void Enter(int state);

  std::vector<Parameter> parameters_;
  std::vector<AnimatorState> states_;
  std::vector<AnimatorTransition> transitions_;
  int current_ = -1;
  float normalizedTime_ = 0;
};

}  // namespace sprout
