#include "scenes/addition_columns.h"

#include <algorithm>

#include "arithmetic/letter_game_manager.h"
#include "arithmetic/level_catalogue.h"
#include "board/letter_slots_manager.h"
#include "board/single_double.h"
#include "content/digit_sprites.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "scenes/column_geometry.h"
#include "scenes/level_frame.h"

namespace sprout {

namespace {
constexpr float kColumn = 0.72f;  // a slot (0.62) and a little air
constexpr float kSignHeight = 0.6f;
constexpr float kRuleRight = 0.36f;               // how far the rule runs past the units column
constexpr float kSignGap = 0.2f;                  // between the "+" and the digits beside it
constexpr float kTensBoxOut = kSlotSize * 1.08f;  // where a slot's tens box sits (BoardKit)
// The units column stays left of the next / previous buttons in the top right corner.
constexpr float kUnitsRightmost = 1.2f;

// Two addends take big digits; a third row makes them smaller so that the carries still fit
// under the top of the screen.
struct Rows {
  float digitScale;  // operand digits (0.55 world units tall at 1)
  float pitch;       // from one addend's line to the next
  float carryBox;    // side of a carry box
  float sign;        // height of the "+"
};
Rows RowsFor(int addends) {
  return addends > 2 ? Rows{0.5f, 0.34f, 0.34f, 0.5f} : Rows{0.7f, 0.46f, 0.42f, kSignHeight};
}

// Where the "+" stands: left of the lowest addend's leftmost digit.
float SignX(const BoardKit& kit, const Rows& rows, float lastColumn) {
  return lastColumn - kit.DigitWidth(rows.digitScale) / 2 - kSignGap -
         kit.SignWidth("+", rows.sign) / 2;
}
// Where the rule starts: under the sign, or under the last slot's tens box when it is shown.
float RuleLeft(const BoardKit& kit, const Rows& rows, float lastColumn, bool wide) {
  const float sign = SignX(kit, rows, lastColumn) - kit.SignWidth("+", rows.sign) / 2;
  const float box = lastColumn - (wide ? kTensBoxOut : 0) - kSlotSize / 2;
  return std::min(sign, box) - 0.05f;
}

// The "+" and the rule; the double layout lengthens the rule under the extra answer box.
void SignAndRule(BoardKit& kit, Transform* parent, const Rows& rows, float lastColumn, float units,
                 float signY, float ruleY, bool wide) {
  kit.Sign(parent, "+", {SignX(kit, rows, lastColumn), signY, 0}, rows.sign);
  kit.Rule(parent, RuleLeft(kit, rows, lastColumn, wide), units + kRuleRight, ruleY);
}
}  // namespace

void BuildColumnSum(Engine& e, const LevelRow& level) {
  const BoardShape& board = level.board;
  BoardKit kit(e);
  const LevelFrame f = BuildLevelFrame(kit, level.type);
  const int n = board.columns;
  const Rows rows = RowsFor(board.rows);
  // A column board has several waiting slots; the yellow open one is mark enough.
  f.slots->ShowExlamationPoint = false;
  // Centre the whole sum, from the rule's left end to its end past the units.
  const float leftReach =
      -RuleLeft(kit, rows, -static_cast<float>(n - 1) * kColumn, board.lastDouble);
  const float units = std::min((leftReach - kRuleRight) / 2, kUnitsRightmost);
  auto columnX = [&](int c) { return units - static_cast<float>(c) * kColumn; };

  // From the slots upward: the rule, the addends (the last one lowest), the carry boxes.
  const float halfDigit = kDigitHeight * rows.digitScale / 2;
  const float ruleY = kColumnSlotY + kSlotSize / 2 + 0.06f;
  const float lowestY = ruleY + halfDigit + 0.05f;
  const float topY = lowestY + static_cast<float>(board.rows - 1) * rows.pitch;
  const float carryY = topY + halfDigit + 0.06f + rows.carryBox / 2;

  Transform& game = f.game->transform();
  for (int a = 0; a < board.rows; ++a)
    for (int c = 0; c < n; ++c) {
      const Vec3 at{columnX(c), topY - static_cast<float>(a) * rows.pitch, 0};
      const int index = board.Operand(static_cast<Row>(a), PlaceOf(c));
      kit.Operand(game, index, at, -1, kColumn)->DigitScale = rows.digitScale;
    }

  const float last = columnX(n - 1);
  if (board.lastDouble) {
    GameObject* single = e.CreateObject("Single", &game);
    GameObject* wide = e.CreateObject("Double", &game);
    SignAndRule(kit, &single->transform(), rows, last, units, lowestY, ruleY, false);
    SignAndRule(kit, &wide->transform(), rows, last, units, lowestY, ruleY, true);
    f.layouts->Singles.emplace_back(&single->transform());
    f.layouts->Doubles.emplace_back(&wide->transform());
    wide->SetActive(false);
  } else {
    SignAndRule(kit, &game, rows, last, units, lowestY, ruleY, false);
  }

  Transform& slots = f.slots->transform();
  for (int c = 0; c < n; ++c) {
    const bool lastSlot = c + 1 == n;
    const Vec3 carry{columnX(c + 1), carryY, 0};
    SlotShape shape;
    shape.tensBox = lastSlot && board.lastDouble;
    shape.carryAt = board.carries && !lastSlot ? &carry : nullptr;
    shape.carrySize = rows.carryBox;
    kit.Slot(slots, SlotOf(PlaceOf(c)), {columnX(c), kColumnSlotY, 0}, shape);
  }
}

}  // namespace sprout
