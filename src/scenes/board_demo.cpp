#include "scenes/board_demo.h"

#include "arithmetic/fixed_number.h"
#include "board/draggable_letters_slider.h"
#include "board/letter_slot.h"
#include "board/letter_slots_manager.h"
#include "platform/engine.h"
#include "scenes/board_kit.h"
#include "scenes/mascot_stand.h"

namespace sprout {

namespace {
constexpr int kExpected[] = {15, 7, 14};  // units (with its carry), tens, the double box
}

void BoardDemoController::Inspect(Inspector& in) {
  Field(in, "slots", slots);
  Field(in, "rail", rail);
  Field(in, "completed", completed);
}

void BoardDemoController::Start() {
  if (!slots) slots = engine().FindObjectOfType<LetterSlotsManager>();
  if (!rail) rail = engine().FindObjectOfType<DraggableLettersSlider>();
  if (!slots) return;
  answered_ = slots->OnActivateNextSlot.Subscribe(
      [this](int from, int to, DraggableLetter* tile) { OnAnswer(from, to, tile); });
  done_ = slots->OnGameComplete.Subscribe([this](int) {
    ++completed;
    if (rail) rail->DisableDrag();
    StartSequence(Again());
  });
  // The slot manager has opened the first slot already; only the values and the rail remain.
  for (FixedNumber* n : engine().FindObjectsOfType<FixedNumber>()) n->Initialize(nullptr);
  SetValues();
  if (rail) rail->Initialise();
}

void BoardDemoController::OnDisable() {
  answered_.Disconnect();
  done_.Disconnect();
}

void BoardDemoController::SetValues() {
  if (!slots) return;
  for (auto& s : slots->slots)
    if (s && s->Index < 3) s->NumberValue = kExpected[s->Index];
}

void BoardDemoController::Deal() {
  for (FixedNumber* n : engine().FindObjectsOfType<FixedNumber>()) n->Initialize(nullptr);
  if (slots) slots->Initialise(true);
  SetValues();
  if (rail) rail->Initialise();
}

void BoardDemoController::OnAnswer(int from, int, DraggableLetter*) {
  if (!slots || from < 0 || static_cast<std::size_t>(from) >= slots->slots.size()) return;
  LetterSlot* slot = slots->slots[static_cast<std::size_t>(from)];
  if (!slot) return;
  // Two-digit answers keep their units in the slot; the ten goes to the carry or double box.
  if (slot->NumberValue >= 10)
    slot->GenerateDigitSplit(false);
  else
    slot->GenerateDigit();
}

Sequence BoardDemoController::Again() {
  co_await WaitSeconds(3);
  Deal();
}

void BuildBoardDemo(Engine& engine) {
  BoardKit kit(engine);
  GameObject* board = engine.CreateObject("Board");
  auto* manager = board->AddComponent<LetterSlotsManager>();
  manager->ShowExlamationPoint = true;
  manager->digits = kit.digits;

  // The column sum on the left: 27 + 48, with a carry box above the tens.
  constexpr float units = -0.9f, tens = -1.6f, column = units - tens;
  Transform& numbers = engine.CreateObject("Numbers")->transform();
  kit.Operand(numbers, 0, {(units + tens) / 2, 0.9f, 0}, 27, column);
  kit.Operand(numbers, 1, {(units + tens) / 2, 0.26f, 0}, 48, column);
  kit.Sign(&numbers, "+", {tens - 0.62f, 0.26f, 0}, 0.5f);
  kit.Rule(&numbers, tens - 0.85f, units + 0.38f, -0.12f);
  const Vec3 carry{tens, 1.42f, 0};
  kit.Slot(board->transform(), 0, {units, -0.52f, 0}, false, &carry);
  kit.Slot(board->transform(), 1, {tens, -0.52f, 0});

  // On the right: 9 + 5, whose answer fills a slot with a second box for the ten.
  constexpr float right = 1.7f;
  kit.Sign(&numbers, "9", {right, 0.9f, 0}, 0.62f);
  kit.Sign(&numbers, "5", {right, 0.26f, 0}, 0.62f);
  kit.Sign(&numbers, "+", {right - 1.32f, 0.26f, 0}, 0.5f);
  kit.Rule(&numbers, right - 1.55f, right + 0.38f, -0.12f);
  kit.Slot(board->transform(), 2, {right, -0.52f, 0}, /*tensBox=*/true);

  kit.Rail(0, 19);
  AddMascot(kit);
  auto* demo = engine.CreateObject("Demo")->AddComponent<BoardDemoController>();
  demo->slots = manager;
}

}  // namespace sprout
