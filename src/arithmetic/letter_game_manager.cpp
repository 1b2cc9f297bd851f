/*
 * Runs the exercises of an arithmetic scene. Start finds the scene's parts, listens to the slot
 * manager and gathers the operands; Begin then shows the first exercise. Every move goes through
 * GenerateNewGame, which sets the direction and runs the level's generator from the level table.
 * Generators can take an exercise from DrawFromList and write it to the board through the helpers,
 * which skip an operand or slot the board lacks. Right answers come back as events and are written
 * by the level's answer rule, until the completion event starts the celebration.
 */
#include "arithmetic/letter_game_manager.h"

#include <algorithm>
#include <string>

#include "arithmetic/level_catalogue.h"
#include "arithmetic/math_handler.h"
#include "board/draggable_letter.h"
#include "board/single_double.h"
#include "board/utils.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "words/sprites_list.h"

namespace sprout {
namespace {

// The private generator's seed from the running time: tenths of a second during the first
// 100 s (so that quick restarts still differ), whole seconds after that.
std::uint64_t SeedFromRunningTime(double t) {
  // A negative value must not reach the cast to an unsigned type. 12.3 s gives 123, and 250.7 s
  // gives 250.
  if (t < 0) t = 0;
  return static_cast<std::uint64_t>(t < 100 ? t * 10 : t);
}

}  // namespace

void LetterGameManager::Start() {
  Engine& e = engine();
  fireWorks = e.FindObjectOfType<FireWorks>();
  soundEffects = e.FindObjectOfType<SoundEffects>();
  // Makes the first DrawFromList build a new list.
  coupleGenerated = false;
  letterSlotsManager = e.FindObjectOfType<LetterSlotsManager>();
  if (letterSlotsManager) {
    activateNextConnection_ = letterSlotsManager->OnActivateNextSlot.Subscribe(
        [this](int from, int to, DraggableLetter* l) {
          LetterSlotsManager_OnActivateNextSlot(from, to, l);
        });
    gameCompleteConnection_ = letterSlotsManager->OnGameComplete.Subscribe(
        [this](int index) { LetterSlotsManager_OnGameComplete(index); });
  }
  r.Seed(SeedFromRunningTime(e.time()));
  CollectNumbers();
  slider = e.FindObjectOfType<DraggableLettersSlider>();
  InitialiseSlider();
  StartSequence(Begin());
}

// Both handlers hold a bare pointer to this object, so they are disconnected before it can go
// away.
void LetterGameManager::OnDisable() {
  activateNextConnection_.Disconnect();
  gameCompleteConnection_.Disconnect();
}

void LetterGameManager::CollectNumbers() {
  numbers.clear();
  for (FixedNumber* n : gameObject().GetComponentsInChildren<FixedNumber>())
    numbers.emplace_back(n);
  // Roles are turned into positions in this list, so the order decides which operand a generator
  // writes. Operands with equal index keep the order in which they were found.
  std::stable_sort(
      numbers.begin(), numbers.end(),
      [](const Ref<FixedNumber>& a, const Ref<FixedNumber>& b) { return a->index < b->index; });
}

Sequence LetterGameManager::Begin() {
  co_await NextFrame();
  co_await NextFrame();
  GenerateNewGame(true);
}

void LetterGameManager::GenerateNewGame(bool _next) {
  if (soundEffects) soundEffects->Stop();
  slider = engine().FindObjectOfType<DraggableLettersSlider>();
  if (fireWorks) fireWorks->Stop(true);
  // Set before Generate, because IncrementIndex reads it when the generator draws from the list.
  next = _next ? 1 : -1;
  Generate();
  // The rail is rebuilt after Generate, which may have changed its StartNumber and EndNumber.
  if (slider) slider->Initialise();
}

void LetterGameManager::GoNext() {
  GenerateNewGame(true);
}

void LetterGameManager::GoPrevious() {
  GenerateNewGame(false);
}

void LetterGameManager::ResetGame() {
  GenerateNewGame(true);
}

void LetterGameManager::InitialiseSlider() {
  if (slider) slider->Initialise();
}

// With five exercises, 4 + 1 wraps to 0 and 0 − 1 wraps to 4. An empty list leaves 0 or −1, both
// of which DrawFromList turns down.
void LetterGameManager::IncrementIndex() {
  const int count = static_cast<int>(couples.size());
  coupleIndex += next;
  if (coupleIndex >= count) coupleIndex = 0;
  if (coupleIndex < 0) coupleIndex = count - 1;
}

void LetterGameManager::Generate() {
  const LevelRow& level = LevelOf(Type);
  // A level without a generator runs the rail and the slots without an exercise, as
  // Mult_Level8 always does.
  if (!level.generate) return;
  // Comes before the generator, so a range that a generator sets itself takes precedence.
  if (level.rail) SetRailRange(level.rail->start, level.rail->end);
  (this->*level.generate)();
}

void LetterGameManager::LetterSlotsManager_OnActivateNextSlot(int from, int to,
                                                              DraggableLetter* l) {
  const LevelRow& level = LevelOf(Type);
  // The tens slot coming next means that the units have just been answered. The operands are
  // redrawn before the answer is written.
  if (level.redrawAfterUnits && to == SlotOf(Place::Tens)) ReinitialiseTwoColumnOperands();
  LetterSlot* slot = SlotAt(from);
  switch (level.answer) {
    case AnswerWrite::Digits:
      if (slot) slot->GenerateDigit();
      return;
    case AnswerWrite::Split:
      if (slot) slot->GenerateDigitSplit(false);
      return;
    case AnswerWrite::Picture:
      if (slot) slot->GenerateSprite(l ? l->GetSprite() : nullptr);
      return;
    case AnswerWrite::StepHandler:
      if (auto* handler = GetComponent<MathHandler>()) handler->Handle(from, to, l);
      return;
    case AnswerWrite::Nothing:
      return;
  }
}

void LetterGameManager::ReinitialiseTwoColumnOperands() {
  const OperandRole units[] = {{Row::First, Place::Units}, {Row::Second, Place::Units}};
  const OperandRole tens[] = {{Row::Second, Place::Tens}, {Row::First, Place::Tens}};
  // Initialize clears the old pictures even with DrawSprites off, so the units lose theirs here.
  for (OperandRole k : units) {
    SetDrawSprites(k, false);
    if (FixedNumber* n = Number(k)) n->Initialize(nullptr);
  }
  for (OperandRole k : tens) SetDrawSprites(k, true);
  for (OperandRole k : tens) {
    if (FixedNumber* n = Number(k)) {
      n->Initialize(nullptr);
      n->FilpSpritesParents();
    }
  }
}

void LetterGameManager::LetterSlotsManager_OnGameComplete(int index) {
  (void)index;
  OnGameComplete();
}

void LetterGameManager::OnGameComplete() {
  if (auto* rail = engine().FindObjectOfType<DraggableLettersSlider>()) rail->DisableDrag();
  // GenerateNewGame stops the fireworks and the sound, so moving on early cuts the celebration
  // short.
  if (fireWorks) fireWorks->Play(10);
  if (soundEffects) soundEffects->PlayOnce(soundEffects->CompleteCheering, 1, 0.1f);
}

void LetterGameManager::LogCouples() {
  Log::Info(std::to_string(couples.size()));
  for (const couple& c : couples) Log::Info(c.ToString());
}

// --- Helpers of the generators -------------------------------------------------------------

std::optional<couple> LetterGameManager::DrawFromList(const CoupleFill& fill,
                                                      bool removeDuplicates) {
  // Later calls ignore their `fill` and only walk the list. The flag is set even when `fill` adds
  // nothing, so an empty list is not built again.
  if (!coupleGenerated) {
    couples.clear();
    coupleGenerated = true;
    fill(couples);
    if (removeDuplicates) RemoveDuplicateCouples(couples);
    Utils::Shuffle(couples);
  }
  // Moves before reading: coupleIndex starts at 0, so a fresh list of two or more, walked forward,
  // begins with its second entry. As the list is shuffled, that is as random as the first.
  IncrementIndex();
  if (coupleIndex < 0 || coupleIndex >= static_cast<int>(couples.size())) return std::nullopt;
  // Returned as a copy, so a generator can switch its numbers without changing the list.
  return couples[static_cast<std::size_t>(coupleIndex)];
}

void LetterGameManager::SetRailRange(int start, int end) {
  if (!slider) slider = engine().FindObjectOfType<DraggableLettersSlider>();
  if (!slider) return;
  slider->StartNumber = start;
  slider->EndNumber = end;
}

int LetterGameManager::U(int a, int b) {
  return Random::Range(a, b);
}

void LetterGameManager::MaybeSwitch(couple& c) {
  // The values 51 to 99 switch, 49 of 100.
  if (U(0, 100) > 50) c.Switche();
}

std::shared_ptr<Sprite> LetterGameManager::ChoosePicture() const {
  auto* pictures = engine().FindObjectOfType<SpritesList>();
  if (!pictures || pictures->sprites.empty()) return nullptr;
  // The upper end is excluded, so the index stays inside the list.
  const int i = U(0, static_cast<int>(pictures->sprites.size()));
  return pictures->sprites[static_cast<std::size_t>(i)];
}

const BoardShape& LetterGameManager::Board() const {
  return LevelOf(Type).board;
}

FixedNumber* LetterGameManager::NumberAt(int k) const {
  if (k < 0 || k >= static_cast<int>(numbers.size())) return nullptr;
  return numbers[static_cast<std::size_t>(k)].get();
}

FixedNumber* LetterGameManager::Number(OperandRole role) const {
  const BoardShape& board = Board();
  // A place beyond the board's columns has no operand; the null makes SetNumber and SetDrawSprites
  // do nothing and Real return 0.
  if (static_cast<int>(role.place) >= board.columns) return nullptr;
  return NumberAt(board.Operand(role));
}

void LetterGameManager::SetNumber(OperandRole role, int value) {
  if (FixedNumber* n = Number(role)) n->number = value;
}

namespace {
// Digit `column` of `value` (0: units), the last of `columns` taking what is left.
int ColumnDigit(int value, int column, int columns) {
  int place = 1;
  for (int i = 0; i < column; ++i) place *= 10;
  // The last column is not cut to one digit, so nothing is lost on a narrow board: 123 in two
  // columns gives 3 and 12, in three columns 3, 2 and 1.
  return column == columns - 1 ? value / place : (value / place) % 10;
}
}  // namespace

void LetterGameManager::SetRow(Row row, int value, bool blankLeading) {
  const int columns = Board().columns;
  // Holds 10 to the power k, the smallest value with a digit in column k. With blankLeading, 7 in
  // three columns gives 7, −1, −1; the units column is never blanked, so 0 still shows a 0.
  int place = 1;
  for (int k = 0; k < columns; ++k, place *= 10)
    SetNumber({row, PlaceOf(k)},
              blankLeading && k > 0 && value < place ? -1 : ColumnDigit(value, k, columns));
}

// A board with one slot expects the whole value there: 12 stays 12.
void LetterGameManager::SetAnswers(int value) {
  const int slots = Board().slots();
  for (int k = 0; k < slots; ++k) SetAnswer(PlaceOf(k), ColumnDigit(value, k, slots));
}

void LetterGameManager::SetDrawSprites(OperandRole role, bool on) {
  if (FixedNumber* n = Number(role)) n->DrawSprites = on;
}

// Initialize copies number into realNumber, so a generator must set the numbers before this call
// and use Real only after it.
void LetterGameManager::InitializeNumbers(const std::shared_ptr<Sprite>& picture) {
  for (auto& n : numbers)
    if (n) n->Initialize(picture);
}

// A blank column reads as 0, since Initialize turns −1 into 0.
int LetterGameManager::Real(OperandRole role) const {
  const FixedNumber* n = Number(role);
  return n ? n->realNumber : 0;
}

void LetterGameManager::InitialiseSlots() {
  if (letterSlotsManager) letterSlotsManager->Initialise(true);
}

// Checks both ends of the range, so a slot number from an event or a place the board lacks gives
// null.
LetterSlot* LetterGameManager::SlotAt(int k) const {
  if (!letterSlotsManager || k < 0) return nullptr;
  const auto& slots = letterSlotsManager->slots;
  if (k >= static_cast<int>(slots.size())) return nullptr;
  return slots[static_cast<std::size_t>(k)].get();
}

LetterSlot* LetterGameManager::Answer(Place place) const {
  return SlotAt(SlotOf(place));
}

void LetterGameManager::SetAnswer(Place place, int value) {
  if (LetterSlot* s = Answer(place)) s->NumberValue = value;
}

int LetterGameManager::Expected(Place place) const {
  const LetterSlot* s = Answer(place);
  return s ? s->NumberValue : 0;
}

void LetterGameManager::ActivateDouble(Place place, bool on) {
  if (LetterSlot* s = Answer(place)) s->ActivateDouble(on);
  if (auto* layout = GetComponent<SingleDouble>()) layout->ActivateDouble(on);
}

// The generator r and the two connections are not listed; Start sets them up.
void LetterGameManager::Inspect(Inspector& in) {
  Field(in, "slider", slider);
  Field(in, "Type", Type);
  Field(in, "letterSlotsManager", letterSlotsManager);
  Field(in, "numbers", numbers);
  Field(in, "soundEffects", soundEffects);
  Field(in, "fireWorks", fireWorks);
  Field(in, "next", next);
  Field(in, "list", list);
  Field(in, "coupleGenerated", coupleGenerated);
  Field(in, "couples", couples);
  Field(in, "coupleIndex", coupleIndex);
}

}  // namespace sprout
