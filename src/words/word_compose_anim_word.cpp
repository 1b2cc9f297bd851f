/*
 * Shows or hides a finished word by switching the animator's bool "Play" and the sprite renderer
 * together, and builds the three states that bool drives. Initialse fetches both components, so it
 * comes before Play and Stop; either may be absent and is then skipped. With "Play" on, the
 * animator leaves Hidden for Entrance and ends in the looping Shown.
 */
#include "words/word_compose_anim_word.h"

#include <cmath>

#include "platform/animator.h"
#include "platform/particle_system.h"
#include "platform/sprite_renderer.h"
#include "platform/transform.h"

namespace sprout {

void WordComposeAnimWord::Initialse() {
  anim = GetComponent<Animator>();
  spr = GetComponent<SpriteRenderer>();
  if (spr) spr->SetEnabled(false);
}

void WordComposeAnimWord::Play(std::shared_ptr<Sprite> s) {
  if (anim) anim->SetBool("Play", true);
  if (!spr) return;
  spr->sprite = std::move(s);
  spr->SetEnabled(true);
}

void WordComposeAnimWord::Stop() {
  if (anim) anim->SetBool("Play", false);
  if (!spr) return;
  spr->sprite = nullptr;
  spr->SetEnabled(false);
}

void WordComposeAnimWord::Inspect(Inspector& in) {
  Field(in, "spr", spr);
  Field(in, "anim", anim);
}

void AddWordEntrance(Animator& anim, ParticleSystem* sparkle) {
  Ref<ParticleSystem> burst = sparkle;
  // Grows past its size, falls back under it, and settles: a bounce a child sees at once.
  const AnimationCurve grow(
      {{0, 0, 0, 0}, {0.45f, 1.22f, 0, 0}, {0.7f, 0.9f, 0, 0}, {0.85f, 1.05f, 0, 0}, {1, 1, 0, 0}});
  anim.AddState("Hidden", [](Animator& a, float) { a.transform().SetLocalScale(Vec3{0, 0, 0}); });
  anim.AddState(
      "Entrance",
      [grow, burst](Animator& a, float t) {
        a.transform().SetLocalScale(Vec3::One() * grow.Evaluate(t));
        // One full sine turn (6.2832 is two pi) faded by 1 - t: at t = 0.25 the tilt is 12 * 1 *
        // 0.75 = 9 degrees, at t = 1 it is 0, so Shown takes over upright.
        a.transform().SetLocalRotation(Quat::Euler(0, 0, 12 * std::sin(t * 6.2832f) * (1 - t)));
        // 0.45 is the key where the curve peaks at 1.22; isPlaying keeps the following frames from
        // restarting a burst still under way.
        if (burst && t >= 0.45f && !burst->isPlaying()) burst->Play();
      },
      0.8f);
  anim.AddState(
      "Shown",
      [](Animator& a, float t) {
        a.transform().SetLocalScale(Vec3::One() * (1 + 0.03f * std::sin(t * 6.2832f)));
        a.transform().SetLocalRotation(Quat::Euler(0, 0, 3 * std::sin(t * 6.2832f)));
      },
      2.0f, true);
  // The empty source name stands for whichever state is current, so clearing "Play" cuts off
  // Entrance as well as Shown.
  anim.AddTransition("", "Hidden", AnimatorCondition::IfNot, "Play");
  anim.AddTransition("Hidden", "Entrance", AnimatorCondition::If, "Play");
  anim.AddTransition("Entrance", "Shown", AnimatorCondition::End);
  anim.SetBool("Play", false);
}

}  // namespace sprout
