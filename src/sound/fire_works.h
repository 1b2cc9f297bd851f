// The celebration of a solved exercise: a particle effect with its own sound, a launch trail
// followed 0.8 s later by a looping crackle that lasts until the fireworks stop.
#pragma once

#include <memory>

#include "platform/audio_clip.h"
#include "platform/audio_source.h"
#include "platform/component.h"
#include "platform/particle_system.h"

namespace sprout {

class FireWorks : public Component {
  SPROUT_COMPONENT(FireWorks)
 public:
  FireWorks() = default;
  // Copies the fields; the copy runs no sequence.
  FireWorks(const FireWorks& o);

  // Starts the fireworks; with `time` > 0 they stop (and clear) by themselves after `time` s.
  void Play(float time);
  // Stops them; `clear` also removes the particles already in the air.
  void Stop(bool clear);

  void Inspect(Inspector& in) override;

  Ref<AudioSource> audioSource1;           // its own, taken at start
  std::shared_ptr<AudioClip> TrailSounds;  // the launch trail, played once
  std::shared_ptr<AudioClip> Explosions;   // the crackle, played looping
  float SoundVolume = 1;                   // the fireworks' own volume factor
  Ref<ParticleSystem> particleEffects;     // its own, taken at start
  bool Stopped = false;                    // last stopped rather than played

 protected:
  void Start() override;

 private:
  void FindParts();
  Sequence AutoStop(float time);
  Sequence Sounds();

  SequenceHandle autoStop_;
  SequenceHandle sound_;
};

}  // namespace sprout
