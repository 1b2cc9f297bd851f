// The subtraction scenes played the way a child plays them: the exercise the controller deals
// is on the board, the slots stand under their columns, a tap on a glowing top digit borrows in
// the stored style, and the right tiles from the rail finish the exercise.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "arithmetic/fixed_number.h"
#include "arithmetic/fixed_number_subtract_borrow_diagonal.h"
#include "arithmetic/fixed_number_subtract_borrow_neighbour.h"
#include "arithmetic/letter_game_manager.h"
#include "board/letter_slot.h"
#include "board/letter_slots_manager.h"
#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/particle_system.h"
#include "platform/physics2d.h"
#include "platform/random.h"
#include "platform/sprite_renderer.h"
#include "scenes/board_kit.h"
#include "scenes/finger.h"
#include "scenes/level_scenes.h"
#include "shell/game_settings.h"
#include "shell/scene_names.h"
#include "sound/fire_works.h"

namespace sprout {
namespace {

using T = NumberGameType;

constexpr int kNeighbour = 0, kDiagonal = 1;

std::string NameOf(T type) {
  return std::string(EnumNames<NumberGameType>::names[static_cast<std::size_t>(type)]);
}
int ColumnsOf(T type) {
  return type == T::Sub_level5                            ? 3
         : type == T::Sub_level6                          ? 4
         : type == T::Sub_level3 || type == T::Sub_level4 ? 2
                                                          : 0;
}
// Digit k of x (k = 0: units).
int Digit(int x, int k) {
  for (int i = 0; i < k; ++i) x /= 10;
  return x % 10;
}

class SubtractionSceneTest : public ::testing::Test {
 protected:
  Engine engine;
  LetterGameManager* game = nullptr;
  LetterSlotsManager* slots = nullptr;

  void SetUp() override {
    RegisterLevelScenes();
    Audio().Reset();
    savedStyle_ = GameSettings::SubstractionsStyle;
    engine.SetScreenSize(1280, 800);
  }
  void TearDown() override { GameSettings::SubstractionsStyle = savedStyle_; }

  // Loads the scene of `type` in `style`; no frame has run yet.
  void Load(T type, int style = kNeighbour, std::uint64_t seed = 7) {
    GameSettings::SubstractionsStyle = style;
    Random::InitState(seed);
    ASSERT_TRUE(engine.LoadSceneNow(AspectRatioSceneName::GetSceneName(NameOf(type))));
    game = engine.FindObjectOfType<LetterGameManager>();
    slots = engine.FindObjectOfType<LetterSlotsManager>();
    ASSERT_NE(game, nullptr);
    ASSERT_NE(slots, nullptr);
  }
  // Puts A − B on the board as the only exercise.
  void Show(int A, int B) {
    game->couples = {{A, B, 0}};
    game->coupleGenerated = true;
    game->coupleIndex = 0;
    game->GoNext();
    Frames(25);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(1.0 / 30.0);
  }

  FixedNumber* Operand(int k) { return game->numbers.at(static_cast<std::size_t>(k)).get(); }
  LetterSlot* Slot(int k) { return slots->slots.at(static_cast<std::size_t>(k)); }
  // The sprite names drawn under `t` that are not borrowing marks, in drawing order.
  static std::vector<std::string> Ink(Transform& t) {
    std::vector<std::string> out;
    for (auto* r : t.gameObject().GetComponentsInChildren<SpriteRenderer>())
      if (r->sprite && !(r->color == FixedNumber::kMarkColor)) out.push_back(r->sprite->name);
    return out;
  }
  static std::vector<std::string> Marks(FixedNumber* n) {
    std::vector<std::string> out;
    for (auto* r : n->DigitsParents->gameObject().GetComponentsInChildren<SpriteRenderer>())
      if (r->sprite && r->color == FixedNumber::kMarkColor) out.push_back(r->sprite->name);
    return out;
  }
  bool Glowing(FixedNumber* n) { return n->GlowSprite && n->GlowSprite->color.a > 0.25f; }

  // Carries rail tile n to slot k.
  void Answer(int n, int k) {
    testing::Finger(engine).CarryRailTile(n, Slot(k)->transform().position());
  }
  void Tap(Vec3 at) { testing::Finger(engine).Tap(at); }

  // Where the texels of `r` that hold any ink lie in the world (an unrotated sprite): its
  // clear margin left out, which is wider in world units the fewer texels the sprite has.
  static Rect InkBox(const SpriteRenderer& r) {
    const Texture& t = *r.sprite->texture;
    const Rect b = r.bounds();
    int x0 = t.width(), x1 = -1, y0 = t.height(), y1 = -1;
    for (int y = 0; y < t.height(); ++y)
      for (int x = 0; x < t.width(); ++x)
        if (t.GetPixel(x, y).a > 0) {
          x0 = std::min(x0, x), x1 = std::max(x1, x);
          y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    if (x1 < 0) return {b.x, b.y, 0, 0};
    const float px = b.width / static_cast<float>(t.width());
    const float py = b.height / static_cast<float>(t.height());
    return {b.x + static_cast<float>(x0) * px, b.y + static_cast<float>(y0) * py,
            static_cast<float>(x1 + 1 - x0) * px, static_cast<float>(y1 + 1 - y0) * py};
  }

  // The borrowing marks stand over their own column, clear of every digit and of each other,
  // in an ink that no one takes for the red of a wrong answer; a digit that lent or was
  // replaced by a 9 fades.
  void ExpectMarksReadAsHelp(int columns) {
    const float pitch = Operand(0)->transform().position().x - Operand(1)->transform().position().x;
    std::vector<Rect> digits;
    std::vector<std::pair<int, Rect>> marks;  // column, drawn box
    for (int k = 0; k < 2 * columns; ++k) {
      FixedNumber* n = Operand(k);
      bool replaced = false;
      for (auto* r : n->DigitsParents->gameObject().GetComponentsInChildren<SpriteRenderer>()) {
        if (!r->sprite) continue;
        if (r->color == FixedNumber::kMarkColor) {
          marks.push_back({k % columns, InkBox(*r)});
          replaced = replaced || r->sprite->name == "\u22121" || r->sprite->name == "9";
        } else {
          digits.push_back(r->bounds());
        }
      }
      for (auto* r : n->DigitsParents->gameObject().GetComponentsInChildren<SpriteRenderer>()) {
        if (!r->sprite || r->color == FixedNumber::kMarkColor) continue;
        EXPECT_EQ(r->color.a < 0.5f, replaced) << "operand " << k << " fades only when replaced";
      }
    }
    auto overlap = [](const Rect& a, const Rect& b) {
      return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
             b.y < a.y + a.height;
    };
    std::vector<Rect> buttons;
    for (const char* b : {"Home", "Previous", "Next"})
      buttons.push_back(engine.FindByPath(b)->GetComponent<SpriteRenderer>()->bounds());
    const Rect view = Camera::main()->ViewRect();
    for (std::size_t i = 0; i < marks.size(); ++i) {
      const auto& [column, box] = marks[i];
      EXPECT_TRUE(box.x >= view.x && box.x + box.width <= view.x + view.width &&
                  box.y + box.height <= view.y + view.height)
          << "a mark of column " << column << " out of view";
      for (const Rect& b : buttons) EXPECT_FALSE(overlap(box, b)) << "column " << column;
      const float middle = Operand(column)->transform().position().x;
      EXPECT_GE(box.x, middle - pitch / 2) << "a mark of column " << column << " leaves it";
      EXPECT_LE(box.x + box.width, middle + pitch / 2) << "a mark of column " << column;
      for (const Rect& d : digits) EXPECT_FALSE(overlap(box, d)) << "column " << column;
      for (std::size_t j = i + 1; j < marks.size(); ++j) {
        if (marks[j].second == box) continue;  // the same mark written twice
        EXPECT_FALSE(overlap(box, marks[j].second)) << "column " << column;
      }
    }
    auto distance = [](Color a, Color b) {
      return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    };
    EXPECT_GT(distance(FixedNumber::kMarkColor, BoardColors::Wrong), 0.9f);
    EXPECT_GT(distance(FixedNumber::kMarkColor, BoardColors::Ink), 0.6f);
  }
  void ExpectCelebration() {
    auto* fireworks = engine.FindObjectOfType<FireWorks>();
    ASSERT_NE(fireworks, nullptr);
    EXPECT_TRUE(fireworks->GetComponent<ParticleSystem>()->isPlaying());
    int cheers = 0;
    for (const PlayRecord& p : Audio().plays()) cheers += p.clip == "cheer";
    EXPECT_EQ(cheers, 1);
  }

 private:
  int savedStyle_ = 0;
};

// --- Every scene deals its first exercise onto its own board ------------------------------------

class EveryLevelTest : public SubtractionSceneTest, public ::testing::WithParamInterface<T> {};

TEST_P(EveryLevelTest, TheFirstExerciseIsShownAndTheSlotsExpectItsDifference) {
  const T type = GetParam();
  Load(type);
  EXPECT_EQ(game->Type, type);
  // The controller starts in the first frame and deals two frames later.
  Frames(2);
  EXPECT_FALSE(game->coupleGenerated) << "dealt before the wait";
  for (const auto& n : game->numbers) EXPECT_EQ(n->number, -1);
  Frames(1);
  ASSERT_TRUE(game->coupleGenerated);
  Frames(20);
  const couple c = game->couples.at(static_cast<std::size_t>(game->coupleIndex));
  const int A = c.number1, B = c.number2, D = A - B;
  ASSERT_GE(D, 0);
  const int columns = ColumnsOf(type);
  std::vector<int> shown, want, expected, answers;
  for (const auto& n : game->numbers) shown.push_back(n->number);
  for (LetterSlot* s : slots->slots) expected.push_back(s->NumberValue);
  if (columns == 0) {
    want = {A, B};
    answers = {D};
  } else {
    for (int k = 0; k < columns; ++k) want.push_back(Digit(A, k));
    // The subtrahend's leading zeros stay blank.
    for (int k = 0; k < columns; ++k)
      want.push_back(k == 0 || B >= std::pow(10, k) ? Digit(B, k) : -1);
    for (int k = 0; k < columns; ++k) answers.push_back(Digit(D, k));
  }
  EXPECT_EQ(shown, want) << A << " - " << B;
  EXPECT_EQ(expected, answers) << A << " - " << B;
  // What each operand draws is its number, units on the right.
  for (const auto& n : game->numbers) {
    std::vector<std::string> digits;
    if (n->number >= 0)
      for (char ch : std::to_string(n->number)) digits.insert(digits.begin(), std::string(1, ch));
    EXPECT_EQ(Ink(*n->DigitsParents), digits) << n->gameObject().name;
  }
  EXPECT_EQ(Slot(0)->Status(), LetterBorderStatus::Idle);
}

TEST_P(EveryLevelTest, ColumnsReadAsWrittenSubtraction) {
  const T type = GetParam();
  const int columns = ColumnsOf(type);
  Load(type);
  Frames(22);
  // Everything of the exercise stays inside the board's area, clear of the buttons and rail.
  for (const auto& n : game->numbers) {
    const Vec3 p = n->transform().position();
    EXPECT_LT(std::abs(p.x), 2.3f);
    EXPECT_GT(p.y, -0.9f);
    EXPECT_LT(p.y, 1.1f);
  }
  for (LetterSlot* s : slots->slots) {
    const Vec3 p = s->transform().position();
    EXPECT_LT(std::abs(p.x) + 0.31f, 2.3f);
    EXPECT_GT(p.y - 0.31f, -0.9f);
  }
  if (columns == 0) {
    // One line: A, then B, then the slot, left to right on one height.
    const Vec3 a = Operand(0)->transform().position(), b = Operand(1)->transform().position(),
               s = Slot(0)->transform().position();
    EXPECT_LT(a.x, b.x);
    EXPECT_LT(b.x + 0.8f, s.x);
    EXPECT_FLOAT_EQ(a.y, s.y);
    return;
  }
  for (int k = 0; k < columns; ++k) {
    const Vec3 top = Operand(k)->transform().position();
    const Vec3 bottom = Operand(columns + k)->transform().position();
    const Vec3 slot = Slot(k)->transform().position();
    EXPECT_FLOAT_EQ(top.x, bottom.x) << "column " << k;
    EXPECT_FLOAT_EQ(top.x, slot.x) << "column " << k;
    EXPECT_GT(top.y, bottom.y);
    EXPECT_GT(bottom.y, slot.y + 0.5f);
    // Units on the right, the slots a little apart (the room of the borrowing marks is
    // checked on the marks themselves below).
    if (k > 0) {
      EXPECT_GE(Operand(k - 1)->transform().position().x - top.x, 0.72f);
    }
    // A top digit is a tap target a finger finds.
    auto* box = Operand(k)->GetComponent<BoxCollider2D>();
    ASSERT_NE(box, nullptr);
    EXPECT_GE(std::min(box->size.x, box->size.y), 0.24f);
    EXPECT_TRUE(box->OverlapPoint(top.xy() + Vec2{0.2f, -0.2f}));
  }
}

INSTANTIATE_TEST_SUITE_P(Subtraction, EveryLevelTest,
                         ::testing::Values(T::Sub_level1, T::Sub_level2, T::Sub_level3,
                                           T::Sub_level4, T::Sub_level5, T::Sub_level6),
                         [](const ::testing::TestParamInfo<T>& p) { return NameOf(p.param); });

// --- A whole column exercise with borrows, in both styles ---------------------------------------

struct BorrowPlay {
  const char* name;
  T type;
  int A, B, style;
  std::vector<int> taps;  // columns whose top digit glows when reached, units first
  // Red marks after all taps, operand by operand (top digits, then bottom digits).
  std::vector<std::vector<std::string>> marks;
};

void PrintTo(const BorrowPlay& c, std::ostream* os) {
  *os << c.name;
}

class BorrowPlayTest : public SubtractionSceneTest,
                       public ::testing::WithParamInterface<BorrowPlay> {};

TEST_P(BorrowPlayTest, TapsTheGlowingDigitsAndAnswersEveryColumn) {
  const BorrowPlay& c = GetParam();
  Load(c.type, c.style);
  Frames(22);
  Show(c.A, c.B);
  const int columns = ColumnsOf(c.type);
  // The stored style decides which helper works.
  auto* top0 = Operand(0);
  EXPECT_EQ(top0->GetComponent<FixedNumberSubtractBorrowDiagonal>()->enabled(), c.style != 0);
  EXPECT_EQ(top0->GetComponent<FixedNumberSubtractBorrowNeighbour>()->enabled(), c.style == 0);

  const int D = c.A - c.B;
  std::vector<int> tapped;
  for (int k = 0; k < columns; ++k) {
    ASSERT_EQ(slots->current_index, k);
    FixedNumber* top = Operand(k);
    for (int j = 0; j < columns; ++j) {
      if (j == k) continue;
      EXPECT_FALSE(Glowing(Operand(j))) << "column " << j << " while at " << k;
    }
    if (Glowing(top)) {
      tapped.push_back(k);
      const std::size_t before = Marks(top).size();
      Tap(top->transform().position() + Vec3{0.15f, 0.15f, 0});  // off-centre, as a finger lands
      EXPECT_FALSE(Glowing(top)) << "still glowing after the tap in column " << k;
      EXPECT_EQ(Marks(top).size(), before + 1) << "no leading one in column " << k;
      // Borrowed, the top digit with its ten is no smaller than the digit below.
      EXPECT_GE(top->realNumber + 10, Operand(columns + k)->realNumber);
      Tap(top->transform().position());  // a second tap changes nothing
      EXPECT_EQ(Marks(top).size(), before + 1);
    }
    Answer(Digit(D, k), k);
    EXPECT_EQ(Slot(k)->Status(), LetterBorderStatus::Correct) << "column " << k;
  }
  EXPECT_EQ(tapped, c.taps);
  std::vector<std::vector<std::string>> marks;
  for (const auto& n : game->numbers) marks.push_back(Marks(n.get()));
  EXPECT_EQ(marks, c.marks);
  ExpectMarksReadAsHelp(columns);
  ExpectCelebration();
}

const std::string kOne = "1", kPlus = "+1", kMinus = "\u22121", kNine = "9";

INSTANTIATE_TEST_SUITE_P(
    SubtractionBoards, BorrowPlayTest,
    ::testing::Values(
        // 52 − 38: the units borrow from the 5 (decomposition) or pay back on the 3 (equal
        // additions).
        BorrowPlay{"TwoDigitsNeighbour",
                   T::Sub_level4,
                   52,
                   38,
                   kNeighbour,
                   {0},
                   {{kOne}, {kMinus}, {}, {}}},
        BorrowPlay{
            "TwoDigitsDiagonal", T::Sub_level4, 52, 38, kDiagonal, {0}, {{kOne}, {}, {}, {kPlus}}},
        // 503 − 127: the 0 cannot lend, turns into a red 9 and the 5 lends.
        BorrowPlay{"ZeroNeighbour",
                   T::Sub_level5,
                   503,
                   127,
                   kNeighbour,
                   {0},
                   {{kOne}, {kNine}, {kMinus}, {}, {}, {}}},
        BorrowPlay{"ZeroDiagonal",
                   T::Sub_level5,
                   503,
                   127,
                   kDiagonal,
                   {0, 1},
                   {{kOne}, {kOne}, {}, {}, {kPlus}, {kPlus}}},
        // 7305 − 2948: three borrows in a row.
        BorrowPlay{"FourDigitsNeighbour",
                   T::Sub_level6,
                   7305,
                   2948,
                   kNeighbour,
                   {0, 2},
                   {{kOne}, {kNine}, {kMinus, kOne}, {kMinus}, {}, {}, {}, {}}},
        BorrowPlay{"FourDigitsDiagonal",
                   T::Sub_level6,
                   7305,
                   2948,
                   kDiagonal,
                   {0, 1, 2},
                   {{kOne}, {kOne}, {kOne}, {}, {}, {kPlus}, {kPlus}, {kPlus}}}),
    [](const auto& p) { return std::string(p.param.name); });

// --- The one-line levels -------------------------------------------------------------------------

struct LinePlay {
  const char* name;
  T type;
  int A, B, wrong;
  std::vector<std::string> shows;  // what the slot shows once answered
};

void PrintTo(const LinePlay& c, std::ostream* os) {
  *os << c.name;
}

class LinePlayTest : public SubtractionSceneTest, public ::testing::WithParamInterface<LinePlay> {};

TEST_P(LinePlayTest, AWrongTileIsRefusedAndTheRightOneFinishes) {
  const LinePlay& c = GetParam();
  Load(c.type);
  Frames(22);
  Show(c.A, c.B);
  Answer(c.wrong, 0);
  EXPECT_EQ(Slot(0)->Status(), LetterBorderStatus::Error);
  EXPECT_EQ(slots->current_index, 0);
  Answer(c.A - c.B, 0);
  EXPECT_EQ(Slot(0)->Status(), LetterBorderStatus::Correct);
  EXPECT_EQ(Ink(*Slot(0)->SpritesParent), c.shows);
  ExpectCelebration();
}

INSTANTIATE_TEST_SUITE_P(
    SubtractionLines, LinePlayTest,
    ::testing::Values(LinePlay{"WithinTwelve", T::Sub_level1, 9, 4, 6, {"5"}},
                      LinePlay{"WithinTwenty", T::Sub_level2, 18, 3, 12, {"5", "1"}}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace sprout
