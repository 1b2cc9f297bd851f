#include "sound/next_button_pulse.h"

#include <cmath>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/time.h"

namespace sprout {

NextButtonPulse::NextButtonPulse(const NextButtonPulse& o)
    : Component(o), slots(o.slots), amplitude(o.amplitude), period(o.period) {}

void NextButtonPulse::Start() {
  if (!slots) slots = engine().FindObjectOfType<LetterSlotsManager>();
  Listen();
}

void NextButtonPulse::OnEnable() {
  Listen();
}

void NextButtonPulse::OnDisable() {
  complete_.Disconnect();
  End();
}

void NextButtonPulse::Listen() {
  if (!slots || complete_.Connected()) return;
  complete_ = slots->OnGameComplete.Subscribe([this](int) { Begin(); });
}

void NextButtonPulse::Begin() {
  if (pulsing) return;
  pulsing = true;
  time_ = 0;
  restScale_ = transform().localScale();
}

void NextButtonPulse::End() {
  if (!pulsing) return;
  pulsing = false;
  transform().SetLocalScale(restScale_);
}

bool NextButtonPulse::NewExerciseDealt() const {
  if (!slots) return true;
  for (const auto& s : slots->slots) {
    if (!s || s->Index != slots->current_index) continue;
    // A new exercise resets its slots at once and then opens the first; the answered slot of
    // the solved one is Correct, or still popping towards it.
    const LetterBorderStatus st = s->Status();
    return st == LetterBorderStatus::Disabled ||
           (st != LetterBorderStatus::Correct && !s->StatusPending());
  }
  return false;
}

void NextButtonPulse::Update() {
  if (!pulsing) return;
  if (NewExerciseDealt()) {
    End();
    return;
  }
  time_ += Time::deltaTime();
  // A smooth swell from the rest size and back, never smaller than the button itself.
  const float phase = 2 * kPi * time_ / std::max(period, 0.1f);
  const float k = 1 + amplitude * 0.5f * (1 - std::cos(phase));
  transform().SetLocalScale(restScale_ * k);
}

void NextButtonPulse::Inspect(Inspector& in) {
  Field(in, "slots", slots);
  Field(in, "amplitude", amplitude);
  Field(in, "period", period);
  Field(in, "pulsing", pulsing);
}

}  // namespace sprout
