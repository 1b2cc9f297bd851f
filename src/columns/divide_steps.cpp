/*
 * Gives the division handlers access to slots by number, delayed actions and plain copies of
 * numbers. The slot helpers accept a missing slot: reading gives 0 and writing does nothing, so
 * callers need no checks. AfterStep and Glide keep their handles in pending_, and BeginExercise
 * stops those and clears the copies, so it has to run before a new board is drawn. A MoveTransform
 * or ExecuteAfterCoroutine sequence started in another way is not tracked here.
 */
#include "columns/divide_steps.h"

#include <algorithm>
#include <utility>

#include "arithmetic/fixed_number_copies.h"
#include "board/utils.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/time.h"

namespace sprout {

void DivideSteps::Start() {
  // A manager that is already set is kept. Otherwise the handler's own children are searched
  // first, and the wider search is only the fallback.
  if (letterSlotsManager) return;
  letterSlotsManager = GetComponentInChildren<LetterSlotsManager>(true);
  if (!letterSlotsManager) letterSlotsManager = engine().FindObjectOfType<LetterSlotsManager>();
}

Sequence DivideSteps::ExecuteAfterCoroutine(std::function<void()> action, float seconds) {
  // The action is a by-value parameter, so it lives in the coroutine's frame during the wait,
  // after the caller's own function object has gone.
  co_await WaitSeconds(seconds);
  if (action) action();
}

void DivideSteps::ExecuteAfter(std::function<void()> action, float seconds) {
  // Handles of ended actions stay in the list until the next BeginExercise.
  pending_.push_back(StartSequence(ExecuteAfterCoroutine(std::move(action), seconds)));
}

Sequence DivideSteps::MoveTransform(Ref<Transform> Tr, float targety) {
  if (!Tr) co_return;
  const Vec3 from = Tr->position();
  const Vec3 to{from.x, targety, from.z};
  float elapsed = 0;
  // Waiting one frame first keeps the time of the frame that started the glide out of the sum.
  co_await NextFrame();
  while (Tr) {
    elapsed += Time::deltaTime();
    // The share is capped at 1, so a late frame still ends exactly on the target: 0.6 s of 0.5 s
    // would give 1.2 and overshoot.
    Tr->SetPosition(from + (to - from) * std::min(elapsed / kGlide, 1.0f));
    if (elapsed >= kGlide) co_return;
    co_await NextFrame();
  }
}

std::vector<Ref<FixedNumber>> DivideSteps::ConvertWorkSlotstoFixednumber(int index,
                                                                         std::string name) {
  std::vector<Ref<FixedNumber>> out;
  LetterSlot* slot = Slot(index);
  if (!slot) return out;
  // The slot is hidden even when there is no template for the copies; the list returned is then
  // empty.
  slot->gameObject().SetActive(false);
  if (!FixedNumberPrefab) return out;
  for (FixedNumber* n :
       InstantiateFixedNumber(*slot, *FixedNumberPrefab, workFixedNumbersParent, name, CopyScale()))
    out.emplace_back(n);
  return out;
}

void DivideSteps::BeginExercise() {
  // Sequences are stopped before the copies are removed, so that none of them goes on working with
  // a removed copy or adds a new one.
  for (SequenceHandle& h : pending_) StopSequence(h);
  pending_.clear();
  if (workFixedNumbersParent) Utils::ClearChilds(*workFixedNumbersParent);
}

LetterSlot* DivideSteps::Slot(int k) const {
  if (!letterSlotsManager || k < 0) return nullptr;
  const auto& slots = letterSlotsManager->slots;
  return k < static_cast<int>(slots.size()) ? slots[static_cast<std::size_t>(k)].get() : nullptr;
}

void DivideSteps::ShowSlot(int k) {
  if (LetterSlot* s = Slot(k)) s->GenerateDigitSplit(false);
}

void DivideSteps::Expect(int k, int value) {
  if (LetterSlot* s = Slot(k)) s->NumberValue = value;
}

int DivideSteps::Value(int k) const {
  const LetterSlot* s = Slot(k);
  return s ? s->NumberValue : 0;
}

void DivideSteps::DoubleBoxFor(int k, int value) {
  // 9 hides the double box and 10 shows it.
  if (LetterSlot* s = Slot(k)) s->ActivateDouble(value > 9);
}

void DivideSteps::AfterStep(std::function<void()> action) {
  ExecuteAfter(std::move(action), kStepDelay);
}

void DivideSteps::Highlight(std::initializer_list<FixedNumber*> numbers, bool on) {
  for (FixedNumber* n : numbers)
    if (n) n->Focus(on, kPulse);
}

void DivideSteps::Highlight(const std::vector<Ref<FixedNumber>>& numbers, bool on) {
  for (const Ref<FixedNumber>& n : numbers)
    if (n) n->Focus(on, kPulse);
}

void DivideSteps::Pulse(std::initializer_list<LetterSlot*> slots, bool on) {
  for (LetterSlot* s : slots)
    if (s) s->Focus(on, kPulse);
}

void DivideSteps::ShowGroups(std::initializer_list<Transform*> groups, bool on) {
  for (Transform* g : groups)
    if (g) g->gameObject().SetActive(on);
}

FixedNumber* DivideSteps::BringDown(FixedNumber* digit, const std::string& name) {
  if (!digit) return nullptr;
  GameObject* o = engine().Instantiate(digit->gameObject(), workFixedNumbersParent);
  o->name = name;
  // The world position is set again because the copy hangs under another parent than the digit it
  // was made from.
  o->transform().SetPosition(digit->transform().position());
  return o->GetComponent<FixedNumber>();
}

void DivideSteps::Glide(FixedNumber* copy, float y) {
  if (copy) pending_.push_back(StartSequence(MoveTransform(&copy->transform(), y)));
}

void DivideSteps::Inspect(Inspector& in) {
  MathHandler::Inspect(in);
  Field(in, "letterSlotsManager", letterSlotsManager);
  Field(in, "workFixedNumbersParent", workFixedNumbersParent);
  Field(in, "FixedNumberPrefab", FixedNumberPrefab);
}

}  // namespace sprout
