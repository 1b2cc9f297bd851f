#include "scenes/subtraction_scenes.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "arithmetic/fixed_number.h"
#include "arithmetic/fixed_number_subtract_borrow_diagonal.h"
#include "arithmetic/fixed_number_subtract_borrow_neighbour.h"
#include "arithmetic/letter_game_manager.h"
#include "arithmetic/level_catalogue.h"
#include "board/letter_slots_manager.h"
#include "content/digit_sprites.h"
#include "platform/engine.h"
#include "platform/physics2d.h"
#include "platform/sprite.h"
#include "platform/sprite_renderer.h"
#include "platform/texture.h"
#include "scenes/column_geometry.h"
#include "scenes/level_frame.h"
#include "scenes/line_layout.h"

namespace sprout {

namespace {

std::size_t Idx(int k) {
  return static_cast<std::size_t>(k);
}

// The one-line levels: "A − B = [ ]" across the middle of the board.
constexpr float kLineY = 0.12f;
constexpr float kLineDigitScale = 1.1f;  // bigger than the column digits: only two numbers
constexpr float kLineSignGap = 0.24f;

// The column levels. A borrow writes small marks in the column's own space: a leading one left
// of a top digit, a minus-one (or the 9 of a lent zero) above it, a plus-one at the upper left
// of a bottom digit; so the columns stand wide apart and the top row has room above it.
constexpr float kPitch = 0.96f;
constexpr float kColumnDigitScale = 0.8f;
constexpr float kRowPitch = 0.56f;    // bottom row to top row: room for a plus-one between
constexpr float kSignHeight = 0.75f;  // the "−" glyph is short: a taller font makes it wide
constexpr float kSignGap = 0.22f;
// The units column stays left of the next / previous buttons in the top right corner.
constexpr float kUnitsRightmost = 1.15f;
// A top digit's tap target and halo: a little smaller than a column, so neighbours never touch.
constexpr float kTapSize = 0.66f;
constexpr int kHaloOrder = 3;  // under the digits, which draw one order above it

// A warm round halo, strongest in the middle, for a top digit that asks to be tapped. Its own
// colours carry the warmth: a glowing number tints its halo plain white.
std::shared_ptr<Sprite> Halo(float size, float pixelsPerUnit) {
  const int texels = std::max(8, static_cast<int>(size * pixelsPerUnit / 2));
  auto texture = Texture::Create(texels, texels, Color::Clear(), "borrow_halo");
  const float c = static_cast<float>(texels - 1) / 2;
  for (int y = 0; y < texels; ++y)
    for (int x = 0; x < texels; ++x) {
      const float dx = (static_cast<float>(x) - c) / c, dy = (static_cast<float>(y) - c) / c;
      const float r = std::sqrt(dx * dx + dy * dy);
      const float a = std::clamp(1.15f - r * r * 1.15f, 0.0f, 1.0f);
      texture->SetPixel(x, y, Color{1.0f, 0.85f, 0.3f, a});
    }
  texture->Apply();
  return Sprite::Create(texture, {0.5f, 0.5f}, static_cast<float>(texels) / size);
}

}  // namespace

void BuildDifferenceLine(Engine& engine, const LevelRow& level) {
  BoardKit kit(engine);
  const LevelFrame f = BuildLevelFrame(kit, level.type);
  Transform& game = f.game->transform();
  const float slot = level.board.answerDigits > 1 ? kWideSlotWidth : kSlotSize;
  const LineItem line[] = {{kit.NumberWidth(level.board.DigitsOf(Row::First), kLineDigitScale)},
                           {kit.SignWidth("\u2212", kSignHeight), true},
                           {kit.NumberWidth(level.board.DigitsOf(Row::Second), kLineDigitScale)},
                           {kit.SignWidth("=", kSignHeight), true},
                           {slot}};
  const std::vector<float> x = LayLine(line, kLineSignGap, 0);
  for (auto [row, k] : {std::pair{Row::First, 0}, std::pair{Row::Second, 2}}) {
    FixedNumber* n = kit.Operand(game, level.board.Operand(row), {x[Idx(k)], kLineY, 0}, -1,
                                 2 * kit.DigitHalfPitch(kLineDigitScale));
    n->DigitScale = kLineDigitScale;
  }
  kit.Sign(&game, "\u2212", {x[1], kLineY, 0}, kSignHeight);
  kit.Sign(&game, "=", {x[3], kLineY, 0}, kSignHeight);
  SlotShape shape;
  shape.digits = level.board.answerDigits;
  kit.Slot(f.slots->transform(), SlotOf(Place::Units), {x[4], kLineY, 0}, shape);
}

namespace {

// Gives top digit `top` its halo, its tap target and both borrowing helpers.
void AddBorrowing(BoardKit& kit, FixedNumber* top, int column, FixedNumber* bottom,
                  FixedNumber* nextTop, FixedNumber* secondTop, FixedNumber* nextBottom,
                  LetterSlotsManager* slots) {
  GameObject& o = top->gameObject();
  // The halo sits on the digit itself: the digits draw just above it, and it swells with them.
  auto* halo = o.AddComponent<SpriteRenderer>();
  halo->sprite = Halo(kTapSize * 1.25f, kit.pixelsPerUnit);
  halo->sortingLayer = SortingLayer::Board;
  halo->sortingOrder = kHaloOrder;
  halo->color = Color::Clear();
  top->GlowSprite = halo;
  o.AddComponent<BoxCollider2D>()->size = {kTapSize, kTapSize};

  auto* diagonal = o.AddComponent<FixedNumberSubtractBorrowDiagonal>();
  diagonal->Slot = column;
  diagonal->slotsManager = slots;
  diagonal->BorrowDiag_Bottom = bottom;
  diagonal->BorrowDiag_NeighborDiag = nextBottom;
  diagonal->BorrowDiag_Neighbor = nextTop;

  auto* neighbour = o.AddComponent<FixedNumberSubtractBorrowNeighbour>();
  neighbour->Slot = column;
  neighbour->slotsManager = slots;
  neighbour->BorrowDiag_Bottom = bottom;
  neighbour->BorrowDiag_Neighbor1 = nextTop;
  neighbour->BorrowDiag_Neighbor2 = secondTop;
}

}  // namespace

void BuildColumnDifference(Engine& engine, const LevelRow& level) {
  const BoardShape& board = level.board;
  BoardKit kit(engine);
  const LevelFrame f = BuildLevelFrame(kit, level.type);
  // The grey slots under the other columns wait their turn; the open one is yellow enough.
  f.slots->ShowExlamationPoint = false;
  Transform& game = f.game->transform();
  const int columns = board.columns;
  const float halfDigit = kDigitHeight * kColumnDigitScale / 2;
  const float sign = kit.SignWidth("\u2212", kSignHeight);
  const float signOut = kit.DigitWidth(kColumnDigitScale) / 2 + kSignGap + sign / 2;
  // Centre the block from the minus sign to the units slot.
  const float span = static_cast<float>(columns - 1) * kPitch + signOut + sign / 2 + kSlotSize / 2;
  const float units = std::min(span / 2 - kSlotSize / 2, kUnitsRightmost);
  auto x = [&](int column) { return units - static_cast<float>(column) * kPitch; };
  const float ruleY = kColumnSlotY + kSlotSize / 2 + 0.06f;
  const float bottomY = ruleY + halfDigit + 0.06f;
  const float topY = bottomY + kRowPitch;

  std::vector<FixedNumber*> top, bottom;
  for (Row row : {Row::First, Row::Second})
    for (int k = 0; k < columns; ++k) {
      FixedNumber* n = kit.Operand(game, board.Operand(row, PlaceOf(k)),
                                   {x(k), row == Row::First ? topY : bottomY, 0}, -1,
                                   2 * kit.DigitHalfPitch(kColumnDigitScale));
      n->DigitScale = kColumnDigitScale;
      (row == Row::First ? top : bottom).push_back(n);
    }
  auto at = [](const std::vector<FixedNumber*>& v, int k) {
    return k < static_cast<int>(v.size()) ? v[static_cast<std::size_t>(k)] : nullptr;
  };
  for (int k = 0; k < columns; ++k)
    AddBorrowing(kit, top[Idx(k)], SlotOf(PlaceOf(k)), bottom[Idx(k)], at(top, k + 1),
                 at(top, k + 2), at(bottom, k + 1), f.slots);

  const float left = x(columns - 1);
  kit.Sign(&game, "\u2212", {left - signOut, bottomY, 0}, kSignHeight);
  kit.Rule(&game, left - signOut - sign / 2 - 0.05f, units + 0.36f, ruleY);
  for (int k = 0; k < columns; ++k)
    kit.Slot(f.slots->transform(), SlotOf(PlaceOf(k)), {x(k), kColumnSlotY, 0});
}

}  // namespace sprout
