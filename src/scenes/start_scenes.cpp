#include "scenes/start_scenes.h"

#include "content/art.h"
#include "content/digit_sprites.h"
#include "content/glyphs.h"
#include "content/menu_sounds.h"
#include "content/theme_music.h"
#include "layout/decorations.h"
#include "platform/audio_source.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/sprite_renderer.h"
#include "scenes/board_kit.h"
#include "scenes/later_work.h"
#include "scenes/menu_scene.h"
#include "scenes/numeral_pictures.h"
#include "scenes/rebuild_on_resize.h"
#include "scenes/scene_catalog.h"
#include "scenes/settings_panel.h"
#include "shell/scene_names.h"
#include "sound/theme_music.h"
#include "sound/theme_music_volume.h"

namespace sprout {

namespace {
// Two small pale clouds drifting slowly across the sky behind the balloons, coming back round.
void AddDriftingClouds(Engine& engine, const Camera& cam, float ppu) {
  const Vec3 c = cam.transform().position();
  const float half = cam.halfWidth(), top = c.y + cam.orthographicSize;
  const float w = 0.9f, h = 0.45f;
  GameObject* sky = engine.CreateObject("DriftingClouds");
  auto* drift = sky->AddComponent<BGSpawner>();
  drift->Speed = 0.06f;
  drift->minX = c.x - half - w;
  drift->maxX = c.x + half + w;
  const float at[2][2] = {{-0.3f, 0.42f}, {0.45f, 0.75f}};  // across the width, down from the top
  for (const auto& p : at) {
    GameObject* cloud = engine.CreateObject("Cloud", &sky->transform());
    cloud->transform().SetPosition({c.x + p[0] * 2 * half, top - p[1], 0});
    auto* r = cloud->AddComponent<SpriteRenderer>();
    r->sprite = ArtSprite("cloud", w, h, ppu / 2);
    r->color = Color{1, 1, 1, 0.8f};
    r->sortingLayer = SortingLayer::Background;
    r->sortingOrder = 1;
  }
}
}  // namespace

void BuildStartScene(Engine& engine) {
  AddSceneCamera(engine);
  // The one music player of the run: it outlives this scene, and its tune is rendered over
  // the frames after the menu's first (the menu wakes the loader), then plays looped.
  GameObject* music = engine.CreateObject("ThemeMusic");
  auto* source = music->AddComponent<AudioSource>();
  source->loop = true;
  music->AddComponent<ThemeMusic>();
  music->AddComponent<ThemeMusicLoader>()->SetEnabled(false);
  engine.CreateObject("Start")->AddComponent<OpenMainScene>();
}

void PrepareIntroScene() {
  PixelHeightForInk(Font::kBold, U'8', 1);        // the pictures' digits and signs
  ChosenNumerals();                               // the Eastern digits' face, when chosen
  PixelHeightForInk(Font::kEmoji, U'\u2699', 1);  // the settings gear
  MenuSound("balloon_inflate");
  MenuSound("balloon_pop");
}

void BuildIntroScene(Engine& engine) {
  engine.CreateObject("MusicVolume")->AddComponent<ThemeMusicVolume>();  // music at full volume
  // The tune is rendered from the frame after the menu's first on (the loader leaves its own
  // first frame alone).
  if (ThemeMusic::instance)
    if (auto* loader = ThemeMusic::instance->GetComponent<ThemeMusicLoader>())
      loader->SetEnabled(true);
  Camera* cam = AddSceneCamera(engine);
  // Every page, the panel and the curtain are laid out for this screen.
  cam->gameObject().AddComponent<RebuildOnResize>();
  const float ppu = PixelsPerUnitForScreen(engine.screenHeight(), cam->orthographicSize);
  const Vec3 centre = cam->transform().position();
  GameObject* back = engine.CreateObject("Background");
  back->transform().SetPosition({centre.x, centre.y, 5});
  auto* backdrop = back->AddComponent<SpriteRenderer>();
  backdrop->sprite = ArtSprite("board_background", cam->halfWidth() * 2.2f,
                               cam->orthographicSize * 2.04f, ppu / 3);
  backdrop->sortingLayer = SortingLayer::Background;
  AddDriftingClouds(engine, *cam, ppu);

  // The closed panel's contents, the art of the pages out of sight and the loader's clouds
  // (needed once a page has moved in at the earliest) come after the first frame.
  auto* later = engine.CreateObject("LaterWork")->AddComponent<LaterWork>();
  Transform* panel = BuildSettingsPanel(engine, *cam, ppu, later);
  BuildMenuPages(engine, *cam, ppu, panel, later);
  BuildSceneLoader(engine, *cam, ppu, later);
}

}  // namespace sprout
