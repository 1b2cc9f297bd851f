// The automatic demonstration: a trail glides along every stroke of a letter in tracing order
// at a steady 3 units a second, with a burst of particles on each dot.
#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/particle_system.h"

namespace sprout {

class LetterTracerLetter;
class LetterTracerSection;

class LetterTracerAuto : public Component {
  SPROUT_COMPONENT(LetterTracerAuto)
 public:
  static constexpr float kSpeed = 3;       // units a second along a curve
  static constexpr float kDotWait = 0.6f;  // seconds on a dot

  // Demonstrates `letter` and ends when the demonstration is over.
  Sequence Trace(Ref<LetterTracerLetter> letter);
  // Stops the sequence kept in the handle (none unless someone set it) and hides the trail.
  void Stop();
  void Inspect(Inspector& in) override;

  Ref<LetterTracerLetter> _letter;
  Ref<ParticleSystem> effects;
  Ref<ParticleSystem> PointParticles;
  std::vector<Ref<LetterTracerSection>> sections;
  SequenceHandle sequence;

 protected:
  void Start() override;

 private:
  void ShowTrail(bool on);
};

}  // namespace sprout
