#include "scenes/start_scenes.h"

#include <string>

#include "content/art.h"
#include "content/digit_sprites.h"
#include "content/glyphs.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/physics2d.h"
#include "platform/sprite_renderer.h"
#include "scenes/board_kit.h"
#include "scenes/scene_catalog.h"
#include "shell/button_go_to_scene.h"
#include "shell/scene_names.h"

namespace sprout {

namespace {

struct Family {
  const char* sign;  // what the child sees on every card of the row
  const char* base;  // scene base name before the level number
  Color color;
  int levels;
};

// The arithmetic levels, one row a family, each card a big sign and its level number.
constexpr Family kFamilies[] = {
    {"+", "Add_level", Color::Rgb(0x7ed957), 9},
    {"<", "Comp_level", Color::Rgb(0x6ec6ff), 5},
    {"\xE2\x88\x92", "Sub_level", Color::Rgb(0xffa94d), 6},
};

// Scene base names of the addition row, whose levels 1 and 2 come in two variants.
std::string LevelName(const Family& f, int i) {
  if (std::string(f.base) != "Add_level") return f.base + std::to_string(i + 1);
  static const char* add[] = {"1", "1b", "2", "2b", "3", "4", "5", "6", "7"};
  return f.base + std::string(add[i]);
}

}  // namespace

void BuildStartScene(Engine& engine) {
  AddSceneCamera(engine);
  engine.CreateObject("Start")->AddComponent<OpenMainScene>();
}

void BuildIntroScene(Engine& engine) {
  Camera* cam = AddSceneCamera(engine);
  const float ppu = PixelsPerUnitForScreen(engine.screenHeight(), cam->orthographicSize, 1.25f);
  GameObject* back = engine.CreateObject("Background");
  back->transform().SetPosition({0, 0, 5});
  auto* backdrop = back->AddComponent<SpriteRenderer>();
  backdrop->sprite = ArtSprite("board_background", 5.9f, 3.43f, ppu / 3);
  backdrop->sortingLayer = SortingLayer::Background;

  // The game's little sprout greets the child above the cards.
  GameObject* sprout = engine.CreateObject("Sprout");
  sprout->transform().SetPosition({0, 1.42f, 0});
  auto* leaf = sprout->AddComponent<SpriteRenderer>();
  leaf->sprite = GlyphSprite("\xF0\x9F\x8C\xB1", Font::kEmoji, static_cast<int>(0.36f * ppu), ppu);
  leaf->sortingLayer = SortingLayer::Board;

  // Until the balloon pages arrive the menu is a plain grid of level cards.
  GameObject* menu = engine.CreateObject("Menu");
  constexpr float kCard = 0.5f, kStep = 0.58f;
  auto card = ArtSprite("tile", kCard, kCard, ppu);
  float y = 0.82f;
  for (const Family& f : kFamilies) {
    for (int i = 0; i < f.levels; ++i) {
      GameObject* o = engine.CreateObject(LevelName(f, i), &menu->transform());
      o->transform().SetPosition(
          {(static_cast<float>(i) - static_cast<float>(f.levels - 1) / 2) * kStep, y, 0});
      auto* r = o->AddComponent<SpriteRenderer>();
      r->sprite = card;
      r->color = f.color;
      r->sortingLayer = SortingLayer::Board;
      o->AddComponent<BoxCollider2D>()->size = {kCard, kCard};
      o->AddComponent<ButtonGoToScene>()->SceneName = LevelName(f, i);
      GameObject* sign = engine.CreateObject("Sign", &o->transform());
      sign->transform().SetLocalPosition({-0.06f, 0.04f, 0});
      auto* s = sign->AddComponent<SpriteRenderer>();
      s->sprite = GlyphSprite(f.sign, Font::kBold, static_cast<int>(0.3f * ppu), ppu);
      s->color = BoardColors::Ink;
      s->sortingLayer = SortingLayer::Board;
      s->sortingOrder = 1;
      GameObject* level = engine.CreateObject("Level", &o->transform());
      level->transform().SetLocalPosition({0.14f, -0.13f, 0});
      auto* l = level->AddComponent<SpriteRenderer>();
      l->sprite =
          GlyphSprite(std::to_string(i + 1), Font::kBold, static_cast<int>(0.16f * ppu), ppu);
      l->color = Color{1, 1, 1, 0.95f};
      l->sortingLayer = SortingLayer::Board;
      l->sortingOrder = 1;
    }
    y -= 0.85f;
  }
}

}  // namespace sprout
