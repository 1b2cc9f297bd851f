// The scene's effect player: plays one clip once, after a delay, on its own sound source, at a
// volume scaled by the effects volume. The cheering of a solved exercise and the confirmation
// sound of a borrow go through it.
//
// Pending plays may overlap; they share the one source, so a later play cuts off an earlier clip
// that still sounds.
#pragma once

#include <memory>
#include <vector>

#include "platform/audio_clip.h"
#include "platform/audio_source.h"
#include "platform/component.h"

namespace sprout {

class SoundEffects : public Component {
  SPROUT_COMPONENT(SoundEffects)
 public:
  SoundEffects() = default;
  // Copies the fields; the copy has no pending play.
  SoundEffects(const SoundEffects& o);

  // Plays `clip` once, `delay` seconds from now, at `volume` × the effects volume.
  void PlayOnce(std::shared_ptr<AudioClip> clip, float volume, float delay);
  // Stops the source and cancels every pending play.
  void Stop();
  // Plays that are waiting for their delay to pass.
  int pendingCount() const;

  void Inspect(Inspector& in) override;

  std::shared_ptr<AudioClip> CompleteCheering;  // played when an exercise is solved
  std::shared_ptr<AudioClip> Correct;           // played by the borrowing steps
  Ref<AudioSource> aus;                         // its own, taken at start

 protected:
  void Start() override;

 private:
  Sequence PlayLater(std::shared_ptr<AudioClip> clip, float volume, float delay);

  std::vector<SequenceHandle> pending_;
};

}  // namespace sprout
