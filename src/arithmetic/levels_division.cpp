// The division levels. Levels 1 to 3 ask one quotient ("24 ÷ 6 = ?") and are judged and drawn
// by the controller; levels 4 to 7 are written divisions walked through by the step handler on
// the board. Every division is exact: an exercise is a quotient and a divisor, and the dividend
// is their product.
#include <string_view>

#include "arithmetic/letter_game_manager.h"
#include "arithmetic/math_handler.h"
#include "platform/game_object.h"

namespace sprout {
namespace {

// Levels 1 to 3 draw this many exercises (repeats are then removed).
constexpr int kPasses = 200;

// Every (q, d) of the quotients and divisors in these ranges, quotient outer, whose dividend
// q × d passes `keep`.
template <class Keep>
void AllQuotients(std::vector<couple>& out, int q0, int q1, int d0, int d1, Keep keep) {
  for (int q = q0; q <= q1; ++q)
    for (int d = d0; d <= d1; ++d)
      if (keep(q, d, q * d)) out.push_back({q, d, 0});
}

}  // namespace

MathHandler* LetterGameManager::StepHandler(std::string_view name) const {
  for (const auto& c : gameObject().components())
    if (auto* h = dynamic_cast<MathHandler*>(c.get()); h && h->TypeName() == name) return h;
  return nullptr;
}

void LetterGameManager::QuotientLine(int dividend, int divisor, int quotient) {
  SetNumber({Row::First}, dividend);
  SetNumber({Row::Second}, divisor);
  InitializeNumbers(nullptr);
  InitialiseSlots();
  SetAnswer(Place::Units, quotient);
}

void LetterGameManager::WrittenDivision(const CoupleFill& fill, std::string_view handler) {
  transform().SetPosition(Vec3{0, 0, 0});
  const auto c = DrawFromList(fill);
  InitialiseSlots();
  if (!c) return;
  if (MathHandler* h = StepHandler(handler)) {
    h->couple = *c;
    h->Init();
  }
}

void LetterGameManager::Generate_Div_Level1() {
  const auto c = DrawFromList([this](std::vector<couple>& out) {
    for (int i = 0; i < kPasses; ++i) {
      const int a = R(0, 100);
      const int b = a <= 30 ? R(0, 7) : R(4, 7);
      const int d = R(1, 5);
      out.push_back({b * d, d, 0});
    }
  });
  if (c) QuotientLine(c->number1, c->number2, c->number2 ? c->number1 / c->number2 : 0);
}

void LetterGameManager::Generate_Div_Level2() {
  const auto c = DrawFromList([this](std::vector<couple>& out) {
    for (int i = 0; i < kPasses; ++i) {
      const int a = R(0, 100);
      const int b = a <= 30 ? R(0, 10) : R(4, 10);
      const int d = R(4, 10);
      out.push_back({b * d, d, 0});
    }
  });
  if (c) QuotientLine(c->number1, c->number2, c->number2 ? c->number1 / c->number2 : 0);
}

void LetterGameManager::Generate_Div_Level3() {
  const auto c = DrawFromList([this](std::vector<couple>& out) {
    for (int i = 0; i < kPasses; ++i) {
      const int a = R(0, 100);
      const int b = a <= 30 ? R(1, 6) : R(6, 10);
      const int d = R(1, 10);
      out.push_back({b, d, 0});
    }
  });
  if (c) QuotientLine(c->number2 * c->number1, c->number2, c->number1);
}

void LetterGameManager::Generate_Div_Level4() {
  WrittenDivision(
      [](std::vector<couple>& out) {
        AllQuotients(out, 10, 99, 2, 9, [](int, int, int P) { return P >= 101 && P <= 998; });
      },
      "Divide4Handler");
}

void LetterGameManager::Generate_Div_Level5() {
  WrittenDivision(
      [](std::vector<couple>& out) {
        AllQuotients(out, 100, 999, 2, 9, [](int, int, int P) { return P >= 1001 && P <= 9998; });
      },
      "Divide5Handler");
}

void LetterGameManager::Generate_Div_Level6() {
  WrittenDivision(
      [](std::vector<couple>& out) {
        // The first two products have at most two digits.
        AllQuotients(out, 100, 999, 11, 25, [](int q, int d, int P) {
          return P >= 1001 && P <= 9998 && (q / 100) * d <= 99 && ((q % 100) / 10) * d <= 99;
        });
      },
      "Divide6Handler");
}

void LetterGameManager::Generate_Div_Level7() {
  WrittenDivision(
      [](std::vector<couple>& out) {
        AllQuotients(out, 100, 999, 2, 9, [](int, int, int P) { return P <= 998; });
      },
      "Divide7Handler");
}

}  // namespace sprout
