/*
 * Turns lists of letters and words into catalogue objects with their sprites, and queues the
 * speech each entry needs. Nothing is spoken here: every entry goes into the pending list of the
 * CatalogueSpeech on the same root, which fills in the clips later from its Update. The overloads
 * without lists load them and pass them on to the ones that build.
 */
#include "words/catalogue_builder.h"

#include <string>

#include "content/letter_sprites.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "words/catalogue_speech.h"
#include "words/english_letter.h"
#include "words/english_word.h"

namespace sprout {

namespace {

// Shifts only a to z, so 'b' becomes 'B' while capitals, digits and other characters come back
// unchanged, whatever the locale.
char Upper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Makes one child per line under a new holder, adding each word to `list` and to the speech queue
// in the same order. The queue entry has no letter, so its clip goes to the word's sound.
void AddWords(Engine& engine, const std::vector<WordLine>& lines, const char* name,
              float pixelsPerUnit, Transform& catalogue, std::vector<Ref<EnglishWord>>& list,
              CatalogueSpeech& speech) {
  Transform& holder = engine.CreateObject(name, &catalogue)->transform();
  for (const WordLine& line : lines) {
    auto* w = engine.CreateObject(line.word, &holder)->AddComponent<EnglishWord>();
    w->Word = line.word;
    w->image = MakePictureSprite(line.picture, pixelsPerUnit);
    list.emplace_back(w);
    speech.pending.push_back({line.word, nullptr, w, false});
  }
}

}  // namespace

EnglishLetters* BuildEnglishLetters(Engine& engine, const std::vector<LetterLine>& letters,
                                    float pixelsPerUnit, Transform* parent) {
  GameObject* root = engine.CreateObject("EnglishLetters", parent);
  auto* catalogue = root->AddComponent<EnglishLetters>();
  auto* speech = root->AddComponent<CatalogueSpeech>();
  for (const LetterLine& line : letters) {
    auto* l = engine.CreateObject(std::string(1, line.letter), &root->transform())
                  ->AddComponent<EnglishLetter>();
    l->letter = static_cast<char16_t>(line.letter);
    const LetterSprites lower = MakeLetterSprites(line.letter, pixelsPerUnit);
    // A line whose letter is already a capital gets the same glyph for both cases.
    const LetterSprites upper = MakeLetterSprites(Upper(line.letter), pixelsPerUnit);
    l->Lowercase = lower.written;
    l->LowercaseT = lower.centred;
    l->Uppercase = upper.written;
    l->UppercaseT = upper.centred;
    l->Image = MakePictureSprite(line.picture, pixelsPerUnit);
    // A letter alone is said by its name ("b" is "bee").
    speech->pending.push_back({std::string(1, line.letter), l, nullptr, false});
    // The true flag sends this clip to audioClip2; the letter's name above goes to audioClip.
    speech->pending.push_back({line.word, l, nullptr, true});
  }
  // Runs after the loop, when every letter object has its sprites; the clips are still unset at
  // this point.
  catalogue->Initialize();
  return catalogue;
}

EnglishLetters* BuildEnglishLetters(Engine& engine, float pixelsPerUnit, Transform* parent) {
  return BuildEnglishLetters(engine, LoadLetterLines(), pixelsPerUnit, parent);
}

EnglishWords* BuildEnglishWords(Engine& engine, const std::vector<WordLine>& words1,
                                const std::vector<WordLine>& words2, float pixelsPerUnit,
                                Transform* parent) {
  GameObject* root = engine.CreateObject("EnglishWords", parent);
  auto* catalogue = root->AddComponent<EnglishWords>();
  auto* speech = root->AddComponent<CatalogueSpeech>();
  // Both lists share one queue, so the clips of the first list are made before those of the
  // second.
  AddWords(engine, words1, "Words1", pixelsPerUnit, root->transform(), catalogue->Words1, *speech);
  AddWords(engine, words2, "Words2", pixelsPerUnit, root->transform(), catalogue->Words2, *speech);
  return catalogue;
}

EnglishWords* BuildEnglishWords(Engine& engine, float pixelsPerUnit, Transform* parent) {
  return BuildEnglishWords(engine, LoadWordLines(1), LoadWordLines(2), pixelsPerUnit, parent);
}

}  // namespace sprout
