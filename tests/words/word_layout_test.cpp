// On every word and guessing scene at 4:3, 16:9, 19:9 and a tall window: the tiles, the
// choices, the picture and the speaker lie in view, and no tile lies over a slot.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "board/draggable_letter.h"
#include "board/letter_slot.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/physics2d.h"
#include "platform/sprite_renderer.h"
#include "scenes/scene_catalog.h"

namespace sprout {
namespace {

struct Screen {
  int w, h;
};

class WordLayout : public ::testing::TestWithParam<std::tuple<std::string, Screen>> {};

bool Inside(const Rect& r, const Rect& view) {
  // Allows a hundredth of a unit, so that an edge lying exactly on the border of the view does not
  // fail by rounding.
  constexpr float e = 0.01f;
  return r.x >= view.x - e && r.y >= view.y - e && r.x + r.width <= view.x + view.width + e &&
         r.y + r.height <= view.y + view.height + e;
}

// The comparisons are strict: boxes that only share an edge do not overlap, so a tile may touch a
// slot.
bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST_P(WordLayout, EverythingIsInViewAndNoTileCoversASlot) {
  const auto& [name, screen] = GetParam();
  RegisterScenes();
  Engine engine;
  engine.SetScreenSize(screen.w, screen.h);
  ASSERT_TRUE(engine.LoadSceneNow(name + "_a"));
  // One second of frames, so that the bounds are read after the board has had time to settle.
  for (int i = 0; i < 30; ++i) engine.Frame(1.0 / 30.0);
  const Rect view = Camera::mainOf(engine)->ViewRect();
  std::vector<Rect> slots;
  for (LetterSlot* s : engine.FindObjectsOfType<LetterSlot>()) {
    const Rect b = s->spr[0]->bounds();
    EXPECT_TRUE(Inside(b, view)) << s->gameObject().name;
    slots.push_back(b);
  }
  for (DraggableLetter* t : engine.FindObjectsOfType<DraggableLetter>()) {
    // A tile is measured by its collider, the area a finger can press, and a slot by its first
    // sprite.
    const Rect b = t->GetComponent<Collider2D>()->bounds();
    EXPECT_TRUE(Inside(b, view)) << t->gameObject().name;
    for (const Rect& s : slots) EXPECT_FALSE(Overlap(b, s)) << t->gameObject().name;
  }
  // A path that is not in the scene is skipped, so one list serves all five scenes; an object with
  // no sprite can still be checked by its collider.
  for (const char* path : {"Speaker", "Picture", "Letter"})
    if (GameObject* o = engine.FindByPath(path)) {
      const auto* r = o->GetComponent<SpriteRenderer>();
      if (r->sprite) {
        EXPECT_TRUE(Inside(r->bounds(), view)) << path;
      }
      if (auto* c = o->GetComponent<Collider2D>()) {
        EXPECT_TRUE(Inside(c->bounds(), view)) << path;
      }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, WordLayout,
    ::testing::Combine(::testing::Values("WordCompose", "EnglishWordCompose", "WordGuess",
                                         "LetterGuess", "NumberGuess"),
                       ::testing::Values(Screen{1024, 768}, Screen{1280, 720}, Screen{1520, 720},
                                         Screen{800, 1280})),
    [](const auto& c) {
      // googletest takes only letters, digits and underscores in a test name, hence
      // WordCompose_1024x768. Five scenes at four sizes make 20 cases, and each needs a name of
      // its own.
      return std::get<0>(c.param) + "_" + std::to_string(std::get<1>(c.param).w) + "x" +
             std::to_string(std::get<1>(c.param).h);
    });

}  // namespace
}  // namespace sprout
