#include "scenes/comparison_scenes.h"

#include <string>
#include <vector>

#include "arithmetic/fixed_number.h"
#include "arithmetic/letter_game_manager.h"
#include "arithmetic/level_catalogue.h"
#include "board/draggable_letter.h"
#include "board/draggable_letters_manager.h"
#include "board/letter_slots_manager.h"
#include "content/art.h"
#include "content/board_sounds.h"
#include "content/glyphs.h"
#include "platform/audio_source.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/physics2d.h"
#include "platform/renderer.h"
#include "platform/sprite_renderer.h"
#include "scenes/level_frame.h"
#include "scenes/line_layout.h"
#include "words/number_sprite_generator.h"
#include "words/sprites_list.h"

namespace sprout {
namespace {

// The bottom band holds the three relation tiles, spaced a finger apart.
constexpr float kTileY = -1.22f;
constexpr float kTileSize = 0.74f;
constexpr float kTilePitch = 1.0f;
constexpr float kSignInk = 0.42f;  // ink height of "<" on a tile; the slot shows it at 0.8
constexpr Color kTileColor = Color::Rgb(0xa9dcff);

// The line of the exercise: higher when counting pictures hang below it.
constexpr float kRowWithPictures = 0.74f;
constexpr float kRowPlain = 0.28f;
constexpr float kPicturesY = -0.2f;  // centre of the counting pictures
constexpr float kPictureSize = 0.34f;

// Friendly things to count, from the emoji font.
constexpr const char* kPictures[] = {
    "\xF0\x9F\x8D\x8E",  // apple
    "\xF0\x9F\x8D\x93",  // strawberry
    "\xE2\xAD\x90",      // star
    "\xF0\x9F\x90\x9E",  // ladybird
    "\xF0\x9F\x90\x9F",  // fish
    "\xF0\x9F\x8C\xBC",  // blossom
    "\xF0\x9F\x8E\x88",  // balloon
    "\xF0\x9F\x8D\xAA",  // cookie
};

struct Relation {
  const char* name;
  const char* sign;
  int code;
};
// Left to right as on a number line: smaller, the same, larger.
constexpr Relation kRelations[] = {{"Less", "<", 1}, {"Equal", "=", 0}, {"Greater", ">", 2}};

// How a comparison board draws its terms.
struct TermLook {
  float digitScale;      // operand digits, 0.55 units tall at 1
  float pictureSpacing;  // the distance of the compact pattern
  float pictureScale;
};

TermLook LookOf(const BoardShape& board) {
  const bool sum = board.kind == BoardKind::ComparisonWithSum;
  if (board.pictures) return sum ? TermLook{0.9f, 0.52f, 0.62f} : TermLook{0.95f, 0.72f, 0.85f};
  return {sum ? 0.9f : 1.2f, 0, 0};
}

constexpr float kGap = 0.3f;  // between a term and the slot or the "+"
constexpr float kPlusHeight = 0.42f;

// The "<", "=" or ">" sign, all three at the size that makes "<" `ink` units tall.
std::shared_ptr<Sprite> SignSprite(const BoardKit& kit, const Relation& r, float ink) {
  const int size = PixelHeightForInk(Font::kBold, U'<', ink * kit.pixelsPerUnit);
  auto sprite = GlyphSprite(r.sign, Font::kBold, size > 0 ? size : 1, kit.pixelsPerUnit);
  if (sprite) sprite->name = std::string("relation ") + r.name;
  return sprite;
}

// A relation tile that stays in the band; its sign is its first child.
void RelationTile(BoardKit& kit, Transform& owner, const Relation& r, float x) {
  Engine& e = kit.engine;
  GameObject* o = e.CreateObject(r.name, &owner);
  o->transform().SetPosition({x, kTileY, 0});
  GameObject* sign = e.CreateObject("Sign", &o->transform());
  auto* ink = sign->AddComponent<SpriteRenderer>();
  ink->sprite = SignSprite(kit, r, kSignInk);
  ink->color = BoardColors::Ink;
  ink->sortingOrder = 2;

  auto* tile = o->AddComponent<DraggableLetter>();
  tile->NumberValue = r.code;
  auto* face = o->AddComponent<SpriteRenderer>();
  face->sprite = ArtSprite("tile", kTileSize, kTileSize, kit.pixelsPerUnit);
  face->color = kTileColor;
  face->sortingOrder = 1;
  o->AddComponent<BoxCollider2D>()->size = {kTileSize, kTileSize};
  auto* group = o->AddComponent<SortingGroup>();
  group->sortingLayer = SortingLayer::Tiles;
  group->sortingOrder = 2;
}

void RelationTiles(BoardKit& kit) {
  GameObject* ownerObject = kit.engine.CreateObject("Tiles");
  auto* owner = ownerObject->AddComponent<DraggableLettersManager>();
  owner->GenerateCopy = true;  // the tiles stay; the finger carries a copy
  owner->aus = ownerObject->AddComponent<AudioSource>();
  owner->DraggableTakeClip = BoardSound("pick_up");
  owner->DraggableReleaseClip = BoardSound("release");
  float x = -kTilePitch;
  for (const Relation& r : kRelations) {
    RelationTile(kit, ownerObject->transform(), r, x);
    x += kTilePitch;
  }
}

void PictureList(BoardKit& kit) {
  auto* list = kit.engine.CreateObject("Pictures")->AddComponent<SpritesList>();
  const int size = static_cast<int>(kPictureSize * kit.pixelsPerUnit);
  for (const char* p : kPictures)
    if (auto s = GlyphSprite(p, Font::kEmoji, size, kit.pixelsPerUnit)) list->sprites.push_back(s);
}

// A term of the exercise at x on the line, with its pictures (when the level counts) below.
void Term(BoardKit& kit, const LevelFrame& f, const BoardShape& board, Row row, float x,
          float rowY) {
  const TermLook look = LookOf(board);
  FixedNumber* n = kit.Operand(f.game->transform(), board.Operand(row), {x, rowY, 0}, -1,
                               2 * kit.DigitHalfPitch(look.digitScale));
  n->DigitScale = look.digitScale;
  if (!board.pictures) return;
  n->gameObject().AddComponent<NumberSpriteGenerator>();
  n->DrawSprites = true;
  n->SpriteDistance = look.pictureSpacing;
  n->SpriteScale = look.pictureScale;
  n->SpritesParents->SetPosition({x, kPicturesY, 0});
}

}  // namespace

void BuildComparison(Engine& engine, const LevelRow& level) {
  const BoardShape& board = level.board;
  BoardKit kit(engine);
  const LevelFrame f = BuildLevelFrame(kit, level.type, /*rail=*/false);
  const float rowY = board.pictures ? kRowWithPictures : kRowPlain;
  const TermLook look = LookOf(board);
  // The widest pattern (ten pictures): two distances and a picture.
  const float room =
      board.pictures ? 2 * look.pictureSpacing + kPictureSize * look.pictureScale : 0;
  auto term = [&](Row row) {
    return LineItem{kit.NumberWidth(board.DigitsOf(row), look.digitScale), false, room};
  };
  const LineItem slot{kSlotSize, false, board.pictures ? kSlotSize : 0};
  Transform& slots = f.slots->transform();
  if (board.kind == BoardKind::ComparisonWithSum) {
    // b  [ ]  a + c: the single number is the first term.
    const LineItem line[] = {term(Row::Third),
                             slot,
                             term(Row::First),
                             {kit.SignWidth("+", kPlusHeight), true},
                             term(Row::Second)};
    const std::vector<float> x = LayLine(line, kGap, 0.12f);
    Term(kit, f, board, Row::Third, x[0], rowY);
    kit.Slot(slots, SlotOf(Place::Units), {x[1], rowY, 0});
    Term(kit, f, board, Row::First, x[2], rowY);
    kit.Sign(&f.game->transform(), "+", {x[3], rowY, 0}, kPlusHeight);
    Term(kit, f, board, Row::Second, x[4], rowY);
  } else {
    // a  [ ]  b
    const LineItem line[] = {term(Row::First), slot, term(Row::Second)};
    const std::vector<float> x = LayLine(line, 2 * kGap, 0.2f);
    Term(kit, f, board, Row::First, x[0], rowY);
    kit.Slot(slots, SlotOf(Place::Units), {x[1], rowY, 0});
    Term(kit, f, board, Row::Second, x[2], rowY);
  }
  if (board.pictures) PictureList(kit);
  RelationTiles(kit);
}

}  // namespace sprout
