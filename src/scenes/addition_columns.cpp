#include "scenes/addition_columns.h"

#include "arithmetic/letter_game_manager.h"
#include "board/letter_slots_manager.h"
#include "board/single_double.h"
#include "content/digit_sprites.h"
#include "platform/engine.h"
#include "platform/game_object.h"

namespace sprout {

namespace {
constexpr float kColumn = 0.72f;     // a slot (0.62) and a little air
constexpr float kSlotHalf = 0.31f;   // half an answer box
constexpr float kCarryHalf = 0.21f;  // half a carry box
constexpr float kSignHeight = 0.6f;
constexpr float kRuleRight = 0.36f;  // how far the rule runs past the units column

// The "+" and the rule; the double layout moves the sign one column out and lengthens the rule
// under the extra answer box.
void SignAndRule(BoardKit& kit, Transform* parent, float lastColumn, float units, float signY,
                 float ruleY, bool wide) {
  const float out = wide ? kColumn : 0;
  kit.Sign(parent, "+", {lastColumn - kColumn * 0.9f - out, signY, 0}, kSignHeight);
  kit.Rule(parent, lastColumn - kColumn - 0.25f - out, units + kRuleRight, ruleY);
}
}  // namespace

void BuildColumnBoard(BoardKit& kit, const LevelFrame& f, const ColumnBoard& board) {
  Engine& e = kit.engine;
  const int n = board.columns;
  // A column board has several waiting slots; the yellow open one is mark enough.
  f.slots->ShowExlamationPoint = false;
  // Centre the whole sum, from the sign's side of the rule to its end past the units.
  const float leftReach =
      static_cast<float>(n - 1) * kColumn + kColumn + 0.25f + (board.lastDouble ? kColumn : 0);
  const float units = (leftReach - kRuleRight) / 2;
  auto columnX = [&](int c) { return units - static_cast<float>(c) * kColumn; };

  // From the slots upward: the rule, the addends (the last one lowest), the carry boxes.
  const float halfDigit = kDigitHeight * board.digitScale / 2;
  const float ruleY = board.slotY + kSlotHalf + 0.06f;
  const float lowestY = ruleY + halfDigit + 0.07f;
  const float topY = lowestY + static_cast<float>(board.addends - 1) * board.rowPitch;
  const float carryY = topY + halfDigit + 0.05f + kCarryHalf;

  Transform& game = f.game->transform();
  for (int a = 0; a < board.addends; ++a)
    for (int c = 0; c < n; ++c) {
      const Vec3 at{columnX(c), topY - static_cast<float>(a) * board.rowPitch, 0};
      kit.Operand(game, a * n + c, at, -1, kColumn)->DigitScale = board.digitScale;
    }

  const float last = columnX(n - 1);
  if (board.lastDouble) {
    GameObject* single = e.CreateObject("Single", &game);
    GameObject* wide = e.CreateObject("Double", &game);
    SignAndRule(kit, &single->transform(), last, units, lowestY, ruleY, false);
    SignAndRule(kit, &wide->transform(), last, units, lowestY, ruleY, true);
    f.layouts->Singles.emplace_back(&single->transform());
    f.layouts->Doubles.emplace_back(&wide->transform());
    wide->SetActive(false);
  } else {
    SignAndRule(kit, &game, last, units, lowestY, ruleY, false);
  }

  Transform& slots = f.slots->transform();
  for (int c = 0; c < n; ++c) {
    const bool lastSlot = c + 1 == n;
    const Vec3 carry{columnX(c + 1), carryY, 0};
    kit.Slot(slots, c, {columnX(c), board.slotY, 0}, lastSlot && board.lastDouble,
             board.carries && !lastSlot ? &carry : nullptr);
  }
}

}  // namespace sprout
