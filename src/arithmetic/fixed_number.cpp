/*
 * Draws an operand number as digit sprites and manages its glow, its pulse and the marks of
 * borrowing. Initialize is the reset point: it ends the glow, empties both holders, takes
 * realNumber afresh from number, draws the digits through a sequence and raises OnInitialise last.
 * Marks hang under the same holder as the digits, so the next Initialize clears them too.
 * Borrowing changes realNumber and leaves number alone, and shown_ remembers which sprites belong
 * to number so that only those fade. The glow scales the whole object while the pulse scales only
 * the digit holder, so the two can run together.
 */
#include "arithmetic/fixed_number.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "arithmetic/fixed_number_subtract_borrow_diagonal.h"
#include "arithmetic/fixed_number_subtract_borrow_neighbour.h"
#include "board/pulse_wave.h"
#include "board/utils.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/time.h"
#include "shell/game_settings.h"
#include "words/sprites_list.h"

namespace sprout {
namespace {

constexpr float kSproutSeconds = 0.4f;  // counting pictures grow to full size in this time
constexpr float kGlowSwell = 0.05f;     // share of the rest scale the glow adds at its peak
constexpr float kPulseBase = 1.2f;      // digit scale at the middle of a pulse
// A full swing takes 2π / 5, about 1.26 seconds.
constexpr float kWaveSpeed = 5.0f;      // radians of the glow and the pulse per second
constexpr float kMarkGap = 0.04f;       // between a mark and the digit it belongs to, world units
constexpr float kLentNine = 0.52f;      // a lent zero's 9, as a part of the digit's size
constexpr float kReplaced = 0.3f;       // the opacity of a digit that lent or was replaced
// Both colours are white; only the opacity differs, so the halo appears and vanishes through
// alpha.
constexpr Color kGlowOn{1, 1, 1, 0.5f}, kGlowOff{1, 1, 1, 0};

}  // namespace

void FixedNumber::OnEnable() {
  auto* diagonal = GetComponent<FixedNumberSubtractBorrowDiagonal>();
  auto* neighbour = GetComponent<FixedNumberSubtractBorrowNeighbour>();
  if (!diagonal || !neighbour) return;
  // Style 0 selects the neighbour component, every other value the diagonal one; exactly one of
  // the two ends up enabled.
  const bool useDiagonal = GameSettings::SubstractionsStyle != 0;
  diagonal->SetEnabled(useDiagonal);
  neighbour->SetEnabled(!useDiagonal);
}

void FixedNumber::Initialize(std::shared_ptr<Sprite> drawSprite) {
  isGlowing = false;
  // Must come before the next Glow: it puts the rest scale back, so that Glow does not capture a
  // swollen scale as originalScale.
  StopGlow();
  if (SpritesParents) Utils::ClearChilds(*SpritesParents);
  // A blank operand (-1) counts as 0 in calculations that read realNumber.
  realNumber = number == -1 ? 0 : number;
  _collider = GetComponent<Collider2D>();
  if (DigitsParents) Utils::ClearChilds(*DigitsParents);
  if (DrawSprites) {
    numberspriteGenerator = GetComponent<NumberSpriteGenerator>();
    const SpritesList* list = engine().FindObjectOfType<SpritesList>();
    if (numberspriteGenerator && list && drawSprite)
      numberspriteGenerator->GenerateSprites(number, std::move(drawSprite), SpritesParents.get(),
                                             SpriteDistance, DrawSpritesHorizontal, SpriteScale,
                                             kSproutSeconds);
  }
  StopSequence(drawing_.handle);
  drawing_.handle = StartSequence(DrawDigits());
  OnInitialise();
}

Sequence FixedNumber::DrawDigits() {
  DrawNumber();
  co_await NextFrame();
}

void FixedNumber::DrawNumber() {
  if (!DigitsParents) return;
  if (!digits) digits = engine().FindObjectOfType<Digits>();
  // Emptied before the range check, so a number that draws nothing also leaves nothing to fade.
  shown_.clear();
  if (!digits || number < 0 || number >= 1000) return;
  const Vec3 p = transform().position();
  const Vec3 d{DigitDistance, 0, 0};
  const Vec3 scale = Vec3::One() * DigitScale;
  auto draw = [&](int digit, Vec3 at) {
    if (SpriteRenderer* r = GenerateSpriteDigit(digit, at, scale, digitColor))
      shown_.emplace_back(r);
  };
  if (number < 10) {
    draw(number, p);
  } else if (number < 100) {
    // Two digits sit either side of an empty centre: 47 puts 7 at +DigitDistance and 4 at
    // -DigitDistance.
    draw(number % 10, p + d);
    draw(number / 10, p - d);
  } else {
    draw(number % 10, p + d);
    // The middle digit of 352 is 352 / 10 = 35, then 35 % 10 = 5.
    draw(number / 10 % 10, p);
    draw(number / 100, p - d);
  }
}

SpriteRenderer* FixedNumber::GenerateSpriteDigit(int spriteIndex, Vec3 position, Vec3 localScale,
                                                 Color color) {
  if (!digits) digits = engine().FindObjectOfType<Digits>();
  if (!DigitsParents || !digits) return nullptr;
  // A missing sprite still yields an object, named "Digit", with an empty renderer; null is
  // returned only when the holder or the digit set is absent.
  std::shared_ptr<Sprite> sprite = digits->At(spriteIndex);
  GameObject* o =
      engine().CreateObject(sprite ? sprite->name : std::string("Digit"), DigitsParents.get());
  auto* r = o->AddComponent<SpriteRenderer>();
  r->material = digits->material;
  r->color = color;
  o->transform().SetPosition(position);
  r->sprite = std::move(sprite);
  o->transform().SetLocalScale(localScale);
  // One step above the first renderer on the number or its parents, in that renderer's layer.
  if (const auto* below = GetComponentInParent<SpriteRenderer>()) {
    r->sortingLayer = below->sortingLayer;
    r->sortingOrder = below->sortingOrder + 1;
  } else {
    r->sortingOrder = 1;
  }
  return r;
}

// The mark methods call this first, so without mark sprites neither realNumber nor the picture
// changes.
bool FixedNumber::HasMarks() {
  digits = engine().FindObjectOfType<Digits>();
  return digits && digits->DigitsSprites.size() > 12;
}

Vec2 FixedNumber::MarkSize(int sprite, float scale) const {
  const std::shared_ptr<Sprite> s = digits ? digits->At(sprite) : nullptr;
  if (!s) return {};
  const Rect b = s->bounds();
  return Vec2{b.width, b.height} * (DigitScale * scale);
}

Vec2 FixedNumber::InkHalfSize() const {
  // The widest digit stands for every digit, so that marks keep their places from exercise
  // to exercise.
  const Vec2 digit = MarkSize(8, 1);
  // One digit is centred and adds no offset; from 10 up the outer digits' centres lie
  // DigitDistance out. With a distance of 0.1 and an 8 drawn 0.3 wide, the half width is 0.1 +
  // 0.15 = 0.25.
  const float outer = number >= 10 ? DigitDistance : 0;
  return {outer + digit.x / 2, digit.y / 2};
}

void FixedNumber::DrawMark(int sprite, Vec3 offset, float scale) {
  GenerateSpriteDigit(sprite, transform().position() + offset, Vec3::One() * (DigitScale * scale),
                      kMarkColor);
}

void FixedNumber::FadeShownDigits() {
  // The opacity is computed from digitColor, not from the renderer's present colour, so fading
  // twice gives the same result as fading once.
  for (auto& r : shown_)
    if (r) r->color = Color{digitColor.r, digitColor.g, digitColor.b, digitColor.a * kReplaced};
}

void FixedNumber::Add1() {
  if (!HasMarks()) return;
  ++realNumber;
  // At the upper left of the digit, inside its own column.
  const Vec2 ink = InkHalfSize(), mark = MarkSize(DigitSprite::PlusOne, 1);
  // Offsets are to the mark's centre: its right edge ends kMarkGap left of the ink and its top
  // lines up with the digit's top.
  DrawMark(DigitSprite::PlusOne, {-ink.x - kMarkGap - mark.x / 2, ink.y - mark.y / 2, 0}, 1);
}

void FixedNumber::Remove1() {
  if (!HasMarks()) return;
  // A shown 5 stays a 5 on the board while realNumber becomes 4.
  --realNumber;
  // Above the digit that lends, which fades: it now counts one less.
  const Vec2 ink = InkHalfSize(), mark = MarkSize(DigitSprite::MinusOne, 1);
  FadeShownDigits();
  DrawMark(DigitSprite::MinusOne, {0, ink.y + kMarkGap + mark.y / 2, 0}, 1);
}

void FixedNumber::Set9() {
  if (!HasMarks()) return;
  realNumber = 9;
  // The zero fades and a smaller 9 is written above it.
  const Vec2 ink = InkHalfSize(), nine = MarkSize(9, kLentNine);
  FadeShownDigits();
  DrawMark(9, {0, ink.y + kMarkGap + nine.y / 2, 0}, kLentNine);
}

void FixedNumber::Append10() {
  if (!HasMarks()) return;
  const Vec2 ink = InkHalfSize(), one = MarkSize(DigitSprite::LeadingOne, 1);
  // With a half width of 0.15 and a mark 0.1 wide, the centre lies at -0.15 - 0.04 - 0.05 = -0.24.
  DrawMark(DigitSprite::LeadingOne, {-ink.x - kMarkGap - one.x / 2, 0, 0}, 1);
}

void FixedNumber::Glow() {
  // StopGlow leaves isGlowing set, so a number whose glow was stopped does not glow again until
  // Initialize.
  if (isGlowing) return;
  isGlowing = true;
  glow_.started = true;
  originalScale = transform().localScale();
  if (GlowSprite) GlowSprite->color = kGlowOn;
  glow_.handle = StartSequence(GlowLoop());
}

Sequence FixedNumber::GlowLoop() {
  for (;;) {
    const float swell = 1 + kGlowSwell * std::sin(kWaveSpeed * Time::time());
    // Scaled from originalScale each frame, between 0.95 and 1.05 times, so the swelling never
    // accumulates.
    transform().SetLocalScale(originalScale * swell);
    co_await NextFrame();
  }
}

void FixedNumber::StopGlow() {
  // Without this check a number that never glowed would have its scale overwritten by the default
  // originalScale.
  if (!glow_.started) return;
  transform().SetLocalScale(originalScale);
  StopSequence(glow_.handle);
  if (GlowSprite) GlowSprite->color = kGlowOff;
}

void FixedNumber::Focus(bool focus, float amplitude) {
  // Stopping first keeps a repeated Focus(true) from leaving two pulses writing the same scale.
  StopSequence(pulse_.handle);
  if (focus) pulse_.handle = StartSequence(Pulse(amplitude));
  if (DigitsParents) DigitsParents->SetLocalScale(Vec3::One());
}

Sequence FixedNumber::Pulse(float amplitude) {
  for (;;) {
    co_await NextFrame();  // the scale of 1 set by Focus holds for the current frame
    // The wait stands at the top of the loop, so this continue still yields a frame instead of
    // spinning.
    if (!DigitsParents) continue;
    const PulseWave wave = Wave(amplitude);  // the number may have changed
    const float s = wave.middle + wave.amplitude * std::sin(kWaveSpeed * Time::time());
    DigitsParents->SetLocalScale(Vec3::One() * s);
  }
}

PulseWave FixedNumber::Wave(float amplitude) const {
  // InkHalfSize does not depend on the holder's current scale, so the pulse does not feed back
  // into its own bound.
  return BoundedPulse(kPulseBase, amplitude, InkHalfSize(), PulseRoom);
}

void FixedNumber::FilpSpritesParents() {
  if (!SpritesParents) return;
  Vec3 s = SpritesParents->localScale();
  s.x = -s.x;
  SpritesParents->SetLocalScale(s);
}

void FixedNumber::Inspect(Inspector& in) {
  Field(in, "index", index);
  Field(in, "number", number);
  Field(in, "digitColor", digitColor);
  Field(in, "GlowSprite", GlowSprite);
  Field(in, "DrawSprites", DrawSprites);
  Field(in, "DrawSpritesHorizontal", DrawSpritesHorizontal);
  Field(in, "SpritesParents", SpritesParents);
  Field(in, "SpriteScale", SpriteScale);
  Field(in, "SpriteDistance", SpriteDistance);
  Field(in, "DigitsParents", DigitsParents);
  Field(in, "DigitScale", DigitScale);
  Field(in, "DigitDistance", DigitDistance);
  Field(in, "numberspriteGenerator", numberspriteGenerator);
  Field(in, "_collider", _collider);
  Field(in, "isGlowing", isGlowing);
  Field(in, "originalScale", originalScale);
  Field(in, "digits", digits);
  Field(in, "realNumber", realNumber);
  Field(in, "PulseRoom", PulseRoom);
}

}  // namespace sprout
