// Invites the press of the next-exercise button once an exercise is solved: the button swells
// and shrinks gently, from the slot manager's OnGameComplete until the board deals a new
// exercise (its open slot is no longer an answered one), then it is back at its own size.
#pragma once

#include "board/letter_slots_manager.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/math.h"

namespace sprout {

class NextButtonPulse : public Component {
  SPROUT_COMPONENT(NextButtonPulse)
 public:
  NextButtonPulse() = default;
  // Copies the fields; the copy listens to nothing until it is enabled.
  NextButtonPulse(const NextButtonPulse& o);

  void Inspect(Inspector& in) override;

  Ref<LetterSlotsManager> slots;  // the board's slot manager, found by type when it starts
  float amplitude = 0.12f;        // the swell, as a share of the button's size
  float period = 1.1f;            // seconds of one swell
  bool pulsing = false;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Listen();
  void Begin();
  void End();
  bool NewExerciseDealt() const;

  Connection complete_;
  Vec3 restScale_{1, 1, 1};
  float time_ = 0;
};

}  // namespace sprout
