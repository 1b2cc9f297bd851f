// The comparison levels: the child drops the relation tile (equal, less, greater) that fits the
// first term against the second. Levels 1 and 2 walk a prepared list; levels 3 to 5 draw a fresh
// exercise at every call.
#include <algorithm>

#include "arithmetic/letter_game_manager.h"

namespace sprout {
namespace {

// The code of the relation tile: 0 equal, 1 the first term is smaller, 2 it is larger.
int Relation(int first, int second) {
  if (first == second) return 0;
  return first < second ? 1 : 2;
}

constexpr int kDraws = 201;

}  // namespace

void LetterGameManager::GenerateComp1() {
  const auto picture = ChoosePicture();
  const auto c = DrawFromList([this](std::vector<couple>& out) {
    for (int i = 0; i < kDraws; ++i) {
      const int a = R(0, 11);
      const int b = R(0, 11);
      out.push_back({a, b, 0});
    }
  });
  if (!c) return;
  SetNumber({Row::First}, c->number1);
  SetNumber({Row::Second}, c->number2);
  InitializeNumbers(picture);
  InitialiseSlots();
  SetAnswer(Place::Units, Relation(c->number1, c->number2));
}

void LetterGameManager::GenerateComp2() {
  const auto c = DrawFromList([this](std::vector<couple>& out) {
    for (int i = 0; i < kDraws; ++i) {
      const int a = R(0, 21);
      const int b = R(std::max(0, a - 3), std::min(a + 3, 21));
      out.push_back({a, b, 0});
    }
  });
  if (!c) return;
  SetNumber({Row::First}, c->number1);
  SetNumber({Row::Second}, c->number2);
  InitializeNumbers(nullptr);
  InitialiseSlots();
  SetAnswer(Place::Units, Relation(c->number1, c->number2));
}

void LetterGameManager::GenerateComp3() {
  const auto picture = ChoosePicture();
  const int S = R(4, 11);
  const int a = R(0, S);
  const int b = R(std::max(0, S - 3), std::min(S + 3, 11));
  SetNumber({Row::First}, a);
  SetNumber({Row::Second}, S - a);
  SetNumber({Row::Third}, b);
  InitializeNumbers(picture);
  InitialiseSlots();
  SetAnswer(Place::Units, Relation(b, S));
}

void LetterGameManager::GenerateComp4() {
  const int S = R(4, 21);
  const int a = R(0, S);
  const int b = R(std::max(0, S - 3), std::min(S + 3, 21));
  SetNumber({Row::First}, a);
  SetNumber({Row::Second}, S - a);
  SetNumber({Row::Third}, b);
  InitializeNumbers(nullptr);
  InitialiseSlots();
  SetAnswer(Place::Units, Relation(b, S));
}

void LetterGameManager::GenerateComp5() {
  const int a = R(0, 100);
  const int b = R(std::max(0, a - 11), std::min(a + 11, 100));
  SetNumber({Row::First}, a);
  SetNumber({Row::Second}, b);
  InitializeNumbers(nullptr);
  InitialiseSlots();
  SetAnswer(Place::Units, Relation(a, b));
}

}  // namespace sprout
