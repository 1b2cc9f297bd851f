#include "scenes/start_scenes.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "arithmetic/level_catalogue.h"
#include "content/art.h"
#include "content/digit_sprites.h"
#include "content/glyphs.h"
#include "content/theme_music.h"
#include "platform/audio_source.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/inspect.h"
#include "platform/physics2d.h"
#include "platform/sprite_renderer.h"
#include "scenes/board_kit.h"
#include "scenes/scene_catalog.h"
#include "shell/button_go_to_scene.h"
#include "shell/scene_names.h"
#include "sound/theme_music.h"
#include "sound/theme_music_volume.h"

namespace sprout {

namespace {

// The look of a family's cards.
struct FamilyLook {
  LevelFamily family;
  Color color;
};
constexpr FamilyLook kFamilies[] = {
    {LevelFamily::Addition, Color::Rgb(0x7ed957)},
    {LevelFamily::Comparison, Color::Rgb(0x6ec6ff)},
    {LevelFamily::Subtraction, Color::Rgb(0xffa94d)},
    {LevelFamily::Multiplication, Color::Rgb(0xf783ac)},
    {LevelFamily::Division, Color::Rgb(0xb197fc)},
};

constexpr float kCardAspect = 1.8f;   // a card is this much wider than tall
constexpr float kCardStep = 1.12f;    // from card to card, as a part of its size
constexpr float kFamilyGap = 0.35f;   // extra space between two families' rows, part of a card
constexpr float kLargestCard = 0.6f;  // card height on a roomy screen
constexpr float kHeader = 0.55f;      // the sprout's band at the top
constexpr float kMargin = 0.15f;

// The cards of every family with playable levels, in table order.
std::vector<std::vector<const LevelRow*>> PlayableByFamily() {
  std::vector<std::vector<const LevelRow*>> rows;
  for (const FamilyLook& f : kFamilies) {
    std::vector<const LevelRow*> cards;
    for (const LevelRow& level : LevelCatalogue())
      if (level.family == f.family && level.Playable()) cards.push_back(&level);
    if (!cards.empty()) rows.push_back(std::move(cards));
  }
  return rows;
}

struct Grid {
  int columns = 1;
  float card = 0;  // card height
};

// The most cards a row holds and the card size that fit every family into width × height.
Grid FitGrid(const std::vector<std::vector<const LevelRow*>>& families, float width, float height) {
  std::size_t widest = 1;
  for (const auto& f : families) widest = std::max(widest, f.size());
  Grid best;
  for (int c = 1; c <= static_cast<int>(widest); ++c) {
    float lines = 0;
    for (const auto& f : families)
      lines += static_cast<float>((static_cast<int>(f.size()) + c - 1) / c) * kCardStep;
    lines += kFamilyGap * static_cast<float>(families.size() - 1);
    const float card = std::min(
        {kLargestCard, width / (static_cast<float>(c) * kCardAspect * kCardStep), height / lines});
    if (card > best.card) best = {c, card};
  }
  return best;
}

Color FamilyColor(LevelFamily family) {
  for (const FamilyLook& f : kFamilies)
    if (f.family == family) return f.color;
  return Color::White();
}

void Card(Engine& engine, Transform& menu, const LevelRow& level, Vec3 at, float height, float ppu,
          const std::shared_ptr<Sprite>& face) {
  const std::string name = EnumName(level.type);
  GameObject* o = engine.CreateObject(name, &menu);
  o->transform().SetPosition(at);
  auto* r = o->AddComponent<SpriteRenderer>();
  r->sprite = face;
  r->color = FamilyColor(level.family);
  r->sortingLayer = SortingLayer::Board;
  o->AddComponent<BoxCollider2D>()->size = {height * kCardAspect, height};
  o->AddComponent<ButtonGoToScene>()->SceneName = name;
  // The example of the level, as big as the card lets it be.
  GameObject* label = engine.CreateObject("Label", &o->transform());
  auto* l = label->AddComponent<SpriteRenderer>();
  l->sprite = GlyphSprite(level.label, Font::kBold, static_cast<int>(0.4f * height * ppu), ppu);
  l->color = BoardColors::Ink;
  l->sortingLayer = SortingLayer::Board;
  l->sortingOrder = 1;
  if (!l->sprite) return;
  const Rect ink = l->sprite->bounds();
  const float fit = std::min({1.0f, 0.8f * height * kCardAspect / std::max(ink.width, 1e-3f),
                              0.55f * height / std::max(ink.height, 1e-3f)});
  label->transform().SetLocalScale({fit, fit, 1});
}

}  // namespace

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

  // The game's little sprout greets the child above the cards.
  GameObject* sprout = engine.CreateObject("Sprout");
  sprout->transform().SetPosition(
      {centre.x, centre.y + cam->orthographicSize - kHeader / 2 - 0.02f, 0});
  auto* leaf = sprout->AddComponent<SpriteRenderer>();
  leaf->sprite = GlyphSprite("\xF0\x9F\x8C\xB1", Font::kEmoji, static_cast<int>(0.36f * ppu), ppu);
  leaf->sortingLayer = SortingLayer::Board;

  // Until the balloon pages arrive the menu is a grid of level cards, a family a block.
  GameObject* menu = engine.CreateObject("Menu");
  const auto families = PlayableByFamily();
  const Vec3 middle = cam->transform().position();
  const float top = middle.y + cam->orthographicSize - kHeader;
  const float bottom = middle.y - cam->orthographicSize + kMargin;
  const Grid grid = FitGrid(families, 2 * (cam->halfWidth() - kMargin), top - bottom);
  const float step = grid.card * kCardStep;
  const auto face = ArtSprite("tile", grid.card * kCardAspect, grid.card, ppu);
  // Centre the block of rows in the space under the sprout.
  float used = 0;
  for (const auto& f : families)
    used += static_cast<float>((static_cast<int>(f.size()) + grid.columns - 1) / grid.columns);
  used = used * step + kFamilyGap * grid.card * static_cast<float>(families.size() - 1);
  float y = (top + bottom) / 2 + used / 2 - step / 2;
  for (const auto& f : families) {
    for (std::size_t i = 0; i < f.size(); i += static_cast<std::size_t>(grid.columns)) {
      const std::size_t n = std::min(f.size() - i, static_cast<std::size_t>(grid.columns));
      for (std::size_t k = 0; k < n; ++k) {
        const float x =
            (static_cast<float>(k) - static_cast<float>(n - 1) / 2) * step * kCardAspect;
        Card(engine, menu->transform(), *f[i + k], {middle.x + x, y, 0}, grid.card, ppu, face);
      }
      y -= step;
    }
    y -= kFamilyGap * grid.card;
  }
}

}  // namespace sprout
