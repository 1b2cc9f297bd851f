#include "scenes/guess_scenes.h"

#include "board/letter_slot.h"
#include "content/digit_sprites.h"
#include "content/glyphs.h"
#include "content/letter_sprites.h"
#include "platform/audio_source.h"
#include "platform/engine.h"
#include "platform/sprite_renderer.h"
#include "scenes/board_kit.h"
#include "scenes/word_scenes.h"
#include "words/catalogue_builder.h"
#include "words/letter_guess_manager.h"
#include "words/number_guess_manager.h"
#include "words/word_guess_letter_slot_manager.h"
#include "words/word_guess_manager.h"

namespace sprout {

namespace {
constexpr int kChoices = 4;
constexpr float kChoicesY = -0.62f;
constexpr float kChoicePitch = 1.25f;
constexpr float kChoiceScale = 1.55f;  // a choice box, about a third of the screen's height
constexpr float kPromptY = 0.8f;
// Pictures of the catalogue fill this share of a choice box, inside its border.
constexpr float kChoiceFill = 0.6f;
// A choice box's inside, local units of the slot (whose scale is kChoiceScale), and the share
// of it the largest letter or a two-digit number fills.
constexpr float kChoiceInside = kSlotSize * kBoxInside;
constexpr float kChoiceInk = 0.85f;

// The choice slot manager under `parent` with its slots in a row.
WordGuessLetterSlotManager* ChoiceRow(BoardKit& kit, Transform& parent) {
  GameObject* o = kit.engine.CreateObject("Choices", &parent);
  auto* choices = o->AddComponent<WordGuessLetterSlotManager>();
  choices->SpriteScale = kSlotSize * kChoiceFill / kCataloguePictureHeight;
  choices->SpriteColor = Color::White();
  for (int i = 0; i < kChoices; ++i) {
    const float x = kChoicePitch * (static_cast<float>(i) - (kChoices - 1) / 2.0f);
    LetterSlot* s = kit.Slot(o->transform(), i, {x, kChoicesY, 0});
    s->transform().SetLocalScale(Vec3::One() * kChoiceScale);
    s->DigitScale = kChoiceInside * kChoiceInk / kDigitHeight;
    // A choice is an answer to press, not a box waiting for one: no "!" mark, which would read
    // as a warning on every choice.
    s->ShowExlamtionPoint = false;
  }
  return choices;
}
}  // namespace

void BuildWordGuess(Engine& e) {
  BoardKit kit(e);
  BuildEnglishLetters(e, kit.pixelsPerUnit);
  BuildEnglishWords(e, kit.pixelsPerUnit);
  GameObject* o = e.CreateObject("Game");
  o->AddComponent<AudioSource>();
  auto* game = o->AddComponent<WordGuessManager>();
  game->colorCompleteWord = BoardColors::Ink;
  game->CompleteWordParent = &e.CreateObject("Word", &o->transform())->transform();
  game->CompleteWordParent->SetPosition({0.2f, kPromptY, 0});
  game->SpriteWordImage = AddPicture(kit, "Picture", {-1.75f, kPromptY - 0.12f, 0}, 0.45f);
  ChoiceRow(kit, o->transform());
  AddSpeaker(kit, {1.95f, kPromptY - 0.1f, 0});
  AddWordFrame(kit);
}

void BuildLetterGuess(Engine& e) {
  BoardKit kit(e);
  BuildEnglishLetters(e, kit.pixelsPerUnit);
  GameObject* o = e.CreateObject("Game");
  auto* game = o->AddComponent<LetterGuessManager>();
  game->SpriteLetterImage = AddPicture(kit, "Picture", {-0.9f, kPromptY, 0}, 0.6f);
  game->SpriteCompleteLetter = AddPicture(kit, "Letter", {0.9f, kPromptY, 0}, 0.55f);
  game->SpriteCompleteLetter->color = BoardColors::Ink;
  WordGuessLetterSlotManager* choices = ChoiceRow(kit, o->transform());
  choices->SpriteColor = BoardColors::Ink;
  // Every letter of either case inside the box's border.
  choices->SpriteScale = kChoiceInside * kChoiceInk / kCatalogueTileInk;
  AddSpeaker(kit, {0, kPromptY + 0.2f, 0});
  AddWordFrame(kit);
}

void BuildNumberGuess(Engine& e) {
  BoardKit kit(e);
  GameObject* o = e.CreateObject("Game");
  auto* game = o->AddComponent<NumberGuessManager>();
  auto* list = e.CreateObject("CountingPictures")->AddComponent<SpritesList>();
  constexpr float kPicture = 0.8f;  // at a distance of 1
  for (const char* p : {"\xF0\x9F\x8D\x8E", "\xF0\x9F\x90\xA4", "\xF0\x9F\x90\x9F", "\xE2\x9A\xBD",
                        "\xF0\x9F\x8C\xBC", "\xF0\x9F\x90\x9E"})
    if (auto s = GlyphSprite(p, Font::kEmoji, static_cast<int>(kPicture * kit.pixelsPerUnit),
                             kit.pixelsPerUnit))
      list->sprites.push_back(std::move(s));
  GameObject* pictures = e.CreateObject("Pictures", &o->transform());
  pictures->transform().SetPosition({0, kPromptY, 0});
  // The compact pattern is two distances wide; a distance of 1 is drawn at this size.
  pictures->transform().SetLocalScale(Vec3::One() * 0.5f);
  game->spiteParentTransform = &pictures->transform();
  o->AddComponent<NumberSpriteGenerator>();
  // "10" stands inside the box's border, its digits drawn smaller than a single one.
  for (LetterSlot* s :
       ChoiceRow(kit, o->transform())->gameObject().GetComponentsInChildren<LetterSlot>())
    s->DigitsWidth = kChoiceInside * kChoiceInk;
  AddWordFrame(kit);
}

}  // namespace sprout
