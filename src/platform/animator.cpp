/*
 * Runs a state machine driven by named parameters. Setters create or change parameters; each
 * Update tests the transitions against them, takes at most one, advances the time and hands it to
 * the current state's clip. The current state is an index into `states_`, -1 until one is entered,
 * and changes only through Enter, which also restarts the time. Transitions keep state names and
 * look them up when tested, so they may be added before their states.
 */
#include "platform/animator.h"

#include <cmath>

#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/time.h"
#include "platform/transform.h"

namespace sprout {

namespace {
const char* TypeLabel(AnimatorParameterType t) {
  switch (t) {
    case AnimatorParameterType::Float:
      return "float";
    case AnimatorParameterType::Bool:
      return "bool";
    case AnimatorParameterType::Trigger:
      return "trigger";
  }
  return "?";
}
}  // namespace

// --- Parameters ----------------------------------------------------------------------------------

const Animator::Parameter* Animator::Find(std::string_view name) const {
  for (const Parameter& p : parameters_)
    if (p.name == name) return &p;
  return nullptr;
}

// The first Set fixes a parameter's type. A later Set of another type logs a warning and returns
// null, so the caller drops its value. The pointer leads into `parameters_` and may dangle once
// another parameter is added, so it is used at once.
Animator::Parameter* Animator::Set(std::string_view name, AnimatorParameterType type) {
  if (const Parameter* found = Find(name)) {
    if (found->type == type) return const_cast<Parameter*>(found);
    Log::Warning("Animator on " + gameObject().Path() + ": parameter '" + std::string(name) +
                 "' is a " + TypeLabel(found->type) + ", not a " + TypeLabel(type));
    return nullptr;
  }
  parameters_.push_back({std::string(name), type});
  return &parameters_.back();
}

void Animator::SetFloat(std::string_view name, float value) {
  if (Parameter* p = Set(name, AnimatorParameterType::Float)) p->number = value;
}
float Animator::GetFloat(std::string_view name) const {
  const Parameter* p = Find(name);
  // A parameter of another type reads as 0, just like a missing one.
  return p && p->type == AnimatorParameterType::Float ? p->number : 0.0f;
}
void Animator::SetBool(std::string_view name, bool value) {
  if (Parameter* p = Set(name, AnimatorParameterType::Bool)) p->flag = value;
}
bool Animator::GetBool(std::string_view name) const {
  const Parameter* p = Find(name);
  return p && p->type == AnimatorParameterType::Bool && p->flag;
}
void Animator::SetTrigger(std::string_view name) {
  if (Parameter* p = Set(name, AnimatorParameterType::Trigger)) p->flag = true;
}
void Animator::ResetTrigger(std::string_view name) {
  // Resetting an unknown trigger creates it, unset.
  if (Parameter* p = Set(name, AnimatorParameterType::Trigger)) p->flag = false;
}
bool Animator::GetTrigger(std::string_view name) const {
  const Parameter* p = Find(name);
  return p && p->type == AnimatorParameterType::Trigger && p->flag;
}

// --- States --------------------------------------------------------------------------------------

void Animator::AddState(std::string name, AnimatorClip clip, float length, bool loop) {
  states_.push_back({std::move(name), std::move(clip), length, loop});
}

void Animator::AddTransition(std::string from, std::string to, AnimatorCondition condition,
                             std::string parameter, float threshold) {
  transitions_.push_back(
      {std::move(from), std::move(to), condition, std::move(parameter), threshold});
}

// With duplicate names the first state added wins; the later one can't be reached by name.
int Animator::FindState(std::string_view name) const {
  for (std::size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == name) return static_cast<int>(i);
  return -1;
}

bool Animator::Play(std::string_view stateName) {
  int s = FindState(stateName);
  if (s < 0) {
    Log::Warning("Animator on " + gameObject().Path() + ": no state '" + std::string(stateName) +
                 "'");
    return false;
  }
  Enter(s);
  return true;
}

void Animator::Enter(int state) {
  current_ = state;
  normalizedTime_ = 0;
}

std::string_view Animator::currentStateName() const {
  // The view points into the state's own name, so it is good only while `states_` is unchanged.
  return current_ >= 0 ? std::string_view(states_[static_cast<std::size_t>(current_)].name)
                       : std::string_view();
}

bool Animator::Holds(const AnimatorTransition& t) const {
  const Parameter* p = Find(t.parameter);
  switch (t.condition) {
    case AnimatorCondition::Trigger:
      return p && p->type == AnimatorParameterType::Trigger && p->flag;
    case AnimatorCondition::If:
      return GetBool(t.parameter);
    case AnimatorCondition::IfNot:
      // Also holds when the parameter is missing or not a bool, since GetBool is then false.
      return !GetBool(t.parameter);
    case AnimatorCondition::Greater:
      return GetFloat(t.parameter) > t.threshold;
    case AnimatorCondition::Less:
      // A missing float counts as 0, so a threshold of 0.5 holds before the parameter is ever set.
      return GetFloat(t.parameter) < t.threshold;
    case AnimatorCondition::End:
      // Tests the time left by the previous Update. With length 0.25 and frames of 0.1 s the time
      // goes 0.4, 0.8, 1.2, and the fourth Update leaves the state; the third has already given a
      // clip that doesn't loop its final 1.
      return current_ >= 0 && normalizedTime_ >= 1;
  }
  return false;
}

AnimatorClip Animator::ScaleClip(AnimationCurve curve, Vec3 baseScale) {
  // The clip owns its curve, and scales from `baseScale` rather than the object's present scale,
  // so repeated frames don't compound.
  return [curve = std::move(curve), baseScale](Animator& a, float t) {
    a.transform().SetLocalScale(baseScale * curve.Evaluate(t));
  };
}

void Animator::Start() {
  // A state entered by Play before Start is kept.
  if (current_ < 0 && !states_.empty()) Enter(0);
}

void Animator::Update() {
  for (const AnimatorTransition& t : transitions_) {
    if (!t.from.empty() && t.from != currentStateName()) continue;
    const bool trigger = t.condition == AnimatorCondition::Trigger;
    const int target = FindState(t.to);
    // Without the check for the current state, a bool condition that stays true would re-enter its
    // target each frame and hold its time near 0. A trigger may restart the state, since it is
    // used up. A transition to an unknown state is passed over with its trigger still set.
    if (target < 0 || (target == current_ && !trigger) || !Holds(t)) continue;
    if (trigger) ResetTrigger(t.parameter);
    Enter(target);
    // One transition per Update: a chain of states takes a frame for each step.
    break;
  }
  if (current_ < 0) return;
  const AnimatorState& s = states_[static_cast<std::size_t>(current_)];
  // A length of 0 or less can't be divided by; such a state is complete at once, so an End
  // transition can leave it at the next Update.
  if (s.length > 0)
    normalizedTime_ += Time::deltaTime() * speed / s.length;
  else
    normalizedTime_ = 1;
  // `s` refers into `states_`: a clip that added a state could move the very function being run.
  if (!s.clip) return;
  // The stored time keeps growing; only this copy is folded. At 2.25 a looping clip gets 0.25, any
  // other gets 1.
  float t = normalizedTime_;
  if (s.loop)
    t -= std::floor(t);
  else
    t = std::min(t, 1.0f);
  s.clip(*this, t);
}

void Animator::Inspect(Inspector& in) {
  Field(in, "speed", speed);
  std::string state(currentStateName());
  Field(in, "currentState", state);
  // Plays only a changed and known name: merely listing the fields must not restart the state, and
  // an unknown name is ignored.
  if (state != currentStateName() && FindState(state) >= 0) Play(state);
  // Listed after the state because Play sets the time to 0, which would wipe out a time written
  // earlier.
  Field(in, "normalizedTime", normalizedTime_);
  if (!in.BeginRecord("parameters")) return;
  for (Parameter& p : parameters_) {
    if (p.type == AnimatorParameterType::Float)
      Field(in, p.name, p.number);
    else
      Field(in, p.name, p.flag);
  }
  in.EndRecord();
}

}  // namespace sprout
