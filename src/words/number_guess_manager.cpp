/*
 * Runs the counting rounds on top of GuessGame. Start prepares a shuffled list of numbers, and
 * GenerateCurrent takes the one at gameIndex, has that many copies of a random picture built and
 * deals number choices to the slots. Unlike the letter game it fills the slots itself, and the
 * answer is judged by each slot's NumberValue.
 */
#include "words/number_guess_manager.h"

#include "board/utils.h"
#include "platform/engine.h"
#include "platform/random.h"
#include "words/word_guess_letter_slot_manager.h"

namespace sprout {

void NumberGuessManager::Start() {
  FindCelebration();
  digits = engine().FindObjectOfType<Digits>();
  spritesList = engine().FindObjectOfType<SpritesList>();
  numberSpriteGenerator = GetComponentInChildren<NumberSpriteGenerator>();
  letterSlots = ActiveSlotsByIndex(gameObject());
  numbers.clear();
  // Each number from 0 to 10 goes in once, so the choices drawn from this list are distinct.
  for (int n = 0; n <= 10; ++n) numbers.push_back(n);
  Utils::Shuffle(numbers);
  FindChoices();
  StartSequence(FirstItem());
}

void NumberGuessManager::GenerateCurrent() {
  number = numbers[static_cast<std::size_t>(gameIndex)];
  // The check for an empty list keeps the random pick from indexing into nothing.
  if (numberSpriteGenerator && spritesList && !spritesList->sprites.empty()) {
    const int pick = Random::Range(0, static_cast<int>(spritesList->sprites.size()));
    numberSpriteGenerator->GenerateSprites(number,
                                           spritesList->sprites[static_cast<std::size_t>(pick)],
                                           spiteParentTransform.get(), 1, false, 1, 0.4f);
  }
  std::vector<int> others;
  for (int n : numbers)
    if (n != number) others.push_back(n);
  // With 4 slots this is the right number and 3 of the ten others, in random order.
  const std::vector<int> choices = Choices(number, others, static_cast<int>(letterSlots.size()));
  for (std::size_t i = 0; i < letterSlots.size() && i < choices.size(); ++i) {
    LetterSlot* s = letterSlots[i];
    if (!s) continue;
    // IsRight compares this value with `number`, so it has to be replaced for every item.
    s->NumberValue = choices[i];
    s->Initialise();
    s->GenerateDigit();
    s->PopToIdle();
  }
}

void NumberGuessManager::Inspect(Inspector& in) {
  GuessGame::Inspect(in);
  Field(in, "spiteParentTransform", spiteParentTransform);
  Field(in, "letterSlots", letterSlots);
  Field(in, "spritesList", spritesList);
  Field(in, "digits", digits);
  Field(in, "numberSpriteGenerator", numberSpriteGenerator);
  Field(in, "numbers", numbers);
  Field(in, "number", number);
  Field(in, "gameIndex", gameIndex);
}

}  // namespace sprout
