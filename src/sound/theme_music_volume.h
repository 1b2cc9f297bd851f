// Decides, for the scene that carries it, whether the music plays lowered or at the full music
// volume: one frame after it starts it lowers or resets the music player, when there is one.
#pragma once

#include "platform/component.h"
#include "sound/theme_music.h"

namespace sprout {

class ThemeMusicVolume : public Component {
  SPROUT_COMPONENT(ThemeMusicVolume)
 public:
  void Inspect(Inspector& in) override;

  Ref<ThemeMusic> themeMusic;  // found by type
  bool Lower = false;          // this scene wants the music lowered

 protected:
  void Start() override;

 private:
  Sequence Apply();
};

}  // namespace sprout
