#include "scenes/addition_columns.h"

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
constexpr float kRuleRight = 0.36f;  // how far the rule runs past the units column
constexpr float kSignGap = 0.2f;     // between the "+" and the digits beside it

// Two addends take big digits; a third row makes them smaller so that the carries still fit
// under the top of the screen.
struct Rows {
  float digitScale;  // operand digits (0.55 world units tall at 1)
  float pitch;       // from one addend's line to the next
  float carryBox;    // side of a carry box
};
Rows RowsFor(int addends) {
  return addends > 2 ? Rows{0.54f, 0.34f, 0.34f} : Rows{0.7f, 0.46f, 0.42f};
}

// The "+" and the rule; the double layout moves the sign one column out and lengthens the rule
// under the extra answer box.
void SignAndRule(BoardKit& kit, Transform* parent, float lastColumn, float units, float signY,
                 float ruleY, float digitScale, bool wide) {
  const float out = wide ? kColumn : 0;
  const float sign = kit.SignWidth("+", kSignHeight);
  const float signX = lastColumn - out - kit.DigitWidth(digitScale) / 2 - kSignGap - sign / 2;
  kit.Sign(parent, "+", {signX, signY, 0}, kSignHeight);
  kit.Rule(parent, signX - sign / 2 - 0.05f, units + kRuleRight, ruleY);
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
  // Centre the whole sum, from the sign's side of the rule to its end past the units.
  const float leftReach =
      static_cast<float>(n - 1) * kColumn + kColumn + 0.3f + (board.lastDouble ? kColumn : 0);
  const float units = (leftReach - kRuleRight) / 2;
  auto columnX = [&](int c) { return units - static_cast<float>(c) * kColumn; };

  // From the slots upward: the rule, the addends (the last one lowest), the carry boxes.
  const float halfDigit = kDigitHeight * rows.digitScale / 2;
  const float ruleY = kColumnSlotY + kSlotSize / 2 + 0.06f;
  const float lowestY = ruleY + halfDigit + 0.05f;
  const float topY = lowestY + static_cast<float>(board.rows - 1) * rows.pitch;
  const float carryY = topY + halfDigit + 0.02f + rows.carryBox / 2;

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
    SignAndRule(kit, &single->transform(), last, units, lowestY, ruleY, rows.digitScale, false);
    SignAndRule(kit, &wide->transform(), last, units, lowestY, ruleY, rows.digitScale, true);
    f.layouts->Singles.emplace_back(&single->transform());
    f.layouts->Doubles.emplace_back(&wide->transform());
    wide->SetActive(false);
  } else {
    SignAndRule(kit, &game, last, units, lowestY, ruleY, rows.digitScale, false);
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
