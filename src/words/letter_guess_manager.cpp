/*
 * Runs the letter guessing rounds on top of GuessGame. Start copies and shuffles the catalogue's
 * letters, then starts the first item; GenerateCurrent sets lt, shows its picture, deals the
 * choice sprites and starts SpeakLetter. The answer is recognised by sprite, so dealing and
 * checking both go through ChoiceSprite.
 */
#include "words/letter_guess_manager.h"

#include "board/utils.h"
#include "platform/engine.h"
#include "shell/game_settings.h"
#include "sound/play_sound.h"
#include "words/word_guess_letter_slot_manager.h"

namespace sprout {

namespace {
constexpr int kClipFrames = 90;  // how long a letter waits for its clips at the most
}  // namespace

void LetterGuessManager::Start() {
  FindCelebration();
  englishLetters = engine().FindObjectOfType<EnglishLetters>();
  uppercase = GameSettings::settingVal1 != 0;
  Letters.clear();
  if (englishLetters) {
    // Has to come before the copy, which would otherwise miss letters not yet gathered.
    englishLetters->Initialize();
    // A copy, so the shuffle leaves the catalogue's own order alone.
    Letters = englishLetters->Letters;
  }
  if (Shuffle) Utils::Shuffle(Letters);
  playSound = engine().FindObjectOfType<PlaySound>();
  if (playSound) playSound->Initialise();
  FindChoices();
  if (wordGuessLetterSlotManager) wordGuessLetterSlotManager->Initialize();
  StartSequence(FirstItem());
}

std::shared_ptr<Sprite> LetterGuessManager::ChoiceSprite(const EnglishLetter& letter) const {
  return uppercase ? letter.UppercaseT : letter.LowercaseT;
}

Sequence LetterGuessManager::SpeakLetter(Ref<EnglishLetter> letter) {
  // Waits for both clips, 90 frames at most. After that a clip still missing is handed over as
  // null.
  for (int i = 0; i < kClipFrames && letter && !(letter->audioClip && letter->audioClip2); ++i)
    co_await NextFrame();
  if (!letter || !playSound) co_return;
  playSound->Sounds = {letter->audioClip, letter->audioClip2};
  playSound->GOPlaySound(0.3f);
}

void LetterGuessManager::GenerateCurrent() {
  lt = Letters[static_cast<std::size_t>(letterGuessIndex)];
  if (!lt) return;
  StartSequence(SpeakLetter(lt));
  // Takes away the last solved letter, which ShowSolved put there.
  if (SpriteCompleteLetter) SpriteCompleteLetter->sprite = nullptr;
  if (SpriteLetterImage) SpriteLetterImage->sprite = lt->Image;
  std::vector<std::shared_ptr<Sprite>> others;
  for (const Ref<EnglishLetter>& l : Letters)
    if (l && l != lt) others.push_back(ChoiceSprite(*l));
  const int slots = wordGuessLetterSlotManager
                        ? static_cast<int>(wordGuessLetterSlotManager->letterSlots.size())
                        : 0;
  if (wordGuessLetterSlotManager)
    wordGuessLetterSlotManager->Initialize(Choices(ChoiceSprite(*lt), others, slots));
}

bool LetterGuessManager::IsRight(const LetterSlot& slot) const {
  // Compares the sprite pointers, not the pictures: a slot is right only if it holds the very
  // sprite object dealt for lt. Changing `uppercase` during a round would make the dealt sprites
  // stop matching.
  return lt && slot.GetSprite() == ChoiceSprite(*lt);
}

void LetterGuessManager::ShowSolved() {
  // Uses the written form of the letter, not the centred tile form that the slots show.
  if (SpriteCompleteLetter && lt)
    SpriteCompleteLetter->sprite = uppercase ? lt->Uppercase : lt->Lowercase;
}

void LetterGuessManager::Inspect(Inspector& in) {
  GuessGame::Inspect(in);
  Field(in, "SpriteCompleteLetter", SpriteCompleteLetter);
  Field(in, "SpriteLetterImage", SpriteLetterImage);
  Field(in, "englishLetters", englishLetters);
  Field(in, "Letters", Letters);
  Field(in, "Shuffle", Shuffle);
  Field(in, "uppercase", uppercase);
  Field(in, "playSound", playSound);
  Field(in, "letterGuessIndex", letterGuessIndex);
  Field(in, "lt", lt);
}

}  // namespace sprout
