/*
 * Deals written words and the pictures to press for them. Start gathers the scene's collaborators
 * and a shuffled word list, then Begin hands over to the base class, whose GenerateGame calls
 * ClearShown and GenerateCurrent for each word. GenerateCurrent writes the word, switches the
 * speaker off and fills the slots; a right press leads to ShowSolved, a wrong one to WrongPress,
 * which counts towards the hint. A word's clip may not exist yet when the word is dealt, so
 * ReadySpeaker waits for it.
 */
#include "words/word_guess_manager.h"

#include "board/utils.h"
#include "platform/engine.h"
#include "shell/game_settings.h"
#include "sound/play_sound.h"
#include "words/word_guess_letter_slot_manager.h"

namespace sprout {

namespace {
constexpr int kHintAfter = 2;  // wrong presses before the loudspeaker offers the word
}  // namespace

void WordGuessManager::Start() {
  lowercase = GameSettings::settingVal1 < 2;
  englishWords = engine().FindObjectOfType<EnglishWords>();
  aus = GetComponent<AudioSource>();
  if (aus) {
    aus->loop = false;
    aus->playOnAwake = false;
    aus->volume = GameSettings::EffectsVolume;
  }
  All_letters = engine().FindObjectOfType<EnglishLetters>();
  playSound = engine().FindObjectOfType<PlaySound>();
  if (playSound) playSound->Initialise();
  FindCelebration();
  Words.clear();
  if (englishWords)
    for (EnglishWord* w : englishWords->Shorter(GameSettings::settingVal2 != 0, 8))
      Words.emplace_back(w);
  Utils::Shuffle(Words);
  FindChoices();
  // GenerateCurrent takes the number of choices from letterSlots, so the slots are collected
  // before the first word is dealt.
  if (wordGuessLetterSlotManager) wordGuessLetterSlotManager->Initialize();
  StartSequence(Begin());
}

Sequence WordGuessManager::Begin() {
  if (CompleteWordParent) Utils::ClearChilds(*CompleteWordParent);
  co_await FirstItem();
}

void WordGuessManager::ClearShown() {
  if (SpriteWordImage) SpriteWordImage->sprite = nullptr;
}

void WordGuessManager::GenerateCurrent() {
  wg = Words[static_cast<std::size_t>(wordGuessIndex)];
  if (!wg) return;
  wrongPresses = 0;
  if (playSound) {
    playSound->Stop();
    playSound->gameObject().SetActive(false);
    StartSequence(ReadySpeaker(wg));
  }
  if (CompleteWordParent) {
    Utils::ClearChilds(*CompleteWordParent);
    if (All_letters)
      if (Transform* strip = All_letters->ComposeWord(wg->Word, materialCompleteWord,
                                                      colorCompleteWord, 1.2f, !lowercase, 3)) {
        strip->SetParent(CompleteWordParent.get(), false);
        strip->SetLocalPosition({0, 0, 0});
        strip->SetLocalScale(Vec3::One() * 0.5f);
      }
  }
  std::vector<std::shared_ptr<Sprite>> others;
  // Leaves out the word itself and any other with the same picture: IsRight compares pictures, so
  // two slots would count as right. With 4 slots, Choices then adds up to 3 of the rest.
  for (const Ref<EnglishWord>& w : Words)
    if (w && w->image != wg->image) others.push_back(w->image);
  const int slots = wordGuessLetterSlotManager
                        ? static_cast<int>(wordGuessLetterSlotManager->letterSlots.size())
                        : 0;
  if (wordGuessLetterSlotManager)
    wordGuessLetterSlotManager->Initialize(Choices(wg->image, others, slots));
}

bool WordGuessManager::IsRight(const LetterSlot& slot) const {
  return wg && slot.GetSprite() == wg->image;
}

void WordGuessManager::ShowSolved() {
  if (!wg) return;
  StartSequence(SayWord(wg));
  if (SpriteWordImage) SpriteWordImage->sprite = wg->image;
}

void WordGuessManager::WrongPress() {
  // Equality holds on the second wrong press alone; GenerateCurrent sets the count back to 0 for
  // the next word.
  if (++wrongPresses == kHintAfter && playSound) playSound->gameObject().SetActive(true);
}

Sequence WordGuessManager::SayWord(Ref<EnglishWord> word) {
  co_await WaitSeconds(1);
  if (aus && word && word->sound) {
    aus->clip = word->sound;
    aus->Play();
  }
}

Sequence WordGuessManager::ReadySpeaker(Ref<EnglishWord> word) {
  // Gives the clip up to 90 frames to appear. Dealing another word stops this sequence, so a late
  // clip cannot replace the next word's.
  for (int i = 0; i < 90 && word && !word->sound; ++i) co_await NextFrame();
  if (word && playSound) playSound->Sounds = {word->sound};
}

void WordGuessManager::Inspect(Inspector& in) {
  GuessGame::Inspect(in);
  Field(in, "CompleteWordParent", CompleteWordParent);
  Field(in, "SpriteWordImage", SpriteWordImage);
  Field(in, "All_letters", All_letters);
  Field(in, "englishWords", englishWords);
  Field(in, "Words", Words);
  Field(in, "aus", aus);
  Field(in, "playSound", playSound);
  Field(in, "wrongPresses", wrongPresses);
  Field(in, "lowercase", lowercase);
  Field(in, "materialCompleteWord", materialCompleteWord);
  Field(in, "colorCompleteWord", colorCompleteWord);
  Field(in, "wordGuessIndex", wordGuessIndex);
  Field(in, "wg", wg);
}

}  // namespace sprout
