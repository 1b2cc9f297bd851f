// A word or guessing scene loaded as the program loads it, played by fingers through the real
// input path (screen pixels through the camera, one frame a step).
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "autoplay/scene_fixture.h"
#include "board/draggable_letter.h"
#include "board/letter_slot.h"
#include "board/letter_slots_manager.h"
#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/time.h"

namespace sprout::testing {

class WordBoardTest : public SceneTest {
 protected:
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Step();
  }
  void Seconds(double s) { Frames(static_cast<int>(s * 30 + 0.5)); }
  Vec2 Screen(Vec3 world) const { return Camera::mainOf(engine)->WorldToScreenPoint(world).xy(); }
  void Tap(Vec3 at, int id = 0) {
    engine.input().FingerDown(id, Screen(at));
    Step();
    engine.input().FingerUp(id);
    Frames(2);
  }
  // Presses at `from`, moves to `to` in eight steps, holds still and lets go there.
  void Drag(Vec3 from, Vec3 to, int id = 0) {
    engine.input().FingerDown(id, Screen(from));
    Step();
    for (int i = 1; i <= 8; ++i) {
      engine.input().FingerMove(id, Screen(Lerp(from, to, static_cast<float>(i) / 8)));
      Step();
    }
    Frames(2);
    engine.input().FingerUp(id);
    Step();
  }
  // The centre of the slot's box.
  static Vec3 Box(const LetterSlot& s) {
    const Rect b = s.spr[0]->bounds();
    return {b.x + b.width / 2, b.y + b.height / 2, 0};
  }
  // A resting tile on the board (not sent out of sight) whose slot index is `slotIndex`.
  DraggableLetter* Tile(int slotIndex) const {
    for (DraggableLetter* t : engine.FindObjectsOfType<DraggableLetter>())
      if (t->SlotIndex == slotIndex && t->transform().position().y < 10) return t;
    return nullptr;
  }
  LetterSlotsManager& Slots() const { return *engine.FindObjectOfType<LetterSlotsManager>(); }
  LetterSlot& SlotAt(int i) const { return *Slots().slots[static_cast<std::size_t>(i)]; }
  // Carries tile `t` onto slot `i` and waits until the board has settled.
  void Spell(DraggableLetter& t, int i) {
    Drag(t.transform().position(), Box(SlotAt(i)));
    Frames(20);
  }
  // How often `clip` was played, and the running time of its last play (-1: never).
  static int Plays(const std::string& clip) {
    int n = 0;
    for (const PlayRecord& p : Audio().plays()) n += p.clip == clip;
    return n;
  }
  static double LastPlay(const std::string& clip) {
    double t = -1;
    for (const PlayRecord& p : Audio().plays())
      if (p.clip == clip) t = p.time;
    return t;
  }
};

}  // namespace sprout::testing
