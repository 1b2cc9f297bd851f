// The mascot on the real exercise boards: where it stands, and how it answers the child's drops.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/options.h"
#include "arithmetic/level_catalogue.h"
#include "autoplay/autoplayer.h"
#include "board/letter_slot.h"
#include "board/letter_slots_manager.h"
#include "mascot/pen_animator.h"
#include "mascot/pen_stand.h"
#include "mascot/test_keys.h"
#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/inspect.h"
#include "platform/random.h"
#include "platform/sprite_renderer.h"
#include "scenes/finger.h"
#include "scenes/scene_catalog.h"

namespace sprout {
namespace {

// Opens real board scenes in an engine of their own and looks at the mascot from outside: its
// drawn bounds against everything else on the board, its face after tiles are dropped, and its
// answer to the test keys. Audio, the random generator and the key switch are shared by the whole
// process, so Open resets the first two before loading and the key test switches the keys off when
// it ends. Open then runs the scene for a second and a half, so that checks begin on a dealt
// board.
constexpr double kFrame = 1.0 / 30.0;

// Both comparisons are strict, so rectangles that merely share an edge do not overlap: with a from
// 0 to 1 and b starting at 1, b.x < a.x + a.width is 1 < 1.
bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Climbs to the topmost ancestor, which is o itself when it has no parent. ExpectClear sorts the
// drawn pieces by the name found here.
const GameObject* Root(const GameObject& o) {
  const GameObject* r = &o;
  while (r->parent()) r = r->parent();
  return r;
}

void Open(Engine& engine, const std::string& scene, int w, int h) {
  RegisterScenes();
  Audio().Reset();
  // Seeded before the scene loads, so that whatever it draws at random is the same on each run.
  // The screen size is set first as well, for the scene to be laid out on it.
  Random::InitState(11);
  engine.SetScreenSize(w, h);
  ASSERT_TRUE(engine.LoadSceneNow(scene));
  for (int i = 0; i < 45; ++i) engine.Frame(kFrame);
}

// Every drawn part of the mascot lies inside the view and clear of everything else the child
// sees on the board: operands, signs, rules, slots, the rail and its tiles, the buttons.
void ExpectClear(Engine& engine, const std::string& when) {
  const GameObject* mascot = engine.FindByPath("Mascot");
  ASSERT_NE(mascot, nullptr);
  auto* stand = mascot->GetComponent<PenStand>();
  ASSERT_TRUE(stand && stand->shown) << when;
  const Camera* cam = Camera::main();
  const Vec3 c = cam->transform().position();
  // orthographicSize is half the view's height, so the rectangle starts one half-size below and
  // left of the camera and is twice that size.
  const Rect view{c.x - cam->halfWidth(), c.y - cam->orthographicSize, 2 * cam->halfWidth(),
                  2 * cam->orthographicSize};
  std::vector<Rect> mine;
  std::vector<std::pair<std::string, Rect>> board;
  for (const Renderer* r : Renderer::All()) {
    if (!dynamic_cast<const SpriteRenderer*>(r) || !r->isActiveAndEnabled()) continue;
    const std::string root = Root(r->gameObject())->name;
    // Pieces under Background go into neither list, so the mascot may overlap them.
    if (root == "Mascot")
      mine.push_back(r->bounds());
    else if (root != "Background")
      board.emplace_back(r->gameObject().Path(), r->bounds());
  }
  ASSERT_GE(mine.size(), 4u) << when;  // body, face, two arms
  // Holds the tallest single part, not the height of the whole figure.
  float height = 0;
  for (const Rect& m : mine) {
    height = std::max(height, m.height);
    EXPECT_GE(m.x, view.x) << when;
    EXPECT_LE(m.x + m.width, view.x + view.width) << when;
    EXPECT_GE(m.y, view.y) << when;
    EXPECT_LE(m.y + m.height, view.y + view.height) << when;
    for (const auto& [path, b] : board) EXPECT_FALSE(Overlap(m, b)) << when << ": covers " << path;
  }
  EXPECT_GE(height, 0.5f) << when;  // big enough for a child to see its face
}

struct Screen {
  int w, h;
};
struct PlaceCase {
  std::string scene;
  Screen screen;
};

class MascotPlace : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(MascotPlace, CoversNothingOfTheBoardBeforeAndAfterPlay) {
  Engine engine;
  Open(engine, GetParam().scene, GetParam().screen.w, GetParam().screen.h);
  ExpectClear(engine, "dealt");
  // The player advances the engine through the callback. Its seed keeps the run repeatable, and
  // the mistake rate brings in wrong drops, so the second check meets a mascot that has been
  // reacting to both kinds.
  Autoplayer player(engine, [&] { engine.Frame(kFrame); }, {.seed = 5, .mistakeRate = 0.5});
  ASSERT_TRUE(player.Solve(2)) << player.report().reason;
  ExpectClear(engine, "after two exercises");
}

// Crosses the demo board and each playable level with three landscape screens; a level added to
// the catalogue as playable is covered without a change here.
std::vector<PlaceCase> PlaceCases() {
  std::vector<std::string> scenes{"BoardDemo_a"};
  for (const LevelRow& level : LevelCatalogue())
    if (level.Playable()) scenes.push_back(EnumName(level.type) + "_a");
  std::vector<PlaceCase> out;
  for (const std::string& s : scenes)
    for (Screen screen : {Screen{1024, 768}, Screen{1280, 720}, Screen{1520, 720}})
      out.push_back({s, screen});
  return out;
}

INSTANTIATE_TEST_SUITE_P(Boards, MascotPlace, ::testing::ValuesIn(PlaceCases()), [](const auto& p) {
  // Drops the two characters of "_a", so "Add_level1_a" on the first screen becomes
  // "Add_level1_1024x768". The names must differ and hold only letters, digits and underscores.
  std::string name = p.param.scene.substr(0, p.param.scene.size() - 2);
  return name + "_" + std::to_string(p.param.screen.w) + "x" + std::to_string(p.param.screen.h);
});

// A wrong tile dropped on the open box makes the pen look sorry, a right one pleased.
TEST(MascotReaction, AWrongDropLooksSorryAndARightOneLooksPleased) {
  Engine engine;
  Open(engine, "Add_level1_a", 1280, 720);
  auto* rig = engine.FindObjectOfType<PenAnimator>();
  auto* slots = engine.FindObjectOfType<LetterSlotsManager>();
  ASSERT_TRUE(rig && slots);
  ASSERT_TRUE(rig->currentFace);
  EXPECT_EQ(rig->currentFace->type, PenFaceType::Idle);
  LetterSlot* open = slots->slots.at(static_cast<std::size_t>(slots->current_index));
  const int right = open->NumberValue;
  testing::Finger finger(engine);
  // Picks a neighbour that is never the right number and never negative: 7 gives 6, 0 gives 1.
  finger.CarryRailTile(right == 0 ? 1 : right - 1, open->transform().position());
  ASSERT_TRUE(rig->currentFace);
  EXPECT_EQ(rig->currentFace->type, PenFaceType::Bad);
  // 45 frames are 1.5 s, longer than the second a shocked face lasts, so the sprite is compared
  // with StateSprite once the face has settled.
  finger.Frames(45);  // past a first "oh!"
  auto* shown = rig->FaceSlot->transform().GetChild(0)->gameObject().GetComponent<SpriteRenderer>();
  ASSERT_TRUE(shown && shown->sprite);
  EXPECT_EQ(shown->sprite, rig->currentFace->StateSprite);
  const std::string sorry = shown->sprite->name;
  EXPECT_TRUE(sorry == "pen_face_oops" || sorry == "pen_face_hmm") << sorry;
  // The wrong tile did not fill the box, so the same slot can still take the right one.
  finger.CarryRailTile(right, open->transform().position());
  EXPECT_EQ(rig->currentFace->type, PenFaceType::Good);
}

// The keys act only for a game started with --dev.
TEST(MascotTestKeysOption, DevTurnsTheKeysOnAndTheyAreOffWithoutIt) {
  std::string error;
  auto plain = ParseOptions({"--scene", "Add_level1"}, error);
  auto dev = ParseOptions({"--dev", "--scene", "Add_level1"}, error);
  ASSERT_TRUE(plain && dev) << error;
  EXPECT_FALSE(plain->dev);
  EXPECT_TRUE(dev->dev);
  EXPECT_NE(UsageText().find("--dev"), std::string::npos);

  for (bool on : {false, true}) {
    // Passes on what was parsed, which ties the option to the keys. Each pass has a new engine, so
    // the face starts at Idle again.
    MascotTestKeys::Enable(on ? dev->dev : plain->dev);
    Engine engine;
    Open(engine, "Add_level1_a", 1280, 720);
    auto* rig = engine.FindObjectOfType<PenAnimator>();
    ASSERT_TRUE(rig && rig->currentFace);
    engine.input().KeyEvent('c', true);
    engine.Frame(kFrame);
    engine.input().KeyEvent('c', false);
    engine.Frame(kFrame);
    EXPECT_EQ(rig->currentFace->type, on ? PenFaceType::Good : PenFaceType::Idle) << on;
  }
  MascotTestKeys::Enable(false);
}

}  // namespace
}  // namespace sprout
