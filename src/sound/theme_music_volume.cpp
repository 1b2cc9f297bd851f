/*
 * A single sequence hands the scene's choice to the music player.
 */
#include "sound/theme_music_volume.h"

#include "platform/engine.h"

namespace sprout {

void ThemeMusicVolume::Start() {
  StartSequence(Apply());
}

Sequence ThemeMusicVolume::Apply() {
  // ThemeMusic::Start sets the full volume; lowering before it ran would be undone.
  co_await NextFrame();
  themeMusic = engine().FindObjectOfType<ThemeMusic>();
  if (!themeMusic) co_return;
  if (Lower)
    themeMusic->LowerVolume();
  else
    themeMusic->ResetVolume();
}

void ThemeMusicVolume::Inspect(Inspector& in) {
  Field(in, "themeMusic", themeMusic);
  Field(in, "Lower", Lower);
}

}  // namespace sprout
