#include "scenes/start_scenes.h"

#include "content/art.h"
#include "content/digit_sprites.h"
#include "content/glyphs.h"
#include "content/theme_music.h"
#include "platform/audio_source.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/sprite_renderer.h"
#include "scenes/board_kit.h"
#include "scenes/menu_scene.h"
#include "scenes/scene_catalog.h"
#include "scenes/settings_panel.h"
#include "shell/scene_names.h"
#include "sound/theme_music.h"
#include "sound/theme_music_volume.h"

namespace sprout {

void BuildStartScene(Engine& engine) {
  AddSceneCamera(engine);
  // The one music player of the run: it outlives this scene, and its tune is rendered over
  // the first frames, then plays looped.
  GameObject* music = engine.CreateObject("ThemeMusic");
  auto* source = music->AddComponent<AudioSource>();
  source->loop = true;
  music->AddComponent<ThemeMusic>();
  music->AddComponent<ThemeMusicLoader>();
  engine.CreateObject("Start")->AddComponent<OpenMainScene>();
}

void BuildIntroScene(Engine& engine) {
  engine.CreateObject("MusicVolume")->AddComponent<ThemeMusicVolume>();  // music at full volume
  Camera* cam = AddSceneCamera(engine);
  const float ppu = PixelsPerUnitForScreen(engine.screenHeight(), cam->orthographicSize, 1.25f);
  const Vec3 centre = cam->transform().position();
  GameObject* back = engine.CreateObject("Background");
  back->transform().SetPosition({centre.x, centre.y, 5});
  auto* backdrop = back->AddComponent<SpriteRenderer>();
  backdrop->sprite = ArtSprite("board_background", cam->halfWidth() * 2.2f,
                               cam->orthographicSize * 2.04f, ppu / 3);
  backdrop->sortingLayer = SortingLayer::Background;

  Transform* panel = BuildSettingsPanel(engine, *cam, ppu);
  BuildMenuPages(engine, *cam, ppu, panel);
  BuildSceneLoader(engine, *cam, ppu);
}

}  // namespace sprout
