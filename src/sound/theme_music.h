// The music player: one for the whole run. The first one created becomes `instance` and keeps
// playing across scene loads; one brought by a later scene removes itself at the end of its
// first frame. It reads the stored settings when it is created, sets the frame rate when it
// starts, and plays its source at the music volume (VoiceVolume), or at LowVolume of it while a
// scene wants the music lowered.
//
// The clip, its looping and its start are set on the object's own sound source.
#pragma once

#include "platform/audio_source.h"
#include "platform/component.h"
#include "platform/event.h"

namespace sprout {

class ThemeMusic : public Component {
  SPROUT_COMPONENT(ThemeMusic)
 public:
  ThemeMusic() = default;
  // Copies the fields; the copy listens to nothing until it wakes.
  ThemeMusic(const ThemeMusic& o);

  // The music plays at LowVolume × volume until ResetVolume.
  void LowerVolume();
  // The music plays at volume.
  void ResetVolume();

  void Inspect(Inspector& in) override;

  static inline Ref<ThemeMusic> instance;  // the live music player, or none
  float LowVolume = 0.2f;                  // factor on the music volume while lowered
  float volume = 0;                        // the music volume, a copy of VoiceVolume
  bool lower = false;                      // the music is lowered
  Ref<AudioSource> aus;                    // its own, taken at start

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Silence();
  void OnVoiceVolume();
  void Apply();

  Connection voiceVolume_;
};

}  // namespace sprout
