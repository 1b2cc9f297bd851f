// Random fingers on a running scene: up to five at once, as a crowd of small children would use
// it. Taps anywhere or on anything that takes touches, pulls from the rail flung at the slots,
// long wandering and short fast drags, fingers lifted (or cancelled) outside the view, presses
// on tiles gliding home and on buttons during their delay, and one finger that never lifts.
// Everything goes through the engine's input as screen pixels, one frame a step.
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "board/draggable_letter.h"
#include "board/letter_slot.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/physics2d.h"
#include "platform/random.h"
#include "shell/ballon.h"
#include "shell/button_go_to_scene.h"

namespace sprout::testing {

class Monkey {
 public:
  Monkey(Engine& engine, std::uint64_t seed, std::function<void()> step)
      : engine_(engine), rng_(seed), step_(std::move(step)) {}

  // `frames` frames of random fingers; the last finger stays down throughout.
  void Run(int frames) {
    for (int f = 0; f < frames; ++f) {
      if (!holder_.down) Press(holder_, AnyPoint());
      if (rng_.Next(12) == 0) Move(holder_, holder_.at + Vec3{Jitter(0.4f), Jitter(0.4f), 0});
      for (Finger& g : fingers_) Advance(g);
      step_();
    }
  }
  // Lifts every finger that is still down, the holder too, and lets the board settle.
  void LiftAll() {
    for (Finger& g : fingers_) Lift(g, false);
    Lift(holder_, false);
    for (int i = 0; i < 45; ++i) step_();
  }

 private:
  enum class Kind { Tap, Pull, Wander, Fast, Outside, Button, Moving };
  struct Finger {
    int id;
    bool down = false;
    Vec3 at{};
    Vec3 velocity{};
    Vec3 target{};
    int left = 0;  // frames until the gesture's next phase or its end
    int pull = 0;  // steep upward moves still to come
    Kind kind = Kind::Tap;
  };

  float Jitter(float r) { return rng_.Range(-r, r); }
  Rect View() const {
    const Camera* cam = Camera::mainOf(engine_);
    return cam ? cam->ViewRect() : Rect{-2.7f, -1.68f, 5.4f, 3.36f};
  }
  Vec3 AnyPoint() {
    const Rect v = View();
    return {v.x + rng_.Range(0.0f, v.width), v.y + rng_.Range(0.0f, v.height), 0};
  }
  template <class T>
  T* Pick(const std::vector<T*>& from) {
    return from.empty() ? nullptr : from[static_cast<std::size_t>(rng_.Next(int(from.size())))];
  }
  // A button or a menu balloon that loads another scene.
  static bool Leaves(const Collider2D& c) {
    const auto* balloon = c.GetComponent<BallonMenu>();
    return c.GetComponent<ButtonGoToScene>() != nullptr || (balloon && !balloon->PopPage);
  }
  static Vec3 CentreOf(const Collider2D& c) {
    const Rect b = c.bounds();
    return {b.x + b.width / 2, b.y + b.height / 2, 0};
  }
  // A point on something that takes touches, or anywhere.
  Vec3 OnSomething() {
    std::vector<Collider2D*> all = Collider2D::All();
    Collider2D* c = Pick(all);
    if (!c) return AnyPoint();
    Vec3 p = CentreOf(*c);
    const Rect v = View();
    p.x = std::clamp(p.x, v.x, v.x + v.width);
    p.y = std::clamp(p.y, v.y, v.y + v.height);
    return p;
  }

  void Press(Finger& g, Vec3 at) {
    // Leaving the scene ends the play on it: only a rare press on such a button goes through.
    const Collider2D* hit = Physics2D::OverlapPoint(at.xy());
    if (hit && Leaves(*hit) && rng_.Next(kLeaveOdds) != 0) at = AnyPoint();
    g.down = true;
    g.at = at;
    engine_.input().FingerDown(g.id, Screen(at));
  }
  void Move(Finger& g, Vec3 at) {
    if (!g.down) return;
    g.at = at;
    engine_.input().FingerMove(g.id, Screen(at));
  }
  void Lift(Finger& g, bool cancelled) {
    if (!g.down) return;
    g.down = false;
    engine_.input().FingerUp(g.id, cancelled);
  }
  Vec2 Screen(Vec3 world) const {
    const Camera* cam = Camera::mainOf(engine_);
    return cam ? cam->WorldToScreenPoint(world).xy() : Vec2{};
  }

  void Begin(Finger& g) {
    const int roll = rng_.Next(100);
    g.kind = roll < 22   ? Kind::Tap
             : roll < 52 ? Kind::Pull
             : roll < 64 ? Kind::Wander
             : roll < 76 ? Kind::Fast
             : roll < 84 ? Kind::Outside
             : roll < 92 ? Kind::Button
                         : Kind::Moving;
    g.velocity = {Jitter(0.5f), Jitter(0.5f), 0};
    switch (g.kind) {
      case Kind::Tap:
        Press(g, rng_.Next(2) ? OnSomething() : AnyPoint());
        g.left = rng_.Next(3);
        break;
      case Kind::Pull: {
        std::vector<DraggableLetter*> tiles = engine_.FindObjectsOfType<DraggableLetter>();
        // A finger reaches only what is on the screen (an answered word tile waits out of sight).
        const Rect v = View();
        std::erase_if(tiles, [&](DraggableLetter* t) {
          const Vec3 p = t->transform().position();
          return t->isCopy || p.x < v.x || p.x > v.x + v.width || p.y < v.y || p.y > v.y + v.height;
        });
        DraggableLetter* t = Pick(tiles);
        Press(g, t ? t->transform().position() : AnyPoint());
        std::vector<LetterSlot*> slots = engine_.FindObjectsOfType<LetterSlot>();
        LetterSlot* s = Pick(slots);
        g.target = s && rng_.Next(4)
                       ? s->transform().position() + Vec3{Jitter(0.3f), Jitter(0.3f), 0}
                       : AnyPoint();
        g.pull = 1 + rng_.Next(3);
        g.velocity = {0, rng_.Range(0.08f, 0.3f), 0};
        g.left = 60;
        break;
      }
      case Kind::Wander:
        Press(g, rng_.Next(2) ? OnSomething() : AnyPoint());
        g.velocity = g.velocity * 0.3f;
        g.left = 20 + rng_.Next(60);
        break;
      case Kind::Fast:
        Press(g, rng_.Next(2) ? OnSomething() : AnyPoint());
        g.velocity = Vec3{Jitter(1), Jitter(1), 0}.Normalized() * rng_.Range(0.4f, 1.2f);
        g.left = 2 + rng_.Next(5);
        break;
      case Kind::Outside: {
        Press(g, rng_.Next(2) ? OnSomething() : AnyPoint());
        const Rect v = View();
        const float side = rng_.Next(2) ? -1.0f : 1.0f;
        g.target = rng_.Next(2) ? Vec3{side * (v.width / 2 + 0.6f), Jitter(2), 0}
                                : Vec3{Jitter(3), side * (v.height / 2 + 0.6f), 0};
        g.left = 40;
        break;
      }
      case Kind::Button: {
        // A button, then (while its press waits its frames) another button or a tile.
        Press(g, OnButton());
        g.left = rng_.Next(2);
        g.pull = rng_.Next(2);
        break;
      }
      case Kind::Moving: {
        std::vector<DraggableLetter*> moving;
        for (DraggableLetter* t : engine_.FindObjectsOfType<DraggableLetter>())
          if ((t->isCopy && !t->dragging) || !t->canDrag) moving.push_back(t);
        DraggableLetter* t = Pick(moving);
        Press(g, t ? t->transform().position() : OnSomething());
        g.left = 5 + rng_.Next(20);
        break;
      }
    }
  }
  Vec3 OnButton() {
    std::vector<Collider2D*> buttons;
    for (Collider2D* c : Collider2D::All()) {
      if (!c->GetComponent<DraggableLetter>()) buttons.push_back(c);
    }
    Collider2D* c = Pick(buttons);
    return c ? CentreOf(*c) : AnyPoint();
  }

  void Advance(Finger& g) {
    if (!g.down) {
      if (rng_.Next(100) < 18) Begin(g);
      return;
    }
    switch (g.kind) {
      case Kind::Tap:
      case Kind::Moving:
        if (g.left-- <= 0) Lift(g, rng_.Next(10) == 0);
        break;
      case Kind::Pull:
        if (g.pull > 0) {
          --g.pull;
          Move(g, g.at + Vec3{Jitter(0.02f), g.velocity.y, 0});
        } else {
          Vec3 to = g.target - g.at;
          const float speed = rng_.Range(0.1f, 0.7f);
          if (to.Length() <= speed || g.left-- <= 0) {
            Move(g, g.target);
            Lift(g, false);
          } else {
            Move(g, g.at + to.Normalized() * speed);
          }
        }
        break;
      case Kind::Wander:
        g.velocity = g.velocity + Vec3{Jitter(0.06f), Jitter(0.06f), 0};
        Move(g, g.at + g.velocity);
        if (g.left-- <= 0) Lift(g, rng_.Next(10) == 0);
        break;
      case Kind::Fast:
        Move(g, g.at + g.velocity);
        if (g.left-- <= 0) Lift(g, false);
        break;
      case Kind::Outside: {
        const Vec3 to = g.target - g.at;
        if (to.Length() < 0.5f || g.left-- <= 0) {
          Move(g, g.target);
          Lift(g, rng_.Next(3) == 0);
        } else {
          Move(g, g.at + to.Normalized() * 0.45f);
        }
        break;
      }
      case Kind::Button:
        if (g.left-- <= 0) {
          Lift(g, false);
          if (g.pull) {  // during the button's delay
            g.kind = Kind::Tap;
            Press(g, rng_.Next(2) ? OnButton() : OnSomething());
            g.left = 0;
          }
        }
        break;
    }
  }

  static constexpr int kLeaveOdds = 150;

  Engine& engine_;
  Rng rng_;
  std::function<void()> step_;
  Finger fingers_[4] = {{1}, {2}, {3}, {4}};
  Finger holder_{5};
};

}  // namespace sprout::testing
