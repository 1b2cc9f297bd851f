/*
 * Plays hand-made words in shuffled order on the shared board. Start settles the order before it
 * schedules the first word; after that the base class moves gameIndex and calls GenerateCurrent.
 * Building a word resets the slots, shifts the row, initialises the slot manager and then gives
 * the tiles their pictures and slot numbers. When the last letter is placed, the base class asks
 * ShowCompletion for the picture to celebrate.
 */
#include "words/word_compose_manager.h"

#include "board/draggable_letter.h"
#include "board/draggable_letters_manager.h"
#include "board/letter_slots_manager.h"
#include "board/utils.h"
#include "sound/sound_effects.h"
#include "words/word_compose_anim_word.h"

namespace sprout {

void WordComposeManager::Start() {
  FindPlayers();
  // This reorders the authored list itself; the copy taken next is the one WordCount and Current
  // read.
  Utils::Shuffle(composeWords);
  _composeWords = composeWords;
  FindDisplayAndFireworks();
  FindBoardAndStart();
}

ComposeWord* WordComposeManager::Current() const {
  // An empty play order also ends here, so callers must expect null; CurrentLength turns it into
  // 0.
  if (gameIndex < 0 || gameIndex >= WordCount()) return nullptr;
  return _composeWords[static_cast<std::size_t>(gameIndex)].get();
}

int WordComposeManager::CurrentLength() const {
  const ComposeWord* w = Current();
  return w ? static_cast<int>(w->Letters.size()) : 0;
}

void WordComposeManager::GenerateCurrent() {
  if (ComposeWord* w = Current()) GenerateGame(*w);
}

void WordComposeManager::GenerateGame(ComposeWord& word) {
  if (soundEffects) soundEffects->Stop();
  if (WordComposeImage) WordComposeImage->sprite = word.image;
  const int length = static_cast<int>(word.Letters.size());
  for (std::size_t i = 0; i < all_letterSlots.size(); ++i) {
    LetterSlot* slot = all_letterSlots[i];
    if (!slot) continue;
    // Slots hidden by a shorter word are switched on again for the reset. The end of the loop then
    // leaves on just those the word needs, indexes 0 to 2 for three letters.
    slot->gameObject().SetActive(true);
    slot->ForceDisabled();
    slot->transform().SetLocalScale(Vec3::One() * SlotWidth);
    slot->SetOriginalScale();
    slot->gameObject().SetActive(static_cast<int>(i) < length);
  }
  if (!letterSlotsManager || !draggableLettersManager) return;
  // With 8 slots, 5 letters and a SlotWidth of 0.7, the row moves 3 * 0.7 = 2.1 left of its kept
  // place.
  const float hidden = static_cast<float>(static_cast<int>(all_letterSlots.size()) - length);
  letterSlotsManager->transform().SetLocalPosition(letterSlotsManagerOriginalLocalPosition -
                                                   Vec3{SlotWidth * hidden, 0, 0});
  letterSlotsManager->Initialise(false);
  const std::vector<ComposeWordLetter> entries =
      word.GetLetters(static_cast<int>(draggableLettersManager->childs.size()));
  for (std::size_t i = 0; i < entries.size(); ++i)
    draggableLettersManager->SetSprite(static_cast<int>(i), entries[i].sprite, entries[i].slotIndex,
                                       1.4f, LetterColor);
  SpeakSoon(word.SoundClip);
  if (!CheckSmilarSpritesLetter) return;
  for (const Ref<DraggableLetter>& d : draggableLettersManager->childs) {
    if (!d) continue;
    // Tiles are used again from word to word, so the extra slots of the last word must go even
    // when this tile matches no entry.
    d->SlotIndexes.clear();
    const ComposeWordLetter* m = nullptr;
    for (const ComposeWordLetter& e : entries)
      if (e.slotIndex == d->SlotIndex) {
        m = &e;
        break;
      }
    if (!m) continue;
    // Tiles with the same picture may fill each other's slots: if both n's of "noon" share one
    // sprite, the tile for slot 0 also gets slot 3. The tile's own slot stays out of the list.
    for (const ComposeWordLetter& e : entries)
      if (e.slotIndex != d->SlotIndex && e.sprite == m->sprite)
        d->SlotIndexes.push_back(e.slotIndex);
  }
}

void WordComposeManager::ShowCompletion() {
  if (wordComposeAnimWord)
    if (ComposeWord* w = Current()) wordComposeAnimWord->Play(w->CompleteWord);
}

void WordComposeManager::Inspect(Inspector& in) {
  WordComposeBoard::Inspect(in);
  Field(in, "_composeWords", _composeWords);
  Field(in, "composeWords", composeWords);
}

}  // namespace sprout
