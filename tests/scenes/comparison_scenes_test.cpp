// The comparison boards, loaded as the game loads them and played with real fingers on the
// relation tiles.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "arithmetic/fixed_number.h"
#include "arithmetic/letter_game_manager.h"
#include "board/draggable_letter.h"
#include "board/letter_slot.h"
#include "board/letter_slots_manager.h"
#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/physics2d.h"
#include "platform/random.h"
#include "platform/sprite_renderer.h"
#include "scenes/level_scenes.h"
#include "sound/fire_works.h"

namespace sprout {
namespace {

struct Level {
  const char* scene;
  NumberGameType type;
  bool sum;       // the board compares operand 2 with operands 0 + 1
  bool pictures;  // counting pictures under the terms
};

void PrintTo(const Level& l, std::ostream* os) {
  *os << l.scene;
}
std::string LevelName(const ::testing::TestParamInfo<Level>& p) {
  return p.param.scene;
}

const Level kLevels[] = {
    {"Comp_level1_a", NumberGameType::Comp_level1, false, true},
    {"Comp_level2_a", NumberGameType::Comp_level2, false, false},
    {"Comp_level3_a", NumberGameType::Comp_level3, true, true},
    {"Comp_level4_a", NumberGameType::Comp_level4, true, false},
    {"Comp_level5_a", NumberGameType::Comp_level5, false, false},
};

// The relation code worked out here: 0 equal, 1 the first term is smaller, 2 larger.
int RelationOf(int first, int second) {
  if (first == second) return 0;
  return first < second ? 1 : 2;
}

class ComparisonBoard : public ::testing::TestWithParam<Level> {
 protected:
  Engine engine;
  LetterGameManager* game = nullptr;
  LetterSlotsManager* board = nullptr;

  void Load(std::uint64_t seed = 7) {
    RegisterLevelScenes();
    Audio().Reset();
    Random::InitState(seed);
    engine.SetScreenSize(1280, 800);
    ASSERT_TRUE(engine.LoadSceneNow(GetParam().scene));
    game = engine.FindObjectOfType<LetterGameManager>();
    board = engine.FindObjectOfType<LetterSlotsManager>();
    ASSERT_NE(game, nullptr);
    ASSERT_NE(board, nullptr);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(1.0 / 30.0);
  }
  FixedNumber* Operand(int k) {
    GameObject* o = engine.FindByPath("Game/Number" + std::to_string(k));
    return o ? o->GetComponent<FixedNumber>() : nullptr;
  }
  LetterSlot* Slot() { return board->slots.at(0); }
  int First() { return GetParam().sum ? Operand(2)->number : Operand(0)->number; }
  int Second() {
    return GetParam().sum ? Operand(0)->number + Operand(1)->number : Operand(1)->number;
  }
  DraggableLetter* Tile(int code) {
    for (const char* name : {"Tiles/Less", "Tiles/Equal", "Tiles/Greater"}) {
      GameObject* o = engine.FindByPath(name);
      auto* t = o ? o->GetComponent<DraggableLetter>() : nullptr;
      if (t && t->NumberValue == code) return t;
    }
    ADD_FAILURE() << "no relation tile " << code;
    return nullptr;
  }
  // The digits drawn for operand k, most significant first (they are drawn units first).
  std::string Written(int k) {
    std::string s;
    for (auto* r :
         Operand(k)->DigitsParents->gameObject().GetComponentsInChildren<SpriteRenderer>())
      if (r->sprite) s.insert(0, r->sprite->name);
    return s;
  }
  Vec2 Screen(Vec3 world) { return Camera::main()->WorldToScreenPoint(world).xy(); }
  // A finger takes the tile of `code`, carries it up to the slot and lets go there.
  void Drag(int code) {
    DraggableLetter* tile = Tile(code);
    ASSERT_NE(tile, nullptr);
    const Vec3 from = tile->transform().position(), to = Slot()->transform().position();
    engine.input().FingerDown(0, Screen(from));
    Frames(1);
    for (int i = 1; i <= 8; ++i) {
      engine.input().FingerMove(0, Screen(Lerp(from, to, static_cast<float>(i) / 8)));
      Frames(1);
    }
    engine.input().FingerUp(0);
    Frames(20);
  }
};

TEST_P(ComparisonBoard, ShowsTheExerciseAndExpectsItsRelation) {
  Load();
  EXPECT_EQ(game->Type, GetParam().type);
  Frames(1);
  ASSERT_EQ(game->numbers.size(), GetParam().sum ? 3u : 2u);
  EXPECT_EQ(Operand(0)->number, -1) << "the exercise came before the controller's wait";
  Frames(2);
  ASSERT_GE(Operand(0)->number, 0) << "no exercise after two frames";
  Frames(20);

  // Several exercises in a row, each checked against the numbers on the board.
  for (int round = 0; round < 6; ++round) {
    for (std::size_t k = 0; k < game->numbers.size(); ++k)
      EXPECT_EQ(Written(static_cast<int>(k)), std::to_string(Operand(static_cast<int>(k))->number))
          << "operand " << k;
    EXPECT_EQ(Slot()->NumberValue, RelationOf(First(), Second()))
        << First() << " against " << Second();
    EXPECT_EQ(Slot()->Status(), LetterBorderStatus::Idle);
    // The counting pictures of the youngest boards, one per unit of every term.
    Frames(15);
    for (std::size_t k = 0; k < game->numbers.size(); ++k) {
      FixedNumber* n = Operand(static_cast<int>(k));
      const std::size_t expected = GetParam().pictures ? static_cast<std::size_t>(n->number) : 0u;
      EXPECT_EQ(n->SpritesParents->children().size(), expected) << "operand " << k;
    }
    game->GoNext();
    Frames(25);  // the slot pops open again
  }
}

// The board reads left to right as the relation is written: first term, slot, second term; the
// sum's addends in order. All of it, and the tiles, lie inside the screen and apart.
TEST_P(ComparisonBoard, ReadsInTheOrderOfTheRelation) {
  Load();
  Frames(25);
  std::vector<float> xs;
  for (int k : GetParam().sum ? std::vector<int>{2, -1, 0, 1} : std::vector<int>{0, -1, 1})
    xs.push_back(k < 0 ? Slot()->transform().position().x : Operand(k)->transform().position().x);
  for (std::size_t i = 1; i < xs.size(); ++i) EXPECT_GT(xs[i] - xs[i - 1], 0.6f) << "place " << i;
  EXPECT_GT(xs.front(), -2.3f);
  EXPECT_LT(xs.back(), 2.3f);

  // Three big tiles "<", "=", ">" left to right, each carrying the picture the slot will show.
  float lastX = -10;
  for (int code : {1, 0, 2}) {
    DraggableLetter* t = Tile(code);
    ASSERT_NE(t, nullptr);
    EXPECT_NE(t->GetSprite(), nullptr);
    EXPECT_GT(t->transform().position().x, lastX + 0.6f);
    lastX = t->transform().position().x;
    EXPECT_LT(t->transform().position().y, Slot()->transform().position().y - 1.0f);
    auto* box = t->GetComponent<BoxCollider2D>();
    ASSERT_NE(box, nullptr);
    EXPECT_GE(std::min(box->size.x, box->size.y), 0.24f);
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, ComparisonBoard, ::testing::ValuesIn(kLevels), LevelName);

// A whole exercise with a finger: a wrong relation first, then the right one.
class ComparisonPlay : public ComparisonBoard {};

TEST_P(ComparisonPlay, AWrongTileIsRefusedAndTheRightOneCompletesTheExercise) {
  Load(GetParam().sum ? 11 : 3);
  Frames(25);
  const int right = RelationOf(First(), Second());
  const int wrong = right == 1 ? 2 : 1;

  Drag(wrong);
  EXPECT_EQ(Slot()->Status(), LetterBorderStatus::Error);
  EXPECT_EQ(board->current_index, 0);
  auto* fireworks = engine.FindObjectOfType<FireWorks>();
  ASSERT_NE(fireworks, nullptr);
  EXPECT_FALSE(fireworks->particleEffects && fireworks->particleEffects->isPlaying());
  Frames(30);  // the copy glides home

  Drag(right);
  EXPECT_EQ(Slot()->Status(), LetterBorderStatus::Correct);
  // The slot shows the picture of the tile that was dropped.
  ASSERT_NE(Slot()->GetSprite(), nullptr);
  EXPECT_EQ(Slot()->GetSprite(), Tile(right)->GetSprite());
  Frames(10);
  ASSERT_NE(fireworks->particleEffects, nullptr);
  EXPECT_TRUE(fireworks->particleEffects->isPlaying());
  int cheers = 0;
  for (const PlayRecord& p : Audio().plays()) cheers += p.clip == "cheer";
  EXPECT_EQ(cheers, 1);
  // Only the dragged copies ever left the band; the three tiles are still home.
  for (int code : {0, 1, 2}) EXPECT_NEAR(Tile(code)->transform().position().y, -1.22f, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Levels, ComparisonPlay,
                         ::testing::Values(kLevels[0], kLevels[2], kLevels[4]), LevelName);

}  // namespace
}  // namespace sprout
