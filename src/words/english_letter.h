// The letter catalogue: one EnglishLetter per letter of the alphabet with its sprites, its
// picture and its two spoken clips, gathered by the EnglishLetters above them. The catalogue
// also writes a word as a row of letter sprites (a word strip).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio_clip.h"
#include "platform/component.h"
#include "platform/material.h"
#include "platform/sprite.h"

namespace sprout {

class Transform;

class EnglishLetter : public Component {
  SPROUT_COMPONENT(EnglishLetter)
 public:
  void Inspect(Inspector& in) override;

  char16_t letter = u'a';                 // the letter in lower case: the catalogue's key
  std::shared_ptr<Sprite> Uppercase;      // as written in a word
  std::shared_ptr<Sprite> UppercaseT;     // centred on its own middle, for tiles
  std::shared_ptr<Sprite> Lowercase;      // as written in a word
  std::shared_ptr<Sprite> LowercaseT;     // centred, for tiles
  std::shared_ptr<Sprite> Image;          // a thing whose name begins with the letter
  std::shared_ptr<AudioClip> audioClip;   // the letter's name
  std::shared_ptr<AudioClip> audioClip2;  // the picture's word
};

class EnglishLetters : public Component {
  SPROUT_COMPONENT(EnglishLetters)
 public:
  // Gathers every EnglishLetter on this object and its active descendants, in hierarchy order.
  void Initialize();
  // The entry of `l` in either case; null when there is none.
  EnglishLetter* GetLetter(char l) const;
  // Its upper-case sprite, the tile form when `centred`; null without an entry.
  std::shared_ptr<Sprite> GetUpperCase(char l, bool centred) const;
  // Its lower-case sprite, the tile form when `centred`; null without an entry.
  std::shared_ptr<Sprite> GetLowerCase(char l, bool centred) const;
  // A new object at the scene's root holding `word` as written letters standing edge to edge,
  // centred on its origin; the caller re-parents, places and scales it. `inbetween` is kept
  // for callers and does not change the layout. A character without an entry takes no width.
  Transform* ComposeWord(std::string_view word, std::shared_ptr<Material> material, Color color,
                         float inbetween, bool upperCase, int sortingOrder);

  void Inspect(Inspector& in) override;

  std::vector<Ref<EnglishLetter>> Letters;

 protected:
  void Start() override;
};

}  // namespace sprout
