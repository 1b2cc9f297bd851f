// A multiplication level's scene, loaded as the program loads it, with one chosen exercise on
// the board and a hand that drops right tiles on the open slot through the slot manager.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "arithmetic/fixed_number.h"
#include "arithmetic/letter_game_manager.h"
#include "board/digits.h"
#include "board/draggable_letter.h"
#include "board/letter_slot.h"
#include "board/letter_slots_manager.h"
#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/event.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/sprite_renderer.h"
#include "scenes/level_scenes.h"

namespace sprout::testing {

class MultiplicationBoard : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 30.0;
  Engine engine;
  LetterGameManager* game = nullptr;
  LetterSlotsManager* manager = nullptr;
  int completions = 0;

  void Load(NumberGameType type) {
    RegisterLevelScenes();
    Audio().Reset();
    Random::InitState(7);
    engine.SetScreenSize(1280, 720);
    ASSERT_TRUE(engine.LoadSceneNow(EnumName(type) + "_a"));
    Frames(5);  // the first exercise is dealt two frames after the start
    game = engine.FindObjectOfType<LetterGameManager>();
    manager = engine.FindObjectOfType<LetterSlotsManager>();
    ASSERT_NE(game, nullptr);
    ASSERT_NE(manager, nullptr);
    completion_ = manager->OnGameComplete.Subscribe([this](int) { ++completions; });
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(kFrame);
  }
  void Seconds(double s) { Frames(static_cast<int>(s / kFrame + 0.5)); }

  // Puts M × N on the board, as the next button would deal it.
  void Deal(int M, int N) {
    game->couples = {{M, N, 0}};
    game->coupleGenerated = true;
    game->coupleIndex = 0;
    game->GoNext();
    Log::TakeRecent();
  }

  LetterSlot* Slot(int k) const { return manager->slots[static_cast<std::size_t>(k)]; }
  std::vector<int> Values(int first, int last) const {
    std::vector<int> out;
    for (int k = first; k <= last; ++k) out.push_back(Slot(k)->NumberValue);
    return out;
  }
  // Slot k is shown (by its own flag: the result row may still hide it as a whole).
  bool Shown(int k) const { return Slot(k)->gameObject().activeSelf(); }
  static bool Shown(const Transform* t) { return t && t->gameObject().activeInHierarchy(); }
  // Slot k shows its tens box.
  bool Double(int k) const {
    const LetterSlot* s = Slot(k);
    return s->spr.size() > 1 && s->spr[1]->gameObject().activeSelf();
  }

  // Waits for the open slot to take tiles, then drops a right tile on it. False when the slot
  // in turn is not `k` or never opens.
  bool Answer(int k) {
    for (int i = 0; i < 60 && !Ready(k); ++i) Frames(1);
    if (!Ready(k)) return false;
    DropNow(k);
    return true;
  }
  // Drops a right tile on slot k at once, as the slot manager hands over a drop.
  void DropNow(int k) {
    auto* tile = engine.CreateObject("Tile")->AddComponent<DraggableLetter>();
    tile->NumberValue = Slot(k)->NumberValue;
    manager->OnDrop(Slot(k), tile, true);
  }
  bool Ready(int k) const {
    return manager->current_index == k && Slot(k)->CanAcceptDrop() && !Slot(k)->StatusPending();
  }

  // Which of the first `count` operand digits pulse now: over a few frames their digits swell
  // and shrink while highlighted (a cramped digit partly below its rest size), and rest at
  // scale 1 while dimmed.
  std::vector<bool> Pulsing(std::size_t count) {
    std::vector<bool> out(std::min(count, game->numbers.size()), false);
    for (int frame = 0; frame < 4; ++frame) {
      Frames(1);
      for (std::size_t k = 0; k < out.size(); ++k)
        if (std::fabs(game->numbers[k]->DigitsParents->localScale().x - 1) > 0.01f) out[k] = true;
    }
    return out;
  }
  // The digits drawn under `holder`, left to right ("12"); a sprite that is no digit reads "?".
  std::string Drawn(const Transform& holder) const {
    const Digits* set = engine.FindObjectOfType<Digits>();
    std::vector<std::pair<float, char>> found;
    for (Transform* t : holder.children()) {
      auto* r = t->gameObject().GetComponent<SpriteRenderer>();
      if (!r || !r->sprite) continue;
      char c = '?';
      for (int d = 0; d <= 9; ++d)
        if (set && set->At(d) == r->sprite) c = static_cast<char>('0' + d);
      found.push_back({t->position().x, c});
    }
    std::sort(found.begin(), found.end());
    std::string out;
    for (auto& f : found) out += f.second;
    return out;
  }
  // What slot k shows: the digits in its boxes.
  std::string Drawn(int k) const { return Drawn(*Slot(k)->SpritesParent); }
  // The digits of the result row, left to right, the carries aside.
  std::string Result(int first, int last) const {
    std::string out;
    for (int k = last; k >= first; --k)
      if (Shown(k)) out += Drawn(k);
    return out;
  }

 private:
  Connection completion_;
};

}  // namespace sprout::testing
