// The theme music: a gentle music-box tune in C major, 16 bars at 96 beats a minute (40 s),
// that loops without a seam (the notes ringing past the end are folded onto the start).
//
// Rendering the whole tune takes a while, so it is made a slice at a time: the start-up scene's
// music object carries a ThemeMusicLoader, which renders a bounded number of samples each frame
// and hands the finished clip to the object's sound source. The clip is kept for the process.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "content/synth.h"
#include "platform/audio_clip.h"
#include "platform/component.h"

namespace sprout {

inline constexpr int kThemeMusicRate = 24000;   // soft tones need no more
inline constexpr float kThemeMusicLength = 40;  // seconds of one loop

// Every note of the tune, as synthesiser tones.
std::vector<Tone> ThemeMusicScore();

// The tune, rendered once and kept; null until `ThemeMusicMix().Step` has finished it.
std::shared_ptr<AudioClip> ThemeMusicClip();
// The process's one rendering of the tune.
LoopedMix& ThemeMusicMix();

// Renders the tune a slice a frame from its second frame on and, once it is done, plays it
// looped on its own source (about 6 ms a frame and under a second in all, in a release build).
class ThemeMusicLoader : public Component {
  SPROUT_COMPONENT(ThemeMusicLoader)
 public:
  void Inspect(Inspector& in) override;

  int samplesPerFrame = 200000;  // the rendering budget of one frame
  bool loaded = false;           // the clip is on the source

 protected:
  void Update() override;

 private:
  bool pastFirstFrame_ = false;
};

}  // namespace sprout
