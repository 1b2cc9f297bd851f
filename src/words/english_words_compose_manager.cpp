/*
 * Plays rounds of spelling a catalogue word from letter tiles. Start gathers the letters and a
 * shuffled list of words, and GenerateCurrent hands the word at gameIndex to GenerateGame. That
 * lays out one slot per letter, deals the letters to random tiles and starts SpeakWord, which
 * waits for the clip. composeWord, set there, is what CurrentLength and ShowCompletion go by when
 * they measure the word and write it out as a strip.
 */
#include "words/english_words_compose_manager.h"

#include <map>
#include <numeric>

#include "board/draggable_letter.h"
#include "board/draggable_letters_manager.h"
#include "board/letter_slots_manager.h"
#include "board/utils.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "shell/game_settings.h"
#include "sound/sound_effects.h"
#include "words/word_compose_anim_word.h"

namespace sprout {

namespace {
constexpr int kClipFrames = 90;  // how long a word waits for its clip at the most
}  // namespace

void EnglishWordsComposeManager::Start() {
  Words = engine().FindObjectOfType<EnglishWords>();
  lowercase = GameSettings::settingVal1 < 2;
  All_letters = engine().FindObjectOfType<EnglishLetters>();
  if (All_letters) All_letters->Initialize();
  FindPlayers();
  _Words.clear();
  if (Words) {
    // The limit of 8 lets words of up to seven characters through.
    std::vector<EnglishWord*> chosen = Words->Shorter(GameSettings::settingVal2 != 0, 8);
    Utils::Shuffle(chosen);
    for (EnglishWord* w : chosen) _Words.emplace_back(w);
  }
  FindDisplayAndFireworks();
  FindBoardAndStart();
}

int EnglishWordsComposeManager::CurrentLength() const {
  return composeWord ? static_cast<int>(composeWord->Word.size()) : 0;
}

// gameIndex must lie within _Words. An entry that is null starts no round.
void EnglishWordsComposeManager::GenerateCurrent() {
  if (EnglishWord* w = _Words[static_cast<std::size_t>(gameIndex)].get()) GenerateGame(*w);
}

void EnglishWordsComposeManager::GenerateGame(EnglishWord& word) {
  const int length = static_cast<int>(word.Word.size());
  if (wordComposeAnimWord) {
    Utils::ClearChilds(wordComposeAnimWord->transform());
    wordComposeAnimWord->Initialse();
  }
  // Set before the check for slots and tiles, so CurrentLength already answers for the new word
  // even when that check ends the method.
  composeWord = &word;
  if (soundEffects) soundEffects->Stop();
  if (WordComposeImage) WordComposeImage->sprite = word.image;
  if (!letterSlotsManager || !draggableLettersManager) return;
  letterSlotsManager->transform().SetLocalPosition(letterSlotsManagerOriginalLocalPosition);
  const float y = transform().localPosition().y;
  for (std::size_t i = 0; i < all_letterSlots.size(); ++i) {
    LetterSlot* slot = all_letterSlots[i];
    if (!slot) continue;
    slot->gameObject().SetActive(true);
    slot->ApplyStatus(LetterBorderStatus::Disabled, slot->DisabledStatusDetails.get());
    slot->transform().SetLocalScale(Vec3::One() * SlotSize);
    // Follows the scaling, so that it sees SlotSize and not a scale left from the round before.
    slot->SetOriginalScale();
    const int k = static_cast<int>(i);
    if (k < length) {
      // Centres the row on x = 0: three letters stand at -1, 0 and 1 slot widths, four at -1.5,
      // -0.5, 0.5 and 1.5.
      const float x = SlotWidth * (static_cast<float>(k) - static_cast<float>(length - 1) / 2);
      slot->transform().SetLocalPosition({x, y, 0});
    } else {
      slot->gameObject().SetActive(false);
    }
  }
  letterSlotsManager->transform().SetLocalPosition(letterSlotsManagerOriginalLocalPosition);
  letterSlotsManager->Initialise(false);
  // Asks for as many letters as there are tiles, so the places after the word's own letters go to
  // distractors. Without a catalogue no tile is dealt a letter.
  const std::vector<EnglishLetter*> letters =
      All_letters
          ? word.GetLetters(*All_letters, static_cast<int>(draggableLettersManager->childs.size()))
          : std::vector<EnglishLetter*>{};
  // The letters come in spelling order and the tiles stand in a fixed row: each letter goes to
  // a tile drawn at random, or the first tiles would spell the answer.
  std::vector<int> tileOf(draggableLettersManager->childs.size());
  // Shuffling a full run of tile numbers gives each letter its own tile: if 0 1 2 3 becomes 2 0 3
  // 1, letter 0 goes to tile 2 and letter 1 to tile 0.
  std::iota(tileOf.begin(), tileOf.end(), 0);
  Utils::Shuffle(tileOf);
  for (std::size_t i = 0; i < letters.size() && i < tileOf.size(); ++i) {
    const int tile = tileOf[i];
    // The grouping at the end appends to SlotIndexes, so slots from the last round must go first.
    if (DraggableLetter* t = draggableLettersManager->childs[static_cast<std::size_t>(tile)])
      t->SlotIndexes.clear();
    const int k = static_cast<int>(i);
    const EnglishLetter* l = letters[i];
    // Skipping a missing letter still advances i, so the letters after it keep their right slots.
    if (!l) {
      Log::Info("no catalogue letter for tile " + std::to_string(tile));
      continue;
    }
    // The first `length` letters carry their slot number. The rest get -2, which matches no slot:
    // in a three-letter word, letter 2 belongs to slot 2 and letter 3 to none.
    draggableLettersManager->SetSprite(tile, lowercase ? l->LowercaseT : l->UppercaseT,
                                       k < length ? k : -2, 0.3f, LetterColor);
  }
  // The previous word may still be waiting for its clip, and would otherwise be spoken during this
  // round.
  StopSequence(speak_.handle);
  speak_.handle = StartSequence(SpeakWord(&word));
  if (!CheckSmilarSpritesLetter) return;
  // Tiles that show the same picture fit each other's slots.
  std::map<const Sprite*, std::vector<DraggableLetter*>> groups;
  for (const Ref<DraggableLetter>& d : draggableLettersManager->childs)
    if (d) groups[d->GetSprite().get()].push_back(d.get());
  // In "eel" the two e tiles have slots 0 and 1, so each ends up with both and either may fill
  // either place, while l keeps slot 2 alone.
  for (auto& [sprite, tiles] : groups) {
    std::vector<int> indexes;
    for (DraggableLetter* d : tiles) indexes.push_back(d->SlotIndex);
    for (DraggableLetter* d : tiles)
      d->SlotIndexes.insert(d->SlotIndexes.end(), indexes.begin(), indexes.end());
  }
}

// Checks the word again after every frame, since it may vanish during the wait. After kClipFrames
// frames it stops waiting and passes on the sound as it stands.
Sequence EnglishWordsComposeManager::SpeakWord(Ref<EnglishWord> word) {
  for (int i = 0; i < kClipFrames && word && !word->sound; ++i) co_await NextFrame();
  if (word) SpeakSoon(word->sound);
}

void EnglishWordsComposeManager::ShowCompletion() {
  if (!wordComposeAnimWord || !All_letters || !composeWord) return;
  Transform* strip =
      All_letters->ComposeWord(composeWord->Word, letterMateral, LetterColor, 1, !lowercase, 3);
  if (strip) {
    // The strip draws where the display draws.
    if (const SpriteRenderer* own = wordComposeAnimWord->spr.get())
      for (Transform* letter : strip->children())
        if (auto* r = letter->gameObject().GetComponent<SpriteRenderer>())
          r->sortingLayer = own->sortingLayer;
    // ComposeWord leaves the strip at the scene's root. Position and scale are set after the
    // parenting, so that they count from the display.
    strip->SetParent(&wordComposeAnimWord->transform(), false);
    strip->SetLocalPosition({0, 0, 0});
    strip->SetLocalScale(Vec3::One());
  }
  wordComposeAnimWord->Play(nullptr);
}

void EnglishWordsComposeManager::Inspect(Inspector& in) {
  WordComposeBoard::Inspect(in);
  Field(in, "_Words", _Words);
  Field(in, "SlotSize", SlotSize);
  Field(in, "Words", Words);
  Field(in, "All_letters", All_letters);
  Field(in, "letterMateral", letterMateral);
  Field(in, "lowercase", lowercase);
  Field(in, "composeWord", composeWord);
}

}  // namespace sprout
