#include "scenes/multiplication_scenes.h"

#include <algorithm>
#include <string>
#include <vector>

#include "arithmetic/fixed_number.h"
#include "arithmetic/letter_game_manager.h"
#include "arithmetic/level_catalogue.h"
#include "board/letter_slot.h"
#include "board/letter_slots_manager.h"
#include "columns/multiply_long_handlers.h"
#include "columns/multiply_short_handlers.h"
#include "content/art.h"
#include "content/digit_sprites.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/sprite_renderer.h"
#include "scenes/column_geometry.h"
#include "scenes/level_frame.h"
#include "scenes/line_layout.h"

namespace sprout {

namespace {

constexpr const char* kTimes = "\u00d7";

// An empty object marking a place (a sign's other position, a carry box's other place).
Transform* Marker(Engine& e, Transform& parent, const char* name, Vec3 at) {
  GameObject* o = e.CreateObject(name, &parent);
  o->transform().SetPosition(at);
  return &o->transform();
}

// --- One line --------------------------------------------------------------------------------

constexpr float kLineY = 0.12f;
constexpr float kLineDigits = 1.35f;
constexpr float kLineSign = 0.5f;
constexpr float kLineGap = 0.24f;

}  // namespace

void BuildProductLine(Engine& e, const LevelRow& level) {
  const BoardShape& board = level.board;
  BoardKit kit(e);
  const LevelFrame f = BuildLevelFrame(kit, level.type);
  const bool missing = board.kind == BoardKind::MissingFactor;
  const LineItem first{kit.NumberWidth(board.DigitsOf(Row::First), kLineDigits)};
  const LineItem second{kit.NumberWidth(board.DigitsOf(Row::Second), kLineDigits)};
  const LineItem answer{board.answerDigits > 1 ? kWideSlotWidth : kSlotSize};
  const LineItem times{kit.SignWidth(kTimes, kLineSign), true};
  const LineItem equals{kit.SignWidth("=", kLineSign), true};
  const LineItem line[] = {first, times, missing ? answer : second, equals,
                           missing ? second : answer};
  const std::vector<float> x = LayLine(line, kLineGap, 0);
  auto at = [&](int k) { return Vec3{x[static_cast<std::size_t>(k)], kLineY, 0}; };
  Transform& game = f.game->transform();
  const float pitch = 2 * kit.DigitHalfPitch(kLineDigits);
  kit.Operand(game, board.Operand(Row::First), at(0), -1, pitch)->DigitScale = kLineDigits;
  kit.Operand(game, board.Operand(Row::Second), at(missing ? 4 : 2), -1, pitch)->DigitScale =
      kLineDigits;
  kit.Sign(&game, kTimes, at(1), kLineSign);
  kit.Sign(&game, "=", at(3), kLineSign);
  SlotShape shape;
  shape.digits = board.answerDigits;
  kit.Slot(f.slots->transform(), SlotOf(Place::Units), at(missing ? 2 : 4), shape);
}

// --- Two digits times one ----------------------------------------------------------------------

namespace {
constexpr float kShortColumn = kSlotSize * 1.08f;  // a slot's tens box stands one column left
constexpr float kShortDigits = 0.7f;
constexpr float kShortSign = 0.5f;
constexpr float kShortCarry = 0.42f;
}  // namespace

void BuildColumnProduct(Engine& e, const LevelRow& level) {
  BoardKit kit(e);
  const LevelFrame f = BuildLevelFrame(kit, level.type);
  f.slots->ShowExlamationPoint = false;
  f.slots->transform().SetParent(&f.game->transform());  // the handler finds the slots below it
  const bool wide = level.board.lastDouble;              // slot 1 can hold two digits
  // Centre from the "=" of the widest layout to the units box.
  const int signColumn = wide ? 3 : 2;
  const float span = static_cast<float>(signColumn) * kShortColumn + 0.2f + kSlotSize / 2 + 0.05f;
  const float units = span / 2 - kSlotSize / 2 - 0.05f;
  auto x = [&](int c) { return units - static_cast<float>(c) * kShortColumn; };

  const float half = kDigitHeight * kShortDigits / 2;
  const float slotY = kColumnSlotY;
  const float ruleY = slotY + kSlotSize / 2 + 0.06f;
  const float multiplierY = ruleY + 0.05f + half;
  const float multiplicandY = multiplierY + 0.46f;
  const float carryY = multiplicandY + half + 0.06f + kShortCarry / 2;

  Transform& game = f.game->transform();
  // A pulsing digit keeps to its own cell: half way to the digit above or below it (which may
  // pulse too), clear of the rule under the multiplier and of the carry box over the tens.
  const float rows = (multiplicandY - multiplierY) / 2;
  const Vec2 upper{kShortColumn / 2, std::min(rows, carryY - kShortCarry / 2 - multiplicandY)};
  const Vec2 lower{kShortColumn / 2, std::min(rows, multiplierY - ruleY - kRuleHalfWidth)};
  auto operand = [&](int index, Vec3 at, Vec2 room) {
    FixedNumber* n = kit.Operand(game, index, at, -1, kShortColumn);
    n->DigitScale = kShortDigits;
    n->PulseRoom = room;
  };
  operand(0, {x(0), multiplicandY, 0}, upper);
  operand(1, {x(1), multiplicandY, 0}, upper);
  operand(2, {x(0), multiplierY, 0}, lower);
  operand(3, {x(1), multiplierY, 0}, lower);  // the multiplier's tens place stays blank
  kit.Sign(&game, kTimes, {x(2), multiplierY, 0}, kShortSign);
  const float ruleRight = x(0) + kSlotSize / 2 + 0.1f;
  auto rule = [&](const char* name, int columns) {
    GameObject* r = kit.Rule(&game, x(columns) - 0.2f, ruleRight, ruleY);
    r->name = name;
    return &r->transform();
  };

  Transform& slots = f.slots->transform();
  const Vec3 carry{x(1), carryY, 0};
  SlotShape units0;
  units0.carryAt = &carry;
  units0.carrySize = kShortCarry;
  units0.carryPlus = true;
  kit.Slot(slots, 0, {x(0), slotY, 0}, units0);
  kit.Slot(slots, 1, {x(1), slotY, 0}, wide, nullptr);

  GameObject* equal = kit.Sign(&game, "=", {x(2), slotY, 0}, kShortSign);
  ShortMultiplyHandler* handler = nullptr;
  if (wide)
    handler = f.game->gameObject().AddComponent<Multiply5Handler>();
  else
    handler = f.game->gameObject().AddComponent<Multiply4Handler>();
  handler->equal = &equal->transform();
  handler->equal_single = Marker(e, game, "EqualSingle", {x(2), slotY, 0});
  handler->equal_double = Marker(e, game, "EqualDouble", {x(3), slotY, 0});
  handler->equal_short = rule("RuleShort", 2);
  if (wide) {
    handler->line_long = rule("RuleLong", 3);
    handler->line_long->gameObject().SetActive(false);
  }
}

// --- Long multiplication -----------------------------------------------------------------------

namespace {
// The working has seven lines and must keep in view once the board has climbed a row, so its
// boxes are smaller than on the other column boards.
constexpr float kBox = 0.4f;
constexpr float kBoxScale = kBox / kSlotSize;
constexpr float kColumn = kBox * 1.08f;  // a slot's tens box stands one column left
constexpr float kRowTwoY = -0.16f;  // the lowest row a tile is dropped on (see column_geometry.h)
constexpr float kRowPitch = 0.44f;  // first row to second row
constexpr float kClimb = 0.52f;     // second row to result row: the board's climb
constexpr float kDigits = 0.44f;    // operand digits
constexpr float kSign = 0.32f;
constexpr float kSmallCarry = 0.2f;  // carry boxes at the upper left of a digit
constexpr float kSignAside = 0.03f;  // a sign stands a little right of its column

struct LongLayout {
  float units;  // x of the units column
  float row1, row2, result, line2, rule1, multiplier, multiplicand, smallCarry;
  float X(int c) const { return units - static_cast<float>(c) * kColumn; }
  // A carry box at the upper left of column c's digit in the multiplicand's line.
  Vec3 Small(int c) const { return {X(c) - kColumn / 2, smallCarry, 0}; }
  Vec3 Cell(int c) const { return {X(c), row1, 0}; }
};

LongLayout LayOut(int multiplicandDigits) {
  LongLayout l{};
  // Centre from the signs of the widest result to the units box.
  const int signColumn = multiplicandDigits + 2;
  const float right = kBox / 2 + 0.1f;
  l.units = (static_cast<float>(signColumn) * kColumn + 0.12f + right) / 2 - right;
  l.row2 = kRowTwoY;
  l.row1 = kRowTwoY + kRowPitch;
  l.result = kRowTwoY - kClimb;
  l.line2 = (l.row2 - kBox / 2 + l.result + kBox / 2) / 2;
  l.rule1 = l.row1 + kBox / 2 + 0.03f;
  const float h = kDigitHeight * kDigits;
  l.multiplier = l.rule1 + 0.04f + h / 2;
  l.multiplicand = l.multiplier + h + 0.04f;
  l.smallCarry = l.multiplicand + h / 2 - 0.02f;
  return l;
}

// A grey carry box of side `size` at world `at`, as the board kit draws them.
Transform* MakeCarryBox(BoardKit& kit, Transform& parent, const char* name, Vec3 at, float size) {
  GameObject* o = kit.engine.CreateObject(name, &parent);
  o->transform().SetPosition(at);
  auto* r = o->AddComponent<SpriteRenderer>();
  r->sprite = ArtSprite("slot_box", size, size, kit.pixelsPerUnit);
  r->sortingLayer = SortingLayer::Board;
  r->sortingOrder = 2;
  r->color = Color{BoardColors::Waiting.r, BoardColors::Waiting.g, BoardColors::Waiting.b, 0.8f};
  return &o->transform();
}

// Slot k of the working at `at`, with a tens box one column left when `tens`. Its carry box,
// when it has one, is given afterwards.
LetterSlot* WorkSlot(BoardKit& kit, Transform& parent, int k, Vec3 at, bool tens) {
  LetterSlot* s = kit.Slot(parent, k, at, tens, nullptr);
  s->transform().SetLocalScale(Vec3::One() * kBoxScale);
  return s;
}

}  // namespace

void BuildLongProduct(Engine& e, const LevelRow& level) {
  BoardKit kit(e);
  const LevelFrame f = BuildLevelFrame(kit, level.type);
  f.slots->ShowExlamationPoint = false;
  const bool three = level.board.columns == 3;  // three-digit multiplicand
  const LongLayout l = LayOut(level.board.columns);
  Transform& game = f.game->transform();
  Transform& board = f.slots->transform();
  board.SetParent(&game);  // the slots climb with the board

  // Operands: the multiplicand's digits, then the multiplier's, units first. A pulsing digit
  // keeps to its own cell: half way to the digit above or below it (which may pulse too), clear
  // of the rule under the multiplier and of the carry boxes beside the multiplicand's digits.
  const float rows = (l.multiplicand - l.multiplier) / 2, cell = (kColumn - kSmallCarry) / 2;
  const Vec2 upper{cell, rows};
  const Vec2 lower{cell, std::min(rows, l.multiplier - l.rule1 - kRuleHalfWidth)};
  int index = 0;
  auto operand = [&](int c, float y, Vec2 room) {
    FixedNumber* n = kit.Operand(game, index++, {l.X(c), y, 0}, -1, kColumn);
    n->DigitScale = kDigits;
    n->PulseRoom = room;
  };
  for (int c = 0; c < level.board.columns; ++c) operand(c, l.multiplicand, upper);
  // The multiplier's places beyond its two digits stay blank.
  for (int c = 0; c < level.board.columns; ++c) operand(c, l.multiplier, lower);
  const int timesColumn = level.board.columns;
  kit.Sign(&game, kTimes, {l.X(timesColumn) + kSignAside, l.multiplier, 0}, kSign);
  const int wideSigns = level.board.columns + 2, narrowSigns = wideSigns - 1;
  const float left = l.X(wideSigns) - 0.12f, right = l.X(0) + kBox / 2 + 0.1f;
  kit.Rule(&game, left, right, l.rule1)->name = "Rule1";

  auto* handler =
      three
          ? static_cast<LongMultiplyHandler*>(f.game->gameObject().AddComponent<Multiply7Handler>())
          : f.game->gameObject().AddComponent<Multiply6Handler>();
  handler->boardRise = kClimb;
  handler->RaiseResult = kClimb + kRowPitch;  // the result row takes the first row's place
  auto signAt = [&](int column, float y) { return Vec3{l.X(column) + kSignAside, y, 0}; };
  auto sign = [&](Transform& parent, const char* text, const char* name, float y,
                  Ref<Transform>& mark, Ref<Transform>& wide, Ref<Transform>& narrow) {
    GameObject* s = kit.Sign(&parent, text, signAt(narrowSigns, y), kSign);
    mark = &s->transform();
    wide = Marker(e, parent, (std::string(name) + "Double").c_str(), signAt(wideSigns, y));
    narrow = Marker(e, parent, (std::string(name) + "Single").c_str(), signAt(narrowSigns, y));
  };
  sign(game, "=", "Equal1", l.row1, handler->equal1, handler->equal1_positionDouble,
       handler->equal1_positionSingle);
  sign(game, "+", "Plus", l.row2, handler->plusSign, handler->plusSign_positionDouble,
       handler->plusSign_positionSingle);
  GameObject* line2 = kit.Rule(&game, left, right, l.line2);
  line2->name = "Rule2";
  handler->line2 = &line2->transform();

  GameObject* work = e.CreateObject("Work", &game);
  handler->workFixedNumbersParent = &work->transform();
  GameObject* templates = e.CreateObject("NumberTemplates");
  templates->SetActive(false);
  FixedNumber* copy = kit.Operand(templates->transform(), 0, {0, 0, 0}, -1, kColumn);
  copy->DigitScale = kSlotDigitScale * kBoxScale;
  handler->FixedNumberPrefab = copy;

  // The rows of partial products. A carry of either row goes to the upper left of the
  // multiplicand digit it is added to; the boxes of one column are shared by both rows.
  const Vec3 small1 = l.Small(1), small2 = l.Small(2);
  std::vector<LetterSlot*> shared1, shared2;
  auto row = [&](int first, int digits, float y, int shift) {
    for (int k = 0; k < digits; ++k) {
      // Every slot but the row's last (whose tens box takes its tens) carries to a small box.
      const bool last = k + 1 == digits;
      LetterSlot* s = WorkSlot(kit, board, first + k, {l.X(k + shift), y, 0}, last);
      if (!last) (k == 0 ? shared1 : shared2).push_back(s);
    }
  };
  const int rowDigits = level.board.columns;
  row(0, rowDigits, l.row1, 0);
  row(rowDigits, rowDigits, l.row2, 1);

  GameObject* resultRow = e.CreateObject("ResultRow", &board);
  Transform& result = resultRow->transform();
  handler->ResultRow = &result;
  const int first = 2 * rowDigits, count = rowDigits + 2;
  std::vector<LetterSlot*> results;
  for (int k = 0; k < count; ++k) {
    // The next to last result slot may hold two digits when no last slot is asked.
    const bool tens = k == count - 2;
    results.push_back(WorkSlot(kit, result, first + k, {l.X(k), l.result, 0}, tens));
  }
  GameObject* equal2 = kit.Sign(&result, "=", signAt(narrowSigns, l.result), kSign);
  handler->equal2 = &equal2->transform();
  handler->equal2_positionDouble = Marker(e, result, "Equal2Double", signAt(wideSigns, l.result));
  handler->equal2_positionSingle = Marker(e, result, "Equal2Single", signAt(narrowSigns, l.result));

  // Carry boxes: the shared ones of the two rows, then those of the result row, which stay on
  // the board when the result row climbs at the end.
  auto share = [&](const std::vector<LetterSlot*>& slots, Vec3 at, const char* name) {
    Transform* box = MakeCarryBox(kit, board, name, at, kSmallCarry);
    for (LetterSlot* s : slots) {
      s->carryPosition = box;
      s->Carryscale = kit.CarryScale(kSmallCarry, true);  // the rows carry with a "+"
    }
    return box;
  };
  // One result slot's carry box has two places: the small box of its column, or the first row's
  // empty place in that column (the handler chooses). On a three-digit multiplicand the result's
  // tens carry into the hundreds box the rows share.
  const int movingSlot = three ? first + 2 : first + 1;
  if (three) shared2.push_back(results[1]);
  share(shared1, small1, "CarryBox1");
  if (!shared2.empty()) share(shared2, small2, "CarryBox2");
  const int movingColumn = three ? 3 : 2;
  LetterSlot* moving = results[static_cast<std::size_t>(movingSlot - first)];
  Transform* top = Marker(e, board, "CarryTop", l.Small(movingColumn));
  Transform* bottom = Marker(e, board, "CarryBottom", l.Cell(movingColumn));
  share({moving}, l.Small(movingColumn), "CarryBoxMoving");
  if (auto* six = dynamic_cast<Multiply6Handler*>(handler)) {
    six->slot5_carrytop = top;
    six->slot5_carrybottom = bottom;
  } else if (auto* seven = dynamic_cast<Multiply7Handler*>(handler)) {
    seven->slot8_carrytop = top;
    seven->slot8_carrybottom = bottom;
  }
  // The carry of the next to last result slot, when the last one is asked.
  share({results[static_cast<std::size_t>(count - 2)]}, l.Small(count - 1), "CarryBoxLast");
}

}  // namespace sprout
