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
#include "board/letter_slots_manager.h"
#include "platform/engine.h"
#include "platform/physics2d.h"
#include "platform/sprite.h"
#include "platform/sprite_renderer.h"
#include "platform/texture.h"
#include "scenes/level_frame.h"
#include "shell/scene_names.h"

namespace sprout {

namespace {

// The one-line levels: "A − B = [ ]" across the middle of the board.
constexpr float kLineY = 0.12f;
constexpr float kLineDigitScale = 1.1f;  // bigger than the column digits: only two numbers
constexpr float kLineDigitPitch = 0.38f;

// The column levels. A column is much wider than an answer slot (0.62): a borrow writes a red
// leading one left of a top digit and a superscript at the upper right of its left neighbour
// (0.44 right of and 0.44 above that digit's centre), and both must stand clear of each other.
constexpr float kPitch = 1.05f;
constexpr float kTopY = 0.72f;    // its superscripts reach about 1.25, between the top buttons
constexpr float kBottomY = 0.1f;  // its superscripts sit between the rows, between the columns
constexpr float kRuleY = -0.2f;
constexpr float kSlotY = -0.57f;
constexpr float kColumnDigitScale = 0.8f;
constexpr float kSignHeight = 0.75f;  // the "−" glyph is short: a taller font makes it wide
// Where a borrow's red leading one goes: this far left of the digit it belongs to.
constexpr float kLeadingOne = 0.26f;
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

int ColumnsOf(NumberGameType type) {
  switch (type) {
    case NumberGameType::Sub_level5:
      return 3;
    case NumberGameType::Sub_level6:
      return 4;
    default:
      return 2;
  }
}

void BuildLine(BoardKit& kit, const LevelFrame& f) {
  Transform& game = f.game->transform();
  Transform& board = f.slots->transform();
  const float a = -1.72f, minus = -0.86f, b = 0, equals = 0.86f, slot = 1.62f;
  for (auto [index, x] : {std::pair{0, a}, std::pair{1, b}}) {
    FixedNumber* n = kit.Operand(game, index, {x, kLineY, 0}, -1, kLineDigitPitch);
    n->DigitScale = kLineDigitScale;
  }
  kit.Sign(&game, "\u2212", {minus, kLineY, 0}, kSignHeight);
  kit.Sign(&game, "=", {equals, kLineY, 0}, kSignHeight);
  kit.Slot(board, 0, {slot, kLineY, 0});
}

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

void BuildColumns(BoardKit& kit, const LevelFrame& f, int columns) {
  Transform& game = f.game->transform();
  Transform& board = f.slots->transform();
  // Centre the block from the minus sign to the units slot.
  const float span = static_cast<float>(columns - 1) * kPitch;
  const float units = (span + 0.6f - 0.31f) / 2;
  auto x = [&](int column) { return units - static_cast<float>(column) * kPitch; };

  std::vector<FixedNumber*> top, bottom;
  for (int row = 0; row < 2; ++row)
    for (int k = 0; k < columns; ++k) {
      FixedNumber* n = kit.Operand(game, row * columns + k, {x(k), row == 0 ? kTopY : kBottomY, 0},
                                   -1, 2 * kLeadingOne);
      n->DigitScale = kColumnDigitScale;
      (row == 0 ? top : bottom).push_back(n);
    }
  auto at = [](const std::vector<FixedNumber*>& v, int k) {
    return k < static_cast<int>(v.size()) ? v[static_cast<std::size_t>(k)] : nullptr;
  };
  for (int k = 0; k < columns; ++k)
    AddBorrowing(kit, top[static_cast<std::size_t>(k)], k, bottom[static_cast<std::size_t>(k)],
                 at(top, k + 1), at(top, k + 2), at(bottom, k + 1), f.slots);

  const float left = x(columns - 1);
  kit.Sign(&game, "\u2212", {left - 0.6f, kBottomY, 0}, kSignHeight);
  kit.Rule(&game, left - 0.8f, units + 0.36f, kRuleY);
  for (int k = 0; k < columns; ++k) kit.Slot(board, k, {x(k), kSlotY, 0});
}

}  // namespace

void BuildSubtractionScene(Engine& engine, NumberGameType type) {
  BoardKit kit(engine);
  const LevelFrame f = BuildLevelFrame(kit, type);
  if (type == NumberGameType::Sub_level1 || type == NumberGameType::Sub_level2) {
    BuildLine(kit, f);
  } else {
    // The grey slots under the other columns wait their turn; the open one is yellow enough.
    f.slots->ShowExlamationPoint = false;
    BuildColumns(kit, f, ColumnsOf(type));
  }
}

void RegisterSubtractionScenes() {
  for (NumberGameType type :
       {NumberGameType::Sub_level1, NumberGameType::Sub_level2, NumberGameType::Sub_level3,
        NumberGameType::Sub_level4, NumberGameType::Sub_level5, NumberGameType::Sub_level6}) {
    const auto name = EnumNames<NumberGameType>::names[static_cast<std::size_t>(type)];
    Engine::RegisterScene(AspectRatioSceneName::GetSceneName(std::string(name)),
                          [type](Engine& e) { BuildSubtractionScene(e, type); });
  }
}

}  // namespace sprout
