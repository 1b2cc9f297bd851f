/*
 * Each PlayOnce starts a PlayLater sequence of its own, and pending_ keeps the handles so that
 * Stop can cancel those still waiting. A sequence touches the source only once its delay has
 * passed, so the order of the delays' ends, not of the calls, decides which clip is left sounding.
 */
#include "sound/sound_effects.h"

#include <algorithm>
#include <utility>

#include "platform/game_object.h"
#include "shell/game_settings.h"

namespace sprout {

SoundEffects::SoundEffects(const SoundEffects& o)
    : Component(o), CompleteCheering(o.CompleteCheering), Correct(o.Correct), aus(o.aus) {}

void SoundEffects::Start() {
  aus = GetComponent<AudioSource>();
}

void SoundEffects::PlayOnce(std::shared_ptr<AudioClip> clip, float volume, float delay) {
  // Drops the handles of finished plays, which would otherwise pile up until Stop.
  std::erase_if(pending_, [this](SequenceHandle h) { return !IsRunning(h); });
  pending_.push_back(StartSequence(PlayLater(std::move(clip), volume, delay)));
}

Sequence SoundEffects::PlayLater(std::shared_ptr<AudioClip> clip, float volume, float delay) {
  co_await WaitSeconds(delay);
  if (!aus) aus = GetComponent<AudioSource>();  // asked before Start
  if (!aus) co_return;
  aus->SetLoop(false);
  aus->clip = std::move(clip);
  // The setting is read after the delay: 0.5 asked with EffectsVolume at 0.8 plays at 0.4.
  aus->SetVolume(volume * GameSettings::EffectsVolume);
  aus->Play();
}

void SoundEffects::Stop() {
  if (aus) aus->Stop();
  for (SequenceHandle& h : pending_) StopSequence(h);
  pending_.clear();
}

int SoundEffects::pendingCount() const {
  return static_cast<int>(std::count_if(pending_.begin(), pending_.end(),
                                        [this](SequenceHandle h) { return IsRunning(h); }));
}

void SoundEffects::Inspect(Inspector& in) {
  Field(in, "CompleteCheering", CompleteCheering);
  Field(in, "Correct", Correct);
  Field(in, "aus", aus);
}

}  // namespace sprout
