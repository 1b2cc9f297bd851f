// The board kit's number rail on real screens: its arrows never cover a tile, its ends stop
// beside the arrows, a spent arrow looks so, and a carried tile fits the box it sits on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "board/draggable_letter.h"
#include "board/draggable_letters_manager.h"
#include "board/draggable_letters_slider.h"
#include "board/letter_slot.h"
#include "board/letter_slots_manager.h"
#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/sprite_renderer.h"
#include "scenes/board_kit.h"
#include "scenes/finger.h"

namespace sprout {
namespace {

struct Screen {
  int w, h;
};

class RailKitTest : public ::testing::TestWithParam<Screen> {
 protected:
  Engine engine;
  testing::Finger finger{engine};
  DraggableLettersSlider* rail = nullptr;
  LetterSlot* slot = nullptr;

  // A board of one slot and the kit's rail for [0, end], as an exercise scene has them.
  void Load(int end) {
    Engine::RegisterScene("RailKit_a", [end](Engine& e) {
      BoardKit kit(e);
      GameObject* board = e.CreateObject("Board");
      board->AddComponent<LetterSlotsManager>()->digits = kit.digits;
      kit.Slot(board->transform(), 0, {0, 0.3f, 0});
      kit.Rail(0, end);
    });
    Audio().Reset();
    engine.SetScreenSize(GetParam().w, GetParam().h);
    ASSERT_TRUE(engine.LoadSceneNow("RailKit_a"));
    rail = engine.FindObjectOfType<DraggableLettersSlider>();
    slot = engine.FindObjectOfType<LetterSlot>();
    ASSERT_NE(rail, nullptr);
    rail->Initialise();  // as the exercise controller does
    finger.Frames(20);
  }
  SpriteRenderer* Arrow(const char* name) {
    return engine.FindByPath(name)->GetComponent<SpriteRenderer>();
  }
  std::vector<DraggableLetter*> Tiles() {
    std::vector<DraggableLetter*> out;
    for (Transform* t : rail->transform().children())
      out.push_back(t->gameObject().GetComponent<DraggableLetter>());
    return out;
  }
  static bool Overlap(Rect a, Rect b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
  }
  // No tile that shows at all reaches under either arrow.
  void ExpectArrowsCoverNoTile() {
    for (DraggableLetter* t : Tiles()) {
      if (t->SpriteRenderer->color.a <= 0) continue;
      for (const char* a : {"ArrowLeft", "ArrowRight"})
        EXPECT_FALSE(Overlap(t->SpriteRenderer->bounds(), Arrow(a)->bounds()))
            << t->NumberValue << " under " << a;
    }
  }
  // Taps `arrow` until it fades (at most `taps` times), checking every frame on the way.
  void SlideToTheEnd(const char* arrow, int taps) {
    for (int i = 0; i < taps && Arrow(arrow)->color.a > 0.5f; ++i) {
      finger.Tap(engine.FindByPath(arrow)->transform().position(), 1, 0);
      for (int f = 0; f < 26; ++f) {
        finger.Frames(1);
        ExpectArrowsCoverNoTile();
      }
    }
  }
  // Tile `n` shows whole, can be taken, and rests right beside `arrow`.
  void ExpectTileBeside(int n, const char* arrow) {
    DraggableLetter* end = nullptr;
    for (DraggableLetter* t : Tiles())
      if (t->NumberValue == n) end = t;
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->SpriteRenderer->color.a, 1);
    EXPECT_TRUE(end->_collider->enabled());
    const Rect tile = end->SpriteRenderer->bounds(), a = Arrow(arrow)->bounds();
    const float gap = tile.x > a.x ? tile.x - (a.x + a.width) : a.x - (tile.x + tile.width);
    EXPECT_GE(gap, 0);
    EXPECT_LT(gap, 0.25f);  // no empty stretch of plank
  }
};

TEST_P(RailKitTest, ArrowsCoverNoTileAndFadeWhereTheRailEnds) {
  for (int end : {9, 99}) {
    SCOPED_TRACE(end);
    Load(end);
    ExpectArrowsCoverNoTile();
    SlideToTheEnd("ArrowLeft", 40);
    EXPECT_LT(Arrow("ArrowLeft")->color.a, 0.5f);
    EXPECT_EQ(Arrow("ArrowRight")->color.a, 1);
    ExpectTileBeside(0, "ArrowLeft");
    // A tap on the faded arrow moves nothing.
    const float x = rail->transform().position().x;
    finger.Tap(engine.FindByPath("ArrowLeft")->transform().position(), 1, 30);
    EXPECT_EQ(rail->transform().position().x, x);

    SlideToTheEnd("ArrowRight", 80);
    EXPECT_LT(Arrow("ArrowRight")->color.a, 0.5f);
    EXPECT_EQ(Arrow("ArrowLeft")->color.a, 1);
    ExpectTileBeside(end, "ArrowRight");
  }
}

TEST_P(RailKitTest, AtRestAndAfterEachTapTheShownTilesFillTheStrip) {
  Load(99);
  for (int tap = 0; tap < 3; ++tap) {
    SCOPED_TRACE(tap);
    int first = 100, last = -1;
    for (DraggableLetter* t : Tiles())
      if (t->SpriteRenderer->color.a == 1) {
        first = std::min(first, t->NumberValue);
        last = std::max(last, t->NumberValue);
      }
    ASSERT_LE(first, last);
    EXPECT_GE(last - first + 1, 5);
    ExpectTileBeside(first, "ArrowLeft");
    ExpectTileBeside(last, "ArrowRight");
    finger.Tap(engine.FindByPath("ArrowRight")->transform().position(), 1, 30);
  }
}

// A finger pressed at `from` on the rail's line and moved sideways by `dx` in `frames` frames,
// lifted as it makes its last move (a throw), then the rail left to come to rest.
void Swipe(Engine& engine, testing::Finger& finger, Vec3 from, float dx, int frames) {
  engine.input().FingerDown(0, finger.Screen(from));
  finger.Frames(1);
  for (int i = 1; i <= frames; ++i) {
    engine.input().FingerMove(
        0, finger.Screen(from + Vec3{dx * static_cast<float>(i) / static_cast<float>(frames), 0}));
    if (i == frames) engine.input().FingerUp(0);
    finger.Frames(1);
  }
  finger.Frames(90);
}

TEST_P(RailKitTest, EveryPointOfTheStripBetweenTheArrowsScrollsTheRail) {
  // At rest and at either end of a long rail, a short sideways drag starting anywhere between
  // the arrows (on a tile, on the gap between two, on the plank past the last) moves the rail.
  Load(99);
  // The strip runs from just past the left arrow's room to just before the right one's.
  const float left = rail->windowMin + 0.02f, right = rail->windowMax - 0.02f;
  for (const char* end : {"", "ArrowLeft", "ArrowRight"}) {
    SCOPED_TRACE(*end ? end : "at rest");
    if (*end) SlideToTheEnd(end, 40);
    const float toward = std::string(end) == "ArrowLeft" ? -1 : 1;  // the way the rail can go
    for (int k = 0; k <= 24; ++k) {
      const float x = left + (right - left) * static_cast<float>(k) / 24;
      for (float dy : {-0.25f, 0.0f, 0.25f}) {
        SCOPED_TRACE("at " + std::to_string(x) + ", " + std::to_string(dy));
        const Vec3 at{x, rail->transform().position().y + dy, 0};
        const float before = rail->transform().position().x;
        engine.input().FingerDown(0, finger.Screen(at));
        finger.Frames(1);
        for (int i = 1; i <= 3; ++i) {
          engine.input().FingerMove(0, finger.Screen(at + Vec3{toward * 0.1f * i, 0, 0}));
          finger.Frames(1);
        }
        EXPECT_NEAR(rail->transform().position().x - before, toward * 0.3f, 1e-3f);
        // Back, and still for a moment, so that the rail ends where it was, unthrown.
        engine.input().FingerMove(0, finger.Screen(at));
        finger.Frames(5);
        engine.input().FingerUp(0);
        finger.Frames(2);
      }
    }
  }
}

TEST_P(RailKitTest, ThreeThrowsReachEitherEndOfTheLongRail) {
  // A brisk throw across the strip (a sixth of a second) carries the rail as far as the finger
  // threw it: three reach the first or the last tile from the middle.
  for (int target : {0, 99}) {
    SCOPED_TRACE(target);
    Load(99);
    const float strip = rail->windowMax - rail->windowMin;
    const float way = target == 0 ? 1 : -1;  // the rail moves right to bring small numbers in
    const Vec3 from{-way * (strip / 2 - 0.2f), rail->transform().position().y, 0};
    auto shown = [&] {
      for (DraggableLetter* t : Tiles())
        if (t->NumberValue == target) return t->_collider->enabled();
      return false;
    };
    int throws = 0;
    while (!shown() && throws < 6) {
      Swipe(engine, finger, from, way * (strip - 0.4f), 5);
      ++throws;
    }
    EXPECT_TRUE(shown());
    EXPECT_LE(throws, 3);
    ExpectArrowsCoverNoTile();
  }
}

TEST_P(RailKitTest, ACarriedTileSittingOnASlotIsTheSizeOfItsBox) {
  Load(9);
  DraggableLetter* tile = nullptr;
  for (DraggableLetter* t : Tiles())
    if (t->_collider->enabled() &&
        (!tile || std::abs(t->transform().position().x) < std::abs(tile->transform().position().x)))
      tile = t;
  ASSERT_NE(tile, nullptr);
  const Vec3 from = tile->transform().position();
  const Vec3 box = slot->transform().position();
  engine.input().FingerDown(0, finger.Screen(from));
  finger.Frames(1);
  engine.input().FingerMove(0, finger.Screen(from + Vec3{0, 0.15f, 0}));
  finger.Frames(1);
  engine.input().FingerMove(0, finger.Screen(Lerp(from, box, 0.5f)));
  finger.Frames(1);
  engine.input().FingerMove(0, finger.Screen(box));  // the copy settles a little above
  finger.Frames(8);
  DraggableLetter* copy = nullptr;
  for (auto* t : engine.FindByPath("Tiles")->GetComponentsInChildren<DraggableLetter>())
    if (t->isCopy) copy = t;
  ASSERT_NE(copy, nullptr);
  const float tileWidth = copy->SpriteRenderer->bounds().width;
  const float boxWidth = slot->spr[0]->bounds().width;
  EXPECT_GT(tileWidth, 0.85f * boxWidth);
  EXPECT_LT(tileWidth, 1.1f * boxWidth);
  engine.input().FingerUp(0);
  finger.Frames(20);
}

INSTANTIATE_TEST_SUITE_P(Screens, RailKitTest,
                         ::testing::Values(Screen{1024, 768}, Screen{1920, 1080},
                                           Screen{2280, 1080}),
                         [](const auto& p) {
                           return std::to_string(p.param.w) + "x" + std::to_string(p.param.h);
                         });

}  // namespace
}  // namespace sprout
