// A sound source on a scene object: one main voice that Play (re)starts, and overlapping
// one-shots.
//
//   source->clip = pop;
//   source->SetPitch(1.2f);
//   source->Play();                      // cuts the source's previous Play
//   source->PlayOneShot(tick, 0.5f);     // overlaps whatever the source plays
//
// Volume, pitch and loop reach a main voice that is already playing in two ways: the setters
// change the voice at once; a write to the public field (a scene builder, the console) reaches
// it in the same frame's LateUpdate. One-shots keep the volume and pitch they started with.
// Stop, disabling the source and destroying it stop the main voice and the one-shots still
// sounding.
#pragma once

#include <memory>
#include <vector>

#include "platform/audio_clip.h"
#include "platform/component.h"
#include "platform/mixer.h"

namespace sprout {

class AudioSource : public Component {
  SPROUT_COMPONENT(AudioSource)
 public:
  AudioSource() = default;
  // Copies the fields; the copy plays nothing yet.
  AudioSource(const AudioSource& o);

  // Starts `clip` from its beginning, stopping the main voice first. Nothing without a clip;
  // a warning when the source is not active and enabled.
  void Play();
  void Stop();
  // Plays `oneShot` once at volume × volumeScale and the current pitch, beside what plays.
  void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1);
  // True while the main voice plays (one-shots do not count).
  bool isPlaying() const;

  void SetVolume(float v);
  void SetPitch(float p);
  void SetLoop(bool on);

  void Inspect(Inspector& in) override;

  std::shared_ptr<AudioClip> clip;
  float volume = 1;  // a factor, 0 to 1
  float pitch = 1;   // playback speed: 2 is an octave up, 0.5 an octave down
  bool loop = false;
  bool playOnAwake = false;  // plays `clip` whenever the source is enabled

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  bool CanPlay();
  void Push();

  VoiceId voice_ = 0;
  std::vector<VoiceId> oneShots_;
  // What the main voice was last given, to notice field writes.
  float sentVolume_ = 1, sentPitch_ = 1;
  bool sentLoop_ = false;
};

}  // namespace sprout
