/*
 * Runs the rounds of a spelling board: it finds the collaborators, walks in a circle through the
 * words and fills a slot for each right letter. The slot manager's OnActivateNextSlot event drives
 * play, and its last step starts the cheering, the fireworks and the timed display. The first
 * word, GoNext and GoPrevious all go through GenerateGame, which ends that celebration before the
 * derived class builds the word at gameIndex. A derived class calls FindBoardAndStart once its
 * words are ready, since that schedules the first one.
 */
#include "words/word_compose_board.h"

#include <algorithm>

#include "board/draggable_letter.h"
#include "board/draggable_letters_manager.h"
#include "board/letter_slots_manager.h"
#include "platform/engine.h"
#include "sound/fire_works.h"
#include "sound/play_sound.h"
#include "sound/sound_effects.h"
#include "words/word_compose_anim_word.h"

namespace sprout {

void WordComposeBoard::FindPlayers() {
  playSound = engine().FindObjectOfType<PlaySound>();
  if (playSound) playSound->Initialise();
  soundEffects = engine().FindObjectOfType<SoundEffects>();
}

void WordComposeBoard::FindDisplayAndFireworks() {
  wordComposeAnimWord = engine().FindObjectOfType<WordComposeAnimWord>();
  if (wordComposeAnimWord) wordComposeAnimWord->Initialse();
  fireWorks = engine().FindObjectOfType<FireWorks>();
  if (fireWorks) fireWorks->Stop(true);
}

void WordComposeBoard::FindBoardAndStart() {
  letterSlotsManager = GetComponentInChildren<LetterSlotsManager>();
  if (letterSlotsManager) {
    letterSlotsManager->Initialise(false);
    // Kept before a word shifts the row, so that each shift is measured from the same place and
    // shifts do not add up.
    letterSlotsManagerOriginalLocalPosition = letterSlotsManager->transform().localPosition();
    all_letterSlots.clear();
    for (LetterSlot* s : letterSlotsManager->gameObject().GetComponentsInChildren<LetterSlot>(true))
      all_letterSlots.emplace_back(s);
    // In Index order a slot's place in the vector is the place of its letter; slots with equal
    // Index stay in the order found.
    std::stable_sort(
        all_letterSlots.begin(), all_letterSlots.end(),
        [](const Ref<LetterSlot>& a, const Ref<LetterSlot>& b) { return a->Index < b->Index; });
    // The handler captures this board, which is why OnDestroy disconnects it.
    activated_ = letterSlotsManager->OnActivateNextSlot.Subscribe(
        [this](int from, int to, DraggableLetter* l) {
          LetterSlotsManager_OnActivateNextSlot(from, to, l);
        });
  }
  draggableLettersManager = GetComponentInChildren<DraggableLettersManager>();
  StartSequence(FirstWord());
}

Sequence WordComposeBoard::FirstWord() {
  // The frame's wait lets the derived Start return before GenerateCurrent is first called.
  co_await NextFrame();
  GenerateGame();
}

void WordComposeBoard::OnDestroy() {
  activated_.Disconnect();
}

void WordComposeBoard::GenerateGame() {
  // A celebration still waiting out its half second would otherwise bring up its display over the
  // new word.
  StopSequence(animation_.handle);
  if (wordComposeAnimWord) wordComposeAnimWord->Stop();
  if (fireWorks) fireWorks->Stop(true);
  const int count = WordCount();
  // GenerateCurrent is promised an index in range, which an empty list cannot give.
  if (count == 0) return;
  // Wraps at both ends: with 5 words, -1 becomes 4 and 5 becomes 0.
  if (gameIndex < 0) gameIndex = count - 1;
  if (gameIndex >= count) gameIndex = 0;
  GenerateCurrent();
}

void WordComposeBoard::SpeakSoon(std::shared_ptr<AudioClip> clip) {
  if (!playSound) return;
  playSound->Sounds = {std::move(clip)};
  playSound->GOPlaySound(0.3f);
}

void WordComposeBoard::LetterSlotsManager_OnActivateNextSlot(int from, int to,
                                                             DraggableLetter* draggableLetter) {
  if (letterSlotsManager && draggableLetter && from >= 0 &&
      from < static_cast<int>(letterSlotsManager->slots.size()))
    if (LetterSlot* slot = letterSlotsManager->slots[static_cast<std::size_t>(from)])
      slot->GenerateSprite(draggableLetter->GetSprite());
  // `to` equals the word's length once its last slot is filled: for 3 letters, 1 and 2 return here
  // and 3 goes on to the celebration.
  if (to < CurrentLength()) return;
  if (soundEffects) soundEffects->PlayOnce(soundEffects->CompleteCheering, 1, 0.1f);
  if (fireWorks) fireWorks->Play(10);
  AnimateSlots();
}

void WordComposeBoard::AnimateSlots() {
  // Stopping the earlier run first keeps its closing Stop from hiding the display of the new one.
  StopSequence(animation_.handle);
  animation_.handle = StartSequence(Animate());
}

Sequence WordComposeBoard::Animate() {
  co_await WaitSeconds(0.5f);
  ShowCompletion();
  co_await WaitSeconds(6);
  if (wordComposeAnimWord) wordComposeAnimWord->Stop();
}

void WordComposeBoard::GoNext() {
  ++gameIndex;
  if (gameIndex >= WordCount()) gameIndex = 0;
  GenerateGame();
}

void WordComposeBoard::GoPrevious() {
  --gameIndex;
  if (gameIndex < 0) gameIndex = WordCount() - 1;
  GenerateGame();
}

void WordComposeBoard::Inspect(Inspector& in) {
  Field(in, "wordComposeAnimWord", wordComposeAnimWord);
  Field(in, "WordComposeImage", WordComposeImage);
  Field(in, "letterSlotsManager", letterSlotsManager);
  Field(in, "letterSlotsManagerOriginalLocalPosition", letterSlotsManagerOriginalLocalPosition);
  Field(in, "draggableLettersManager", draggableLettersManager);
  Field(in, "LetterColor", LetterColor);
  Field(in, "SlotWidth", SlotWidth);
  Field(in, "soundEffects", soundEffects);
  Field(in, "fireWorks", fireWorks);
  Field(in, "playSound", playSound);
  Field(in, "all_letterSlots", all_letterSlots);
  Field(in, "gameIndex", gameIndex);
  Field(in, "CheckSmilarSpritesLetter", CheckSmilarSpritesLetter);
}

}  // namespace sprout
