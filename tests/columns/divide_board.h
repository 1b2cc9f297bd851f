// A written-division board as the game builds it, with the exercise on it chosen by the test
// and its answers dropped in as right tiles, so that a test can follow the working step by step.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "arithmetic/fixed_number.h"
#include "arithmetic/letter_game_manager.h"
#include "board/draggable_letter.h"
#include "board/letter_slot.h"
#include "board/letter_slots_manager.h"
#include "columns/divide_steps.h"
#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/inspect.h"
#include "platform/log.h"
#include "platform/random.h"
#include "scenes/level_scenes.h"

namespace sprout::testing {

class DivisionBoard : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 30.0;
  Engine engine;
  LetterGameManager* game = nullptr;
  LetterSlotsManager* manager = nullptr;

  // Loads the level's scene in the US (or French) layout and lets it deal its first exercise.
  void Load(NumberGameType type, bool french = false) {
    RegisterLevelScenes();
    Audio().Reset();
    Random::InitState(7);
    engine.SetScreenSize(1280, 720);
    ASSERT_TRUE(engine.LoadSceneNow(EnumName(type) + (french ? "_2_a" : "_a")));
    Frames(5);
    game = engine.FindObjectOfType<LetterGameManager>();
    manager = engine.FindObjectOfType<LetterSlotsManager>();
    ASSERT_NE(game, nullptr);
    ASSERT_NE(manager, nullptr);
  }
  // Puts quotient `q` and divisor `d` on the board as the level's generator does, and waits for
  // the first slot to open.
  template <class H>
  H* Deal(int q, int d) {
    H* h = game->GetComponent<H>();
    EXPECT_NE(h, nullptr);
    if (!h) return nullptr;
    manager->Initialise(true);
    h->couple = {q, d, 0};
    h->Init();
    Frames(18);
    Log::TakeRecent();
    return h;
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(kFrame);
  }
  void Seconds(double s) { Frames(static_cast<int>(std::lround(s / kFrame))); }

  LetterSlot* Slot(int k) const { return manager->slots[static_cast<std::size_t>(k)]; }
  // Drops a right tile on the open slot (which must take it now).
  void Answer() {
    LetterSlot* open = Slot(manager->current_index);
    ASSERT_TRUE(open->CanAcceptDrop() && !open->StatusPending())
        << "slot " << manager->current_index << " is not open";
    auto* tile = engine.CreateObject("Loose tile")->AddComponent<DraggableLetter>();
    tile->NumberValue = open->NumberValue;
    manager->OnDrop(open, tile, true);
  }
  // Answers the open slot and waits until the next one opens (a quick child: 0.6 s a slot).
  void AnswerQuickly() {
    Answer();
    Frames(18);
  }

  // The pulse of a number or a slot shows in the scale of its digits' holder.
  // A pulse kept inside a cramped cell may swing below the rest scale of 1, which only a
  // number or slot at rest keeps.
  static bool Pulsing(const FixedNumber* n) {
    return n && n->DigitsParents && std::fabs(n->DigitsParents->localScale().x - 1) > 1e-4f;
  }
  static bool Pulsing(const LetterSlot* s) {
    return s && s->SpritesParent && std::fabs(s->SpritesParent->localScale().x - 1) > 1e-4f;
  }
  static bool Shown(const LetterSlot* s) { return s && s->gameObject().activeSelf(); }
  static bool Shown(const Transform* t) { return t && t->gameObject().activeSelf(); }
  static bool DoubleShown(const LetterSlot* s) {
    return s->spr.size() > 1 && s->spr[1]->gameObject().activeSelf();
  }
  // The digits a slot shows, by sprite renderer count.
  static int DigitsShown(const LetterSlot* s) {
    return static_cast<int>(s->SpritesParent->children().size());
  }
  // The plain numbers the handler made, shown or not.
  static std::vector<FixedNumber*> Copies(const DivideSteps& h) {
    std::vector<FixedNumber*> out;
    for (Transform* t : h.workFixedNumbersParent->children())
      if (auto* n = t->gameObject().GetComponent<FixedNumber>()) out.push_back(n);
    return out;
  }
  static std::vector<int> Numbers(const std::vector<Ref<FixedNumber>>& list) {
    std::vector<int> out;
    for (const auto& n : list) out.push_back(n ? n->number : -100);
    return out;
  }
};

}  // namespace sprout::testing
