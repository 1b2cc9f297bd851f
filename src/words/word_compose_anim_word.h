// The display that celebrates a finished word: it shows the word's completion picture (or a
// word strip put under it) while its animator's "Play" is on.
//
// AddWordEntrance gives an animator the lively entrance the display plays: with "Play" on, the
// content grows from nothing past its size, bounces back and settles with a slow sway, and a
// little sparkle goes off as it lands; with "Play" off it is gone at once.
#pragma once

#include <memory>

#include "platform/component.h"
#include "platform/sprite.h"

namespace sprout {

class Animator;
class ParticleSystem;
class SpriteRenderer;

class WordComposeAnimWord : public Component {
  SPROUT_COMPONENT(WordComposeAnimWord)
 public:
  // Takes its own animator and renderer and hides the renderer.
  void Initialse();
  // "Play" on, shows `s` (null: the content is what lies below the display).
  void Play(std::shared_ptr<Sprite> s);
  // "Play" off, no sprite, hidden.
  void Stop();

  void Inspect(Inspector& in) override;

  Ref<SpriteRenderer> spr;
  Ref<Animator> anim;
};

// The states "Hidden", "Entrance" and "Shown" on `anim` driven by its bool "Play"; `sparkle`
// (may be null) bursts as the content lands.
void AddWordEntrance(Animator& anim, ParticleSystem* sparkle);

}  // namespace sprout
