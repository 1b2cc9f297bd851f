#include "board/draggable_letter.h"

#include <cmath>
#include <limits>

#include "board/draggable_letters_manager.h"
#include "board/draggable_letters_slider.h"
#include "board/letter_slot.h"
#include "board/letter_slots_manager.h"
#include "board/touch_field.h"
#include "board/utils.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/physics2d.h"
#include "platform/sprite_renderer.h"
#include "platform/time.h"

namespace sprout {

namespace {
// A drag whose direction has at most this upward share scrolls the rail ...
constexpr float kSidewaysShare = 0.25f;
// ... and one with more than this pulls a copy off it. In between nothing happens.
constexpr float kUpwardShare = 0.7f;
// Seconds the way home takes per world unit of distance.
constexpr float kHomeSecondsPerUnit = 0.2f;
// How far a fresh copy sits in front of its rail tile.
constexpr float kCopyLift = 0.01f;
// Seconds over which a held tile rises to its place above the finger.
constexpr float kHoldEaseSeconds = 0.13f;
// A rail tile pulled between scrolling and copying rises by up to this share of its height,
// and at least kRiseFloor of that, so that even the shallowest such pull shows.
constexpr float kRiseShare = 0.22f;
constexpr float kRiseFloor = 0.4f;
// How quickly the rise follows the pull (per second, exponential).
constexpr float kRiseRate = 18.0f;

float Smoothstep(float f) {
  f = Clamp01(f);
  return f * f * (3 - 2 * f);
}

// Drawn height of a tile: its own picture, else its collider.
float DrawnHeight(const DraggableLetter& tile) {
  if (const auto* r = tile.SpriteRenderer.get()) return r->bounds().height;
  if (const auto* c = tile._collider.get()) return c->bounds().height;
  return 0;
}

// World z step that brings a point toward the main camera (the camera looks along +z).
float TowardCamera(float z) {
  const Camera* cam = Camera::main();
  if (cam && cam->transform().position().z > z) return 1;
  return -1;
}
}  // namespace

void DraggableLetter::Inspect(Inspector& in) {
  Field(in, "SlotIndex", SlotIndex);
  Field(in, "NumberValue", NumberValue);
  Field(in, "SpriteRenderer", SpriteRenderer);
  Field(in, "SlotIndexes", SlotIndexes);
  Field(in, "draggableLettersManager", draggableLettersManager);
  Field(in, "_collider", _collider);
  Field(in, "letterSlotsManager", letterSlotsManager);
  Field(in, "originalLocalScale", originalLocalScale);
  Field(in, "originalRotation", originalRotation);
  Field(in, "originalLocalPosition", originalLocalPosition);
  Field(in, "originalPosition", originalPosition);
  Field(in, "hasOriginalTransform", hasOriginalTransform);
  Field(in, "canDrag", canDrag);
  Field(in, "slider", slider);
  Field(in, "dragging", dragging);
  Field(in, "prev_mousePos", prev_mousePos);
  Field(in, "mousePos", mousePos);
  Field(in, "dragOffset", dragOffset);
  Field(in, "SnappingDistance", SnappingDistance);
  Field(in, "isCopy", isCopy);
  Field(in, "copyTransform", copyTransform);
  TouchField(in, "touch", touch);
  Field(in, "delta", delta);
  Field(in, "alpha", alpha);
  Field(in, "playtake", playtake);
}

// --- Set-up --------------------------------------------------------------------------------------

void DraggableLetter::Start() {
  SpriteRenderer = GetComponent<sprout::SpriteRenderer>();
  RegesterOriginalTransform();
  _collider = GetComponent<Collider2D>();
  prev_mousePos = mousePos;
}

void DraggableLetter::RegesterOriginalTransform() {
  Transform& t = transform();
  originalPosition = t.position();
  originalLocalScale = t.localScale();
  originalLocalPosition = t.localPosition();
  originalRotation = t.rotation();
  hasOriginalTransform = true;
}

void DraggableLetter::Initialise() {
  canDrag = true;
  rise_ = riseTarget_ = 0;
  if (!hasOriginalTransform) RegesterOriginalTransform();
  Transform& t = transform();
  t.SetLocalPosition(originalLocalPosition);
  t.SetLocalScale(originalLocalScale);
  t.SetRotation(originalRotation);
  letterSlotsManager = engine().FindObjectOfType<LetterSlotsManager>();
  SpriteRenderer = GetComponent<sprout::SpriteRenderer>();
  draggableLettersManager = GetComponentInParent<DraggableLettersManager>();
  slider = GetComponentInParent<DraggableLettersSlider>();
  _collider = GetComponent<Collider2D>();
}

// --- Look ----------------------------------------------------------------------------------------

void DraggableLetter::ApplyColor(float value) {
  if (!SpriteRenderer) return;
  SpriteRenderer->color.r = value;
}

std::shared_ptr<Sprite> DraggableLetter::GetSprite() {
  Transform& t = transform();
  if (t.childCount() == 0) return nullptr;
  auto* r = t.GetChild(0)->gameObject().GetComponent<sprout::SpriteRenderer>();
  return r ? r->sprite : nullptr;
}

void DraggableLetter::GenerateSprite(std::shared_ptr<Sprite> sprite,
                                     std::shared_ptr<Material> material, float scale, Color c) {
  GameObject* o = engine().CreateObject("Sprite", &transform());
  auto* r = o->AddComponent<sprout::SpriteRenderer>();
  r->sprite = std::move(sprite);
  r->material = std::move(material);
  r->color = c;
  o->transform().SetLocalScale({scale, scale, scale});
  o->transform().SetLocalRotation(Quat::Identity());
  o->transform().SetPosition(transform().position());
}

// --- Drag cycle ----------------------------------------------------------------------------------

void DraggableLetter::Update() {
  if (slider && !isCopy) SettleRise();
  prev_mousePos = mousePos;
  mousePos = Utils::InputPosition(touch);
  delta = mousePos - prev_mousePos;
  alpha = Dot(delta.Normalized(), Vec3{0, 1, 0});

  Touch pressed;
  if (canDrag && Utils::InputDown(_collider, pressed)) {
    touch = pressed;
    mousePos = prev_mousePos = Utils::InputPosition(touch);
    if (draggableLettersManager) draggableLettersManager->pop(this);
    DownDragging();
  }
  if (!dragging) return;

  if (Utils::InputPressed(touch)) {
    mousePos = Utils::InputPosition(touch);
    PressedDragging();
  }
  if (!dragging) return;

  if (Utils::InputUp(touch)) {
    if (draggableLettersManager) draggableLettersManager->DePop(this);
    UpDragging(
        Utils::InputCancelled(touch));  // may remove this tile (readable until the frame ends)
  }
}

void DraggableLetter::DownDragging() {
  playtake = false;
  if (slider && !isCopy) slider->OnStarDrag();
  dragging = true;
  dragOffset = transform().position() - mousePos;
  dragOffset.z = 0;
  BeginHold();
}

void DraggableLetter::BeginHold() {
  holdSeconds_ = 0;
  const DraggableLettersManager* owner = draggableLettersManager;
  holdLift_ = owner ? owner->HoldLift * DrawnHeight(*this) : 0;
}

float DraggableLetter::HoldLiftNow() const {
  return holdLift_ * Smoothstep(holdSeconds_ / kHoldEaseSeconds);
}

void DraggableLetter::PressedDragging() {
  DraggableLettersManager* owner = draggableLettersManager;
  if (owner && owner->GenerateCopy && !isCopy) {
    if (slider && alpha < kSidewaysShare) slider->OnWhileDrag(delta.x);
    // A tile scrolled past the rail's strip while held gives no copy until it is back.
    if (!slider || (alpha > kUpwardShare && slider->Shows(*this)))
      MakeCopy();
    else
      FollowPullBand();
    return;  // a rail tile itself stays on the rail
  }

  Transform& t = transform();
  holdSeconds_ += Time::deltaTime();
  t.SetPosition(
      {mousePos.x + dragOffset.x, mousePos.y + dragOffset.y + HoldLiftNow(), t.position().z});
  if (!playtake) {
    if (owner) owner->OnTake(this);
    playtake = true;
  }
  LeanTowardNearestSlot();
}

void DraggableLetter::MakeCopy() {
  DraggableLettersManager* owner = draggableLettersManager;
  dragging = false;
  GameObject* o = engine().Instantiate(gameObject(), &owner->transform());
  o->name = "copy " + gameObject().name;
  auto* copy = o->GetComponent<DraggableLetter>();
  if (!copy) return;

  if (slider) slider->touch = Touch{};
  copy->touch = touch;
  touch = Touch{};

  Transform& home = transform();
  copy->isCopy = true;
  copy->copyTransform = &home;
  Vec3 p = home.position();
  o->transform().SetPosition({p.x, p.y, p.z + kCopyLift * TowardCamera(p.z)});
  o->transform().SetLocalScale(home.lossyScale());
  copy->dragging = true;
  copy->RegesterOriginalTransform();
  copy->Initialise();
  copy->dragOffset = p - mousePos;
  copy->dragOffset.z = 0;
  copy->rise_ = copy->riseTarget_ = 0;
  copy->BeginHold();
  // The copy is the held tile now (it was copied raised); this one rests again.
  owner->DePop(this);
}

void DraggableLetter::FollowPullBand() {
  if (delta == Vec3{}) return;  // a still finger keeps the rise it had
  if (alpha < kSidewaysShare || alpha > kUpwardShare) {
    riseTarget_ = 0;
    return;
  }
  const float share = (alpha - kSidewaysShare) / (kUpwardShare - kSidewaysShare);
  riseTarget_ = kRiseShare * DrawnHeight(*this) * (kRiseFloor + (1 - kRiseFloor) * share);
}

void DraggableLetter::SettleRise() {
  if (!dragging) riseTarget_ = 0;
  if (rise_ == riseTarget_) return;
  rise_ += (riseTarget_ - rise_) * (1 - std::exp(-kRiseRate * Time::deltaTime()));
  if (std::abs(rise_ - riseTarget_) < 1e-4f) rise_ = riseTarget_;
  Transform& t = transform();
  const Transform* parent = t.parent();
  const float scaleY = parent ? parent->lossyScale().y : 1;
  Vec3 local = originalLocalPosition;
  if (scaleY != 0) local.y += rise_ / scaleY;
  t.SetLocalPosition(local);
}

bool DraggableLetter::IsTug(float slotDistance) const {
  const Transform* rail = copyTransform;
  return isCopy && rail && Distance(transform().position(), rail->position()) < slotDistance;
}

void DraggableLetter::LeanTowardNearestSlot() {
  if (!letterSlotsManager) return;
  Transform& t = transform();
  float d = std::numeric_limits<float>::infinity();
  LetterSlot* slot = letterSlotsManager->GetNearist(t.position(), d);
  if (!slot || !(d < SnappingDistance)) return;
  float k = 1 - d / SnappingDistance;
  float snap = draggableLettersManager ? draggableLettersManager->SnappingScale : 1.0f;
  t.SetRotation(Nlerp(originalRotation, slot->transform().rotation(), k));
  t.SetLocalScale(Lerp(originalLocalScale, Vec3{snap, snap, snap}, k));
}

void DraggableLetter::UpDragging(bool cancelled) {
  // A rail tile let go while it scrolled the rail throws the rail on (a cancelled finger throws
  // nothing).
  if (dragging && slider && !isCopy && alpha < kSidewaysShare)
    slider->OnEndDrag(cancelled ? 0 : delta.x);
  dragging = false;
  DraggableLettersManager* owner = draggableLettersManager;
  if (owner && owner->GenerateCopy && !isCopy) return;  // rail tiles are never dropped
  if (owner) {
    owner->OnRelease(this);
    playtake = false;
  }

  // A cancelled finger drops nothing: the tile goes home, wherever it was held.
  float d = std::numeric_limits<float>::infinity();
  LetterSlot* slot = letterSlotsManager && !cancelled
                         ? letterSlotsManager->GetNearist(transform().position(), d)
                         : nullptr;
  if (slot && d < SnappingDistance && !IsTug(d))
    letterSlotsManager->OnDrop(slot, this, isCopy);  // may remove this tile
  else
    ResetDraggableLetter(isCopy);
}

// --- Way home ------------------------------------------------------------------------------------

Vec3 DraggableLetter::WayHomeTarget() const {
  // A copy returns into its rail tile; any other tile to its home.
  Transform* rail = copyTransform;
  return isCopy && rail ? rail->position() : originalPosition;
}

void DraggableLetter::ResetDraggableLetter(bool destroy) {
  StopSequence(wayHome_.handle);
  // A copy already at home is removed within this call: keep the handle only while it lives.
  Ref<DraggableLetter> self = this;
  SequenceHandle h = StartSequence(WayHome(destroy));
  if (self) wayHome_.handle = h;
}

Sequence DraggableLetter::WayHome(bool destroy) {
  canDrag = false;
  Transform& t = transform();
  const Vec3 start = t.position();
  const float duration = Distance(start, WayHomeTarget()) * kHomeSecondsPerUnit;
  float elapsed = 0;
  while (elapsed < duration) {
    elapsed += Time::deltaTime();
    float f = Clamp01(elapsed / duration);
    t.SetPosition(start + (WayHomeTarget() - start) * f);  // the rail may move meanwhile
    t.SetLocalScale(isCopy ? originalLocalScale * (1 - 0.5f * f) : originalLocalScale);
    t.SetRotation(Nlerp(t.rotation(), originalRotation, f));
    co_await NextFrame();
  }
  canDrag = !destroy;
  if (destroy) engine().DestroyImmediate(&gameObject());
}

}  // namespace sprout
