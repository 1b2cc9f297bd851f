#include "board/draggable_letters_slider.h"

#include <algorithm>
#include <limits>
#include <string>

#include "board/digits.h"
#include "board/draggable_letter.h"
#include "board/effects_volume.h"
#include "board/touch_field.h"
#include "board/utils.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/sprite_renderer.h"
#include "platform/time.h"

namespace sprout {

namespace {
constexpr float kTickDistance = 0.5f;   // the rail ticks each time it has moved this far
constexpr float kSidewaysShare = 0.5f;  // a finger movement with less upward share scrolls
constexpr double kFlingWindow = 0.1;    // a fling takes the finger's speed over this long
constexpr float kSlideSeconds = 0.8f;   // length of an arrow button's slide
constexpr float kTickPitch = 0.9f;
constexpr float kTileZ = -0.001f;          // tiles sit just in front of the rail
constexpr float kTwoDigitHalfGap = 0.21f;  // local x of each digit of a two-digit tile
constexpr int kTileOrder = 1, kDigitOrder = 2;
}  // namespace

void DraggableLettersSlider::Inspect(Inspector& in) {
  Field(in, "aus", aus);
  Field(in, "clipRailSlide", clipRailSlide);
  Field(in, "digits", digits);
  Field(in, "rbd", rbd);
  Field(in, "collider2d", collider2d);
  Field(in, "StartNumber", StartNumber);
  Field(in, "EndNumber", EndNumber);
  Field(in, "offset", offset);
  Field(in, "numberScale", numberScale);
  Field(in, "DraggableLetterPrefab", DraggableLetterPrefab);
  Field(in, "DigitsMaterial", DigitsMaterial);
  Field(in, "canDrag", canDrag);
  Field(in, "minPosition", minPosition);
  Field(in, "maxPosition", maxPosition);
  Field(in, "DigitFillColor", DigitFillColor);
  Field(in, "DigitScale", DigitScale);
  Field(in, "dragging", dragging);
  TouchField(in, "touch", touch);
  Field(in, "mousePos", mousePos);
  Field(in, "prevPosition", prevPosition);
  Field(in, "slidex", slidex);
  Field(in, "force", force);
  Field(in, "windowMin", windowMin);
  Field(in, "windowMax", windowMax);
  Field(in, "fadeWidth", fadeWidth);
}

// --- Building ------------------------------------------------------------------------------------

void DraggableLettersSlider::Start() {
  rbd = GetComponent<Rigidbody2D>();
  aus = GetComponent<AudioSource>();
  if (!aus) return;
  aus->SetVolume(BoardEffectsVolume());  // read once: later changes are heard from the next board
  aus->playOnAwake = false;
  aus->SetLoop(false);
  aus->SetPitch(kTickPitch);
}

void DraggableLettersSlider::Initialise() {
  StartSequence(init());
}

Sequence DraggableLettersSlider::init() {
  co_await NextFrame();  // the level has set the range by then
  // A slide of the last exercise must not carry on over the new tiles.
  StopSequence(slide_.handle);
  sliding_ = false;
  frozen_ = false;
  rbd = GetComponent<Rigidbody2D>();
  Transform& t = transform();
  Vec3 p = t.localPosition();
  t.SetLocalPosition({0, p.y, p.z});
  canDrag = true;
  if (!digits) digits = engine().FindObjectOfType<Digits>();
  GenerateNumbers();
  collider2d = GetComponent<Collider2D>();
  for (DraggableLetter* tile : gameObject().GetComponentsInChildren<DraggableLetter>(true))
    tile->canDrag = true;
  force = 0;
  if (rbd) rbd->velocity = {};
  slidex = t.position().x;
}

void DraggableLettersSlider::GenerateNumbers() {
  if (rbd) rbd->velocity = {};
  Utils::ClearChilds(transform());
  DraggableLetter* prefab = DraggableLetterPrefab;
  if (!prefab) return;
  builtX_ = transform().position().x;
  if (auto* r = prefab->GetComponent<SpriteRenderer>()) tileAlpha_ = r->color.a;
  const int mid = (StartNumber + EndNumber) / 2;  // rounds toward zero
  const float count = static_cast<float>(EndNumber - StartNumber + 1);
  for (int n = StartNumber; n <= EndNumber; ++n) {
    GameObject* o = engine().Instantiate(prefab->gameObject(), &transform());
    o->name = "DraggableLetter " + std::to_string(n);
    o->SetActive(true);  // the template itself may be kept inactive
    auto* tile = o->GetComponent<DraggableLetter>();
    if (!tile) continue;
    if (auto* r = o->GetComponent<SpriteRenderer>()) r->sortingOrder = kTileOrder;
    Transform& t = o->transform();
    t.SetLocalPosition({offset * static_cast<float>(n - mid), 0, kTileZ});
    t.SetLocalEulerAngles({0, 0, 0});
    t.SetLocalScale({numberScale, numberScale, numberScale});
    tile->NumberValue = n;
    tile->RegesterOriginalTransform();  // this place is the tile's home, whatever the template held
    tile->Initialise();
    tile->ApplyColor(static_cast<float>(n - StartNumber) / count);
    GenerateNumberSprite(tile, kDigitOrder);
    if (n == StartNumber) {
      minPosition = t.position().x;
      const auto* r = tile->SpriteRenderer.get();
      tileHalfWidth_ = r ? r->bounds().width / 2 : numberScale / 2;
    }
    if (n == EndNumber) maxPosition = t.position().x;
  }
  shownFor_.reset();
  ShowTilesInWindow();
  CoverStrip();
}

void DraggableLettersSlider::GenerateNumberSprite(DraggableLetter* n, int sortingOrder) {
  if (!n) return;
  if (!digits) digits = engine().FindObjectOfType<Digits>();
  auto add = [&](int digit, float x) {
    GameObject* o = engine().CreateObject("Digit " + std::to_string(digit), &n->transform());
    auto* r = o->AddComponent<SpriteRenderer>();
    r->sprite = digits ? digits->At(digit) : nullptr;
    r->material = DigitsMaterial;
    r->color = DigitFillColor;
    r->sortingOrder = sortingOrder;
    o->transform().SetLocalPosition({x, 0, 0});
    o->transform().SetLocalScale({DigitScale, DigitScale, DigitScale});
  };
  const int v = n->NumberValue;
  if (v >= 0 && v <= 9) {
    add(v, 0);
  } else if (v >= 10) {
    add(v % 10, kTwoDigitHalfGap);
    add(v / 10, -kTwoDigitHalfGap);
  }
}

// --- Moving --------------------------------------------------------------------------------------

float DraggableLettersSlider::LowX() const {
  if (!HasWindow()) return -maxPosition;
  // The last tile stops at the strip's right end; a rail shorter than the strip stays centred.
  const float low = windowMax - tileHalfWidth_ - (maxPosition - builtX_);
  const float high = windowMin + tileHalfWidth_ - (minPosition - builtX_);
  return low <= high ? low : (windowMin + windowMax - minPosition - maxPosition) / 2 + builtX_;
}

float DraggableLettersSlider::HighX() const {
  if (!HasWindow()) return -minPosition;
  // The first tile stops at the strip's left end.
  const float high = windowMin + tileHalfWidth_ - (minPosition - builtX_);
  return std::max(high, LowX());
}

float DraggableLettersSlider::ClampX(float x) const {
  return std::max(LowX(), std::min(x, HighX()));
}

bool DraggableLettersSlider::CanMove(float direction) const {
  constexpr float kEps = 1e-3f;
  if (frozen_ || (!canDrag && !sliding_) || transform().childCount() == 0) return false;
  const float x = transform().position().x;
  if (direction > 0) return x < HighX() - kEps;
  if (direction < 0) return x > LowX() + kEps;
  return false;
}

float DraggableLettersSlider::PastStrip(float x) const {
  if (!HasWindow()) return -std::numeric_limits<float>::infinity();
  return std::max(windowMin - (x - tileHalfWidth_), x + tileHalfWidth_ - windowMax);
}

bool DraggableLettersSlider::Shows(const DraggableLetter& tile) const {
  constexpr float kEps = 1e-3f;
  return PastStrip(tile.transform().position().x) <= kEps;
}

void DraggableLettersSlider::ShowTilesInWindow() {
  if (!HasWindow()) return;
  // Nothing to change while the rail and its strip stay put.
  const Vec3 key{transform().position().x, windowMin, windowMax};
  if (shownFor_ && *shownFor_ == key && shownFade_ == fadeWidth) return;
  shownFor_ = key;
  shownFade_ = fadeWidth;
  for (Transform* child : transform().children()) {
    auto* tile = child->gameObject().GetComponent<DraggableLetter>();
    if (!tile) continue;
    const bool whole = Shows(*tile);
    const float past = PastStrip(child->position().x);
    const float shown = whole ? 1 : (fadeWidth > 0 ? Clamp01(1 - past / fadeWidth) : 0);
    if (Collider2D* c = tile->_collider; c && c->enabled() != whole) c->SetEnabled(whole);
    if (SpriteRenderer* r = tile->SpriteRenderer) r->color.a = tileAlpha_ * shown;
    for (Transform* digit : child->children())
      if (auto* r = digit->gameObject().GetComponent<SpriteRenderer>())
        r->color.a = DigitFillColor.a * shown;
  }
}

void DraggableLettersSlider::Update() {
  Transform& t = transform();
  if (std::abs(t.position().x - slidex) > kTickDistance) {
    slidex = t.position().x;
    if (aus) aus->PlayOneShot(clipRailSlide);
  }

  prevPosition = mousePos;
  mousePos = Utils::InputPosition(touch);
  const Vec3 delta = mousePos - prevPosition;
  const bool sideways = Dot(delta.Normalized(), Vec3{0, 1, 0}) < kSidewaysShare;

  if (canDrag) {
    Touch pressed;
    if (Utils::InputDown(collider2d, pressed)) {
      OnStarDrag();
      touch = pressed;
      mousePos = Utils::InputPosition(touch);
      dragging = true;
    }
    if (Utils::InputPressed(touch) && dragging) {
      if (rbd) rbd->velocity = {};
      if (sideways) OnWhileDrag(delta.x);
    }
    if (Utils::InputUp(touch)) {
      // A finger that rested before it lifted has no speed left to throw with.
      if (dragging && sideways) OnEndDrag(delta.x);
      dragging = false;
    }
  }

  Vec3 p = t.position();
  t.SetPosition({ClampX(p.x), p.y, p.z});
}

void DraggableLettersSlider::LateUpdate() {
  ShowTilesInWindow();
  CoverStrip();
}

void DraggableLettersSlider::CoverStrip() {
  auto* box = dynamic_cast<BoxCollider2D*>(collider2d.get());
  if (!box || !HasWindow()) return;
  const Transform& t = transform();
  const float scale = t.lossyScale().x;
  if (scale == 0) return;
  box->offset.x = ((windowMin + windowMax) / 2 - t.position().x) / scale;
  box->size.x = (windowMax - windowMin) / scale;
}

void DraggableLettersSlider::FixedUpdate() {
  if (!canDrag || Utils::InputPressed(touch)) return;
  // The rail leaves the finger at the finger's own speed; its damping then slows it, so a
  // harder throw carries it farther.
  if (force != 0 && rbd) rbd->velocity.x = force;
  force = 0;
}

void DraggableLettersSlider::OnStarDrag() {
  force = 0;
  if (rbd) rbd->velocity = {};
  Track(true);
}

void DraggableLettersSlider::OnWhileDrag(float x) {
  force = 0;
  if (!canDrag) return;
  Transform& t = transform();
  // Kept in bounds at once: a tile dragged sideways may move the rail after its own update.
  const Vec3 p = t.position();
  t.SetPosition({ClampX(p.x + x), p.y, p.z});
  Track(false);
}

void DraggableLettersSlider::OnEndDrag(float delta) {
  if (aus) aus->Stop();
  OnWhileDrag(delta);
  force = canDrag ? DragSpeed() : 0;
}

void DraggableLettersSlider::Track(bool fresh) {
  if (fresh) trackCount_ = 0;
  const TrackSample now{Time::timeAsDouble(), transform().position().x};
  // Several moves in one frame (the rail's own finger and a tile's) make one sample.
  if (trackCount_ > 0 && track_[static_cast<std::size_t>(trackHead_)].time == now.time) {
    track_[static_cast<std::size_t>(trackHead_)] = now;
    return;
  }
  trackHead_ = (trackHead_ + 1) % static_cast<int>(track_.size());
  track_[static_cast<std::size_t>(trackHead_)] = now;
  trackCount_ = std::min(trackCount_ + 1, static_cast<int>(track_.size()));
}

float DraggableLettersSlider::DragSpeed() const {
  if (trackCount_ < 2) return 0;
  const int n = static_cast<int>(track_.size());
  const TrackSample& last = track_[static_cast<std::size_t>(trackHead_)];
  TrackSample first = last;
  for (int i = 1; i < trackCount_; ++i) {
    const TrackSample& s = track_[static_cast<std::size_t>((trackHead_ - i + n) % n)];
    if (last.time - s.time > kFlingWindow + 1e-6) break;
    first = s;
  }
  const double span = last.time - first.time;
  return span > 0 ? (last.x - first.x) / static_cast<float>(span) : 0;
}

void DraggableLettersSlider::Slide(float x) {
  if (!canDrag) return;  // a slide runs already, or the rail is frozen: the request is dropped
  slide_.handle = StartSequence(SlideCoroutine(x));
}

Sequence DraggableLettersSlider::SlideCoroutine(float x) {
  if (!canDrag) {  // a slide runs already, or the rail is frozen: the request is dropped
    co_await NextFrame();
    co_return;
  }
  canDrag = false;
  sliding_ = true;
  Transform& t = transform();
  const Vec3 from = t.position();
  const Vec3 to = from + Vec3{x, 0, 0};
  float elapsed = 0;
  while (true) {
    elapsed += Time::deltaTime();
    Vec3 p = from + (to - from) * std::min(elapsed / kSlideSeconds, 1.0f);
    t.SetPosition({ClampX(p.x), p.y, p.z});
    co_await NextFrame();
    if (elapsed >= kSlideSeconds) break;
  }
  sliding_ = false;
  canDrag = !frozen_;  // an exercise finished during the slide keeps the rail frozen
  co_await NextFrame();
}

void DraggableLettersSlider::DisableDrag() {
  canDrag = false;
  frozen_ = true;
  for (DraggableLetter* tile : gameObject().GetComponentsInChildren<DraggableLetter>(true))
    tile->canDrag = false;
}

void DraggableLettersSlider::Respace(float spacing) {
  offset = spacing;
  if (transform().childCount() == 0) return;  // not built yet: init lays them out
  StopSequence(slide_.handle);
  sliding_ = false;
  Transform& t = transform();
  const Vec3 p = t.localPosition();
  t.SetLocalPosition({0, p.y, p.z});
  GenerateNumbers();
  canDrag = !frozen_;
  for (DraggableLetter* tile : gameObject().GetComponentsInChildren<DraggableLetter>(true))
    tile->canDrag = !frozen_;
  force = 0;
  if (rbd) rbd->velocity = {};
  slidex = t.position().x;
  shownFor_.reset();
}

}  // namespace sprout
