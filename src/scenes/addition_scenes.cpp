#include "scenes/addition_scenes.h"

#include <memory>
#include <string>

#include "arithmetic/fixed_number.h"
#include "arithmetic/letter_game_manager.h"
#include "arithmetic/level_catalogue.h"
#include "board/letter_slot.h"
#include "board/letter_slots_manager.h"
#include "content/glyphs.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/inspect.h"
#include "scenes/level_frame.h"
#include "scenes/line_layout.h"
#include "words/number_sprite_generator.h"
#include "words/sprites_list.h"

namespace sprout {

namespace {

// The youngest levels: one line "A + B = [ ]" (or "A + [ ] = S" for the missing addend) in big
// digits, and under each number as many pictures as it counts.
constexpr float kLineWithPictures = 0.62f, kPicturesY = -0.3f, kLineAlone = 0.1f;
constexpr float kPictureSize = 0.22f;    // one counting picture
constexpr float kPictureSpread = 0.72f;  // the pattern's distance: a third of it clears a picture
constexpr float kBigDigits = 1.25f, kBiggerDigits = 1.45f;
constexpr float kSignHeight = 0.5f;
constexpr float kSignGap = 0.24f;  // between a sign and the ink beside it, at the least
// The widest pattern of counting pictures (ten): two distances and a picture.
constexpr float kPictureRoom = 2 * kPictureSpread + kPictureSize;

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
                       const BoardShape& board) {
  const float scale = board.pictures ? kBigDigits : kBiggerDigits;
  FixedNumber* n = kit.Operand(f.game->transform(), index, at, -1, 2 * kit.DigitHalfPitch(scale));
  n->DigitScale = scale;
  if (!board.pictures) return n;
  n->gameObject().AddComponent<NumberSpriteGenerator>();
  n->DrawSprites = true;
  n->SpriteScale = 1;
  n->SpriteDistance = kPictureSpread;
  n->SpritesParents->SetPosition({at.x, kPicturesY, 0});
  return n;
}

}  // namespace

void BuildAdditionLine(Engine& e, const LevelRow& level) {
  const BoardShape& board = level.board;
  BoardKit kit(e);
  const LevelFrame f = BuildLevelFrame(kit, level.type);
  if (board.pictures) AddPictureList(kit);
  const bool missing = board.kind == BoardKind::MissingAddend;
  const float scale = board.pictures ? kBigDigits : kBiggerDigits;
  const float room = board.pictures ? kPictureRoom : 0;
  const float slot = board.answerDigits > 1 ? kWideSlotWidth : kSlotSize;
  const LineItem first{kit.NumberWidth(board.DigitsOf(Row::First), scale), false, room};
  const LineItem second{kit.NumberWidth(board.DigitsOf(Row::Second), scale), false, room};
  const LineItem answer{slot};
  const LineItem plus{kit.SignWidth("+", kSignHeight), true};
  const LineItem equals{kit.SignWidth("=", kSignHeight), true};
  const LineItem line[] = {first, plus, missing ? answer : second, equals,
                           missing ? second : answer};
  const std::vector<float> x = LayLine(line, kSignGap, 0.12f);
  const float y = board.pictures ? kLineWithPictures : kLineAlone;
  auto at = [&](int k) { return Vec3{x[static_cast<std::size_t>(k)], y, 0}; };
  BigNumber(kit, f, board.Operand(Row::First), at(0), board);
  kit.Sign(&f.game->transform(), "+", at(1), kSignHeight);
  kit.Sign(&f.game->transform(), "=", at(3), kSignHeight);
  BigNumber(kit, f, board.Operand(Row::Second), at(missing ? 4 : 2), board);
  SlotShape shape;
  shape.digits = board.answerDigits;
  kit.Slot(f.slots->transform(), SlotOf(Place::Units), at(missing ? 2 : 4), shape);
}

}  // namespace sprout
