// Every registered scene on the screens it must fit, 4:3, 16:9 and 19:9 sideways and a tall
// window: whatever a child needs to see or touch lies inside the camera's view.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "arithmetic/fixed_number.h"
#include "board/letter_slot.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/sprite_renderer.h"
#include "scenes/scene_catalog.h"
#include "shell/ballon.h"
#include "shell/ballons_page.h"
#include "shell/game_settings.h"

namespace sprout {
namespace {

struct Screen {
  int w, h;
};

std::vector<std::string> Scenes() {
  RegisterScenes();
  return Engine::SceneNames();
}

// The scene of the case opened on its screen and run for a second; `view` is what its camera sees.
class SceneFit : public ::testing::TestWithParam<std::tuple<std::string, Screen>> {
 protected:
  void SetUp() override {
    const auto& [name, screen] = GetParam();
    GameSettings::LastPageName = "PageMain";
    engine.SetScreenSize(screen.w, screen.h);
    ASSERT_TRUE(engine.LoadSceneNow(name));
    for (int i = 0; i < 30; ++i) engine.Frame(1.0 / 30.0);
    Camera* cam = Camera::mainOf(engine);
    ASSERT_NE(cam, nullptr);
    view = cam->ViewRect();
  }
  Engine engine;
  Rect view;
};

bool Inside(const Rect& r, const Rect& view) {
  constexpr float e = 0.01f;
  return r.x >= view.x - e && r.y >= view.y - e && r.x + r.width <= view.x + view.width + e &&
         r.y + r.height <= view.y + view.height + e;
}

TEST_P(SceneFit, WhatAChildNeedsIsInView) {
  std::vector<GameObject*> needed;
  for (auto* s : engine.FindObjectsOfType<LetterSlot>()) needed.push_back(&s->gameObject());
  for (auto* n : engine.FindObjectsOfType<FixedNumber>()) needed.push_back(&n->gameObject());
  for (auto* b : engine.FindObjectsOfType<BallonMenu>()) {
    const BallonsPage* page = b->GetComponentInParent<BallonsPage>();
    if (!page || page->PageName == GameSettings::LastPageName) needed.push_back(&b->gameObject());
  }
  for (const char* path : {"Home", "Previous", "Next", "ArrowLeft", "ArrowRight", "RailStrip"})
    if (GameObject* o = engine.FindByPath(path)) needed.push_back(o);

  for (GameObject* o : needed) {
    SCOPED_TRACE(o->name);
    for (SpriteRenderer* r : o->GetComponentsInChildren<SpriteRenderer>()) {
      if (!r->sprite || !r->enabled() || r->color.a < 0.05f) continue;
      Rect b = r->bounds();
      if (o->name == "RailStrip") {  // wider than the screen on purpose: only its height counts
        b.x = view.x;
        b.width = view.width;
      }
      EXPECT_TRUE(Inside(b, view)) << r->gameObject().name << " at " << b.x << "," << b.y << " "
                                   << b.width << "x" << b.height << " outside " << view.x << ","
                                   << view.y << " " << view.width << "x" << view.height;
    }
  }
}

// The drawn bounds of everything under `o`, or nothing when nothing is drawn.
std::optional<Rect> DrawnBounds(GameObject& o) {
  std::optional<Rect> all;
  for (SpriteRenderer* r : o.GetComponentsInChildren<SpriteRenderer>()) {
    if (!r->sprite || !r->enabled() || r->color.a < 0.05f) continue;
    const Rect b = r->bounds();
    if (!all) {
      all = b;
      continue;
    }
    const float x0 = std::min(all->x, b.x), y0 = std::min(all->y, b.y);
    const float x1 = std::max(all->x + all->width, b.x + b.width);
    const float y1 = std::max(all->y + all->height, b.y + b.height);
    all = Rect{x0, y0, x1 - x0, y1 - y0};
  }
  return all;
}

// The buttons keep to the top corners and the rail to the bottom edge of the view, however
// the camera was fitted to the window (within half a unit: their authored margins).
TEST_P(SceneFit, ButtonsAndRailKeepToTheirEdges) {
  const float top = view.y + view.height, right = view.x + view.width;
  constexpr float kMargin = 0.5f;
  struct Edge {
    const char* path;
    bool left, right, top, bottom;
  };
  for (const Edge& e :
       {Edge{"Home", true, false, true, false}, Edge{"Next", false, true, true, false},
        Edge{"RailStrip", false, false, false, true}}) {
    GameObject* o = engine.FindByPath(e.path);
    if (!o || !o->activeInHierarchy()) continue;
    const std::optional<Rect> b = DrawnBounds(*o);
    if (!b) continue;
    SCOPED_TRACE(e.path);
    const float gap =
        std::max({e.left ? b->x - view.x : 0.0f, e.right ? right - (b->x + b->width) : 0.0f,
                  e.top ? top - (b->y + b->height) : 0.0f, e.bottom ? b->y - view.y : 0.0f});
    EXPECT_LE(gap, kMargin);
  }
}

INSTANTIATE_TEST_SUITE_P(Registered, SceneFit,
                         ::testing::Combine(::testing::ValuesIn(Scenes()),
                                            ::testing::Values(Screen{1024, 768}, Screen{1280, 720},
                                                              Screen{1520, 720},
                                                              Screen{800, 1280})),
                         [](const auto& c) {
                           std::string n = std::get<0>(c.param) + "_" +
                                           std::to_string(std::get<1>(c.param).w) + "x" +
                                           std::to_string(std::get<1>(c.param).h);
                           for (char& ch : n)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return n;
                         });

}  // namespace
}  // namespace sprout
