// What the menu's balloons tell a child who cannot read: each family of sums its own picture,
// no picture that looks like a star earned, letters the pencil leaves clear, and stars of
// progress large enough to see, counted on each family's balloon too.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "autoplay/scene_fixture.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/settings_store.h"
#include "platform/sprite_renderer.h"
#include "platform/texture.h"
#include "scenes/later_work.h"
#include "scenes/scene_catalog.h"
#include "shell/ballon.h"
#include "shell/ballons_page.h"
#include "shell/game_settings.h"

namespace sprout {
namespace {

struct Screen {
  int width, height;
};

// The intro scene with some progress kept (in a folder of the test's own), once it has made
// all it puts off after its first frame.
class MenuClues : public testing::SceneTest, public ::testing::WithParamInterface<Screen> {
 protected:
  void OpenIntro(const std::map<std::string, int>& finished = {}) {
    RegisterScenes();
    SetPrefsDirectory(prefs_);
    for (const auto& [key, n] : finished) Prefs().SetInt(key, n);
    GameSettings::LastPageName = "PageMain";
    engine.SetScreenSize(GetParam().width, GetParam().height);
    ASSERT_TRUE(engine.LoadSceneNow("IntroScene_a"));
    auto* later = engine.FindObjectOfType<LaterWork>();
    for (int i = 0; i < 60 && (i == 0 || (later && !later->batches.empty())); ++i) Step();
  }
  std::vector<SpriteRenderer*> PictureOf(const BallonMenu& b) {
    if (!b.Title) return {};
    return b.Title->gameObject().GetComponentsInChildren<SpriteRenderer>();
  }
};

std::string TextureName(const SpriteRenderer& r) {
  return r.sprite && r.sprite->texture ? r.sprite->texture->name : "";
}

// The balloons of the numbers page that lead to a family's page.
TEST_P(MenuClues, EachFamilyHasAPictureOfItsOwnBesideItsSign) {
  OpenIntro();
  GameObject* numbers = engine.FindByPath("PageNumbers");
  ASSERT_NE(numbers, nullptr);
  // What is drawn besides the sign: each piece's art, colour and place in the extent of all
  // of them (so that the sign's size, which sets the picture's scale, does not count).
  using Piece = std::tuple<std::string, int, int, int>;
  std::map<std::string, std::vector<Piece>> pictures;
  for (BallonMenu* b : numbers->GetComponentsInChildren<BallonMenu>()) {
    if (b->gameObject().name == "Back") continue;
    std::vector<SpriteRenderer*> drawn;
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (SpriteRenderer* r : PictureOf(*b)) {
      if (r->gameObject().name == "Text" || !r->sprite) continue;
      drawn.push_back(r);
      const Rect at = r->bounds();
      x0 = std::min(x0, at.x);
      y0 = std::min(y0, at.y);
      x1 = std::max(x1, at.x + at.width);
      y1 = std::max(y1, at.y + at.height);
    }
    EXPECT_FALSE(drawn.empty()) << b->SceneName << " shows its sign alone";
    std::vector<Piece>& pieces = pictures[b->SceneName];
    const float k = 40 / std::max(x1 - x0, y1 - y0);
    for (SpriteRenderer* r : drawn) {
      const Rect at = r->bounds();
      pieces.emplace_back(TextureName(*r), std::lround((at.x + at.width / 2 - x0) * k),
                          std::lround((at.y + at.height / 2 - y0) * k),
                          std::lround(r->color.b * 20));
    }
    std::sort(pieces.begin(), pieces.end());
  }
  EXPECT_EQ(pictures.size(), 5u);
  for (auto i = pictures.begin(); i != pictures.end(); ++i)
    for (auto j = std::next(i); j != pictures.end(); ++j)
      EXPECT_NE(i->second, j->second) << i->first << " and " << j->first << " look alike";
}

TEST_P(MenuClues, NoPictureLooksLikeAStarOfProgress) {
  OpenIntro();
  int pictures = 0;
  for (BallonMenu* b : engine.FindObjectsOfType<BallonMenu>())
    for (SpriteRenderer* r : PictureOf(*b)) {
      const std::string name = TextureName(*r);
      for (const char* star : {"\u2B50", "\U0001F31F", "\u2605", "\u2606", "star"})
        EXPECT_EQ(name.find(star), std::string::npos) << b->gameObject().Path() << ": " << name;
      ++pictures;
    }
  EXPECT_GT(pictures, 50);
}

// The world points of a sprite's ink (texels more than half covered; unturned, as pictures are).
std::vector<Vec2> InkPoints(const SpriteRenderer& r) {
  const Texture& t = *r.sprite->texture;
  const Rect b = r.bounds();
  std::vector<Vec2> out;
  for (int y = 0; y < t.height(); ++y)
    for (int x = 0; x < t.width(); ++x)
      if (t.GetPixel(x, y).a > 0.5f)
        out.push_back({b.x + (static_cast<float>(x) + 0.5f) * b.width / t.width(),
                       b.y + (static_cast<float>(y) + 0.5f) * b.height / t.height()});
  return out;
}

// The shortest distance between the ink of `a` and the ink of `b`.
float InkGap(const SpriteRenderer& a, const SpriteRenderer& b) {
  float best = 1e9f;
  const std::vector<Vec2> pb = InkPoints(b);
  for (const Vec2& p : InkPoints(a))
    for (const Vec2& q : pb) best = std::min(best, (p - q).Length());
  return best;
}

TEST_P(MenuClues, ThePencilLeavesTheWrittenLettersClear) {
  OpenIntro();
  int pencils = 0;
  for (BallonMenu* b : engine.FindObjectsOfType<BallonMenu>()) {
    const std::vector<SpriteRenderer*> picture = PictureOf(*b);
    for (SpriteRenderer* pencil : picture) {
      if (TextureName(*pencil).find("\u270f") == std::string::npos) continue;
      ++pencils;
      for (SpriteRenderer* text : picture)
        if (text->gameObject().name == "Text" && text->sprite) {
          // Clear of it by a stroke's width or so, as a pencil lifted from what it wrote.
          EXPECT_GT(InkGap(*pencil, *text), 0.08f * text->bounds().height)
              << b->gameObject().Path() << ": the pencil touches " << TextureName(*text);
        }
    }
  }
  EXPECT_GE(pencils, 5);
}

// The stars hung on a balloon's string.
std::vector<SpriteRenderer*> StarsOf(const BallonMenu& b) {
  Transform* row = b.Baloon ? b.Baloon->Find("Stars") : nullptr;
  if (!row) return {};
  return row->gameObject().GetComponentsInChildren<SpriteRenderer>();
}

bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The height of a sprite's ink (texels more than half covered), in world units.
float InkHeight(const SpriteRenderer& r) {
  const Texture& t = *r.sprite->texture;
  int low = -1, high = -1;
  for (int y = 0; y < t.height(); ++y)
    for (int x = 0; x < t.width(); ++x)
      if (t.GetPixel(x, y).a > 0.5f) {
        if (low < 0) low = y;
        high = y;
      }
  return low < 0 ? 0 : static_cast<float>(high - low + 1) * r.bounds().height / t.height();
}

TEST_P(MenuClues, StarsAreLargeInSightAndCountedOnEachFamilysBalloon) {
  std::map<std::string, int> finished = {
      {"progress.Add_level1", 30},   {"progress.Add_level2", 10},  {"progress.Add_level3", 3},
      {"progress.Add_level4", 2},    {"progress.Mult_Level1", 25}, {"progress.LetterTracing", 26},
      {"progress.NumberGuess", 400}, {"progress.Comp_level2", 1}};
  for (int k = 1; k <= 7; ++k) finished["progress.Div_Level" + std::to_string(k)] = 25;
  OpenIntro(finished);

  // One star for each of a family's levels that has one.
  const std::map<std::string, int> starred = {{"PageAddition", 3},
                                              {"PageSubtraction", 0},
                                              {"PageMultiplication", 1},
                                              {"PageDivision", 7},
                                              {"PageComparison", 0}};
  for (const auto& [page, n] : starred) {
    GameObject* b = engine.FindByPath("PageNumbers/To" + page);
    ASSERT_NE(b, nullptr) << page;
    EXPECT_EQ(StarsOf(*b->GetComponent<BallonMenu>()).size(), static_cast<std::size_t>(n)) << page;
  }

  const Rect view = Camera::main()->ViewRect();
  const float pixelsPerUnit = static_cast<float>(engine.screenHeight()) / view.height;
  int stars = 0;
  for (BallonsPage* page : engine.FindObjectsOfType<BallonsPage>()) {
    // Where the page stands when it is shown.
    const Vec3 shift = Vec3{} - page->transform().position();
    auto shown = [&](Rect r) {
      r.x += shift.x;
      r.y += shift.y;
      return r;
    };
    const auto balloons = page->gameObject().GetComponentsInChildren<BallonMenu>();
    std::vector<Rect> taken;  // every balloon's body and every star so far
    for (BallonMenu* b : balloons)
      taken.push_back(
          shown(b->Baloon->Find("Body")->gameObject().GetComponent<SpriteRenderer>()->bounds()));
    for (BallonMenu* b : balloons) {
      const Rect body =
          shown(b->Baloon->Find("Body")->gameObject().GetComponent<SpriteRenderer>()->bounds());
      for (SpriteRenderer* star : StarsOf(*b)) {
        SCOPED_TRACE(b->gameObject().Path());
        ASSERT_TRUE(star->sprite);
        const Rect at = shown(star->bounds());
        EXPECT_GE(at.x, view.x);
        EXPECT_GE(at.y, view.y);
        EXPECT_LE(at.x + at.width, view.x + view.width);
        EXPECT_LE(at.y + at.height, view.y + view.height);
        // Below its own balloon; over no other balloon and no other star.
        EXPECT_LT(at.y + at.height / 2, body.y);
        for (const Rect& other : taken)
          if (other.x != body.x || other.y != body.y) {
            EXPECT_FALSE(Overlap(at, other)) << "a star covers another balloon or star";
          }
        taken.push_back(at);
        if (GetParam().width == 1280 && GetParam().height == 800) {
          EXPECT_GE(InkHeight(*star) * pixelsPerUnit, 40) << "too small to see";
        }
        ++stars;
      }
    }
  }
  // The levels' 3 + 2 + 1 + 3 + 7 × 3 + 1, the letter games' 3 + 3, and the families' 3 + 1 + 7.
  EXPECT_EQ(stars, 30 + 6 + 11);
}

INSTANTIATE_TEST_SUITE_P(Screens, MenuClues,
                         ::testing::Values(Screen{1280, 800}, Screen{1520, 720}, Screen{720, 1280}),
                         [](const auto& p) {
                           return std::to_string(p.param.width) + "x" +
                                  std::to_string(p.param.height);
                         });

}  // namespace
}  // namespace sprout
