// The addition boards as a child meets them: each level's scene loads, shows the exercise its
// controller chose, expects the answers that the numbers on the board add up to, and can be
// played to the fireworks with a finger on the rail.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "arithmetic/fixed_number.h"
#include "arithmetic/letter_game_manager.h"
#include "board/letter_slot.h"
#include "board/letter_slots_manager.h"
#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/inspect.h"
#include "platform/random.h"
#include "scenes/finger.h"
#include "scenes/level_scenes.h"
#include "sound/fire_works.h"
#include "sound/sound_effects.h"

namespace sprout {
namespace {

using T = NumberGameType;

// How a level lays its exercise out on the board.
struct Level {
  T type;
  int columns;      // 0: one line "A + B = ?" or "A + ? = S"; else digits per addend
  int addends;      // rows of a column sum
  bool missing;     // the slot holds the missing addend, operand 1 shows the sum
  bool pictures;    // counting pictures under the operands
  int hiddenFrom;   // lower addends hide their leading zeros from this column on
  bool lastDouble;  // the last slot can grow a tens box
};

const Level kLevels[] = {
    {T::Add_level1, 0, 2, false, true, 0, false},  {T::Add_level1b, 0, 2, true, true, 0, false},
    {T::Add_level2, 0, 2, false, true, 0, false},  {T::Add_level2b, 0, 2, true, false, 0, false},
    {T::Add_level3, 2, 2, false, false, 1, false}, {T::Add_level4, 2, 2, false, false, 1, false},
    {T::Add_level5, 3, 2, false, false, 1, true},  {T::Add_level6, 4, 2, false, false, 3, true},
    {T::Add_level7, 3, 3, false, false, 1, true},
};

int Power10(int c) {
  int p = 1;
  while (c-- > 0) p *= 10;
  return p;
}

// The operand numbers an exercise puts on the board, by index.
std::vector<int> OperandsOf(const Level& l, const couple& c) {
  if (l.columns == 0) return {c.number1, l.missing ? c.number1 + c.number2 : c.number2};
  const int addends[] = {c.number1, c.number2, c.number3};
  std::vector<int> out;
  for (int a = 0; a < l.addends; ++a)
    for (int k = 0; k < l.columns; ++k) {
      const int x = addends[a];
      const bool hidden = a > 0 && k >= l.hiddenFrom && x < Power10(k);
      out.push_back(hidden ? -1 : x / Power10(k) % 10);
    }
  return out;
}

// What the slots must expect for the operands shown: written addition, units first.
std::vector<int> AnswersFor(const Level& l, const std::vector<int>& shown) {
  auto real = [&](int k) { return std::max(shown[static_cast<std::size_t>(k)], 0); };
  if (l.columns == 0) return {l.missing ? real(1) - real(0) : real(0) + real(1)};
  std::vector<int> out;
  int carry = 0;
  for (int k = 0; k < l.columns; ++k) {
    int sum = carry;
    for (int a = 0; a < l.addends; ++a) sum += real(a * l.columns + k);
    out.push_back(sum);
    carry = sum / 10;
  }
  return out;
}

class AdditionScene : public ::testing::Test {
 protected:
  Engine engine;
  LetterGameManager* game = nullptr;
  LetterSlotsManager* manager = nullptr;

  void Load(T type) {
    RegisterLevelScenes();
    Audio().Reset();
    Random::InitState(20240611);
    engine.SetScreenSize(1280, 800);
    ASSERT_TRUE(engine.LoadSceneNow(EnumName(type) + "_a"));
    game = engine.FindObjectOfType<LetterGameManager>();
    manager = engine.FindObjectOfType<LetterSlotsManager>();
    ASSERT_NE(game, nullptr);
    ASSERT_NE(manager, nullptr);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(1.0 / 30.0);
  }
  // Puts `c` on the board as the only exercise of the list.
  void Show(couple c) {
    game->couples = {c};
    game->coupleGenerated = true;
    game->coupleIndex = 0;
    game->GoNext();
    Frames(20);
  }
  std::vector<int> Operands() const {
    std::vector<int> out;
    for (auto& n : game->numbers) out.push_back(n->number);
    return out;
  }
  std::vector<int> Expected() const {
    std::vector<int> out;
    for (auto& s : manager->slots) out.push_back(s->NumberValue);
    return out;
  }
  // The digits operand k draws, left to right, as text.
  std::string Drawn(std::size_t k) const {
    std::vector<std::pair<float, std::string>> digits;
    for (Transform* t : game->numbers.at(k)->DigitsParents->children())
      digits.emplace_back(t->position().x, t->gameObject().name);
    std::sort(digits.begin(), digits.end());
    std::string s;
    for (auto& d : digits) s += d.second;
    return s;
  }
  static std::string Shows(int number) { return number < 0 ? "" : std::to_string(number); }
  // Whether the last slot shows its tens box, and the board's double layout agrees.
  void ExpectDoubleLayout(bool on) {
    LetterSlot* last = manager->slots.back();
    ASSERT_GT(last->spr.size(), 1u);
    EXPECT_EQ(last->spr[1]->gameObject().activeSelf(), on);
    GameObject* wide = engine.FindByPath("Game/Double");
    GameObject* single = engine.FindByPath("Game/Single");
    ASSERT_NE(wide, nullptr);
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(wide->activeSelf(), on);
    EXPECT_EQ(single->activeSelf(), !on);
  }

  // Carries rail tile n to slot k.
  void Answer(int n, std::size_t k) {
    testing::Finger(engine).CarryRailTile(n, manager->slots.at(k)->transform().position());
  }
  int Plays(const std::string& clip) const {
    int n = 0;
    for (const PlayRecord& p : Audio().plays()) n += p.clip == clip;
    return n;
  }
};

class EveryAdditionLevel : public AdditionScene, public ::testing::WithParamInterface<Level> {};

TEST_P(EveryAdditionLevel, ShowsTheSecondExerciseOfItsListAfterTwoFrames) {
  const Level l = GetParam();
  Load(l.type);
  EXPECT_EQ(game->Type, l.type);
  Frames(2);
  for (int n : Operands()) EXPECT_EQ(n, -1) << "nothing is dealt before the controller's wait";
  Frames(1);
  ASSERT_GT(game->couples.size(), 1u);
  EXPECT_EQ(game->coupleIndex, 1);
  const std::vector<int> shown = OperandsOf(l, game->couples[1]);
  ASSERT_EQ(Operands(), shown);
  for (std::size_t k = 0; k < shown.size(); ++k) EXPECT_EQ(Drawn(k), Shows(shown[k])) << k;
  EXPECT_EQ(Expected(), AnswersFor(l, shown));
  for (std::size_t k = 0; k < shown.size() && l.columns == 0; ++k) {
    const std::size_t pictures = game->numbers[k]->SpritesParents->children().size();
    EXPECT_EQ(pictures, l.pictures ? static_cast<std::size_t>(shown[k]) : 0u) << k;
  }
  if (l.lastDouble) ExpectDoubleLayout(Expected().back() > 9);
  EXPECT_EQ(manager->current_index, 0);
}

INSTANTIATE_TEST_SUITE_P(Addition, EveryAdditionLevel, ::testing::ValuesIn(kLevels),
                         [](const auto& p) { return EnumName(p.param.type); });

template <class P>
std::string Named(const ::testing::TestParamInfo<P>& p) {
  const couple& c = p.param.exercise;
  return EnumName(p.param.type) + "_" + std::to_string(c.number1) + "_" + std::to_string(c.number2);
}

// Exercises whose board is worth seeing: carries, hidden digits, a two-digit last column.
struct Board {
  T type;
  couple exercise;
  std::vector<int> operands;
  std::vector<int> answers;
};

class TellingBoards : public AdditionScene, public ::testing::WithParamInterface<Board> {};

TEST_P(TellingBoards, ShowTheExerciseAndExpectItsColumns) {
  const Board& b = GetParam();
  Load(b.type);
  Frames(5);
  Show(b.exercise);
  EXPECT_EQ(Operands(), b.operands);
  for (std::size_t k = 0; k < b.operands.size(); ++k) EXPECT_EQ(Drawn(k), Shows(b.operands[k]));
  EXPECT_EQ(Expected(), b.answers);
  const Level* l = std::find_if(std::begin(kLevels), std::end(kLevels),
                                [&](const Level& x) { return x.type == b.type; });
  if (l->lastDouble) ExpectDoubleLayout(b.answers.back() > 9);
}

INSTANTIATE_TEST_SUITE_P(
    Addition, TellingBoards,
    ::testing::Values(
        Board{T::Add_level1b, {7, 0, 0}, {7, 7}, {0}},
        Board{T::Add_level1b, {0, 7, 0}, {0, 7}, {7}},
        Board{T::Add_level2, {9, 9, 0}, {9, 9}, {18}},
        Board{T::Add_level3, {34, 5, 0}, {4, 3, 5, -1}, {9, 3}},
        Board{T::Add_level4, {48, 27, 0}, {8, 4, 7, 2}, {15, 7}},
        Board{T::Add_level5, {587, 46, 0}, {7, 8, 5, 6, 4, -1}, {13, 13, 6}},
        Board{T::Add_level6, {6000, 5899, 0}, {0, 0, 0, 6, 9, 9, 8, 5}, {9, 9, 8, 11}},
        Board{T::Add_level6, {2500, 1250, 0}, {0, 0, 5, 2, 0, 5, 2, 1}, {0, 5, 7, 3}},
        Board{T::Add_level6, {800, 400, 0}, {0, 0, 8, 0, 0, 0, 4, -1}, {0, 0, 12, 1}},
        Board{T::Add_level7, {119, 15, 7}, {9, 1, 1, 5, 1, -1, 7, -1, -1}, {21, 4, 1}}),
    Named<Board>);

// A whole exercise played with a finger: every right tile from the rail, then the celebration.
struct Play {
  T type;
  couple exercise;
  std::vector<int> tiles;  // the tiles a child drags, units first
};

class PlayedToTheEnd : public AdditionScene, public ::testing::WithParamInterface<Play> {};

TEST_P(PlayedToTheEnd, CheersWhenTheLastSlotIsRight) {
  const Play& p = GetParam();
  Load(p.type);
  Frames(5);
  Show(p.exercise);
  auto* effects = engine.FindObjectOfType<SoundEffects>();
  auto* fireworks = engine.FindObjectOfType<FireWorks>();
  ASSERT_NE(effects, nullptr);
  ASSERT_NE(fireworks, nullptr);
  ASSERT_NE(effects->CompleteCheering, nullptr);
  const std::string cheer = effects->CompleteCheering->name;

  // A wrong tile first: the slot says so and stays open.
  Answer(p.tiles[0] + 1, 0);
  EXPECT_EQ(manager->slots[0]->Status(), LetterBorderStatus::Error);
  EXPECT_EQ(manager->current_index, 0);
  for (std::size_t k = 0; k < p.tiles.size(); ++k) {
    EXPECT_FALSE(fireworks->particleEffects->isPlaying()) << "before slot " << k;
    Answer(p.tiles[k], k);
    EXPECT_EQ(manager->slots[k]->Status(), LetterBorderStatus::Correct) << "slot " << k;
    if (p.tiles[k] < 10 || k + 1 == p.tiles.size()) continue;
    // The ten rests in the carry box above the next column.
    GameObject* box = engine.FindByPath("Board/CarryBox" + std::to_string(k));
    ASSERT_NE(box, nullptr) << k;
    ASSERT_EQ(box->transform().children().size(), 1u) << k;
    Transform* ten = box->transform().children()[0];
    EXPECT_EQ(ten->gameObject().name, std::to_string(p.tiles[k] / 10));
    EXPECT_NEAR(Distance(ten->position(), box->transform().position()), 0, 0.02);
  }
  Frames(10);
  EXPECT_TRUE(fireworks->particleEffects->isPlaying());
  EXPECT_EQ(Plays(cheer), 1);
}

INSTANTIATE_TEST_SUITE_P(Addition, PlayedToTheEnd,
                         ::testing::Values(Play{T::Add_level1, {3, 4, 0}, {7}},
                                           Play{T::Add_level2, {8, 5, 0}, {13}},
                                           Play{T::Add_level4, {48, 27, 0}, {15, 7}},
                                           Play{T::Add_level6, {6000, 5899, 0}, {9, 9, 8, 11}}),
                         Named<Play>);

}  // namespace
}  // namespace sprout
