#include "scenes/addition_scenes.h"

#include <array>
#include <memory>
#include <string>

#include "arithmetic/fixed_number.h"
#include "arithmetic/letter_game_manager.h"
#include "board/letter_slot.h"
#include "board/letter_slots_manager.h"
#include "content/glyphs.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/inspect.h"
#include "scenes/addition_columns.h"
#include "shell/scene_names.h"
#include "words/number_sprite_generator.h"
#include "words/sprites_list.h"

namespace sprout {

namespace {

// The youngest levels: one line "A + B = [ ]" (or "A + [ ] = S" for the missing addend) in big
// digits, and under each number as many pictures as it counts.
struct PictureSum {
  NumberGameType type;
  bool missingAddend;      // the slot stands between "+" and "=", the sum after "="
  bool pictures;           // counting pictures under the numbers
  bool tensBox;            // the answer is always two digits: a box for the tens beside the units
  std::array<float, 5> x;  // first number, "+", second place, "=", third place
};

constexpr std::array<PictureSum, 4> kPictureSums{{
    {NumberGameType::Add_level1, false, true, false, {-1.55f, -0.62f, 0.3f, 1.2f, 1.95f}},
    {NumberGameType::Add_level1b, true, true, false, {-1.55f, -0.62f, 0.05f, 0.7f, 1.6f}},
    {NumberGameType::Add_level2, false, true, true, {-1.55f, -0.72f, 0.02f, 0.8f, 2.0f}},
    {NumberGameType::Add_level2b, true, false, false, {-1.7f, -0.9f, 0.0f, 0.85f, 1.7f}},
}};

constexpr float kLineWithPictures = 0.62f, kPicturesY = -0.3f, kLineAlone = 0.1f;
constexpr float kPictureSize = 0.22f;    // one counting picture
constexpr float kPictureSpread = 0.72f;  // the pattern's distance: a third of it clears a picture
constexpr float kBigDigits = 1.25f, kBiggerDigits = 1.45f;
constexpr float kBigColumn = 0.52f;       // two-digit numbers of the big line
constexpr float kTensBoxOffset = -0.67f;  // where the slot's tens box sits (a box and a gap)

// Fruit, animals and toys a child counts happily; the emoji font draws them.
constexpr const char* kPictures[] = {
    "\xF0\x9F\x8D\x8E",  // red apple
    "\xF0\x9F\x8D\x93",  // strawberry
    "\xF0\x9F\x90\xA4",  // baby chick
    "\xF0\x9F\x90\x9F",  // fish
    "\xF0\x9F\xA7\xB8",  // teddy bear
    "\xE2\x9A\xBD",      // football
    "\xF0\x9F\x90\x9E",  // ladybird
    "\xF0\x9F\x8C\xBC",  // blossom
};

void AddPictureList(BoardKit& kit) {
  auto* list = kit.engine.CreateObject("CountingPictures")->AddComponent<SpritesList>();
  const int pixels = static_cast<int>(kPictureSize * kit.pixelsPerUnit);
  for (const char* p : kPictures)
    if (auto sprite = GlyphSprite(p, Font::kEmoji, pixels, kit.pixelsPerUnit))
      list->sprites.push_back(std::move(sprite));
}

FixedNumber* BigNumber(BoardKit& kit, const LevelFrame& f, int index, Vec3 at,
                       const PictureSum& s) {
  FixedNumber* n = kit.Operand(f.game->transform(), index, at, -1, kBigColumn);
  n->DigitScale = s.pictures ? kBigDigits : kBiggerDigits;
  if (!s.pictures) return n;
  n->gameObject().AddComponent<NumberSpriteGenerator>();
  n->DrawSprites = true;
  n->SpriteScale = 1;
  n->SpriteDistance = kPictureSpread;
  n->SpritesParents->SetPosition({at.x, kPicturesY, 0});
  return n;
}

void AnswerSlot(BoardKit& kit, const LevelFrame& f, Vec3 at, const PictureSum& s) {
  LetterSlot* slot = kit.Slot(f.slots->transform(), 0, at, s.tensBox);
  if (s.tensBox) {
    // Both digits of the sum go into their own box: the pair is centred between the boxes.
    slot->SpritesParent = slot->transform().Find("SpritesParent");
    slot->SpritesParent->SetLocalPosition({kTensBoxOffset / 2, 0, 0});
    slot->DigitDistance = -kTensBoxOffset / 2;
  } else {
    slot->DigitDistance = 0.15f;  // a 10 fits in one box
  }
}

void BuildPictureSum(Engine& e, const PictureSum& s) {
  BoardKit kit(e);
  const LevelFrame f = BuildLevelFrame(kit, s.type);
  if (s.pictures) AddPictureList(kit);
  const float y = s.pictures ? kLineWithPictures : kLineAlone;
  auto at = [&](int k) { return Vec3{s.x[static_cast<std::size_t>(k)], y, 0}; };
  BigNumber(kit, f, 0, at(0), s);
  kit.Sign(&f.game->transform(), "+", at(1), 0.5f);
  kit.Sign(&f.game->transform(), "=", at(3), 0.5f);
  BigNumber(kit, f, 1, at(s.missingAddend ? 4 : 2), s);
  AnswerSlot(kit, f, at(s.missingAddend ? 2 : 4), s);
}

struct ColumnLevel {
  NumberGameType type;
  ColumnBoard board;
};

const std::array<ColumnLevel, 5> kColumnLevels{{
    {NumberGameType::Add_level3, {2, 2, false, false}},
    {NumberGameType::Add_level4, {2, 2, true, false}},
    {NumberGameType::Add_level5, {3, 2, true, true}},
    {NumberGameType::Add_level6, {4, 2, true, true}},
    {NumberGameType::Add_level7, {3, 3, true, true, 0.64f, 0.44f, -0.68f}},
}};

void BuildColumnLevel(Engine& e, const ColumnLevel& level) {
  BoardKit kit(e);
  const LevelFrame f = BuildLevelFrame(kit, level.type);
  BuildColumnBoard(kit, f, level.board);
}

}  // namespace

void RegisterAdditionScenes() {
  auto add = [](NumberGameType type, Engine::SceneBuilder b) {
    Engine::RegisterScene(AspectRatioSceneName::GetSceneName(EnumName(type)), std::move(b));
  };
  for (const PictureSum& s : kPictureSums) add(s.type, [s](Engine& e) { BuildPictureSum(e, s); });
  for (const ColumnLevel& l : kColumnLevels)
    add(l.type, [l](Engine& e) { BuildColumnLevel(e, l); });
}

}  // namespace sprout
