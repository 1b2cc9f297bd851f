// The column boards under a child's finger: a straight pull from a rail tile near the open slot
// carries the tile there, and a small tug on the tile under the slot answers nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "arithmetic/letter_game_manager.h"
#include "arithmetic/level_catalogue.h"
#include "board/draggable_letter.h"
#include "board/letter_slot.h"
#include "board/letter_slots_manager.h"
#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/inspect.h"
#include "platform/random.h"
#include "platform/sprite_renderer.h"
#include "scenes/finger.h"
#include "scenes/level_scenes.h"

namespace sprout {
namespace {

// The vertical share of a movement above which a rail tile makes its copy.
constexpr float kPullShare = 0.7f;

std::vector<NumberGameType> ColumnLevels() {
  std::vector<NumberGameType> out;
  for (const LevelRow& level : LevelCatalogue())
    if (level.Playable() &&
        (level.board.IsColumns() || level.board.kind == BoardKind::ColumnProduct))
      out.push_back(level.type);
  return out;
}

float UpShare(Vec3 from, Vec3 to) {
  const Vec3 d = to - from;
  const float length = std::sqrt(d.x * d.x + d.y * d.y);
  return length > 0 ? d.y / length : 0;
}

class ColumnReach : public ::testing::TestWithParam<NumberGameType> {
 protected:
  Engine engine;
  LetterGameManager* game = nullptr;
  LetterSlotsManager* manager = nullptr;

  void SetUp() override {
    RegisterLevelScenes();
    Audio().Reset();
    Random::InitState(99);
    engine.SetScreenSize(1280, 720);
    ASSERT_TRUE(engine.LoadSceneNow(EnumName(GetParam()) + "_a"));
    game = engine.FindObjectOfType<LetterGameManager>();
    manager = engine.FindObjectOfType<LetterSlotsManager>();
    ASSERT_NE(manager, nullptr);
    Frames(25);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(1.0 / 30.0);
  }
  std::vector<DraggableLetter*> RailTiles() const {
    std::vector<DraggableLetter*> out;
    for (Transform* t : engine.FindByPath("Tiles/Rail")->transform().children())
      if (auto* tile = t->gameObject().GetComponent<DraggableLetter>()) out.push_back(tile);
    return out;
  }
  static float TileWidth(DraggableLetter* tile) {
    return tile->GetComponent<SpriteRenderer>()->bounds().width;
  }
  // A finger presses `from`, moves in a straight line to `to` in `steps` and lets go.
  void StraightDrag(Vec3 from, Vec3 to, int steps) {
    testing::Finger finger(engine);
    engine.input().FingerDown(0, finger.Screen(from));
    Frames(1);
    for (int i = 1; i <= steps; ++i) {
      engine.input().FingerMove(
          0, finger.Screen(Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps))));
      Frames(1);
    }
    engine.input().FingerUp(0);
    Frames(20);
  }
  // Answers the open slot right, as a dropped tile would, and lets its pop end.
  void AnswerOpenSlot() {
    LetterSlot* open = manager->slots[static_cast<std::size_t>(manager->current_index)];
    GameObject* o = engine.CreateObject("Loose tile");
    auto* tile = o->AddComponent<DraggableLetter>();
    tile->NumberValue = open->NumberValue;
    manager->OnDrop(open, tile, true);
    Frames(20);
  }
};

TEST_P(ColumnReach, EverySlotIsSteeplyAboveTheTilesNearItAndOutOfReachOfATug) {
  const auto tiles = RailTiles();
  ASSERT_FALSE(tiles.empty());
  const float width = TileWidth(tiles.front());
  for (LetterSlot* slot : manager->slots) {
    const Vec3 s = slot->transform().position();
    const float snapping = tiles.front()->SnappingDistance;
    // Wherever the rail has been slid: a tile two tiles' width to the side still rises steeply.
    const Vec3 railLine = tiles.front()->transform().position();
    EXPECT_GT(UpShare({s.x + 2 * width, railLine.y, 0}, s), kPullShare) << slot->Index;
    for (DraggableLetter* tile : tiles) {
      const Vec3 t = tile->transform().position();
      EXPECT_GT(Distance(s, t), snapping + 0.3f)
          << "slot " << slot->Index << ", tile " << tile->NumberValue;
      if (std::abs(t.x - s.x) > 2 * width) continue;
      EXPECT_GT(UpShare(t, s), kPullShare)
          << "slot " << slot->Index << ", tile " << tile->NumberValue;
    }
  }
}

TEST_P(ColumnReach, AStraightPullFromATileBesideTheOpenSlotCarriesIt) {
  for (std::size_t k = 0; k < manager->slots.size(); ++k) {
    ASSERT_EQ(manager->current_index, static_cast<int>(k));
    LetterSlot* slot = manager->slots[k];
    const Vec3 s = slot->transform().position();
    // The tile farthest to the side within two tiles' width of the slot.
    DraggableLetter* pick = nullptr;
    for (DraggableLetter* tile : RailTiles()) {
      const float dx = std::abs(tile->transform().position().x - s.x);
      if (dx <= 2 * TileWidth(tile) &&
          (!pick || dx > std::abs(pick->transform().position().x - s.x)))
        pick = tile;
    }
    ASSERT_NE(pick, nullptr) << "no rail tile near slot " << k;
    StraightDrag(pick->transform().position(), s, 10);
    EXPECT_NE(slot->Status(), LetterBorderStatus::Idle)
        << "a pull of tile " << pick->NumberValue << " to slot " << k << " was not carried";
    if (slot->Status() != LetterBorderStatus::Correct) AnswerOpenSlot();
    if (HasFailure()) return;
  }
}

TEST_P(ColumnReach, ATugOnTheTileUnderTheOpenSlotAnswersNothing) {
  LetterSlot* open = manager->slots.front();
  DraggableLetter* below = nullptr;
  for (DraggableLetter* tile : RailTiles())
    if (!below || std::abs(tile->transform().position().x - open->transform().position().x) <
                      std::abs(below->transform().position().x - open->transform().position().x))
      below = tile;
  ASSERT_NE(below, nullptr);
  Audio().Reset();
  // 30 pixels straight up on a 720 pixel high screen, and let go.
  const Vec3 at = below->transform().position();
  StraightDrag(at, at + Vec3{0, 30 * 2 * Camera::main()->orthographicSize / 720, 0}, 3);
  EXPECT_EQ(open->Status(), LetterBorderStatus::Idle);
  for (const PlayRecord& p : Audio().plays())
    EXPECT_TRUE(p.clip != open->Aud_popToError->name && p.clip != open->Aud_popToCorrect->name)
        << p.clip;
}

INSTANTIATE_TEST_SUITE_P(Levels, ColumnReach, ::testing::ValuesIn(ColumnLevels()),
                         [](const auto& p) { return EnumName(p.param); });

}  // namespace
}  // namespace sprout
