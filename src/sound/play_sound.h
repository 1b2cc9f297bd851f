// Speaks a list of clips one after another (a word, or a letter's two clips) on its own sound
// source, with a short pause after each, when asked and again whenever the child taps it.
//
//   player->Sounds = {letterName, letterSound};
//   player->GOPlaySound(0.3f);  // one frame, 0.3 s, then the clips in order
#pragma once

#include <memory>
#include <vector>

#include "platform/audio_clip.h"
#include "platform/audio_source.h"
#include "platform/component.h"
#include "platform/physics2d.h"

namespace sprout {

class PlaySound : public Component {
  SPROUT_COMPONENT(PlaySound)
 public:
  PlaySound() = default;
  // Copies the fields; the copy speaks nothing yet.
  PlaySound(const PlaySound& o);

  // Takes the collider and source when not yet known and readies the source: no looping,
  // the effects volume, pitch 1, no play on start.
  void Initialise();
  // Cancels the clips being spoken and speaks Sounds again from the first, after one frame
  // and `delay` seconds.
  void GOPlaySound(float delay);
  // Cancels the clips being spoken and stops the source.
  void Stop();
  bool speaking() const { return IsRunning(sequence_.handle); }

  void Inspect(Inspector& in) override;

  Ref<AudioSource> audioSource;                    // its own
  std::vector<std::shared_ptr<AudioClip>> Sounds;  // the clips to speak; null entries skipped
  float interval = 0.1f;                           // the pause after each clip, seconds
  Ref<Collider2D> collider2;                       // its own; a tap repeats the clips

 protected:
  void Start() override;
  void Update() override;

 private:
  Sequence Speak(float delay);

  OwnedSequence sequence_;
};

}  // namespace sprout
