// Exercises on a window taller than wide, and a running exercise taken through every shape of
// the screen: a tall window gets a layout of its own, and a live resize looks exactly like a
// fresh start at the new shape, the exercise in progress kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "arithmetic/fixed_number.h"
#include "autoplay/autoplayer.h"
#include "board/digits.h"
#include "board/draggable_letter.h"
#include "board/draggable_letters_slider.h"
#include "board/letter_slot.h"
#include "board/letter_slots_manager.h"
#include "layout/floater.h"
#include "mascot/pen_stand.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/random.h"
#include "platform/sprite_renderer.h"
#include "scenes/finger.h"
#include "scenes/scene_catalog.h"
#include "shell/ballon.h"
#include "shell/game_settings.h"
#include "sound/firework_show.h"
#include "tracing/letter_tracer.h"
#include "tracing/letter_tracer_drag.h"
#include "tracing/letter_tracer_draw_mask.h"
#include "tracing/letter_tracer_star.h"
#include "tracing/simple_bezier_curve.h"

namespace sprout {
namespace {

struct Screen {
  int w, h;
};

void Open(Engine& engine, const std::string& scene, Screen s) {
  RegisterScenes();
  Random::InitState(7);
  GameSettings::LastPageName = "PageMain";
  engine.SetScreenSize(s.w, s.h);
  ASSERT_TRUE(engine.LoadSceneNow(scene));
  for (int i = 0; i < 30; ++i) engine.Frame(1.0 / 30.0);
}

Rect Union(const Rect& a, const Rect& b) {
  const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  return {x0, y0, std::max(a.x + a.width, b.x + b.width) - x0,
          std::max(a.y + a.height, b.y + b.height) - y0};
}

// What the child works on, as drawn: the boxes and choices, the numbers, the picture and
// the word, the signs and rules.
std::optional<Rect> Exercise(Engine& engine) {
  std::optional<Rect> all;
  auto add = [&](GameObject& o) {
    for (SpriteRenderer* r : o.GetComponentsInChildren<SpriteRenderer>()) {
      if (!r->sprite || !r->enabled() || r->color.a < 0.05f) continue;
      all = all ? Union(*all, r->bounds()) : r->bounds();
    }
  };
  for (LetterSlot* s : engine.FindObjectsOfType<LetterSlot>())
    for (auto& box : s->spr)
      if (box && box->gameObject().activeInHierarchy()) add(box->gameObject());
  for (FixedNumber* n : engine.FindObjectsOfType<FixedNumber>())
    if (n->DigitsParents) add(n->DigitsParents->gameObject());
  for (SpriteRenderer* r : engine.FindObjectsOfType<SpriteRenderer>()) {
    const std::string& n = r->gameObject().name;
    if (n == "Rule" || n.rfind("Sign ", 0) == 0) add(r->gameObject());
  }
  for (DraggableLetter* t : engine.FindObjectsOfType<DraggableLetter>())
    if (!t->GetComponentInParent<DraggableLettersSlider>()) add(t->gameObject());
  for (const char* path : {"Game/Picture", "Game/Word", "Picture"})
    if (GameObject* o = engine.FindByPath(path)) add(*o);
  return all;
}

// Screen pixels a world unit takes.
float PixelsPerUnit(const Engine& engine) {
  return static_cast<float>(engine.screenHeight()) / (2 * Camera::mainOf(engine)->orthographicSize);
}

// One box's side in screen pixels.
float BoxPixels(Engine& engine) {
  for (LetterSlot* s : engine.FindObjectsOfType<LetterSlot>())
    if (!s->spr.empty() && s->spr[0]) return s->spr[0]->bounds().height * PixelsPerUnit(engine);
  return 0;
}

const char* const kFamilies[] = {"Add_level6_a",   "Add_level3_a",  "Sub_level4_a",
                                 "Mult_Level2_a",  "Mult_Level6_a", "Div_Level5_a",
                                 "Div_Level5_2_a", "Comp_level2_a", "WordCompose_a",
                                 "WordGuess_a",    "LetterGuess_a", "NumberGuess_a"};

std::string CaseName(const std::string& s) {
  std::string n = s;
  for (char& c : n)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return n;
}

class TallLayout : public ::testing::TestWithParam<const char*> {};

// On a tall window the exercise stands in the middle of the height, as large as the width
// allows: its boxes as large as in the same window turned sideways unless the exercise then
// takes the whole width; the rail lies along the bottom.
TEST_P(TallLayout, ExerciseInTheMiddleAsLargeAsTheWidthAllows) {
  for (Screen tall : {Screen{800, 1280}, Screen{720, 1280}}) {
    SCOPED_TRACE(std::to_string(tall.w) + "x" + std::to_string(tall.h));
    float turnedBox = 0;
    {
      Engine turned;
      Open(turned, GetParam(), {tall.h, tall.w});
      turnedBox = BoxPixels(turned);
    }
    Engine engine;
    Open(engine, GetParam(), tall);
    const Rect view = Camera::mainOf(engine)->ViewRect();
    const std::optional<Rect> ex = Exercise(engine);
    ASSERT_TRUE(ex);
    const float middle = (ex->y + ex->height / 2 - view.y) / view.height;
    EXPECT_GT(middle, 0.38f) << "the exercise stands low on the screen";
    EXPECT_LT(middle, 0.62f) << "the exercise stands high on the screen";
    const float widthUsed = ex->width / view.width;
    if (widthUsed < 0.75f) {
      EXPECT_GE(BoxPixels(engine), turnedBox - 1)
          << "boxes smaller than sideways, though the exercise takes " << widthUsed
          << " of the width";
    }
    if (GameObject* rail = engine.FindByPath("Tiles/Rail")) {
      EXPECT_LT((rail->transform().position().y - view.y) / view.height, 0.15f)
          << "the rail is not at the bottom";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Families, TallLayout, ::testing::ValuesIn(kFamilies),
                         [](const auto& c) { return CaseName(c.param); });

// On a tall window a letter to trace and its picture stand together in the middle of the
// height, not at the bottom under an empty sky.
TEST(TallTracing, TheLetterAndItsPictureStandInTheMiddle) {
  for (const char* scene : {"LetterTracing_a", "NumberTracing_a", "WordTracing_a"})
    for (Screen tall : {Screen{800, 1280}, Screen{720, 1280}}) {
      SCOPED_TRACE(std::string(scene) + " " + std::to_string(tall.w) + "x" +
                   std::to_string(tall.h));
      Engine engine;
      Open(engine, scene, tall);
      std::optional<Rect> all;
      for (const char* holder : {"LetterTracer", "WordTracer"})
        if (GameObject* o = engine.FindByPath(holder))
          for (SpriteRenderer* r : o->GetComponentsInChildren<SpriteRenderer>())
            if (r->sprite && r->enabled() && r->color.a >= 0.05f)
              all = all ? Union(*all, r->bounds()) : r->bounds();
      ASSERT_TRUE(all);
      const Rect view = Camera::mainOf(engine)->ViewRect();
      const float middle = (all->y + all->height / 2 - view.y) / view.height;
      EXPECT_GT(middle, 0.38f) << "the letter stands low on the screen";
      EXPECT_LT(middle, 0.62f) << "the letter stands high on the screen";
    }
}

// Where everything that follows the screen's shape stands.
struct Fitted {
  Rect view, backdrop, sky;
  Rect strip{}, arrows{};
  float railSpacing = 0;
  float digitTexels = 0;  // texels a world unit of the digits are drawn with
};

Rect Drawn(Engine& engine, const char* path) {
  GameObject* o = engine.FindByPath(path);
  if (!o) return {};
  auto* r = o->GetComponent<SpriteRenderer>();
  return r && r->sprite ? r->bounds() : Rect{};
}

Fitted Measure(Engine& engine) {
  Fitted f;
  f.view = Camera::mainOf(engine)->ViewRect();
  f.backdrop = Drawn(engine, "Background");
  if (auto* show = engine.FindObjectOfType<FireworkShow>()) f.sky = show->sky;
  f.strip = Drawn(engine, "RailStrip");
  // The arrows' centres (their art is drawn at the resolution of the screen it was made for).
  GameObject* left = engine.FindByPath("ArrowLeft");
  GameObject* right = engine.FindByPath("ArrowRight");
  if (left && right) {
    const Vec3 l = left->transform().position(), r = right->transform().position();
    f.arrows = {l.x, l.y, r.x - l.x, r.y - l.y};
  }
  if (auto* rail = engine.FindObjectOfType<DraggableLettersSlider>()) f.railSpacing = rail->offset;
  if (auto* digits = engine.FindObjectOfType<Digits>())
    if (auto zero = digits->At(0)) f.digitTexels = zero->pixelsPerUnit;
  return f;
}

// Within two thousandths: a word's glyphs are drawn to whole texels of the screen they were
// made for, which moves the area of a word game by about a thousandth, and the backdrop is
// drawn to whole texels of its own.
void ExpectSame(const Rect& a, const Rect& b, const char* what) {
  const float e = 2e-3f + 2e-3f * std::max(std::abs(b.width), std::abs(b.height));
  EXPECT_NEAR(a.x, b.x, e) << what;
  EXPECT_NEAR(a.y, b.y, e) << what;
  EXPECT_NEAR(a.width, b.width, e) << what;
  EXPECT_NEAR(a.height, b.height, e) << what;
}

class LiveResize : public ::testing::TestWithParam<const char*> {};

// A running exercise, one answer given, taken through every shape: after each change it is
// fitted as a fresh start at that shape is, and still shows the same exercise and answer.
TEST_P(LiveResize, RefitsAsAFreshStartAndKeepsTheExercise) {
  Engine engine;
  Open(engine, GetParam(), {1280, 800});
  auto* slots = engine.FindObjectOfType<LetterSlotsManager>();
  const bool rail = engine.FindObjectOfType<DraggableLettersSlider>() != nullptr;
  if (rail && slots) {
    LetterSlot* open = slots->slots[static_cast<std::size_t>(slots->current_index)].get();
    testing::Finger(engine).CarryRailTile(open->NumberValue, open->transform().position());
    ASSERT_EQ(slots->current_index, 1) << "the first answer was not taken";
  }
  std::vector<int> numbers;
  for (FixedNumber* n : engine.FindObjectsOfType<FixedNumber>()) numbers.push_back(n->number);
  const int answered = slots ? slots->current_index : 0;

  for (Screen s : {Screen{800, 1280}, Screen{1024, 768}, Screen{1520, 720}, Screen{2560, 1600},
                   Screen{720, 1280}, Screen{1280, 800}}) {
    SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
    Fitted fresh;
    {
      Engine other;
      Open(other, GetParam(), s);
      fresh = Measure(other);
    }
    engine.SetScreenSize(s.w, s.h);
    for (int i = 0; i < 10; ++i) engine.Frame(1.0 / 30.0);
    const Fitted now = Measure(engine);
    ExpectSame(now.view, fresh.view, "camera");
    ExpectSame(now.backdrop, fresh.backdrop, "backdrop");
    ExpectSame(now.sky, fresh.sky, "fireworks' sky");
    ExpectSame(now.strip, fresh.strip, "rail strip");
    ExpectSame(now.arrows, fresh.arrows, "rail arrows");
    EXPECT_NEAR(now.railSpacing, fresh.railSpacing, 1e-4f) << "rail tiles' spacing";
    EXPECT_NEAR(now.digitTexels, fresh.digitTexels, fresh.digitTexels * 2e-3f)
        << "digits drawn for another resolution";
    // The mascot finds its room among what the exercise shows now (an answer given), in view.
    if (auto* pen = engine.FindObjectOfType<PenStand>()) {
      const Rect m = pen->WorldFootprint();
      EXPECT_TRUE(pen->shown);
      EXPECT_FALSE(pen->Covers(m, 0, true)) << "the mascot covers the exercise";
      EXPECT_TRUE(m.x >= now.view.x && m.y >= now.view.y &&
                  m.x + m.width <= now.view.x + now.view.width &&
                  m.y + m.height <= now.view.y + now.view.height)
          << "the mascot is out of view";
    }
    std::vector<int> shown;
    for (FixedNumber* n : engine.FindObjectsOfType<FixedNumber>()) shown.push_back(n->number);
    EXPECT_EQ(shown, numbers) << "another exercise";
    if (slots) {
      EXPECT_EQ(slots->current_index, answered) << "the answer given was lost";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Scenes, LiveResize,
                         ::testing::Values("Add_level6_a", "Add_level3_a", "Sub_level4_a",
                                           "WordCompose_a", "WordGuess_a", "NumberGuess_a"),
                         [](const auto& c) { return CaseName(c.param); });

// Where a tracing board's pieces stand: the letter, its guide and picture as drawn, the
// handle, the stars not yet collected, and where the finger finds point `reached` of the
// stroke, as a share of the letter's drawn width and height.
struct TracingPlaces {
  Rect letter, guide, picture;
  Vec3 handle;
  std::vector<Vec3> stars;
  Vec2 reached;
};

TracingPlaces Places(const LetterTracer& tracer, int reached) {
  TracingPlaces p;
  // A letter has one fill and one guide, a word one of each a letter.
  for (SpriteRenderer* r : tracer.gameObject().GetComponentsInChildren<SpriteRenderer>()) {
    Rect* part = r->gameObject().name == "Fill"     ? &p.letter
                 : r->gameObject().name == "Dashed" ? &p.guide
                                                    : nullptr;
    if (part && r->sprite) *part = part->width > 0 ? Union(*part, r->bounds()) : r->bounds();
  }
  p.picture = tracer.Clipart ? tracer.Clipart->bounds() : Rect{};
  p.handle = tracer.drag ? tracer.drag->transform().position() : Vec3{};
  for (const auto& s : tracer.stars)
    if (s && !s->isPopped()) p.stars.push_back(s->transform().position());
  if (tracer.curve && p.letter.width > 0) {
    const Vec3 at = tracer.curve->GetCurvePointWorldPosition(reached);
    p.reached = {(at.x - p.letter.x) / p.letter.width, (at.y - p.letter.y) / p.letter.height};
  }
  return p;
}

// Whether the mask over the letter (or the word's letter) under `point` is painted there.
bool Painted(const LetterTracer& tracer, Vec3 point) {
  for (LetterTracerDrawMask* m :
       tracer.gameObject().GetComponentsInChildren<LetterTracerDrawMask>()) {
    if (!m->maskedSprite || !m->texture) continue;
    const Rect b = m->maskedSprite->bounds();
    if (point.x < b.x || point.y < b.y || point.x > b.x + b.width || point.y > b.y + b.height)
      continue;
    auto [px, py] = m->PixelPosition(point.xy(), nullptr, {});
    if (m->texture->GetPixel(px, py).a > 0.9f) return true;
  }
  return false;
}

// A letter half traced, taken through landscape, tall and landscape again: each time it stands
// where a fresh start at that shape puts it, the part traced stays filled under the handle, and
// the finger then finishes the letter on the curve the guide shows.
TEST(LiveResizeTracing, RefitsAsAFreshStartAndKeepsTheTracing) {
  for (const char* scene : {"LetterTracing_a", "NumberTracing_a", "WordTracing_a"}) {
    SCOPED_TRACE(scene);
    Engine engine;
    Open(engine, scene, {1280, 800});
    auto* tracer = engine.FindObjectOfType<LetterTracer>();
    ASSERT_TRUE(tracer && tracer->curve && tracer->DragReady);
    // Part of the first stroke, by touch: the handle pulled along a third of its points.
    testing::Finger finger(engine);
    Vec3 at = tracer->drag->transform().position();
    engine.input().FingerDown(0, finger.Screen(at));
    finger.Frames(1);
    const int goal = tracer->curve->PointCount() / 3;
    for (int i = 0; i < 200 && tracer->curvePosition < goal; ++i) {
      at = MoveTowards(at, tracer->curve->GetCurvePointWorldPosition(tracer->curvePosition + 1),
                       0.08f);
      engine.input().FingerMove(0, finger.Screen(at));
      finger.Frames(1);
    }
    engine.input().FingerUp(0);
    finger.Frames(10);
    ASSERT_GE(tracer->curvePosition, goal);
    const int reached = tracer->curvePosition, stroke = tracer->currentSectionIndex;
    const std::size_t collected = tracer->stars.size() - Places(*tracer, 0).stars.size();
    ASSERT_GT(collected, 0u) << "no star was collected on the way";

    for (Screen s : {Screen{800, 1280}, Screen{1520, 720}, Screen{720, 1280}, Screen{1280, 800}}) {
      SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
      TracingPlaces fresh;
      {
        Engine other;
        Open(other, scene, s);
        fresh = Places(*other.FindObjectOfType<LetterTracer>(), reached);
      }
      engine.SetScreenSize(s.w, s.h);
      finger.Frames(10);
      const TracingPlaces now = Places(*tracer, reached);
      ExpectSame(now.letter, fresh.letter, "letter");
      ExpectSame(now.guide, fresh.guide, "guide");
      ExpectSame(now.picture, fresh.picture, "picture");
      EXPECT_EQ(tracer->curvePosition, reached) << "the tracing was lost";
      EXPECT_EQ(tracer->currentSectionIndex, stroke) << "the tracing was lost";
      // The finger finds the stroke where the letter shows it, the handle waits on the point
      // reached, and the mask is filled there.
      EXPECT_NEAR(now.reached.x, fresh.reached.x, 2e-3f) << "the curve left the letter";
      EXPECT_NEAR(now.reached.y, fresh.reached.y, 2e-3f) << "the curve left the letter";
      const Vec3 point = tracer->curve->GetCurvePointWorldPosition(reached);
      EXPECT_LT(Distance(now.handle, point), 0.06f) << "the handle left the point reached";
      EXPECT_TRUE(Painted(*tracer, point)) << "the traced part is cleared";
      // The stars still to collect are a fresh start's, less those collected.
      ASSERT_EQ(now.stars.size() + collected, fresh.stars.size()) << "stars lost or regained";
      for (std::size_t i = 0; i < now.stars.size(); ++i)
        EXPECT_LT(Distance(now.stars[i], fresh.stars[i + collected]), 2e-3f) << "star " << i;
    }
    Autoplayer player(engine, [&] { engine.Frame(1.0 / 30.0); });
    EXPECT_TRUE(player.SolveExercise()) << player.report().reason;
    EXPECT_TRUE(tracer->completed());
  }
}

// Where the menu's balloons rest (they bob about these places).
std::vector<Vec3> BalloonRests(Engine& engine) {
  std::vector<Vec3> out;
  for (BallonMenu* b : engine.FindObjectsOfType<BallonMenu>())
    if (auto* f = b->GetComponent<Floater>())
      out.push_back({b->transform().localPosition().x, f->start, 0});
  return out;
}

// The menu is laid out for its screen as a whole: after a resize it is the menu a fresh start
// at the new shape shows, on the page the child was on.
TEST(LiveResizeMenu, ShowsTheMenuOfAFreshStartAtTheNewShape) {
  Engine engine;
  Open(engine, "IntroScene_a", {1280, 800});
  for (Screen s : {Screen{800, 1280}, Screen{2560, 1600}, Screen{1024, 768}}) {
    SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
    Fitted fresh;
    std::vector<Vec3> rests;
    {
      Engine other;
      Open(other, "IntroScene_a", s);
      fresh = Measure(other);
      rests = BalloonRests(other);
    }
    engine.SetScreenSize(s.w, s.h);
    for (int i = 0; i < 10; ++i) engine.Frame(1.0 / 30.0);
    EXPECT_EQ(engine.activeSceneName(), "IntroScene_a");
    const Fitted now = Measure(engine);
    ExpectSame(now.view, fresh.view, "camera");
    ExpectSame(now.backdrop, fresh.backdrop, "backdrop");
    const std::vector<Vec3> shown = BalloonRests(engine);
    ASSERT_EQ(shown.size(), rests.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
      EXPECT_NEAR(shown[i].x, rests[i].x, 2e-3f) << "balloon " << i;
      EXPECT_NEAR(shown[i].y, rests[i].y, 2e-3f) << "balloon " << i;
    }
  }
}

}  // namespace
}  // namespace sprout
