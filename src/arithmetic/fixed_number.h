// An operand number: a number printed on the board that the player does not fill in (an addend,
// a minuend, a factor, a divisor, a partial product).
//
// It draws its value as up to three digit sprites of the scene's digit set, can show as many
// counting pictures as its value, can glow to invite a tap, can pulse to draw the eye, and
// carries the red marks of borrowing. Besides the value it shows (`number`) it keeps the value
// that counts after borrowing (`realNumber`), from which the levels compute the answers.
#pragma once

#include <memory>
#include <vector>

#include "board/digits.h"
#include "board/pulse_wave.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/math.h"
#include "platform/physics2d.h"
#include "platform/sequence.h"
#include "platform/sprite.h"
#include "platform/sprite_renderer.h"
#include "platform/transform.h"
#include "words/number_sprite_generator.h"

namespace sprout {

class FixedNumber : public Component {
  SPROUT_COMPONENT(FixedNumber)
 public:
  // Resets and redraws the number; `drawSprite` is the counting picture, or null for none.
  void Initialize(std::shared_ptr<Sprite> drawSprite);
  // Starts the glow, unless one was started since the last Initialize.
  void Glow();
  // Ends the glow and restores the rest scale.
  void StopGlow();
  // Starts (focus) or stops the pulse of the digits; either way the digits' scale becomes 1.
  void Focus(bool focus, float amplitude);
  // Borrowing marks, drawn in kMarkColor inside the number's own column:
  // realNumber + 1, with a plus-one mark at the upper left of the digit.
  void Add1();
  // realNumber − 1, with a minus-one mark above the digit, which fades.
  void Remove1();
  // realNumber = 9: the digit (a zero) fades and a 9 is written above it.
  void Set9();
  // A leading one left of the digit (a ten received); realNumber unchanged.
  void Append10();
  // Draws sprite `spriteIndex` of the digit set under DigitsParents at world `position`.
  SpriteRenderer* GenerateSpriteDigit(int spriteIndex, Vec3 position, Vec3 localScale, Color color);
  // Mirrors the picture holder horizontally; a second call undoes it.
  void FilpSpritesParents();

  void Inspect(Inspector& in) override;

  // The ink of the borrowing marks: a clear violet, unlike the digits' ink and the red of a
  // wrong answer.
  static constexpr Color kMarkColor = Color::Rgb(0x7a3ff0);

  int index = 0;                       // sort key of the exercise controller
  int number = 0;                      // the value shown; −1 shows nothing
  Color digitColor = Color::White();   // colour of the drawn digits
  Ref<SpriteRenderer> GlowSprite;      // halo behind the number while it glows, may be absent
  bool DrawSprites = true;             // whether Initialize may draw counting pictures
  bool DrawSpritesHorizontal = false;  // rows of five instead of the compact pattern
  Ref<Transform> SpritesParents;       // holder of the counting pictures
  float SpriteScale = 0.75f;           // scale of a counting picture
  float SpriteDistance = 0.65f;        // spacing of the counting pictures
  Ref<Transform> DigitsParents;        // holder of digits and marks; none: no digits drawn
  float DigitScale = 0.7f;             // uniform scale of digits and marks
  float DigitDistance = 0.1f;          // world x offset of the outer digits from the centre
  Ref<NumberSpriteGenerator> numberspriteGenerator;  // its own, taken by Initialize
  Ref<Collider2D> _collider;                         // its own tap target, taken by Initialize
  bool isGlowing = false;                            // a glow was started since the last Initialize
  Vec3 originalScale = Vec3::One();                  // rest scale, captured when a glow starts
  Ref<Digits> digits;                                // the scene's digit set, found
  // Half the width and height of the cell around the number that its digits may fill while
  // they pulse, world units; zero: no bound. A number in a column board has neighbours close
  // by, which its pulse must not grow into.
  Vec2 PulseRoom{};
  int realNumber = 0;    // value after borrowing
  Event<> OnInitialise;  // raised at the end of every Initialize

 protected:
  // Chooses the borrowing style when the number carries both borrowing components.
  void OnEnable() override;

 private:
  // The glow's handle, and whether a glow was ever started: a copied number starts without both.
  struct GlowRun : OwnedSequence {
    bool started = false;
    GlowRun() = default;
    GlowRun(const GlowRun&) : OwnedSequence() {}
    GlowRun& operator=(const GlowRun&) { return *this; }
  };

  Sequence DrawDigits();
  Sequence GlowLoop();
  Sequence Pulse(float amplitude);
  // The pulse's wave for `amplitude`, its peak kept inside PulseRoom.
  PulseWave Wave(float amplitude) const;
  void DrawNumber();
  // Looks the digit set up afresh; true when it has the marks (more than 12 sprites).
  bool HasMarks();
  // Draws mark `sprite` at `offset` from the number, `scale` times DigitScale.
  void DrawMark(int sprite, Vec3 offset, float scale);
  // The drawn size of digit-set sprite `sprite` at `scale` times DigitScale.
  Vec2 MarkSize(int sprite, float scale) const;
  // Half the width and height of the number's digits as drawn.
  Vec2 InkHalfSize() const;
  // The digits drawn for `number` fade (a digit that lent or was replaced).
  void FadeShownDigits();

  std::vector<Ref<SpriteRenderer>> shown_;  // the digits drawn for `number`
  OwnedSequence drawing_;
  GlowRun glow_;
  OwnedSequence pulse_;
};

}  // namespace sprout
