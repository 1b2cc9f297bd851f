#include "scenes/division_scenes.h"

#include <algorithm>
#include <string>
#include <vector>

#include "arithmetic/fixed_number.h"
#include "arithmetic/letter_game_manager.h"
#include "arithmetic/level_catalogue.h"
#include "board/letter_slot.h"
#include "board/letter_slots_manager.h"
#include "columns/divide_4_handler.h"
#include "columns/divide_5_handler.h"
#include "columns/divide_6_handler.h"
#include "columns/divide_7_handler.h"
#include "content/digit_sprites.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/sprite_renderer.h"
#include "scenes/level_frame.h"
#include "scenes/line_layout.h"

namespace sprout {

namespace {

std::size_t Idx(int k) {
  return static_cast<std::size_t>(k);
}

// "A ÷ B = [ ]" across the middle of the board, as the other one-line levels.
constexpr float kLineY = 0.12f;
constexpr float kLineDigitScale = 1.1f;
constexpr float kLineSignHeight = 0.75f;
constexpr float kLineSignGap = 0.24f;

}  // namespace

void BuildQuotientLine(Engine& engine, const LevelRow& level) {
  BoardKit kit(engine);
  const LevelFrame f = BuildLevelFrame(kit, level.type);
  Transform& game = f.game->transform();
  const BoardShape& board = level.board;
  const LineItem line[] = {{kit.NumberWidth(board.DigitsOf(Row::First), kLineDigitScale)},
                           {kit.SignWidth("\u00f7", kLineSignHeight), true},
                           {kit.NumberWidth(board.DigitsOf(Row::Second), kLineDigitScale)},
                           {kit.SignWidth("=", kLineSignHeight), true},
                           {kSlotSize}};
  const std::vector<float> x = LayLine(line, kLineSignGap, 0);
  for (auto [row, k] : {std::pair{Row::First, 0}, std::pair{Row::Second, 2}})
    kit.Operand(game, board.Operand(row), {x[Idx(k)], kLineY, 0}, -1,
                2 * kit.DigitHalfPitch(kLineDigitScale))
        ->DigitScale = kLineDigitScale;
  kit.Sign(&game, "\u00f7", {x[1], kLineY, 0}, kLineSignHeight);
  kit.Sign(&game, "=", {x[3], kLineY, 0}, kLineSignHeight);
  kit.Slot(f.slots->transform(), SlotOf(Place::Units), {x[4], kLineY, 0});
}

namespace {

// --- Written division ------------------------------------------------------------------------

// The answer slots of a written division in answering order.
enum WorkSlot : int {
  kFirstDigit = 0,
  kFirstProduct = 1,
  kFirstRemainder = 2,
  kSecondDigit = 3,
  kSecondProduct = 4,
  kSecondRemainder = 5,
  kLastDigit = 6,
};

// What the written board of a level holds.
struct Written {
  int dividend;      // digits of the dividend
  int divisor;       // digits of the divisor
  int firstPartial;  // dividend digits of the first partial dividend
  bool longForm;     // three quotient digits (else two, and one bring-down)
  bool productTens;  // the first product's slot has a tens box
};

Written WrittenOf(NumberGameType type) {
  switch (type) {
    case NumberGameType::Div_Level4:
      return {3, 1, 2, false, true};
    case NumberGameType::Div_Level5:
      return {4, 1, 2, true, true};
    case NumberGameType::Div_Level6:
      return {4, 2, 2, true, true};
    default:
      return {3, 1, 1, true, false};
  }
}

// Sizes and rows of a layout. A slot is the kit's box at `slotScale`; its tens box then sits one
// column to its left, so the column pitch follows from the scale. The lowest row stays well
// above the rail, out of reach of a tug on a resting tile.
struct Geometry {
  float slotScale, rowPitch, digitScale, signHeight;
  float lowest;  // the lowest row of the working
  int rows;      // rows from the lowest up to the dividend's

  float Box() const { return kSlotSize * slotScale; }
  float Pitch() const { return kSlotSize * 1.08f * slotScale; }
  // Row r of the working, 0 the dividend's, then one row down per stage.
  float Y(int r) const { return lowest + static_cast<float>(rows - 1 - r) * rowPitch; }
};

// Five rows (quotient, dividend and three of working) in the United States layout; four in the
// French one, where the quotient shares the first working row.
constexpr Geometry kUnitedStates{0.613f, 0.465f, 0.56f, 0.45f, -0.40f, 4};
constexpr Geometry kFrench{0.74f, 0.56f, 0.7f, 0.55f, -0.40f, 4};
constexpr float kSignGap = 0.13f;      // between a minus sign and the box beside it
constexpr float kDropLineGap = 0.03f;  // from a dividend digit down to the top of its way down
constexpr float kBracketDrop = 0.01f;  // the French bracket's bar below the middle of its rows
// In the French layout the divisor's top right stays left of the next / previous buttons.
constexpr float kDivisorRightmost = 1.3f;

class WrittenBuilder {
 public:
  WrittenBuilder(BoardKit& kit, const LevelFrame& f, const LevelRow& level, bool french)
      : kit_(kit),
        f_(f),
        w_(WrittenOf(level.type)),
        g_(french ? kFrench : kUnitedStates),
        french_(french),
        game_(f.game->transform()) {}

  void Build(NumberGameType type) {
    Place();
    Transform& holder = kit_.engine.CreateObject("Work", &game_)->transform();
    // Operand numbers: the dividend's digits (highest first), then the divisor's.
    int index = 0;
    // A pulsing digit keeps to its own cell: half way to the next column and row (whose digits
    // may pulse too), clear of the rules and bracket between the rows and of the faint way down
    // under a dividend digit. The same cell holds a finished answer turned into plain numbers
    // inside the border of a box that waits there.
    const float column = g_.Pitch() / 2;
    const float row = std::min(g_.rowPitch / 2 - kBracketDrop - kRuleHalfWidth,
                               kDigitHeight * g_.digitScale / 2 + kDropLineGap);
    for (int j = 0; j < w_.dividend; ++j)
      dividend_.push_back(Digit(game_, index++, {X(j), g_.Y(0), 0}, {column, row}));
    for (int i = 0; i < w_.divisor; ++i)
      divisor_.push_back(Digit(game_, index++, {DivisorX(i), g_.Y(0), 0}, {column, row}));
    GameObject* templates = kit_.engine.CreateObject("Templates", &game_);
    templates->SetActive(false);
    prefab_ = Digit(templates->transform(), 0, {0, 0, 0}, {column, row});
    Slots();
    Marks();
    Wire(type, holder);
  }

 private:
  float X(int column) const { return x0_ + static_cast<float>(column) * g_.Pitch(); }
  float DigitWidth() const { return kit_.DigitWidth(g_.digitScale); }
  float SignWidth() const { return kit_.SignWidth("\u2212", g_.signHeight); }
  int Units() const { return w_.firstPartial - 1; }  // column of the first partial's units
  int QuotientDigits() const { return w_.longForm ? 3 : 2; }
  // Where the vertical stroke of the bracket stands.
  float BracketX() const {
    return french_ ? X(w_.dividend - 1) + g_.Pitch() / 2 + 0.1f : X(0) - g_.Pitch() / 2 - 0.08f;
  }
  float DivisorX(int i) const {
    const float pitch = g_.Pitch();
    if (french_) return BracketX() + 0.16f + DigitWidth() / 2 + static_cast<float>(i) * pitch;
    return BracketX() - 0.14f - DigitWidth() / 2 - static_cast<float>(w_.divisor - 1 - i) * pitch;
  }
  // Quotient digit k (0 the first): above its dividend column, or under the divisor.
  Vec3 QuotientAt(int k) const {
    if (french_)
      return {BracketX() + 0.1f + g_.Box() / 2 + static_cast<float>(k) * g_.Pitch(), g_.Y(1), 0};
    return {X(Units() + k), g_.Y(0) + g_.rowPitch, 0};
  }
  // The minus sign left of a product whose leftmost box is in `column`.
  float MinusX(int column) const { return X(column) - g_.Box() / 2 - kSignGap - SignWidth() / 2; }

  // Centres the working between its leftmost and rightmost pieces.
  void Place() {
    x0_ = 0;
    const float left = MinusX(Units() - (w_.productTens ? 1 : 0)) - SignWidth() / 2;
    float right = 0, leftmost = left;
    if (french_) {
      right = std::max(DivisorX(w_.divisor - 1) + DigitWidth() / 2,
                       QuotientAt(QuotientDigits() - 1).x + g_.Box() / 2);
    } else {
      right = X(w_.dividend - 1) + g_.Box() / 2;
      leftmost = std::min(left, DivisorX(0) - DigitWidth() / 2);
    }
    x0_ = -(leftmost + right) / 2;
    if (french_)
      x0_ = std::min(x0_, kDivisorRightmost - (DivisorX(w_.divisor - 1) + DigitWidth() / 2));
  }

  FixedNumber* Digit(Transform& parent, int index, Vec3 at, Vec2 room) {
    FixedNumber* n = kit_.Operand(parent, index, at, -1, 2 * kit_.DigitHalfPitch(g_.digitScale));
    n->DigitScale = g_.digitScale;
    n->PulseRoom = room;
    return n;
  }

  LetterSlot* AddSlot(int index, int column, int row, bool tens) {
    Vec3 at{X(column), g_.Y(row), 0};
    if (index == kFirstDigit || index == kSecondDigit || index == kLastDigit)
      at = QuotientAt(index / 3);
    LetterSlot* s = kit_.Slot(f_.slots->transform(), index, at, tens);
    s->transform().SetLocalScale({g_.slotScale, g_.slotScale, 1});
    // A pulsing answer keeps inside its box: the rows and columns of the working are too close
    // for a digit to swell past it.
    const float room = g_.Box() * kBoxInside / 2;
    s->PulseRoom = {room, room};
    if (slots_.size() <= Idx(index)) slots_.resize(Idx(index) + 1);
    slots_[Idx(index)] = s;
    return s;
  }

  void Slots() {
    const int u = Units();
    // The US layout's rows: 0 dividend, 1 to 3 working; the quotient rides above row 0.
    AddSlot(kFirstDigit, u, 0, false);
    AddSlot(kFirstProduct, u, 1, w_.productTens);
    AddSlot(kSecondDigit, u + 1, 0, false);
    if (w_.longForm) {
      // The second product's tens box shares its cell with the first remainder, which becomes
      // plain numbers before that box is needed: the remainder, made later, draws over it.
      AddSlot(kSecondProduct, u + 1, 2, true);
      AddSlot(kSecondRemainder, u + 1, 3, true);
      AddSlot(kLastDigit, u + 2, 0, false);
    }
    AddSlot(kFirstRemainder, u, 2, w_.productTens);
  }

  GameObject* Group(const char* name) {
    GameObject* o = kit_.engine.CreateObject(name, &game_);
    groups_.push_back(&o->transform());
    return o;
  }
  void Minus(GameObject* group, int column, int row) {
    kit_.Sign(&group->transform(), "\u2212", {MinusX(column), g_.Y(row), 0}, g_.signHeight);
  }
  // The rule under working row `row`, from its minus sign to past `units`.
  void RuleUnder(GameObject* group, int fromColumn, int units, int row) {
    const float y = g_.Y(row) - g_.rowPitch / 2;
    kit_.Rule(&group->transform(), MinusX(fromColumn) - SignWidth() / 2, X(units) + g_.Box() / 2,
              y);
  }
  // A faint line from under dividend column `column` down to working row `row`: the way the
  // brought-down digit takes.
  void DropLine(GameObject* group, int column, int row) {
    const float top = g_.Y(0) - kDigitHeight * g_.digitScale / 2 - kDropLineGap;
    const float bottom = g_.Y(row) + kDigitHeight * g_.digitScale / 2 + 0.02f;
    GameObject* r = kit_.Rule(&group->transform(), X(column), X(column), (top + bottom) / 2);
    r->transform().SetLocalScale({0.025f, top - bottom, 1});
    auto* sprite = r->GetComponent<SpriteRenderer>();
    sprite->color.a = 0.45f;
  }

  void Marks() {
    const int u = Units();
    const int productLeft = u - (w_.productTens ? 1 : 0);
    Bracket();
    if (!w_.longForm) {
      GameObject* minus = Group("MinusSign");
      Minus(minus, productLeft, 1);
      RuleUnder(Group("Step1"), productLeft, u, 1);
      DropLine(Group("Step2"), u + 1, 2);
      return;
    }
    Minus(Group("Step1"), productLeft, 1);
    RuleUnder(Group("Step2"), productLeft, u, 1);
    DropLine(Group("Step3"), u + 1, 1);
    Minus(Group("Step4"), u, 2);
    RuleUnder(Group("Step5"), u, u + 1, 2);
  }

  void Bracket() {
    const float x = BracketX(), y = g_.Y(0), half = kDigitHeight * g_.digitScale / 2;
    Transform* parent = &game_;
    if (french_) {
      // The right angle: a stroke down from the dividend's row, the bar under the divisor.
      const float top = y + half + 0.06f, bottom = g_.Y(1) - g_.Box() / 2 - 0.04f;
      GameObject* stroke = kit_.Rule(parent, x, x, (top + bottom) / 2);
      stroke->transform().SetLocalScale({0.045f, top - bottom, 1});
      const float right = std::max(DivisorX(w_.divisor - 1) + DigitWidth() / 2,
                                   QuotientAt(QuotientDigits() - 1).x + g_.Box() / 2) +
                          0.08f;
      kit_.Rule(parent, x, right, (y + g_.Y(1)) / 2 - kBracketDrop);
      return;
    }
    // The bar over the dividend, under the quotient, and its stroke down left of the dividend.
    const float bar = y + g_.rowPitch / 2 + 0.005f;
    kit_.Rule(parent, x, X(w_.dividend - 1) + g_.Pitch() / 2 + 0.06f, bar);
    const float bottom = y - half - 0.08f;
    GameObject* stroke = kit_.Rule(parent, x, x, (bar + bottom) / 2);
    stroke->transform().SetLocalScale({0.045f, bar - bottom, 1});
  }

  FixedNumber* DividendDigit(int fromUnits) const {
    return dividend_[Idx(w_.dividend - 1 - fromUnits)];
  }

  template <class H>
  H* Handler(Transform& holder) {
    auto* h = game_.gameObject().AddComponent<H>();
    h->letterSlotsManager = f_.slots;
    h->workFixedNumbersParent = &holder;
    h->FixedNumberPrefab = prefab_;
    return h;
  }
  template <class H>
  void WireLong(H* h) {
    h->quotion_2 = slots_[kFirstDigit];
    h->quotion_1 = slots_[kSecondDigit];
    h->quotion_0 = slots_[kLastDigit];
    h->Step1Parent = groups_[0];
    h->Step2Parent = groups_[1];
    h->Step3Parent = groups_[2];
    h->Step4Parent = groups_[3];
    h->Step5Parent = groups_[4];
  }

  void Wire(NumberGameType type, Transform& holder) {
    switch (type) {
      case NumberGameType::Div_Level4: {
        auto* h = Handler<Divide4Handler>(holder);
        h->minusSign = groups_[0];
        h->Step1Parent = groups_[1];
        h->Step2Parent = groups_[2];
        h->divisor = divisor_[0];
        h->dividend_2 = DividendDigit(2);
        h->dividend_1 = DividendDigit(1);
        h->dividend_0 = DividendDigit(0);
        h->quotion_1 = slots_[kFirstDigit];
        h->quotion_0 = slots_[kSecondDigit];
        // The minus sign waits for the first answer.
        groups_[0]->gameObject().SetActive(false);
        return;
      }
      case NumberGameType::Div_Level5: {
        auto* h = Handler<Divide5Handler>(holder);
        WireLong(h);
        h->divisor = divisor_[0];
        h->dividend_3 = DividendDigit(3);
        h->dividend_2 = DividendDigit(2);
        h->dividend_1 = DividendDigit(1);
        h->dividend_0 = DividendDigit(0);
        return;
      }
      case NumberGameType::Div_Level6: {
        auto* h = Handler<Divide6Handler>(holder);
        WireLong(h);
        h->divisor_1 = divisor_[0];
        h->divisor_0 = divisor_[1];
        h->dividend_3 = DividendDigit(3);
        h->dividend_2 = DividendDigit(2);
        h->dividend_1 = DividendDigit(1);
        h->dividend_0 = DividendDigit(0);
        return;
      }
      default: {
        auto* h = Handler<Divide7Handler>(holder);
        WireLong(h);
        h->divisor = divisor_[0];
        h->dividend_2 = DividendDigit(2);
        h->dividend_1 = DividendDigit(1);
        h->dividend_0 = DividendDigit(0);
        return;
      }
    }
  }

  BoardKit& kit_;
  const LevelFrame& f_;
  Written w_;
  Geometry g_;
  bool french_;
  Transform& game_;
  float x0_ = 0;
  std::vector<FixedNumber*> dividend_, divisor_;
  FixedNumber* prefab_ = nullptr;
  std::vector<LetterSlot*> slots_;
  std::vector<Transform*> groups_;
};

}  // namespace

void BuildWrittenDivision(Engine& engine, const LevelRow& level, bool french) {
  BoardKit kit(engine);
  const LevelFrame f = BuildLevelFrame(kit, level.type);
  // The grey slots of the later stages wait their turn; the open one is yellow enough.
  f.slots->ShowExlamationPoint = false;
  WrittenBuilder(kit, f, level, french).Build(level.type);
}

}  // namespace sprout
