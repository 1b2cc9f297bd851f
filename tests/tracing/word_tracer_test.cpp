// The word tracer: the word's letters laid out side by side and centred, found in either case,
// traced across letters with one handle, each letter painted in its own mask.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/physics2d.h"
#include "platform/random.h"
#include "platform/sprite_mask.h"
#include "platform/sprite_renderer.h"
#include "shell/game_settings.h"
#include "tracing/letter_tracer_auto.h"
#include "tracing/letter_tracer_drag.h"
#include "tracing/letter_tracer_draw_mask.h"
#include "tracing/letter_tracer_letter.h"
#include "tracing/letter_tracer_star.h"
#include "tracing/simple_bezier_curve.h"
#include "tracing/straight_curve.h"
#include "tracing/word_tracer.h"
#include "words/english_word.h"

namespace sprout {
namespace {

// Builds a small board in code, with word lists, letter templates and one handle, then traces
// words by feeding finger events to the engine's input and reading the tracer's state. Build comes
// first in each test, because it creates the tracer and the demonstration that the other helpers
// and checks use. TraceStroke then pulls the handle along one letter's stroke, which either moves
// the tracer on to the next letter and its mask or completes the word. The two settings are global
// and outlive a test, so the destructor puts them back to 0.
class WordTracerTest : public ::testing::Test {
 protected:
  Engine engine;
  WordTracer* tracer = nullptr;
  LetterTracerAuto* demo = nullptr;

  ~WordTracerTest() override {
    GameSettings::settingVal1 = 0;
    GameSettings::settingVal2 = 0;
  }

  // Templates a, b, c 1, 2 and 1 units wide (upper case A, B, C the same), each with one
  // stroke across its middle; the words of list 1 and of list 2, the menu's two values.
  void Build(std::vector<std::string> words, int caseSetting = 0,
             std::vector<std::string> longer = {}, int listSetting = 0) {
    Audio().Reset();
    Random::InitState(2);
    GameSettings::settingVal1 = caseSetting;
    GameSettings::settingVal2 = listSetting;
    engine.BeginBuild();
    GameObject* cam = engine.CreateObject("MainCamera");
    cam->AddComponent<Camera>();
    cam->transform().SetLocalPosition({0, 0, -10});
    GameObject* list = engine.CreateObject("Words");
    auto* catalogue = list->AddComponent<EnglishWords>();
    // The address of the vector tells which list is being filled: words go to Words1 and longer
    // goes to Words2. Both lists exist even when longer is empty.
    for (auto* l : {&words, &longer})
      for (const std::string& w : *l) {
        auto* word = engine.CreateObject(w, &list->transform())->AddComponent<EnglishWord>();
        word->Word = w;
        (l == &words ? catalogue->Words1 : catalogue->Words2).emplace_back(word);
      }
    GameObject* t = engine.CreateObject("WordTracer");
    // The tracer stands off the origin, so local and world positions differ by 1 in x. The layout
    // checks read local positions, while the curve check has to add this -1.
    t->transform().SetPosition({-1, 0, 0});
    tracer = t->AddComponent<WordTracer>();
    tracer->LettersInbetween = 0.5f;
    GameObject* letters = engine.CreateObject("Letters");
    // Templates are appended in alphabetical order, so index 0, 1 and 2 of either list is a, b and
    // c. The set pointer stays on its first character while c walks along, which is why *set can
    // choose the list.
    for (const char* set : {"abc", "ABC"}) {
      for (const char* c = set; *c; ++c) {
        const float w = (*c == 'b' || *c == 'B') ? 2.0f : 1.0f;
        auto* l = Template(letters->transform(), *c, w);
        (*set == 'a' ? tracer->alllettersLowercase : tracer->alllettersUppercase).emplace_back(l);
      }
    }
    tracer->FillParent = engine.CreateObject("FillParent", &t->transform());
    engine.CreateObject("Stars", &t->transform());
    GameObject* star = engine.CreateObject("StarTemplate", &t->transform());
    star->AddComponent<SpriteRenderer>();
    tracer->starTemplate = star->AddComponent<LetterTracerStar>();
    star->SetActive(false);
    GameObject* h = engine.CreateObject("Handle", &t->transform());
    h->AddComponent<CircleCollider2D>()->radius = 0.2f;
    h->AddComponent<LetterTracerDrag>();
    GameObject* a = engine.CreateObject("Demonstration", &t->transform());
    demo = a->AddComponent<LetterTracerAuto>();
    demo->effects = engine.CreateObject("Trail", &a->transform())->AddComponent<ParticleSystem>();
    engine.EndBuild();
    // Gives the tracer up to 30 frames, one second, to make the handle ready. Nothing is asserted
    // here; TraceStroke waits again and fails the test if the handle is still not ready.
    for (int i = 0; i < 30 && !tracer->DragReady; ++i) Frames(1);
  }
  // Makes one letter whose sprite is exactly width units wide, at 64 texels a unit, with a stroke
  // that stops 0.1 short of each side. For b, width 2 gives 128 x 64 texels and a stroke from -0.9
  // to 0.9 in 10 steps of 0.18; for a, width 1 gives a stroke from -0.4 to 0.4 in 5 steps of 0.16.
  LetterTracerLetter* Template(Transform& parent, char c, float width) {
    GameObject* o = engine.CreateObject(std::string(1, c), &parent);
    auto* l = o->AddComponent<LetterTracerLetter>();
    l->letter = c;
    auto* r = o->AddComponent<SpriteRenderer>();
    r->sprite = Sprite::Create(Texture::Create(static_cast<int>(64 * width), 64, Color::White()),
                               {0.5f, 0.5f}, 64);
    // The six templates all stand at the same spot, so their own renderers are off and do not draw
    // over the word.
    r->SetEnabled(false);
    GameObject* s = engine.CreateObject("Stroke0", &o->transform());
    s->AddComponent<LetterTracerSection>();
    auto* curve = s->AddComponent<SimpleBezierCurve>();
    curve->ControlPoints =
        testing::StraightLine({-width / 2 + 0.1f, 0, 0}, {width / 2 - 0.1f, 0, 0});
    curve->Resolution = static_cast<int>(width * 5);
    curve->CaluculateCurve();
    return l;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(1.0 / 30.0);
  }
  Vec2 Screen(Vec3 world) const { return Camera::main()->WorldToScreenPoint(world).xy(); }
  // Presses the handle and pulls it along the current stroke to its end.
  void TraceStroke() {
    for (int i = 0; i < 30 && !tracer->DragReady; ++i) Frames(1);
    ASSERT_TRUE(tracer->DragReady);
    engine.input().FingerDown(0, Screen(tracer->drag->transform().position()));
    Frames(2);
    const int stroke = tracer->currentSectionIndex;
    // The loop needs both end conditions: a stroke inside the word ends by changing the section
    // index, but the last one has no successor and ends by completing the word. The limit of 40
    // moves stops a stuck handle from hanging the test.
    for (int i = 0; i < 40 && tracer->currentSectionIndex == stroke && !tracer->completed(); ++i) {
      // Aims one curve point ahead of the handle. The min keeps the index valid once the handle
      // has reached the last point.
      const int next = std::min(tracer->curvePosition + 1, tracer->curve->PointCount() - 1);
      engine.input().FingerMove(0, Screen(tracer->curve->GetCurvePointWorldPosition(next)));
      Frames(1);
    }
    engine.input().FingerUp(0);
    Frames(1);
  }
  std::vector<Transform*> Letters() const { return tracer->FillParent->transform().children(); }
  // Counts the texels with alpha above one half. Tests compare counts taken before and after a
  // stroke instead of relying on an exact brush shape.
  static int Painted(const LetterTracerDrawMask& m) {
    int n = 0;
    for (int y = 0; y < m.texture->height(); ++y)
      for (int x = 0; x < m.texture->width(); ++x) n += m.texture->GetPixel(x, y).a > 0.5f;
    return n;
  }
};

// With widths 1, 2, 1 and a gap of 0.5 the letters span 0 to 1, 1.5 to 3.5 and 4 to 5, which puts
// their centres at 0.5, 2.5 and 4.5. The parent's shift of -2.75 is half of 5.5, so the gap after
// the last letter counts towards the width.
TEST_F(WordTracerTest, LaysLettersOutSideBySideAndCentred) {
  Build({"abc"});
  const auto letters = Letters();
  ASSERT_EQ(letters.size(), 3u);
  EXPECT_NEAR(letters[0]->localPosition().x, 0.5f, 1e-5f);
  EXPECT_NEAR(letters[1]->localPosition().x, 2.5f, 1e-5f);
  EXPECT_NEAR(letters[2]->localPosition().x, 4.5f, 1e-5f);
  EXPECT_NEAR(tracer->FillParent->transform().localPosition().x, -2.75f, 1e-5f);
  EXPECT_EQ(tracer->FillParent->transform().localPosition().y, 0);
  EXPECT_EQ(tracer->sections.size(), 3u);
  EXPECT_EQ(tracer->masks.size(), 3u);
  EXPECT_EQ(tracer->Dasheds.size(), 3u);
  EXPECT_EQ(tracer->masks[1]->brushSize, 15);
  EXPECT_EQ(tracer->SnappingDistance, LetterTracer::kWordSnap);
  // The strokes were copied into their letters: the first starts at the first letter's left.
  EXPECT_NEAR(tracer->curve->GetCurvePointWorldPosition(0).x, -1 - 2.75f + 0.1f, 1e-4f);
}

TEST_F(WordTracerTest, FindsTemplatesIgnoringCaseAndSkipsUnknownCharacters) {
  Build({"AbzC"});
  ASSERT_EQ(Letters().size(), 3u);
  // The shift equals that of "abc", so the z, which has no template, adds neither a letter nor a
  // gap.
  EXPECT_NEAR(tracer->FillParent->transform().localPosition().x, -2.75f, 1e-5f);
  EXPECT_EQ(Letters()[1]->gameObject().GetComponent<SpriteRenderer>()->sprite,
            tracer->alllettersLowercase[1]->Sprite());
}

TEST_F(WordTracerTest, UpperCaseFromSettingTwoUsesItsTemplatesAndStandsLower) {
  Build({"abc"}, 2);
  EXPECT_FALSE(tracer->lowercase);
  EXPECT_EQ(tracer->FillParent->transform().localPosition().y, -0.7f);
  EXPECT_EQ(Letters()[0]->gameObject().GetComponent<SpriteRenderer>()->sprite,
            tracer->alllettersUppercase[0]->Sprite());
}

// One row of the table: the two menu values, then the case and the word expected from them.
// PrintTo makes a failure name the two values in place of raw bytes.
struct CaseAndList {
  int val1, val2;
  bool upper;
  const char* word;
  friend void PrintTo(const CaseAndList& c, std::ostream* os) {
    *os << "values " << c.val1 << " " << c.val2;
  }
};

class WordTracerValues : public WordTracerTest,
                         public ::testing::WithParamInterface<CaseAndList> {};

// The first value picks the case (below 2 lower, from 2 on upper) and the second the list, each
// whatever the other is.
TEST_P(WordTracerValues, TheCaseFollowsTheFirstValueAndTheListTheSecond) {
  const CaseAndList& c = GetParam();
  // The two words start with different letters, so the first sprite depends on the list as well as
  // on the case. The index below is the letter's distance from a: c gives 2 and b gives 1.
  Build({"cab"}, c.val1, {"bacca"}, c.val2);
  ASSERT_TRUE(tracer->word);
  EXPECT_EQ(tracer->word->Word, c.word);
  EXPECT_EQ(tracer->lowercase, !c.upper);
  const auto& set = c.upper ? tracer->alllettersUppercase : tracer->alllettersLowercase;
  EXPECT_EQ(Letters()[0]->gameObject().GetComponent<SpriteRenderer>()->sprite,
            set[static_cast<std::size_t>(c.word[0] - 'a')]->Sprite());
  EXPECT_NEAR(tracer->FillParent->transform().localPosition().y, c.upper ? -0.7f : 0, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(
    Values, WordTracerValues,
    ::testing::Values(CaseAndList{0, 0, false, "cab"}, CaseAndList{1, 0, false, "cab"},
                      CaseAndList{2, 0, true, "cab"}, CaseAndList{3, 0, true, "cab"},
                      CaseAndList{0, 1, false, "bacca"}, CaseAndList{1, 1, false, "bacca"},
                      CaseAndList{2, 1, true, "bacca"}));

TEST_F(WordTracerTest, NeverOffersWordsOfSixOrMoreCharacters) {
  // The lengths are 3, 6, 5 and 7, so both sides of the limit are covered. The names are sorted
  // before the comparison because the order in which words are offered is not part of this test.
  Build({"cab", "abcabc", "bacca", "aaaaaaa"});
  std::vector<std::string> offered;
  for (const auto& w : tracer->_words) offered.push_back(w->Word);
  std::sort(offered.begin(), offered.end());
  EXPECT_EQ(offered, (std::vector<std::string>{"bacca", "cab"}));
}

TEST_F(WordTracerTest, TheLastStrokeOfALetterLeadsToTheNextLetterAndItsMask) {
  Build({"abc"});
  // The second mask's count before any tracing is the baseline: the first stroke must leave it
  // unchanged and the second must raise it.
  const int before = Painted(*tracer->masks[1]);
  TraceStroke();
  EXPECT_EQ(tracer->currentSectionIndex, 1);
  EXPECT_EQ(tracer->currentMask.get(), tracer->masks[1].get());
  EXPECT_EQ(tracer->currentSection->transform().parent(), Letters()[1]);
  EXPECT_GT(Painted(*tracer->masks[0]), 0);
  EXPECT_EQ(Painted(*tracer->masks[1]), before);
  TraceStroke();
  EXPECT_GT(Painted(*tracer->masks[1]), before);
  EXPECT_EQ(tracer->currentMask.get(), tracer->masks[2].get());
}

// A finger lifted while the handle moves on to the next letter is let go: a later press that
// begins off the handle never pulls it.
TEST_F(WordTracerTest, AFingerLiftedWhileTheHandleMovesOnIsLetGo) {
  Build({"abc"});
  engine.input().FingerDown(0, Screen(tracer->drag->transform().position()));
  Frames(2);
  for (int i = 0; i < 40 && tracer->currentSectionIndex == 0; ++i) {
    const int next = std::min(tracer->curvePosition + 1, tracer->curve->PointCount() - 1);
    engine.input().FingerMove(0, Screen(tracer->curve->GetCurvePointWorldPosition(next)));
    Frames(1);
  }
  ASSERT_EQ(tracer->currentSectionIndex, 1);
  // The lift below has to fall in this gap, after the tracer has moved to the second letter but
  // before the handle accepts input again. If the handle were already ready, the test would
  // exercise an ordinary lift.
  ASSERT_FALSE(tracer->DragReady);
  engine.input().FingerUp(0);
  Frames(1);
  for (int i = 0; i < 30 && !tracer->DragReady; ++i) Frames(1);
  ASSERT_TRUE(tracer->DragReady);
  EXPECT_FALSE(tracer->dragging);
  const Vec3 start = tracer->curve->GetCurvePointWorldPosition(0);
  // The press lands 0.6 from the start, well outside the handle's collider radius of 0.2. The
  // first move then goes to a point 0.18 from the start, within that radius, so passing over the
  // handle must not count as taking hold of it.
  engine.input().FingerDown(0, Screen(start + Vec3{0, 0.6f, 0}));  // above the handle
  Frames(1);
  for (int i = 1; i <= 3; ++i) {
    engine.input().FingerMove(0, Screen(tracer->curve->GetCurvePointWorldPosition(i)));
    Frames(1);
  }
  EXPECT_EQ(tracer->curvePosition, 0);
  engine.input().FingerUp(0);
  Frames(1);
}

TEST_F(WordTracerTest, AFinishedWordHidesEveryGuideAndIsNotDemonstrated) {
  Build({"abc"});
  for (int s = 0; s < 3; ++s) TraceStroke();
  ASSERT_TRUE(tracer->completed());
  for (const auto& d : tracer->Dasheds) EXPECT_FALSE(d->enabled());
  // Watches for 90 frames, three seconds, and checks the trail on every one, so a demonstration
  // that starts late or shows briefly is caught too.
  for (int i = 0; i < 90; ++i) {
    Frames(1);
    EXPECT_FALSE(demo->effects->gameObject().activeSelf());
  }
  tracer->GoNext();  // one word: wraps onto itself
  EXPECT_EQ(tracer->wordIndex, 0);
  EXPECT_FALSE(tracer->completed());
  for (const auto& d : tracer->Dasheds) EXPECT_TRUE(d->enabled());
}

}  // namespace
}  // namespace sprout
