/*
 * Keeps the choice slots of a guessing game in Index order, fills them with pictures and passes
 * presses on to the game. Both forms of Initialize collect the slots again before touching them,
 * so slots switched on or off since the last call are taken into account.
 */
#include "words/word_guess_letter_slot_manager.h"

#include <algorithm>

namespace sprout {

std::vector<Ref<LetterSlot>> ActiveSlotsByIndex(const GameObject& root) {
  std::vector<Ref<LetterSlot>> out;
  // Called without an argument, the search leaves inactive slots out, so they use up no sprite.
  for (LetterSlot* s : root.GetComponentsInChildren<LetterSlot>()) out.emplace_back(s);
  std::stable_sort(out.begin(), out.end(), [](const Ref<LetterSlot>& a, const Ref<LetterSlot>& b) {
    return a->Index < b->Index;
  });
  return out;
}

void WordGuessLetterSlotManager::Start() {
  Collect();
}

void WordGuessLetterSlotManager::Collect() {
  letterSlots = ActiveSlotsByIndex(gameObject());
}

void WordGuessLetterSlotManager::Initialize() {
  Collect();
  for (const Ref<LetterSlot>& s : letterSlots)
    if (s) s->Initialise();
}

void WordGuessLetterSlotManager::Initialize(const std::vector<std::shared_ptr<Sprite>>& sprites) {
  Collect();
  for (std::size_t i = 0; i < letterSlots.size(); ++i) {
    LetterSlot* s = letterSlots[i];
    if (!s) continue;
    // The reset comes first so that no picture of the last round remains: with 4 slots and 3
    // sprites, slot 3 is opened empty.
    s->Initialise();
    if (i < sprites.size()) s->GenerateSprite(sprites[i], SpriteMaterial, SpriteScale, SpriteColor);
    s->PopToIdle();
  }
}

void WordGuessLetterSlotManager::OnPress(LetterSlot* letterSlot) {
  // A press that comes while nobody is subscribed is dropped.
  if (OnPressLetterSlot.HasSubscribers()) OnPressLetterSlot(letterSlot);
}

void WordGuessLetterSlotManager::Inspect(Inspector& in) {
  Field(in, "SpriteScale", SpriteScale);
  Field(in, "SpriteMaterial", SpriteMaterial);
  Field(in, "SpriteColor", SpriteColor);
  Field(in, "letterSlots", letterSlots);
}

}  // namespace sprout
