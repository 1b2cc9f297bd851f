#include "arithmetic/fixed_number.h"

#include <cmath>
#include <string>
#include <utility>

#include "arithmetic/fixed_number_subtract_borrow_diagonal.h"
#include "arithmetic/fixed_number_subtract_borrow_neighbour.h"
#include "board/utils.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/time.h"
#include "shell/game_settings.h"
#include "words/sprites_list.h"

namespace sprout {
namespace {

constexpr float kSproutSeconds = 0.4f;        // counting pictures grow to full size in this time
constexpr float kGlowSwell = 0.05f;           // share of the rest scale the glow adds at its peak
constexpr float kPulseBase = 1.2f;            // digit scale at the middle of a pulse
constexpr float kWaveSpeed = 5.0f;            // radians of the glow and the pulse per second
constexpr Vec3 kSuperscript{0.15f, 0.2f, 0};  // a plus-one or minus-one mark from the centre
constexpr Color kMarkRed{1, 0, 0, 1};
constexpr Color kGlowOn{1, 1, 1, 0.5f}, kGlowOff{1, 1, 1, 0};

}  // namespace

void FixedNumber::OnEnable() {
  auto* diagonal = GetComponent<FixedNumberSubtractBorrowDiagonal>();
  auto* neighbour = GetComponent<FixedNumberSubtractBorrowNeighbour>();
  if (!diagonal || !neighbour) return;
  const bool useDiagonal = GameSettings::SubstractionsStyle != 0;
  diagonal->SetEnabled(useDiagonal);
  neighbour->SetEnabled(!useDiagonal);
}

void FixedNumber::Initialize(std::shared_ptr<Sprite> drawSprite) {
  isGlowing = false;
  StopGlow();
  if (SpritesParents) Utils::ClearChilds(*SpritesParents);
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
  if (!digits || number < 0 || number >= 1000) return;
  const Vec3 p = transform().position();
  const Vec3 d{DigitDistance, 0, 0};
  const Vec3 scale = Vec3::One() * DigitScale;
  if (number < 10) {
    GenerateSpriteDigit(number, p, scale, digitColor);
  } else if (number < 100) {
    GenerateSpriteDigit(number % 10, p + d, scale, digitColor);
    GenerateSpriteDigit(number / 10, p - d, scale, digitColor);
  } else {
    GenerateSpriteDigit(number % 10, p + d, scale, digitColor);
    GenerateSpriteDigit(number / 10 % 10, p, scale, digitColor);
    GenerateSpriteDigit(number / 100, p - d, scale, digitColor);
  }
}

SpriteRenderer* FixedNumber::GenerateSpriteDigit(int spriteIndex, Vec3 position, Vec3 localScale,
                                                 Color color) {
  if (!digits) digits = engine().FindObjectOfType<Digits>();
  if (!DigitsParents || !digits) return nullptr;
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

bool FixedNumber::HasMarks() {
  digits = engine().FindObjectOfType<Digits>();
  return digits && digits->DigitsSprites.size() > 12;
}

void FixedNumber::DrawMark(int sprite, Vec3 offset) {
  GenerateSpriteDigit(sprite, transform().position() + offset, Vec3::One() * DigitScale, kMarkRed);
}

void FixedNumber::Add1() {
  if (!HasMarks()) return;
  ++realNumber;
  DrawMark(DigitSprite::PlusOne, kSuperscript);
}

void FixedNumber::Remove1() {
  if (!HasMarks()) return;
  --realNumber;
  DrawMark(DigitSprite::MinusOne, kSuperscript);
}

void FixedNumber::Set9() {
  if (!HasMarks()) return;
  realNumber = 9;
  DrawMark(9, {});
}

void FixedNumber::Append10() {
  if (!HasMarks()) return;
  DrawMark(DigitSprite::LeadingOne, {-DigitDistance, 0, 0});
}

void FixedNumber::Glow() {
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
    transform().SetLocalScale(originalScale * swell);
    co_await NextFrame();
  }
}

void FixedNumber::StopGlow() {
  if (!glow_.started) return;
  transform().SetLocalScale(originalScale);
  StopSequence(glow_.handle);
  if (GlowSprite) GlowSprite->color = kGlowOff;
}

void FixedNumber::Focus(bool focus, float amplitude) {
  StopSequence(pulse_.handle);
  if (focus) pulse_.handle = StartSequence(Pulse(amplitude));
  if (DigitsParents) DigitsParents->SetLocalScale(Vec3::One());
}

Sequence FixedNumber::Pulse(float amplitude) {
  for (;;) {
    co_await NextFrame();  // the scale of 1 set by Focus holds for the current frame
    if (!DigitsParents) continue;
    const float s = kPulseBase + amplitude * std::sin(kWaveSpeed * Time::time());
    DigitsParents->SetLocalScale(Vec3::One() * s);
  }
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
}

}  // namespace sprout
