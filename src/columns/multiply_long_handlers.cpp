/*
 * Runs two written multiplications with a two-digit multiplier: the partial products are answered
 * first, then the slots of their sum. Init sets which boxes show and where the signs stand, from
 * the values in the slots; Handle shows each answer and moves the pulsing to the digits of the
 * next product. The last partial product opens the result row, lifts the board and later swaps the
 * partial slots for plain copies, and the last result digit calls Finale, which undoes the climb.
 * Moves and swaps run through sequences_, which BeginExercise stops before a new board is set up.
 */
#include "columns/multiply_long_handlers.h"

#include <algorithm>
#include <string>

#include "arithmetic/fixed_number_copies.h"
#include "board/utils.h"
#include "columns/working_pieces.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/time.h"

namespace sprout {
namespace {
constexpr float kPulse = 0.15f;
// Rise, RiseResult and the wait in DDDDd share this length, so the partial slots are swapped at
// about the moment the board has arrived.
constexpr float kClimbSeconds = 1;
// The first result slot of either board: its height is the result row's.
constexpr int kFirstResultOfSix = 4;

using working::MoveTo;
using working::Show;
}  // namespace

// --- Shared steps ----------------------------------------------------------------------------

void LongMultiplyHandler::Start() {
  letterSlotsManager = gameObject().GetComponentInChildren<LetterSlotsManager>(true);
  originalNumbers = working::NumbersByIndex(gameObject());
  std::vector<LetterSlot*> slots = gameObject().GetComponentsInChildren<LetterSlot>(true);
  // The order in which children are found need not follow Index, so they are sorted before one is
  // picked by position; slots with equal Index keep their order.
  std::stable_sort(slots.begin(), slots.end(),
                   [](const LetterSlot* x, const LetterSlot* y) { return x->Index < y->Index; });
  // With four slots or fewer y_result keeps the value it had.
  if (slots.size() > kFirstResultOfSix)
    y_result = slots[kFirstResultOfSix]->transform().localPosition().y;
  Log::Info(std::to_string(y_result));
  // The row's resting place is stored before any exercise lifts it; BeginExercise and RiseResult
  // both start from it.
  if (ResultRow) ResultRowOriginal_localPosition = ResultRow->localPosition();
}

LetterSlot* LongMultiplyHandler::SlotAt(int k) const {
  if (!letterSlotsManager || k < 0 || k >= static_cast<int>(letterSlotsManager->slots.size()))
    return nullptr;
  return letterSlotsManager->slots[static_cast<std::size_t>(k)].get();
}

int LongMultiplyHandler::Value(int k) const {
  const LetterSlot* s = SlotAt(k);
  return s ? s->NumberValue : 0;
}

bool LongMultiplyHandler::Shown(int k) const {
  const LetterSlot* s = SlotAt(k);
  // This reads the slot's own switch, so a hidden parent does not change the answer.
  return s && s->gameObject().activeSelf();
}

void LongMultiplyHandler::ShowSlot(int k, bool on) {
  if (LetterSlot* s = SlotAt(k)) s->gameObject().SetActive(on);
}

void LongMultiplyHandler::ActivateDouble(int k, bool on) {
  if (LetterSlot* s = SlotAt(k)) s->ActivateDouble(on);
}

// The flags follow the order of originalNumbers. A missing number still uses up its flag, and
// numbers beyond the last flag keep their state.
void LongMultiplyHandler::FocusDigits(std::initializer_list<bool> on) {
  int k = 0;
  for (bool focus : on) {
    if (k < static_cast<int>(originalNumbers.size()) &&
        originalNumbers[static_cast<std::size_t>(k)])
      originalNumbers[static_cast<std::size_t>(k)]->Focus(focus, kPulse);
    ++k;
  }
}

void LongMultiplyHandler::ShowSplit(int k, bool plus) {
  if (LetterSlot* s = SlotAt(k)) s->GenerateDigitSplit(plus);
}

void LongMultiplyHandler::ClearCarries(int first, int last) {
  for (int k = first; k <= last; ++k)
    if (LetterSlot* s = SlotAt(k)) s->ClearCarry();
}

void LongMultiplyHandler::BeginExercise() {
  // Nothing of the last exercise may move, hide or copy anything of this one.
  sequences_.StopAll(*this);
  // The handles are emptied along with the sequences they named, so neither can refer to a climb
  // or swap of the last exercise.
  rise_ = swap_ = {};
  boardRest_ = transform().position();
  if (workFixedNumbersParent) Utils::ClearChilds(*workFixedNumbersParent);
  // A finished exercise leaves the row lifted by RiseResult.
  if (ResultRow) ResultRow->SetLocalPosition(ResultRowOriginal_localPosition);
  ShowResultCarry(false);
}

void LongMultiplyHandler::ShowResultCarry(bool on) {
  if (LetterSlot* s = SlotAt(layout_.carrySlot); s && s->carryPosition) Show(s->carryPosition, on);
}

// `wide` places the first equals sign and the plus sign, `wideResult` the second equals sign; they
// are separate because the result can need more room than the partial products. `atTop` chooses
// between the two places for the result's carry.
void LongMultiplyHandler::PlaceMarks(bool wide, bool wideResult, const Ref<Transform>& top,
                                     const Ref<Transform>& bottom, bool atTop) {
  MoveTo(equal2, wideResult ? equal2_positionDouble : equal2_positionSingle);
  if (LetterSlot* s = SlotAt(layout_.carrySlot); s && s->carryPosition)
    MoveTo(s->carryPosition, atTop ? top : bottom);
  MoveTo(equal1, wide ? equal1_positionDouble : equal1_positionSingle);
  MoveTo(plusSign, wide ? plusSign_positionDouble : plusSign_positionSingle);
  Show(equal1, true);
}

void LongMultiplyHandler::OpenResultRow() {
  Show(plusSign, true);
  Show(line2, true);
  Show(ResultRow, true);
  Show(equal2, true);
  ShowResultCarry(true);
  // The climb and the swap start together, but DDDDd first waits for the length of the climb. Both
  // handles are kept so that Finale can end them early.
  rise_ = sequences_.Start(*this, Rise(boardRise));
  swap_ = sequences_.Start(*this, DDDDd());
}

void LongMultiplyHandler::Finale(int firstResult, int lastResult) {
  ClearCarries(firstResult, lastResult);
  // The swap may not have happened yet when the result comes quickly, so the partial slots are
  // hidden here as well.
  for (int k = 0; k < layout_.partials; ++k) ShowSlot(k, false);
  Show(plusSign, false);
  Show(line2, false);
  Show(equal1, false);
  ShowResultCarry(false);
  Log::Info("SartCrouine");
  // A climb or swap still on its way (the result came quicker than they) would fight the sink
  // or put the rows back over the finished board: they end here, and the board sinks to where it
  // stood before it climbed.
  sequences_.Stop(*this, rise_);
  sequences_.Stop(*this, swap_);
  sequences_.Start(*this, RiseResult());
  // The distance is measured from where the board is now, so it also fits a climb cut short:
  // resting at 2 and stopped at 3.5, it moves by -1.5. The climb has to be stopped first, or it
  // would go on changing the height.
  sequences_.Start(*this, Rise(boardRest_.y - transform().position().y));
  // With the swap stopped, no copies can be added after this clearing.
  if (workFixedNumbersParent) Utils::ClearChilds(*workFixedNumbersParent);
}

Sequence LongMultiplyHandler::Rise(float value) {
  const Vec3 start = transform().position();
  // The move is relative to the height at the start, and a negative value sinks the board.
  const Vec3 end = start + Vec3{0, value, 0};
  float elapsed = 0;
  while (true) {
    elapsed += Time::deltaTime();
    transform().SetPosition(start + (end - start) * std::min(elapsed / kClimbSeconds, 1.0f));
    // The end test comes after the wait, so the final position stays for a frame before the
    // sequence ends.
    co_await NextFrame();
    if (elapsed >= kClimbSeconds) co_return;
  }
}

Sequence LongMultiplyHandler::RiseResult() {
  Log::Info(std::to_string(RaiseResult));
  if (!ResultRow) co_return;
  // Starting from the stored place and not the current one keeps repeated lifts from adding up.
  const Vec3 start = ResultRowOriginal_localPosition;
  const Vec3 end = start + Vec3{0, RaiseResult, 0};
  float elapsed = 0;
  while (true) {
    elapsed += Time::deltaTime();
    // The row is tested again on each pass, as the sequence waits between frames.
    if (ResultRow)
      ResultRow->SetLocalPosition(start + (end - start) * std::min(elapsed / kClimbSeconds, 1.0f));
    co_await NextFrame();
    if (elapsed >= kClimbSeconds) co_return;
  }
}

Sequence LongMultiplyHandler::DDDDd() {
  co_await WaitSeconds(kClimbSeconds);
  for (int k = 0; k < layout_.partials; ++k) ShowSlot(k, false);
  // Without a template or a holder the partial slots are still hidden, but no copies take their
  // place.
  if (!FixedNumberPrefab || !workFixedNumbersParent) co_return;
  const float scale = FixedNumberPrefab->transform().localScale().x;
  for (int k = 0; k < layout_.partials; ++k)
    if (LetterSlot* s = SlotAt(k))
      InstantiateFixedNumber(*s, *FixedNumberPrefab, workFixedNumbersParent.get(), "", scale);
}

void LongMultiplyHandler::ConvertWorkSlotstoFixednumber() {
  // The handle goes into swap_, so Finale can stop this swap like the one OpenResultRow starts.
  swap_ = sequences_.Start(*this, DDDDd());
}

// The shared fields are split in two parts so that each board can list its own carry places
// between them.
void LongMultiplyHandler::InspectUpTo(Inspector& in) {
  MathHandler::Inspect(in);
  Field(in, "equal1", equal1);
  Field(in, "equal1_positionDouble", equal1_positionDouble);
  Field(in, "equal1_positionSingle", equal1_positionSingle);
  Field(in, "equal2", equal2);
  Field(in, "equal2_positionDouble", equal2_positionDouble);
  Field(in, "equal2_positionSingle", equal2_positionSingle);
  Field(in, "plusSign", plusSign);
  Field(in, "plusSign_positionDouble", plusSign_positionDouble);
  Field(in, "plusSign_positionSingle", plusSign_positionSingle);
  Field(in, "line2", line2);
  Field(in, "ResultRow", ResultRow);
}

void LongMultiplyHandler::InspectFrom(Inspector& in) {
  Field(in, "y_result", y_result);
  Field(in, "originalNumbers", originalNumbers);
  Field(in, "ResultRowOriginal_localPosition", ResultRowOriginal_localPosition);
  Field(in, "letterSlotsManager", letterSlotsManager);
  Field(in, "RaiseResult", RaiseResult);
  Field(in, "workFixedNumbersParent", workFixedNumbersParent);
  Field(in, "FixedNumberPrefab", FixedNumberPrefab);
  Field(in, "boardRise", boardRise);
}

// --- Two digits by two digits ------------------------------------------------------------------

void Multiply6Handler::Init() {
  BeginExercise();
  // The result slots are put back at the height that Start read from slot 4; only y changes, so
  // each keeps its column.
  for (int k = 4; k <= 7; ++k)
    if (LetterSlot* s = SlotAt(k)) {
      Vec3 p = s->transform().localPosition();
      p.y = y_result;
      s->transform().SetLocalPosition(p);
    }
  Show(plusSign, false);
  Show(line2, false);
  Show(ResultRow, false);
  // Slots 1 and 3 end their rows, so a value of 10 or more needs the second box there.
  ActivateDouble(1, Value(1) > 9);
  ActivateDouble(3, Value(3) > 9);
  // This must come before the next line, which asks whether slot 7 is shown. With slot 3 at 9,
  // slot 6 at 11 and slot 7 at 0, slot 7 stays hidden and slot 6 opens its double box for 11.
  ShowSlot(7, Value(7) > 0 && Value(3) > 9);
  ActivateDouble(6, !Shown(7) && Value(6) > 9);
  const bool wide = Value(7) != 0 || Value(6) > 9;
  // The second argument is the same condition as `wide`, so on this board all three signs move
  // together.
  PlaceMarks(wide, !(Value(7) == 0 && Value(6) <= 9), slot5_carrytop, slot5_carrybottom,
             Value(1) > 9);
  FocusDigits({true, false, true, false});
}

void Multiply6Handler::Handle(int from, int to, DraggableLetter* l) {
  (void)to;
  (void)l;
  switch (from) {
    case 0:
      ShowSplit(0, true);
      FocusDigits({false, true, true, false});  // next: b × d plus the carry
      break;
    case 1:
      ClearCarries(0, 0);
      ShowSplit(1, true);
      FocusDigits({true, false, false, true});  // next: a × f
      break;
    case 2:
      ShowSplit(2, true);
      FocusDigits({false, true, false, true});  // next: b × f plus the carry
      break;
    case 3:
      // The carries of both partial rows are cleared before the result row opens and brings its
      // own.
      ClearCarries(0, 3);
      ShowSplit(3, false);
      FocusDigits({false, false, false, false});
      OpenResultRow();
      break;
    default:
      ShowSplit(from, false);
      break;
  }
  // Slot 7 gives the last answer when its value is above 0; when it is 0, slot 6 ends the
  // exercise.
  if ((from == 7 && Value(7) > 0) || (from == 6 && Value(7) == 0)) {
    Finale(4, 6);  // the carries of slots 4 to 6 go; slot 7 never carries
  }
}

void Multiply6Handler::Inspect(Inspector& in) {
  InspectUpTo(in);
  Field(in, "slot5_carrytop", slot5_carrytop);
  Field(in, "slot5_carrybottom", slot5_carrybottom);
  InspectFrom(in);
}

// --- Three digits by two digits ----------------------------------------------------------------

void Multiply7Handler::Init() {
  BeginExercise();
  Show(plusSign, false);
  Show(line2, false);
  Show(ResultRow, false);
  ActivateDouble(2, Value(2) > 9);
  ActivateDouble(5, Value(5) > 9);
  // Slot 10 depends on slot 5 alone. With slot 5 at 8 and slot 9 at 10, slot 10 stays hidden and
  // slot 9 shows the 10 in its double box.
  ShowSlot(10, Value(5) > 9);
  ActivateDouble(9, Value(5) <= 9 && Value(9) > 9);
  // Here the two widths can differ: with slot 10 at 0 and slot 9 at 12, the first equals sign and
  // the plus sign take their single places and the second equals sign its double one.
  PlaceMarks(Value(10) != 0, !(Value(10) == 0 && Value(9) <= 9), slot8_carrytop, slot8_carrybottom,
             Value(2) > 9);
  FocusDigits({true, false, false, true, false});
}

void Multiply7Handler::Handle(int from, int to, DraggableLetter* l) {
  (void)to;
  (void)l;
  switch (from) {
    case 0:
      ShowSplit(0, true);
      FocusDigits({false, true, false, true, false});  // next: b × d plus the carry
      break;
    case 1:
      ShowSplit(1, true);
      FocusDigits({false, false, true, true, false});  // next: c × d plus the carry
      break;
    case 2:
      // The carries of slots 0 and 1 are cleared together here, as slot 2 ends the first row and
      // the second row starts next.
      ClearCarries(0, 1);
      ShowSplit(2, true);
      FocusDigits({true, false, false, false, true});  // next: a × f
      break;
    case 3:
      ShowSplit(3, true);
      FocusDigits({false, true, false, false, true});  // next: b × f plus the carry
      break;
    case 4:
      ShowSplit(4, true);
      FocusDigits({false, false, true, false, true});  // next: c × f plus the carry
      break;
    case 5:
      // All partial carries go before OpenResultRow shows the result's carry.
      ClearCarries(0, 5);
      ShowSplit(5, false);
      FocusDigits({false, false, false, false, false});
      OpenResultRow();
      break;
    default:
      ShowSplit(from, false);
      break;
  }
  // Init decided whether slot 10 is shown, and that switch tells which answer is the last: slot 10
  // when shown, slot 9 otherwise. Carries are cleared in slots 6 to 9 only.
  if (from == 10 || (from == 9 && !Shown(10))) Finale(6, 9);
}

void Multiply7Handler::Inspect(Inspector& in) {
  InspectUpTo(in);
  Field(in, "slot8_carrytop", slot8_carrytop);
  Field(in, "slot8_carrybottom", slot8_carrybottom);
  InspectFrom(in);
}

}  // namespace sprout
