// A child's finger on a running scene: taps, and tiles carried from the number rail, all
// through the real input path (screen pixels through the camera, one frame a step).
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/game_object.h"

namespace sprout::testing {

class Finger {
 public:
  explicit Finger(Engine& engine) : engine_(engine) {}

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_.Frame(1.0 / 30.0);
  }
  Vec2 Screen(Vec3 world) const { return Camera::main()->WorldToScreenPoint(world).xy(); }

  // Touches `at` for one frame, lets go, and waits `after` frames.
  void Tap(Vec3 at, int id = 0, int after = 2) {
    engine_.input().FingerDown(id, Screen(at));
    Frames(1);
    engine_.input().FingerUp(id);
    Frames(after);
  }
  // World position of the rail tile showing `n`.
  Vec3 RailTile(int n) const {
    for (Transform* t : engine_.FindByPath("Tiles/Rail")->transform().children())
      if (t->gameObject().name == "DraggableLetter " + std::to_string(n)) return t->position();
    ADD_FAILURE() << "no rail tile " << n;
    return {};
  }
  // Taps the rail's arrows until tile `n` is near the middle of the screen.
  void ScrollRailTo(int n) {
    for (int i = 0; i < 8 && std::abs(RailTile(n).x) > 1.6f; ++i) {
      const char* arrow = RailTile(n).x > 0 ? "ArrowRight" : "ArrowLeft";
      Tap(engine_.FindByPath(arrow)->transform().position(), 1, 30);
    }
  }
  // Lifts the tile at `from` straight up, carries it to `to` and lets go there.
  void Carry(Vec3 from, Vec3 to) {
    engine_.input().FingerDown(0, Screen(from));
    Frames(1);
    for (int i = 1; i <= 3; ++i) {
      engine_.input().FingerMove(0, Screen(from + Vec3{0, 0.12f * static_cast<float>(i), 0}));
      Frames(1);
    }
    for (int i = 1; i <= 6; ++i) {
      engine_.input().FingerMove(
          0, Screen(Lerp(from + Vec3{0, 0.36f, 0}, to, static_cast<float>(i) / 6)));
      Frames(1);
    }
    engine_.input().FingerUp(0);
    Frames(20);
  }
  // Finds rail tile `n`, carries it to `to` and lets go there.
  void CarryRailTile(int n, Vec3 to) {
    ScrollRailTo(n);
    Carry(RailTile(n), to);
  }

 private:
  Engine& engine_;
};

}  // namespace sprout::testing
