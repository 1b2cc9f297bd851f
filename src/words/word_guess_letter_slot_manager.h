// The choice slots of a guessing game: answer slots that are pressed rather than filled. A
// pressed slot below reports itself here, whatever its status, and the press is passed on to
// the game through OnPressLetterSlot.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "board/letter_slot.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/material.h"
#include "platform/sprite.h"

namespace sprout {

using OnPressLetterSlot = std::function<void(LetterSlot* letterSlot)>;

class WordGuessLetterSlotManager : public Component, public LetterSlotPressReceiver {
  SPROUT_COMPONENT(WordGuessLetterSlotManager)
 public:
  // Collects the slots afresh and resets each (disabled and empty).
  void Initialize();
  // Collects the slots afresh, shows sprite i in slot i and opens every slot (those beyond the
  // sprites open empty).
  void Initialize(const std::vector<std::shared_ptr<Sprite>>& sprites);
  // Raises OnPressLetterSlot.
  void OnPress(LetterSlot* letterSlot) override;

  void Inspect(Inspector& in) override;

  float SpriteScale = 1;
  std::shared_ptr<Material> SpriteMaterial;
  Color SpriteColor = Color::White();
  std::vector<Ref<LetterSlot>> letterSlots;  // the active slots below, by Index
  Event<LetterSlot*> OnPressLetterSlot;      // a choice slot was pressed (type OnPressLetterSlot)

 protected:
  void Start() override;

 private:
  void Collect();
};

// The active slots below `root`, sorted by Index.
std::vector<Ref<LetterSlot>> ActiveSlotsByIndex(const GameObject& root);

}  // namespace sprout
