/*
 * Leads a child through a two-digit by one-digit multiplication in columns, keeping the
 * highlighted operands in step with the slot being worked. Start collects the slots and operand
 * digits, and the other methods reach them through SlotAt and NumberAt. Init highlights the first
 * product, and Handle moves the highlight on after each answer. Multiply5Handler also works out
 * both slot values and picks the layout that fits them.
 */
#include "columns/multiply_short_handlers.h"

#include <algorithm>

#include "columns/working_pieces.h"
#include "platform/game_object.h"
#include "platform/log.h"

namespace sprout {
namespace {
constexpr float kPulse = 0.15f;

using working::MoveTo;
using working::Show;
}  // namespace

void ShortMultiplyHandler::Start() {
  letterSlotsManager = gameObject().GetComponentInChildren<LetterSlotsManager>(true);
  originalNumbers = working::NumbersByIndex(gameObject());
}

LetterSlot* ShortMultiplyHandler::SlotAt(int k) const {
  // A missing manager or a k out of range gives null, so callers test the result instead of the
  // index.
  if (!letterSlotsManager || k < 0 || k >= static_cast<int>(letterSlotsManager->slots.size()))
    return nullptr;
  return letterSlotsManager->slots[static_cast<std::size_t>(k)].get();
}

FixedNumber* ShortMultiplyHandler::NumberAt(int k) const {
  if (k < 0 || k >= static_cast<int>(originalNumbers.size())) return nullptr;
  return originalNumbers[static_cast<std::size_t>(k)].get();
}

void ShortMultiplyHandler::FocusOperands(bool a, bool b, bool m) {
  const bool on[] = {a, b, m};
  for (int k = 0; k < 3; ++k)
    if (FixedNumber* n = NumberAt(k)) n->Focus(on[k], kPulse);
}

void ShortMultiplyHandler::Handle(int from, int to, DraggableLetter* l) {
  (void)to;
  (void)l;
  if (from == 0) {
    FocusOperands(false, true, true);  // next: the tens digit times the multiplier, plus the carry
  } else if (from == 1) {
    Log::Info("AAAAAAAAAAAFFFFFFFFFFFFFFF");
    FocusOperands(false, false, false);
  }
  if (LetterSlot* s = SlotAt(from)) s->GenerateDigitSplit(true);
}

void ShortMultiplyHandler::Inspect(Inspector& in) {
  MathHandler::Inspect(in);
  Field(in, "equal", equal);
  Field(in, "equal_double", equal_double);
  Field(in, "equal_single", equal_single);
  Field(in, "line_long", line_long);
  Field(in, "equal_short", equal_short);
  Field(in, "letterSlotsManager", letterSlotsManager);
  Field(in, "originalNumbers", originalNumbers);
}

void Multiply4Handler::Init() {
  FocusOperands(true, false, true);
}

void Multiply5Handler::Init() {
  if (letterSlotsManager) letterSlotsManager->Initialise(true);
  if (FixedNumber* n = NumberAt(0)) n->number = couple.number1 % 10;
  if (FixedNumber* n = NumberAt(1)) n->number = couple.number1 / 10;
  if (FixedNumber* n = NumberAt(2)) n->number = couple.number2;
  FocusOperands(true, false, true);
  for (auto& n : originalNumbers)
    if (n) n->Initialize(nullptr);
  // Reads back the digits just dealt; a missing operand counts as 0, which makes its products 0
  // too.
  const auto digit = [this](int k) { return NumberAt(k) ? NumberAt(k)->number : 0; };
  LetterSlot* units = SlotAt(0);
  LetterSlot* tens = SlotAt(1);
  if (units) units->NumberValue = digit(2) * digit(0);
  // Integer division leaves the carry: for 47 × 6, slot 0 holds 42 and v1 is 4 + 24 = 28. For 12 ×
  // 3, v1 is 0 + 3 = 3.
  const int v1 = (units ? units->NumberValue / 10 : 0) + digit(2) * digit(1);
  if (tens) tens->NumberValue = v1;
  // The one-digit layout is set first each time, which undoes a two-digit layout left by an
  // earlier exercise; v1 > 9 then overrides it.
  MoveTo(equal, equal_single);
  Show(equal_short, true);
  Show(line_long, false);
  if (v1 > 9) {
    if (tens) tens->ActivateDouble(true);
    Show(equal_short, false);
    Show(line_long, true);
    MoveTo(equal, equal_double);
  } else if (tens) {
    tens->ActivateDouble(false);
  }
}

}  // namespace sprout
