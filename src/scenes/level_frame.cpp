#include "scenes/level_frame.h"

#include "arithmetic/letter_game_manager.h"
#include "arithmetic/level_catalogue.h"
#include "board/letter_slots_manager.h"
#include "board/single_double.h"
#include "content/glyphs.h"
#include "layout/edge_placers.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/physics2d.h"
#include "platform/sprite_renderer.h"
#include "scenes/celebration.h"
#include "scenes/mascot_stand.h"
#include "scenes/scene_catalog.h"
#include "shell/button_go_to_scene.h"
#include "shell/next_previous_buttons.h"
#include "shell/progress.h"

namespace sprout {

namespace {
constexpr float kButton = 0.5f;  // 0.5 of 3.36 units: 15 % of the screen's height

// A round button showing a picture, with a collider a little larger than the picture.
GameObject* Button(BoardKit& kit, const char* name, const char* picture, Vec3 at) {
  GameObject* o = kit.engine.CreateObject(name);
  o->transform().SetPosition(at);
  auto* r = o->AddComponent<SpriteRenderer>();
  r->sprite = GlyphSprite(picture, Font::kEmoji, static_cast<int>(kButton * kit.pixelsPerUnit),
                          kit.pixelsPerUnit);
  r->sortingLayer = SortingLayer::Ui;
  o->AddComponent<CircleCollider2D>()->radius = kButton * 0.6f;
  return o;
}

// Keeps `button` in its corner of the screen through a corner placer.
template <class Placer, class Setup>
GameObject* Corner(BoardKit&, GameObject* button, Setup setup) {
  auto* placer = button->AddComponent<Placer>();
  setup(*placer);
  placer->Place();
  return button;
}
}  // namespace

constexpr float kInset = 0.36f;

float NavigationButtonsDepth() {
  return kInset + kButton * 0.6f;
}

void AddNavigationButtons(BoardKit& kit) {
  // Every scene with these buttons is an exercise whose finished rounds count for the menu's stars.
  kit.engine.CreateObject("Progress")->AddComponent<ProgressCounter>();
  // The buttons keep to the top corners of whatever the camera sees, on every screen.
  auto* home = Corner<AspectRatioTopLeftCornorPlacer>(
      kit, Button(kit, "Home", "\xF0\x9F\x8F\xA0", {0, 0, -0.1f}), [](auto& p) {
        p.OffsetLeft = kInset;
        p.OffsetTop = kInset;
      });
  home->AddComponent<ButtonGoToScene>()->SceneName = "IntroScene";
  Corner<AspectRatioTopRightCornorPlacer>(
      kit, Button(kit, "Previous", "\xF0\x9F\x91\x88", {0, 0, -0.1f}),
      [](auto& p) {
        p.OffsetRight = kInset + 0.62f;
        p.OffsetTop = kInset;
      })
      ->AddComponent<GoPreviousButton>();
  Corner<AspectRatioTopRightCornorPlacer>(kit,
                                          Button(kit, "Next", "\xF0\x9F\x91\x89", {0, 0, -0.1f}),
                                          [](auto& p) {
                                            p.OffsetRight = kInset;
                                            p.OffsetTop = kInset;
                                          })
      ->AddComponent<GoNextButton>();
}

LevelFrame BuildLevelFrame(BoardKit& kit, NumberGameType type, bool withRail) {
  Engine& e = kit.engine;
  LevelFrame f;
  GameObject* game = e.CreateObject("Game");
  f.game = game->AddComponent<LetterGameManager>();
  f.game->Type = type;
  f.layouts = game->AddComponent<SingleDouble>();
  GameObject* board = e.CreateObject("Board");
  f.slots = board->AddComponent<LetterSlotsManager>();
  f.slots->digits = kit.digits;
  if (withRail) f.rail = kit.Rail(0, 9);
  // Counting pictures spread as wide as their numbers are large, which the first exercise
  // does not show: such a board keeps its whole width in view.
  kit.FitContentOnTallScreens(LevelOf(type).board.pictures ? kSceneMinHalfWidth - 0.14f : 0);
  AddMascot(kit);

  AddNavigationButtons(kit);
  AddCelebration(kit);
  return f;
}

}  // namespace sprout
