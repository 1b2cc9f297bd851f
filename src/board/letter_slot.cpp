/*
 * Runs one answer box: its status with the look that goes with it, and the sprites drawn inside.
 * Each animated status request goes through PopTo, whose sequence ends in StatusChange, and the
 * immediate ones reach StatusChange through ApplyStatus, so status is written in one place.
 * Colours come from the details object of the target status, and the rest scale in originalScale
 * is what pops swell from and return to. Digits are children of SpritesParent and carried tens are
 * children of carryPosition, so each group can be cleared without touching the borders. Initialise
 * must run before a new exercise uses the slot.
 */
#include "board/letter_slot.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "board/effects_volume.h"
#include "board/pulse_wave.h"
#include "board/touch_field.h"
#include "board/utils.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/time.h"

namespace sprout {
namespace {

constexpr float kCarryGlideSeconds = 0.4f;
constexpr float kCorrectPitchStep = 0.06f;  // pitch rise per place in the answering order
constexpr float kPulseBase = 1.2f;          // digit scale at the middle of a pulse
// A full swell and shrink takes 2π / 5, about 1.26 s.
constexpr float kPulseSpeed = 5.0f;         // radians of the pulse per second
constexpr float kPairGap = 0.12f;  // between two digits in a one-digit box, share of their height

// Shows or hides the object of element 1 of `list`, when there is one.
template <class T>
void ShowSecond(std::vector<Ref<T>>& list, bool show) {
  // Element 0 belongs to the main box and is left alone; a shorter list or an empty reference is
  // skipped.
  if (list.size() > 1 && list[1]) list[1]->gameObject().SetActive(show);
}

}  // namespace

// --- Lifecycle ---------------------------------------------------------------------------------

void LetterSlot::Start() {
  originalScale = transform().localScale();
  audioSource = GetComponent<AudioSource>();
  _collider2D = GetComponentInChildren<Collider2D>();
  if (!SpritesParent) SpritesParent = Utils::GetChildByName(transform(), "SpritesParent");
}

// The receiver is looked up at each press, so nothing is cached if the slot moves to another
// parent. Without a receiver the press has no effect.
void LetterSlot::Update() {
  if (!_collider2D || !Utils::InputDown(_collider2D.get(), t)) return;
  if (auto* receiver = GetComponentInParent<LetterSlotPressReceiver>()) receiver->OnPress(this);
}

void LetterSlot::Initialise() {
  // A duplicate asks for its own destruction and returns before any of the resetting below.
  if (isDuplicate) {
    engine().Destroy(&gameObject());
    return;
  }
  // Taken once only: a later Initialise can come in the middle of a pop, when the current scale is
  // swollen and would become the new rest scale. It has to precede ApplyStatus, which sets the
  // scale back to originalScale.
  if (!originalScaleTakenFlg) {
    originalScale = transform().localScale();
    originalScaleTakenFlg = true;
  }
  audioSource = GetComponent<AudioSource>();
  // This also removes a carry still gliding; MoveCarry sees its reference go null and ends.
  if (carryPosition) Utils::ClearChilds(*carryPosition);
  // The Disabled look, when there is one, overwrites this straight away. Without Disabled details
  // the borders keep the Idle colour.
  if (IdleStatusDetails)
    for (auto& s : spr)
      if (s) s->color = IdleStatusDetails->colorHSV;
  ApplyStatus(LetterBorderStatus::Disabled, DisabledStatusDetails.get());
  if (SpritesParent) Utils::ClearChilds(*SpritesParent);
}

// --- Status and look ---------------------------------------------------------------------------

void LetterSlot::PopToIdle() {
  PlayAudioClip(Aud_popToIdle, 0.5f, 1.0f);
  PopTo(LetterBorderStatus::Idle, IdleStatusDetails.get());
}

void LetterSlot::PopToCorect() {
  // With the step of 0.06, the slot of Index 0 plays at pitch 1.0 and the one of Index 3 at 1.18,
  // so answers given in order climb in pitch.
  PlayAudioClip(Aud_popToCorrect, 1.0f, 1.0f + kCorrectPitchStep * static_cast<float>(Index));
  PopTo(LetterBorderStatus::Correct, CorrectStatusDetails.get());
}

void LetterSlot::PopToError() {
  PlayAudioClip(Aud_popToError, 1.0f, 1.0f);
  PopTo(LetterBorderStatus::Error, ErrorStatusDetails.get());
}

// Compares the request with where the slot is heading, not with its present status. In a slot
// popping from Idle into Correct, a second Correct is dropped, while an Error replaces the running
// pop. The marks are updated before that test, so even a dropped request refreshes them.
void LetterSlot::PopTo(LetterBorderStatus stat, LetterSlotStatusDetails* details) {
  ApplayExc(stat);
  // A repeated request changes nothing, except that an Error pops again for every wrong tile.
  const LetterBorderStatus heading = statusPending ? pendingStatus_ : status;
  if (stat == heading && stat != LetterBorderStatus::Error) return;
  statusPending = true;
  pendingStatus_ = stat;
  // The old pop must end first, or two sequences would write the scale and the colours and the
  // older one could set its own status last.
  StopSequence(popSequence_.handle);
  popSequence_.handle = StartSequence(Pop(stat, Ref<LetterSlotStatusDetails>(details)));
  // A hidden slot runs no sequences: no pop is running then.
  if (!popSequence_.handle) statusPending = false;
}

// Takes the details as a Ref because the sequence outlives the call that started it, and tests it
// again at each use.
Sequence LetterSlot::Pop(LetterBorderStatus stat, Ref<LetterSlotStatusDetails> details) {
  // Nothing is shown before this wait, so a pop replaced within the same frame emits no particles
  // and changes no colour.
  co_await NextFrame();
  if (details && details->EmittTransitionParticles)
    for (auto& ps : PopParticlesEffect)
      if (ps) {
        ps->startColor = details->HighLightColor;
        ps->Play(true);
      }
  const Color border = details ? details->colorHSV : Color::White();
  for (auto& s : spr)
    if (s && details) s->color = border;
  for (auto& h : HighLightSprite)
    if (h && details) h->color = details->HighLightColor;

  float elapsed = 0;
  for (;;) {
    // Tested before the division below, so a length of zero ends the pop at once and the curve is
    // only read for f below 1. At 0.25 s of a 0.5 s pop f is 0.5; a curve value of 1 there draws
    // the slot at 1.2 times its rest scale.
    if (elapsed >= popToAnimationDurtion) {
      transform().SetLocalScale(originalScale);
      // Calls StatusChange and not ApplyStatus, which would stop the very sequence that is running
      // here.
      StatusChange(stat, details.get());
      co_return;
    }
    const float f = elapsed / popToAnimationDurtion;
    elapsed += Time::deltaTime();
    transform().SetLocalScale(originalScale *
                              (1 + popToAnimationSale * PopToCurveScale.Evaluate(f)));
    // Written again on every frame, so a border colour set elsewhere during the pop does not last.
    for (auto& s : spr)
      if (s && details) s->color = border;
    co_await NextFrame();
  }
}

void LetterSlot::ApplyStatus(LetterBorderStatus stat, LetterSlotStatusDetails* details) {
  // An immediate change wins over a pop still running.
  StopSequence(popSequence_.handle);
  StatusChange(stat, details);
}

// The common end of pops and immediate changes. It clears statusPending, hides the highlights by
// giving them alpha 0, and restores the rest scale, which a pop stopped halfway would leave
// swollen. Null details keep the border colours but still change the status.
void LetterSlot::StatusChange(LetterBorderStatus stat, LetterSlotStatusDetails* details) {
  ApplayExc(stat);
  statusPending = false;
  if (details)
    for (auto& s : spr)
      if (s) s->color = details->colorHSV;
  for (auto& h : HighLightSprite)
    if (h) h->color = Color{1, 1, 1, 0};
  transform().SetLocalScale(originalScale);
  status = stat;
}

void LetterSlot::ForceCorrect() {
  ApplyStatus(LetterBorderStatus::Correct, CorrectStatusDetails.get());
}

void LetterSlot::ForceDisabled() {
  ApplyStatus(LetterBorderStatus::Disabled, DisabledStatusDetails.get());
}

// Looks at the settled status alone. A slot popping from Disabled into Idle still answers false
// here, while TakesAnswers already answers true; an Idle slot popping into Correct gives the
// reverse.
bool LetterSlot::CanAcceptDrop() const {
  return status == LetterBorderStatus::Idle || status == LetterBorderStatus::Error;
}

bool LetterSlot::TakesAnswers() const {
  const LetterBorderStatus heading = statusPending ? pendingStatus_ : status;
  return heading == LetterBorderStatus::Idle || heading == LetterBorderStatus::Error;
}

void LetterSlot::ApplayExc(LetterBorderStatus stat) {
  // Disabled slots show their marks too; only Correct hides them.
  const bool show = ShowExlamtionPoint && stat != LetterBorderStatus::Correct;
  for (auto& mark : ExlamtionPoint)
    if (mark) mark->SetEnabled(show);
}

// To be called at rest: during a pop it would record the swollen scale, and later pops would grow
// from that.
void LetterSlot::SetOriginalScale() {
  originalScale = transform().localScale();
}

void LetterSlot::PlayAudioClip(std::shared_ptr<AudioClip> clip, float volume, float pitch) {
  // A slot without a source stays silent, and its status changes go on as usual.
  if (!audioSource) return;
  audioSource->clip = std::move(clip);
  audioSource->SetPitch(pitch);
  audioSource->SetVolume(BoardEffectsVolume() * volume);
  audioSource->Play();
}

void LetterSlot::Focus(bool focus, float amplitude) {
  // Stopping comes first in both cases, so a repeated focus never leaves two pulses running. The
  // scale is then reset because a stopped pulse leaves the digits at whatever size it last set.
  StopSequence(pulseSequence_.handle);
  if (focus) pulseSequence_.handle = StartSequence(Pulse(amplitude));
  if (SpritesParent) SpritesParent->SetLocalScale(Vec3::One());
}

Sequence LetterSlot::Pulse(float amplitude) {
  for (;;) {
    co_await NextFrame();
    // Goes back to the wait at the top of the loop, so a missing parent costs one test a frame and
    // the pulse resumes if one appears.
    if (!SpritesParent) continue;
    // The digits may change while the slot pulses.
    const PulseWave wave = BoundedPulse(kPulseBase, amplitude, DigitsHalfSize(), PulseRoom);
    const float s = wave.middle + wave.amplitude * std::sin(kPulseSpeed * Time::time());
    SpritesParent->SetLocalScale({s, s, s});
  }
}

// Measures the drawn bounds about the parent's centre, taking the farther side on each axis, then
// divides by the parent's current scale so that the pulse does not feed on its own swell. Digits
// reaching 0.5 from the centre at scale 1.25 give 0.4.
Vec2 LetterSlot::DigitsHalfSize() const {
  const float scale = SpritesParent->localScale().x;
  // Guards the division at the end; a collapsed parent reports no size.
  if (scale <= 0) return {};
  const Vec3 c = SpritesParent->position();
  Vec2 half{};
  for (auto* r : SpritesParent->gameObject().GetComponentsInChildren<SpriteRenderer>()) {
    if (!r->sprite || !r->enabled()) continue;
    const Rect b = r->bounds();
    half.x = std::max({half.x, std::fabs(b.x - c.x), std::fabs(b.x + b.width - c.x)});
    half.y = std::max({half.y, std::fabs(b.y - c.y), std::fabs(b.y + b.height - c.y)});
  }
  return half * (1 / scale);
}

// --- Content -----------------------------------------------------------------------------------

void LetterSlot::FindDigits() {
  if (!digits) digits = engine().FindObjectOfType<Digits>();
}

void LetterSlot::ClearSprites() {
  if (SpritesParent) Utils::ClearChilds(*SpritesParent);
}

// Callers add 1 to this so that digits are drawn over the border of their box.
int LetterSlot::BoxOrder(int box) const {
  const auto i = static_cast<std::size_t>(box);
  return i < spr.size() && spr[i] ? spr[i]->sortingOrder : 0;
}

GameObject* LetterSlot::AddSprite(Transform& parent, std::shared_ptr<Sprite> sprite,
                                  std::shared_ptr<Material> material, float scale, Color color,
                                  int order) {
  GameObject* o = engine().CreateObject(sprite ? sprite->name : std::string("Sprite"), &parent);
  auto* r = o->AddComponent<SpriteRenderer>();
  r->sprite = std::move(sprite);
  r->material = std::move(material);
  r->color = color;
  r->sortingOrder = order;
  // Sorting orders are meant to compare with the first border's, so the sprite joins that border's
  // layer.
  if (!spr.empty() && spr[0]) r->sortingLayer = spr[0]->sortingLayer;
  // New sprites start at the parent's centre; callers that need another place move them
  // afterwards.
  o->transform().SetLocalPosition({});
  o->transform().SetLocalScale({scale, scale, scale});
  return o;
}

void LetterSlot::GenerateDigit() {
  FindDigits();
  if (!SpritesParent) return;
  ClearSprites();
  if (!digits) return;
  if (NumberValue < 10) {
    AddSprite(*SpritesParent, digits->At(NumberValue), DigitMaterial, DigitScale, DigitFillColor,
              BoxOrder(0) + 1);
    return;
  }
  // For 47 the units sprite is 7 and the tens sprite is 4.
  const std::shared_ptr<Sprite> unitsSprite = digits->At(NumberValue % 10);
  const std::shared_ptr<Sprite> tensSprite = digits->At(NumberValue / 10);
  // The plain layout: centres at DigitDistance on either side of the middle. It stays in force
  // when DigitsWidth is 0 or a sprite is missing.
  float scale = DigitScale, unitsX = DigitDistance, tensX = -DigitDistance;
  if (DigitsWidth > 0 && unitsSprite && tensSprite) {
    // In a box made for one digit the two stand by their own ink, a small gap apart and centred
    // together, drawn smaller when they would be wider than the room the box leaves.
    const Rect u = unitsSprite->bounds(), tn = tensSprite->bounds();
    const float gap = kPairGap * u.height;
    const float wide = (tn.width + gap + u.width) * DigitScale;
    // Two glyphs 0.5 wide and 1 high at DigitScale 0.8 need (0.5 + 0.12 + 0.5) × 0.8 = 0.896. With
    // DigitsWidth 0.6 the scale drops to about 0.536, half becomes 0.3, and the digits stand at
    // about ±0.166. The min with 1 keeps a narrow pair from being enlarged.
    scale = DigitScale * std::min(1.0f, DigitsWidth / wide);
    const float half = (tn.width + gap + u.width) * scale / 2;
    unitsX = half - u.width * scale / 2;
    tensX = -half + tn.width * scale / 2;
  }
  GameObject* units =
      AddSprite(*SpritesParent, unitsSprite, DigitMaterial, scale, DigitFillColor, BoxOrder(0) + 1);
  units->transform().SetLocalPosition({unitsX, 0, 0});
  GameObject* tens =
      AddSprite(*SpritesParent, tensSprite, DigitMaterial, scale, DigitFillColor, BoxOrder(0) + 1);
  tens->transform().SetLocalPosition({tensX, 0, 0});
}

void LetterSlot::GenerateDigitSplit(bool carry_withplus) {
  FindDigits();
  if (SpritesParent) {
    ClearSprites();
    if (digits)
      AddSprite(*SpritesParent, digits->At(NumberValue % 10), DigitMaterial, DigitScale,
                DigitFillColor, BoxOrder(0) + 1);
  }
  // The second box must already be shown by ActivateDouble when this runs, since its active state
  // decides where the tens go. Values below 10 draw no tens on either path.
  if (spr.size() > 1 && spr[1] && spr[1]->gameObject().activeInHierarchy())
    SplitNumberToDouble();
  else if (carryPosition)
    SplitNumberToCarry(carry_withplus);
}

void LetterSlot::SplitNumberToDouble() {
  FindDigits();
  if (NumberValue <= 9 || !SpritesParent || !digits || spr.size() < 2 || !spr[1]) return;
  GameObject* tens = AddSprite(*SpritesParent, digits->At(NumberValue / 10), DigitMaterial,
                               DigitScale, DigitFillColor, BoxOrder(1) + 1);
  // The sprite is a child of SpritesParent, so its world position is set to bring it over the
  // second box.
  tens->transform().SetPosition(spr[1]->transform().position());
}

void LetterSlot::SplitNumberToCarry(bool withplus) {
  if (!carryPosition || NumberValue < 10) return;
  FindDigits();
  if (!digits) return;
  const int order = BoxOrder(0) + 1;
  const std::shared_ptr<Sprite> digit = digits->At(NumberValue / 10);
  GameObject* carry =
      AddSprite(*carryPosition, digit, DigitMaterial, DigitScale, DigitFillColor, order);
  // Already a child of the carry box, so ClearCarry can find it, but placed in the world at the
  // slot, where the glide begins.
  carry->transform().SetPosition(transform().position());
  Vec3 target = carryPosition->position();
  const std::shared_ptr<Sprite> plusSign = withplus ? digits->At(DigitSprite::CarryPlus) : nullptr;
  if (plusSign && digit) {
    // As a child of the digit at scale 1, the plus moves and shrinks with it, and the offsets
    // below are in the digit's own units.
    GameObject* plus =
        AddSprite(carry->transform(), plusSign, DigitMaterial, 1, DigitFillColor, order);
    // Both glyphs are centred on their ink: the "+" stands left of the digit's ink with a gap
    // of its own, level with the digit's middle, and the pair is centred on the carry box.
    const Rect d = digit->bounds(), p = plusSign->bounds();
    // With a digit from -0.3 to 0.3, height 1, and a plus from -0.2 to 0.2, plusX is -0.3 - 0.1 -
    // 0.2 = -0.6. The plus then ends at -0.4, leaving the gap of 0.1.
    const float plusX = d.x - kCarryPlusGap * d.height - (p.x + p.width);
    plus->transform().SetLocalPosition({plusX, 0, 0});
    const float middle = (plusX + p.x + d.x + d.width) / 2;
    // In the same example the pair spans -0.8 to 0.3, so its middle is -0.25. Multiplying by the
    // final scale and the box's world scale turns that into a world distance: at 0.6 and 1 the
    // target moves right by 0.15.
    target.x -= middle * Carryscale * carryPosition->lossyScale().x;
  }
  StartSequence(MoveCarry(Ref<Transform>(&carry->transform()), target));
}

Sequence LetterSlot::MoveCarry(Ref<Transform> carry, Vec3 target) {
  if (!carry) co_return;
  const Vec3 start = carry->position();
  float elapsed = 0;
  while (elapsed < kCarryGlideSeconds) {
    if (!carry) co_return;  // cleared while gliding
    elapsed += Time::deltaTime();
    // The clamp makes the last step land exactly on the target and on Carryscale, even when a long
    // frame overshoots 0.4 s.
    const float f = Clamp01(elapsed / kCarryGlideSeconds);
    const float s = DigitScale + (Carryscale - DigitScale) * f;
    carry->SetLocalScale({s, s, s});
    carry->SetPosition(start + (target - start) * f);
    co_await NextFrame();
  }
}

void LetterSlot::ClearCarry() {
  if (carryPosition) Utils::ClearChilds(*carryPosition);
}

void LetterSlot::ActivateDouble(bool b) {
  ShowSecond(spr, b);
  ShowSecond(ExlamtionPoint, b);
  ShowSecond(PopParticlesEffect, b);
  ShowSecond(HighLightSprite, b);
}

void LetterSlot::GenerateSprite(std::shared_ptr<Sprite> sprite) {
  GenerateSprite(std::move(sprite), DigitMaterial, DigitScale, DigitFillColor);
}

void LetterSlot::GenerateSprite(std::shared_ptr<Sprite> sprite, std::shared_ptr<Material> material,
                                float scale, Color color) {
  // Without a parent the request is dropped. Otherwise the old content goes first, so the sprite
  // replaces digits and does not pile up on them.
  if (!SpritesParent) return;
  ClearSprites();
  AddSprite(*SpritesParent, std::move(sprite), std::move(material), scale, color, BoxOrder(0) + 1);
}

// Reads a single renderer, so for a value drawn as two digits it returns only one of the two
// sprites.
std::shared_ptr<Sprite> LetterSlot::GetSprite() const {
  if (!SpritesParent) return nullptr;
  auto* r = SpritesParent->gameObject().GetComponentInChildren<SpriteRenderer>();
  return r ? r->sprite : nullptr;
}

float LetterSlot::DistanceToBoxes(Vec3 point) const {
  float best = std::numeric_limits<float>::infinity();
  auto measure = [&](const SpriteRenderer& box) {
    const Rect r = box.bounds();
    // At most one of the two differences is positive. For a box from 0 to 2, a point at 3 gives 1
    // and a point at 1 gives 0.
    const float dx = std::max({r.x - point.x, 0.0f, point.x - (r.x + r.width)});
    const float dy = std::max({r.y - point.y, 0.0f, point.y - (r.y + r.height)});
    const float dz = point.z - box.transform().position().z;
    best = std::min(best, std::sqrt(dx * dx + dy * dy + dz * dz));
  };
  if (!spr.empty() && spr[0]) measure(*spr[0]);
  // The tens box counts while it is shown (ActivateDouble hides its object).
  if (spr.size() > 1 && spr[1] && spr[1]->gameObject().activeSelf() && spr[1]->enabled())
    measure(*spr[1]);
  // Infinity is left only when no box was measured.
  return std::isinf(best) ? Distance(transform().position(), point) : best;
}

// pendingStatus_ and the sequence handles are not listed, so statusPending is the only trace of a
// running pop that the inspector gets.
void LetterSlot::Inspect(Inspector& in) {
  Field(in, "ExlamtionPoint", ExlamtionPoint);
  Field(in, "HighLightSprite", HighLightSprite);
  Field(in, "PopParticlesEffect", PopParticlesEffect);
  Field(in, "spr", spr);
  Field(in, "SpritesParent", SpritesParent);
  Field(in, "carryPosition", carryPosition);
  Field(in, "Carryscale", Carryscale);
  Field(in, "Index", Index);
  Field(in, "NumberValue", NumberValue);
  Field(in, "PopToCurveScale", PopToCurveScale);
  Field(in, "IdleStatusDetails", IdleStatusDetails);
  Field(in, "ErrorStatusDetails", ErrorStatusDetails);
  Field(in, "CorrectStatusDetails", CorrectStatusDetails);
  Field(in, "DisabledStatusDetails", DisabledStatusDetails);
  Field(in, "originalScale", originalScale);
  Field(in, "statusPending", statusPending);
  Field(in, "status", status);
  Field(in, "_collider2D", _collider2D);
  Field(in, "Aud_popToCorrect", Aud_popToCorrect);
  Field(in, "Aud_popToError", Aud_popToError);
  Field(in, "Aud_popToIdle", Aud_popToIdle);
  Field(in, "audioSource", audioSource);
  Field(in, "isDuplicate", isDuplicate);
  Field(in, "originalScaleTakenFlg", originalScaleTakenFlg);
  Field(in, "popToAnimationDurtion", popToAnimationDurtion);
  Field(in, "popToAnimationSale", popToAnimationSale);
  Field(in, "ShowExlamtionPoint", ShowExlamtionPoint);
  Field(in, "DigitFillColor", DigitFillColor);
  Field(in, "DigitMaterial", DigitMaterial);
  Field(in, "DigitScale", DigitScale);
  Field(in, "DigitDistance", DigitDistance);
  Field(in, "digits", digits);
  TouchField(in, "t", t);
  Field(in, "DigitsWidth", DigitsWidth);
  Field(in, "PulseRoom", PulseRoom);
}

}  // namespace sprout
