// The tracing scenes on every screen they must fit (4:3, 16:9, 19:9 sideways and a tall
// window): every letter of the list, its picture and the buttons lie in view and apart.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/physics2d.h"
#include "platform/sprite_renderer.h"
#include "scenes/scene_catalog.h"
#include "shell/game_settings.h"
#include "sound/play_sound.h"
#include "tracing/letter_tracer.h"
#include "tracing/letter_tracer_letter.h"
#include "words/english_letter.h"

namespace sprout {
namespace {

struct Screen {
  int w, h;
};
using Case = std::tuple<const char*, int, Screen>;  // scene, settingVal1, screen

bool Inside(const Rect& r, const Rect& view) {
  constexpr float e = 0.01f;
  return r.x >= view.x - e && r.y >= view.y - e && r.x + r.width <= view.x + view.width + e &&
         r.y + r.height <= view.y + view.height + e;
}
bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}
// The drawn ink of a letter sprite placed by `r`: the texels with alpha, in world units.
Rect Ink(const SpriteRenderer& r) {
  const Sprite& s = *r.sprite;
  int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
  for (int y = 0; y < s.texture->height(); ++y)
    for (int x = 0; x < s.texture->width(); ++x)
      if (s.texture->GetPixel(x, y).a > 0.1f) {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
      }
  const Vec3 at = r.transform().position();
  const float ppu = s.pixelsPerUnit;
  return {at.x + (x0 - s.pivot.x) / ppu, at.y + (y0 - s.pivot.y) / ppu, (x1 - x0 + 1) / ppu,
          (y1 - y0 + 1) / ppu};
}

class TracingSceneFit : public ::testing::TestWithParam<Case> {};

TEST_P(TracingSceneFit, LettersPictureAndButtonsAreInViewAndApart) {
  const auto& [scene, setting, screen] = GetParam();
  RegisterScenes();
  GameSettings::settingVal1 = setting;
  Engine engine;
  engine.SetScreenSize(screen.w, screen.h);
  ASSERT_TRUE(engine.LoadSceneNow(scene));
  for (int i = 0; i < 20; ++i) engine.Frame(1.0 / 30.0);
  GameSettings::settingVal1 = 0;
  const Rect view = Camera::mainOf(engine)->ViewRect();
  auto* tracer = engine.FindObjectOfType<LetterTracer>();
  ASSERT_NE(tracer, nullptr);
  std::vector<Rect> buttons;
  for (const char* path : {"Home", "Previous", "Next"}) {
    GameObject* b = engine.FindByPath(path);
    ASSERT_NE(b, nullptr) << path;
    buttons.push_back(b->GetComponent<Collider2D>()->bounds());
    EXPECT_TRUE(Inside(buttons.back(), view)) << path;
  }
  const bool digits = std::string(scene).starts_with("Number");
  if (!digits) {
    ASSERT_NE(tracer->Clipart->sprite, nullptr);
    const Rect picture = tracer->Clipart->bounds();
    EXPECT_TRUE(Inside(picture, view));
    for (const Rect& b : buttons) EXPECT_FALSE(Overlap(picture, b));
  }
  for (const auto& l : tracer->_letters) {
    l->EnsureArt();
    // Placed where the tracer lays it out.
    l->transform().SetPosition(tracer->transform().position());
    const Rect ink = Ink(*l->Renderer());
    EXPECT_TRUE(Inside(ink, view)) << l->letter;
    for (const Rect& b : buttons) {
      EXPECT_FALSE(Overlap(ink, b)) << l->letter;
    }
    if (!digits) {
      EXPECT_FALSE(Overlap(ink, tracer->Clipart->bounds())) << l->letter;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, TracingSceneFit,
                         ::testing::Combine(::testing::Values("LetterTracing_a"),
                                            ::testing::Values(0, 1),
                                            ::testing::Values(Screen{1024, 768}, Screen{1600, 900},
                                                              Screen{1900, 900},
                                                              Screen{720, 1280})));
INSTANTIATE_TEST_SUITE_P(
    Digits, TracingSceneFit,
    ::testing::Combine(::testing::Values("NumberTracing_a"), ::testing::Values(0),
                       ::testing::Values(Screen{1024, 768}, Screen{1900, 900}, Screen{720, 1280})));

// The lower-case tracing scene with its tracer and the player of the letters' clips.
class TracingSceneSpeech : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterScenes();
    GameSettings::settingVal1 = 0;
    engine.SetScreenSize(1280, 720);
    ASSERT_TRUE(engine.LoadSceneNow("LetterTracing_a"));
    tracer = engine.FindObjectOfType<LetterTracer>();
    player = engine.FindObjectOfType<PlaySound>();
    ASSERT_TRUE(tracer && player);
  }
  Engine engine;
  LetterTracer* tracer = nullptr;
  PlaySound* player = nullptr;
};

// Each letter shows its catalogue entry's picture and says the entry's two clips (the letter's
// name, then the picture's word).
TEST_F(TracingSceneSpeech, EveryLetterShowsAndSaysItsCatalogueEntry) {
  for (int i = 0; i < 3; ++i) {
    // The clips of a letter come a few frames after the scene opens; give them time.
    for (int f = 0; f < 90 && player->Sounds.size() < 2; ++f) engine.Frame(1.0 / 30.0);
    ASSERT_TRUE(tracer->letter);
    const EnglishLetter* entry = tracer->letter->EnglishLetter.get();
    ASSERT_NE(entry, nullptr) << tracer->letter->letter;
    EXPECT_EQ(entry->letter, static_cast<char16_t>(tracer->letter->letter));
    ASSERT_NE(entry->Image, nullptr);
    EXPECT_EQ(tracer->Clipart->sprite, entry->Image);
    ASSERT_EQ(player->Sounds.size(), 2u) << tracer->letter->letter;
    EXPECT_EQ(player->Sounds[0], entry->audioClip);
    EXPECT_EQ(player->Sounds[1], entry->audioClip2);
    tracer->GoNext();
    engine.Frame(1.0 / 30.0);
  }
}

// A letter whose clips are made only after it appears says them as soon as they come.
TEST_F(TracingSceneSpeech, ALetterWhoseClipsComeLateSaysThemWhenTheyArrive) {
  for (int f = 0; f < 90 && player->Sounds.size() < 2; ++f) engine.Frame(1.0 / 30.0);
  ASSERT_FALSE(tracer->_letters.empty());
  const auto& next = tracer->_letters[static_cast<std::size_t>(
      (tracer->letterIndex + 1) % static_cast<int>(tracer->_letters.size()))];
  EnglishLetter* entry = next->EnglishLetter.get();
  ASSERT_NE(entry, nullptr);
  ASSERT_TRUE(entry->audioClip && entry->audioClip2);
  const auto name = entry->audioClip, word = entry->audioClip2;
  entry->audioClip = entry->audioClip2 = nullptr;  // as on a first run: not made yet
  tracer->GoNext();
  engine.Frame(1.0 / 30.0);
  EXPECT_TRUE(player->Sounds.empty());
  entry->audioClip = name;
  entry->audioClip2 = word;
  engine.Frame(1.0 / 30.0);
  ASSERT_EQ(player->Sounds.size(), 2u);
  EXPECT_EQ(player->Sounds[0], name);
  EXPECT_EQ(player->Sounds[1], word);
}

}  // namespace
}  // namespace sprout
