/*
 * Keeps one music source going across scene loads and drives its volume. Awake claims `instance`
 * or silences the newcomer. After that a changed voice volume, LowerVolume and ResetVolume each
 * update `volume` or `lower`, and Apply sets the source from the two.
 */
#include "sound/theme_music.h"

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "shell/game_settings.h"

namespace sprout {

namespace {
constexpr int kFrameRate = 30;
}  // namespace

ThemeMusic::ThemeMusic(const ThemeMusic& o)
    : Component(o), LowVolume(o.LowVolume), volume(o.volume), lower(o.lower), aus(o.aus) {}

void ThemeMusic::Awake() {
  // Comes before Start, which copies VoiceVolume.
  GameSettings::ReadSettings();
  if (!instance)
    instance = this;
  else if (instance.get() != this)
    Silence();
  engine().DontDestroyOnLoad(&gameObject());
  voiceVolume_ = GameSettings::updateVoiceVolume.Subscribe([this] { OnVoiceVolume(); });
}

// A second player: it goes at the end of the frame and stays silent until then, so that the
// first one plays on alone.
void ThemeMusic::Silence() {
  engine().Destroy(&gameObject());
  if (auto* source = GetComponent<AudioSource>()) {
    source->Stop();
    source->SetEnabled(false);
  }
}

void ThemeMusic::Start() {
  Engine& e = engine();
  if (e.isMobilePlatform()) e.vSyncCount = 0;
  e.targetFrameRate = kFrameRate;
  volume = GameSettings::VoiceVolume;
  aus = GetComponent<AudioSource>();
  if (aus) aus->SetVolume(GameSettings::VoiceVolume);
}

void ThemeMusic::OnDestroy() {
  voiceVolume_.Disconnect();
  // Only the holder clears it; the end of a silenced second player must leave the first one's
  // claim standing.
  if (instance.get() == this) instance = nullptr;
}

void ThemeMusic::OnVoiceVolume() {
  Log::Info("AAAAAAAAAAAAAAA");
  volume = GameSettings::VoiceVolume;
  Apply();
}

void ThemeMusic::LowerVolume() {
  lower = true;
  Apply();
}

void ThemeMusic::ResetVolume() {
  lower = false;
  Apply();
}

void ThemeMusic::Apply() {
  if (!aus) aus = GetComponent<AudioSource>();  // asked before Start
  // `volume` itself stays unscaled, so lowering twice does not compound and a reset restores it
  // exactly: 0.5 with LowVolume 0.2 plays at 0.1 while lowered.
  if (aus) aus->SetVolume(lower ? LowVolume * volume : volume);
}

void ThemeMusic::Inspect(Inspector& in) {
  Field(in, "LowVolume", LowVolume);
  Field(in, "volume", volume);
  Field(in, "lower", lower);
  Field(in, "aus", aus);
}

}  // namespace sprout
