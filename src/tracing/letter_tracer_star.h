// A star on a stroke: idle at first, waiting (spinning, pulsing between two colours) once it
// is the next one to reach, and collected (rising, growing, then gone) when the finger gets
// there.
#pragma once

#include "platform/animation_curve.h"
#include "platform/component.h"
#include "platform/particle_system.h"
#include "platform/sprite_renderer.h"

namespace sprout {

class LetterTracerStar : public Component {
  SPROUT_COMPONENT(LetterTracerStar)
 public:
  static constexpr float kPhase = 0.3f;    // each half of the waiting animation, seconds
  static constexpr float kCollect = 2.0f;  // the collect animation, seconds
  static constexpr float kRise = 1.5f;     // units a second while collected

  // Marks the star as the next target: plays `effects` and (re)starts the waiting animation.
  void Prepare();
  // Collects the star; `curveScale` is not used.
  void Pop(const AnimationCurve* curveScale = nullptr);
  bool isPopped() const { return popped_; }
  bool waiting() const { return IsRunning(waiting_.handle); }
  void Inspect(Inspector& in) override;

  float IdleScale = 0.5f;
  float PreparedScale = 1;
  Color IdleColor = Color::White();
  Color PreparedColor1 = Color::White();
  Color PreparedColor2 = {1, 0, 0, 1};
  Ref<ParticleSystem> effects;
  Ref<ParticleSystem> trail;
  Ref<SpriteRenderer> spr;
  int Index = 0;
  int SectionIndex = 0;

 protected:
  void Start() override;

 private:
  Sequence Waiting();
  Sequence Collect();
  void SetScale(float s);
  bool popped_ = false;
  OwnedSequence waiting_;
};

}  // namespace sprout
