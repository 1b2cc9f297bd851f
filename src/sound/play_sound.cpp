/*
 * Each request becomes one sequence that puts a clip on the source, plays it and sleeps for its
 * length before taking the next. A tap seen in Update and a direct call both go through
 * GOPlaySound, which keeps a single run in sequence_.
 */
#include "sound/play_sound.h"

#include "board/utils.h"
#include "platform/game_object.h"
#include "shell/game_settings.h"

namespace sprout {

PlaySound::PlaySound(const PlaySound& o)
    : Component(o),
      audioSource(o.audioSource),
      Sounds(o.Sounds),
      interval(o.interval),
      collider2(o.collider2) {}

void PlaySound::Start() {
  collider2 = GetComponent<Collider2D>();
  audioSource = GetComponent<AudioSource>();
}

void PlaySound::Initialise() {
  if (!collider2) collider2 = GetComponent<Collider2D>();
  if (!audioSource) audioSource = GetComponent<AudioSource>();
  if (!audioSource) return;
  audioSource->SetLoop(false);
  audioSource->SetVolume(GameSettings::EffectsVolume);
  audioSource->SetPitch(1);
  audioSource->playOnAwake = false;
}

void PlaySound::GOPlaySound(float delay) {
  // Two runs at once would keep swapping clips on the same source.
  StopSequence(sequence_.handle);
  sequence_.handle = StartSequence(Speak(delay));
}

void PlaySound::Stop() {
  StopSequence(sequence_.handle);
  if (audioSource) audioSource->Stop();
}

void PlaySound::Update() {
  Touch t;
  if (collider2 && Utils::InputDown(collider2, t)) GOPlaySound(0);
}

Sequence PlaySound::Speak(float delay) {
  // Sounds is first read after this frame, so a list set just after the call is still the one
  // spoken.
  co_await NextFrame();
  if (delay > 0) co_await WaitSeconds(delay);  // no second frame for no delay
  if (!audioSource) co_return;
  audioSource->SetVolume(GameSettings::EffectsVolume);
  // By index: the list may be replaced while a clip sounds.
  for (std::size_t i = 0; i < Sounds.size(); ++i) {
    std::shared_ptr<AudioClip> clip = Sounds[i];
    if (!clip) continue;
    audioSource->clip = clip;
    audioSource->Play();
    // With interval 0.1, a clip of 0.6 s holds the next one back for 0.7 s.
    co_await WaitSeconds(clip->length() + interval);
    if (!audioSource) co_return;
  }
  audioSource->Stop();
}

void PlaySound::Inspect(Inspector& in) {
  Field(in, "audioSource", audioSource);
  Field(in, "Sounds", Sounds);
  Field(in, "interval", interval);
  Field(in, "collider2", collider2);
}

}  // namespace sprout
