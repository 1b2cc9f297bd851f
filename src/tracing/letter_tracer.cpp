/*
 * Runs the tracing of one letter from layout to celebration. Start gathers the scene's helpers and
 * the letter list; Reset stops what the last letter left running, fills sections and stars, and
 * hands over to IncrementSection, which starts the stroke at currentSectionIndex. Update turns the
 * finger into progress along curve, painting and popping stars, and at a stroke's end advances the
 * index and calls IncrementSection again, until no stroke is left and OnComplete celebrates.
 * Handle moves run as sequences across frames, and DragReady tells Update when the handle may be
 * pressed.
 */
#include "tracing/letter_tracer.h"

#include <algorithm>

#include "board/digits.h"
#include "board/utils.h"
#include "platform/engine.h"
#include "platform/time.h"
#include "shell/game_settings.h"
#include "shell/progress.h"
#include "sound/fire_works.h"
#include "sound/play_sound.h"
#include "sound/sound_effects.h"
#include "tracing/letter_tracer_auto.h"
#include "tracing/letter_tracer_drag.h"
#include "tracing/letter_tracer_draw_mask.h"
#include "tracing/letter_tracer_letter.h"
#include "tracing/letter_tracer_star.h"
#include "tracing/simple_bezier_curve.h"

namespace sprout {

namespace {
// At 60 frames per second one frame covers 20 / 60, a third of the remaining way, so the handle
// eases after the finger instead of jumping.
constexpr float kFollow = 20;  // share of the way to the reached curve point, per second
constexpr float kCycleWait = 0.5f;
constexpr float kFireworks = 10;
constexpr float kCheerDelay = 0.1f;
constexpr float kClipDelay = 0.5f;

// Keeps the order but drops empty references and components of other types, so the result can be
// shorter than the input.
std::vector<Ref<LetterTracerLetter>> Letters(const std::vector<Ref<Component>>& from) {
  std::vector<Ref<LetterTracerLetter>> out;
  for (const auto& c : from)
    if (auto* l = dynamic_cast<LetterTracerLetter*>(c.get())) out.emplace_back(l);
  return out;
}
}  // namespace

void LetterTracer::Start() {
  englishLetterTracers = engine().FindObjectOfType<EnglishLetterTracers>();
  // Blanks whatever sprites the scene was saved with, since the first letter is laid out only two
  // frames later.
  for (SpriteRenderer* r : {Fill.get(), Stroke.get(), Dashed.get(), Clipart.get()})
    if (r) r->sprite = nullptr;
  FindCompanions();
  if (Fill) {
    if (Dashed) Dashed->sortingOrder = Fill->sortingOrder + 1;
    if (Stroke) Stroke->sortingOrder = Fill->sortingOrder + 1;
  }
  letterIndex = 0;
  // The list is rebuilt from the scene's digits or letters; when neither source is found it stays
  // empty, and Reset then shows nothing.
  _letters.clear();
  if (GetNumbersNotLetters) {
    if (auto* digits = engine().FindObjectOfType<Digits>())
      _letters = Letters(digits->LetterTracerDigits());
  } else if (englishLetterTracers) {
    _letters = GameSettings::settingVal1 != 0 ? englishLetterTracers->LetterTracerUpperCase
                                              : englishLetterTracers->LetterTracerLowerCase;
  }
  if (Shuffle) Utils::Shuffle(_letters);
  StartSequence(ResetLater(2));
}

void LetterTracer::FindCompanions() {
  playSound = engine().FindObjectOfType<PlaySound>();
  if (playSound) playSound->Initialise();
  soundEffects = engine().FindObjectOfType<SoundEffects>();
  audioSource = GetComponent<AudioSource>();
  if (audioSource) audioSource->SetVolume(GameSettings::EffectsVolume);
  fireWorks = engine().FindObjectOfType<FireWorks>();
  if (!Clipart)
    if (Transform* t = Utils::GetChildByName(transform(), "Clipart"))
      Clipart = t->gameObject().GetComponent<SpriteRenderer>();
  if (!LetterTracerStarParent)
    if (Transform* t = Utils::GetChildByName(transform(), "Stars"))
      LetterTracerStarParent = &t->gameObject();
  drag = GetComponentInChildren<LetterTracerDrag>(true);
  if (drag) {
    // Initialize runs before the scale is read: dragLocalScale is the full size that PrepareHandle
    // and the scale animations return to, so it must be taken before anything shrinks the handle.
    drag->Initialize();
    dragLocalScale = drag->transform().localScale();
  }
  auto_ = GetComponentInChildren<LetterTracerAuto>(true);
}

// Meant for single steps: with 26 letters, 26 gives 0 and -1 gives 25. With an empty list a step
// back gives -1, which Reset puts right once there are letters.
int LetterTracer::Wrap(int index, int count) {
  if (index >= count) return 0;
  if (index < 0) return count - 1;
  return index;
}

Sequence LetterTracer::ResetLater(int frames) {
  for (int i = 0; i < frames; ++i) co_await NextFrame();
  Reset();
}

void LetterTracer::Restart() {
  Reset();
}

void LetterTracer::GoNext() {
  letterIndex = Wrap(letterIndex + 1, static_cast<int>(_letters.size()));
  Reset();
}

void LetterTracer::GoPrevious() {
  letterIndex = Wrap(letterIndex - 1, static_cast<int>(_letters.size()));
  Reset();
}

// Runs at the head of each Reset, even with an empty list, so completed() turns false whether or
// not a new letter follows.
void LetterTracer::StopRunning() {
  StopSequence(cycles_.handle);
  StopSequence(move_.handle);
  if (soundEffects) soundEffects->Stop();
  if (drag) drag->PlaySound();
  if (auto_) auto_->Stop();
  if (fireWorks) fireWorks->Stop(true);
  completed_ = false;
}

void LetterTracer::PrepareHandle() {
  curvePosition = 0;
  // A finger held over from the last letter must press the handle again; between strokes of one
  // letter, by contrast, dragging is kept.
  dragging = false;
  if (drag) {
    // StopRunning may have cut a move off half way through shrinking or growing, so the size is
    // restored here. Hiding the handle makes the next MoveDragTo skip its shrinking.
    drag->transform().SetLocalScale(dragLocalScale);
    drag->gameObject().SetActive(false);
    drag->EnableEffects();
  }
}

void LetterTracer::Reset() {
  StopRunning();
  if (_letters.empty()) return;
  if (letterIndex >= static_cast<int>(_letters.size()) || letterIndex < 0) letterIndex = 0;
  letter = _letters[static_cast<std::size_t>(letterIndex)];
  if (!letter) return;
  letter->EnsureArt();
  PrepareHandle();
  if (Clipart && !GetNumbersNotLetters) Clipart->sprite = LetterPicture(*letter);
  // InitLetter fills sections, which IncrementSection reads, so it has to come first.
  InitLetter(*letter);
  currentSectionIndex = 0;
  IncrementSection();
}

// A catalogue entry takes precedence even when its Image is empty; the letter's own Image is used
// only without an entry.
std::shared_ptr<Sprite> LetterTracer::LetterPicture(const LetterTracerLetter& l) const {
  return l.EnglishLetter ? l.EnglishLetter->Image : l.Image;
}

void LetterTracer::SpeakLetter(const LetterTracerLetter& l, float delay) {
  // Cleared first, so that the retry from Update speaks once and is not repeated every frame.
  speechPending_ = false;
  if (!playSound) return;
  const EnglishLetter* entry = l.EnglishLetter.get();
  const auto& first = entry ? entry->audioClip : l.audioClip;
  const auto& second = entry ? entry->audioClip2 : l.audioClip2;
  playSound->Sounds.clear();
  for (const auto& clip : {first, second})
    if (clip) playSound->Sounds.push_back(clip);
  if (playSound->Sounds.empty()) {
    // Only a catalogue entry can still receive clips. A letter without an entry and without clips
    // of its own stays silent.
    speechPending_ = entry != nullptr;
    return;
  }
  playSound->GOPlaySound(delay);
}

void LetterTracer::InitLetter(LetterTracerLetter& l) {
  // OnComplete switched the guide off for the previous letter.
  if (Dashed) Dashed->SetEnabled(true);
  l.EnsureArt();
  // The strokes' points are read as world positions from here on, so the letter is put in place
  // before the stars are laid out and the handle is moved.
  l.transform().SetPosition(transform().position());
  currentSectionIndex = 0;
  if (mask) mask->maskedSprite = l.Renderer();
  SpeakLetter(l, kClipDelay);
  if (mask) mask->Init();
  if (Fill) Fill->sprite = l.Sprite();
  if (Stroke) Stroke->sprite = l.Outline;
  if (Dashed) Dashed->sprite = l.Guide;
  if (Clipart && !GetNumbersNotLetters) Clipart->sprite = LetterPicture(l);
  if (auto* pulse = GetComponentInChildren<LetterTracerAnimator>(true)) pulse->Stop();
  sections.clear();
  for (LetterTracerSection* s : l.Sections()) sections.emplace_back(s);
  LayOutStars();
  if (SpriteRenderer* r = l.Renderer()) r->SetEnabled(false);
}

// Without a star template GenerateStars returns before clearing anything, so stars already under
// the parent are collected and used as they are.
void LetterTracer::LayOutStars() {
  GenerateStars();
  stars.clear();
  if (LetterTracerStarParent) {
    std::vector<LetterTracerStar*> found;
    LetterTracerStarParent->GetComponentsInChildren(found, true);
    // Writing order: section first, then curve point, as in (0, 0), (0, 10), (1, 0). CheckStar
    // relies on it when it treats the entries at j - 1 and j + 1 as the previous and next star.
    std::stable_sort(found.begin(), found.end(), [](auto* a, auto* b) {
      return a->SectionIndex != b->SectionIndex ? a->SectionIndex < b->SectionIndex
                                                : a->Index < b->Index;
    });
    for (auto* s : found) stars.emplace_back(s);
  }
  if (!stars.empty() && stars[0]) stars[0]->Prepare();
}

// Does not advance the index itself: callers raise currentSectionIndex first, and Reset calls it
// with 0. A letter without sections completes at once.
void LetterTracer::IncrementSection() {
  curvePosition = 0;
  if (currentSectionIndex >= static_cast<int>(sections.size())) {
    currentSectionIndex = 0;
    currentSection = nullptr;
    curve = nullptr;
    OnComplete();
    Completed.Raise();
    return;
  }
  currentSection = sections[static_cast<std::size_t>(currentSectionIndex)];
  if (!currentSection) return;
  // At this point currentSection is the new stroke, but curve still belongs to the one before;
  // overrides must not take curve for the new stroke's.
  StrokeStarted();
  // A dot has no curve, which keeps the dragging part of Update idle; a press on the handle is
  // enough to finish it.
  if (currentSection->isDot) {
    curve = nullptr;
    MoveDrag(currentSection->transform().position());
    return;
  }
  curve = currentSection->GetComponent<SimpleBezierCurve>();
  if (!curve) return;
  if (curve->PointCount() >= 1) MoveDrag(curve->GetCurvePointWorldPosition(0));
  // The handle's arrow points along the stroke's start.
  if (curve->PointCount() > 1 && drag)
    Utils::LookAt2DDirection(drag->transform(), curve->GetCurvePointWorldPosition(1) -
                                                    curve->GetCurvePointWorldPosition(0));
}

// At most one move is under way: a new one replaces the old wherever it had got to.
void LetterTracer::MoveDrag(Vec3 position) {
  StopSequence(move_.handle);
  move_.handle = StartSequence(MoveDragTo(position));
}

Sequence LetterTracer::MoveDragTo(Vec3 position) {
  // Presses are ignored while the handle shrinks at its old place.
  DragReady = false;
  if (!drag) co_return;
  Ref<Transform> handle = &drag->transform();
  // A hidden handle (a new letter) has nothing to shrink: it appears at once.
  if (drag->gameObject().activeSelf())
    co_await ScaleAnimation(handle, dragLocalScale, {0, 0, 0}, kHandleScaleTime);
  // The handle is checked again because frames have passed during the animation.
  if (!drag) co_return;
  drag->gameObject().SetActive(false);
  drag->transform().SetPosition(position);
  drag->gameObject().SetActive(true);
  drag->PressEffectPlay();
  // A press counts from the moment the handle shows, while it grows.
  DragReady = true;
  co_await ScaleAnimation(handle, {0, 0, 0}, dragLocalScale, kHandleScaleTime);
}

void LetterTracer::Paint(Vec3 world) {
  if (mask) mask->Drawbrush(world.xy());
}

void LetterTracer::Update() {
  // A clip made after the letter was shown (the first letter of a fresh cache) is said then.
  if (speechPending_ && letter && letter->EnglishLetter && letter->EnglishLetter->audioClip)
    SpeakLetter(*letter, 0);
  // A lift is seen in every state: a finger lifted while the handle moves on, or once the
  // letter is done, lets the handle go for good.
  if (Utils::InputUp(touch)) dragging = false;
  // While the handle is away, or the letter is done, only the late speech and the lifted finger
  // are dealt with.
  if (!DragReady || !drag) return;
  mousePos = Utils::InputPosition(touch).xy();
  Touch pressed;
  if (drag->collider2d && Utils::InputDown(drag->collider2d, pressed)) {
    // Remembers which finger pressed the handle; the drag below and the lift test above follow
    // that one.
    touch = pressed;
    // Comes before the index moves on, so that the star at the stroke's start, or on the dot, is
    // collected for the right section.
    CheckStar(currentSectionIndex, curvePosition, &StarCurveScaleAnimation);
    if (currentSection && currentSection->isDot) {
      drag->PressEffectPlay();
      Paint(currentSection->transform().position());
      ++currentSectionIndex;
      IncrementSection();
    }
    dragging = true;
  }
  // A finger still down across a change of stroke drags the new one once the handle is there.
  if (DragReady && Utils::InputPressed(touch) && dragging && curve && curve->PointCount() > 0) {
    const int previous = curvePosition;
    // Progress jumps to the reached point at once while the handle only eases towards it. Going
    // from 4 to 7, the loop below handles points 5 and 6, and the lines after it handle 7.
    curvePosition = SnapToCurve(mousePos);
    const Vec3 target = curve->GetCurvePointWorldPosition(curvePosition);
    Transform& h = drag->transform();
    h.SetPosition(Lerp(h.position(), target, Time::deltaTime() * kFollow));
    // The points passed on the way collect their stars and are painted: a quick finger leaves
    // no gap in the fill.
    for (int p = previous + 1; p < curvePosition; ++p) {
      CheckStar(currentSectionIndex, p, &StarCurveScaleAnimation);
      Paint(curve->GetCurvePointWorldPosition(p));
    }
    CheckStar(currentSectionIndex, curvePosition, &StarCurveScaleAnimation);
    Paint(h.position());
    Paint(target);
    const int last = curve->PointCount() - 1;
    // Turns the handle only after real progress, and not on the last point, which has no next
    // point to look at.
    if (curvePosition > previous && curvePosition < last)
      Utils::LookAt2D(h, curve->GetCurvePointWorldPosition(curvePosition + 1));
    // A curve of a single point has last = 0, so it is finished as soon as the handle is pressed.
    if (curvePosition == last) {
      ++currentSectionIndex;
      IncrementSection();
    }
  }
}

int LetterTracer::SnapToCurve(Vec2 finger) const {
  if (!curve) return curvePosition;
  const Vec3 at(finger, 0);
  // The finger's nearest point among those ahead that lie within reach of it, the reach ending
  // where the stroke first leaves it (so a loop coming back near the finger is not cut across).
  int best = curvePosition;
  float nearest = SnappingDistance;
  // With a reach of 0.4 and points ahead at distances 0.35, 0.2, 0.3, 0.5 and 0.1, the search
  // settles on the second and stops at the fourth; the fifth is not looked at.
  for (int j = curvePosition + 1; j < curve->PointCount(); ++j) {
    const float d = Distance(at, curve->GetCurvePointWorldPosition(j));
    if (d >= SnappingDistance) break;
    if (d < nearest) {
      best = j;
      nearest = d;
    }
  }
  if (best == curvePosition) return curvePosition;
  // The finger pulls that way, not sideways or back.
  const Vec3 current = curve->GetCurvePointWorldPosition(curvePosition);
  const Vec3 toward = curve->GetCurvePointWorldPosition(best) - current;
  // With the reached point at (0.2, 0) from the current one, a finger at (0.3, 0.2) gives about
  // 0.83 and moves on, while one at (0.05, 0.3) gives about 0.16 and stays.
  return Dot(toward.Normalized(), (at - current).Normalized()) > kMinDot ? best : curvePosition;
}

void LetterTracer::CheckStar(int sectionIndex, int position, const AnimationCurve* scale) {
  if (stars.empty() || sections.empty()) return;
  const bool dot = currentSection && currentSection->isDot;
  for (std::size_t j = 0; j < stars.size(); ++j) {
    LetterTracerStar* star = stars[j];
    // The curve point must match exactly, which is why Update calls this for each point passed. On
    // a dot the position is ignored and each star of the section matches.
    if (!star || star->SectionIndex != sectionIndex || !(dot || star->Index == position)) continue;
    if (!star->isPopped()) {
      star->Pop(scale);
      PlayStarPopSound(static_cast<int>(j));
    }
    // A star the finger skipped is collected with the next one.
    if (j >= 1 && stars[j - 1] && !stars[j - 1]->isPopped()) {
      stars[j - 1]->Pop(scale);
      PlayStarPopSound(static_cast<int>(j) - 1);
    }
    if (j + 1 < stars.size() && stars[j + 1]) stars[j + 1]->Prepare();
  }
}

void LetterTracer::PlayStarPopSound(int) {
  if (!audioSource) return;
  audioSource->clip = collectStarSound;
  audioSource->SetLoop(false);
  audioSource->playOnAwake = false;
  // Set again for each star, so a changed effects volume is heard from the next star on.
  audioSource->SetVolume(GameSettings::EffectsVolume);
  audioSource->SetPitch(1);
  audioSource->Play();
}

void LetterTracer::GenerateStars() {
  if (!starTemplate || !LetterTracerStarParent) return;
  Utils::ClearChilds(LetterTracerStarParent->transform());
  for (std::size_t s = 0; s < sections.size(); ++s) {
    LetterTracerSection* section = sections[s];
    if (!section) continue;
    const int index = static_cast<int>(s);
    if (section->isDot) {
      CreateStar(index, section->transform().position(), 0);
      continue;
    }
    auto* c = section->GetComponent<SimpleBezierCurve>();
    if (!c) continue;
    // Turns a control point's number into the curve point index that CheckStar compares with: at a
    // Resolution of 10, the third control point (k = 2) gets index 20.
    for (int k = 0; k < static_cast<int>(c->ControlPoints.size()); ++k)
      CreateStar(index, c->GetControlPointWorldPosition(k), k * c->Resolution);
  }
}

void LetterTracer::CreateStar(int sectionIndex, Vec3 position, int curveIndex) {
  GameObject* o =
      engine().Instantiate(starTemplate->gameObject(), &LetterTracerStarParent->transform());
  o->name = "CreateStar";
  o->transform().SetPosition(position);
  o->transform().SetRotation(Quat::Identity());
  o->transform().SetLocalScale({0.5f, 0.5f, 0.5f});
  // The template is itself a LetterTracerStar, so its copy carries one too.
  auto* star = o->GetComponent<LetterTracerStar>();
  star->Index = curveIndex;
  star->SectionIndex = sectionIndex;
  // Switched on last, so that a copy of an inactive template becomes active with its place and
  // indices already set.
  o->SetActive(true);
}

void LetterTracer::OnComplete() {
  // Set before the progress counter is given the tracer, so completed() already answers true
  // there.
  completed_ = true;
  ProgressCounter::Record(*this);
  if (Dashed) Dashed->SetEnabled(false);
  DragReady = false;
  if (drag) {
    drag->DisableEffects();
    drag->StopSound();
  }
  Celebrate();
  // Kept in cycles_ so that StopRunning can end the demonstration when another letter is chosen.
  cycles_.handle = StartSequence(DemonstrationCycles());
}

void LetterTracer::Celebrate() {
  if (soundEffects) soundEffects->PlayOnce(soundEffects->CompleteCheering, 1, kCheerDelay);
  if (drag)
    StartSequence(ScaleAnimation(&drag->transform(), dragLocalScale, {0, 0, 0}, kHandleScaleTime));
  if (fireWorks) fireWorks->Play(kFireworks);
}

// With two cycles: trace, half a second, trace, half a second. The letter and the tracer are
// checked anew each round; without them only the pauses run.
Sequence LetterTracer::DemonstrationCycles() {
  for (int i = 0; i < AutoTracerCycles; ++i) {
    if (auto_ && letter) co_await auto_->Trace(letter);
    co_await WaitSeconds(kCycleWait);
  }
}

void LetterTracer::CompleteAnimate() {
  if (mask) mask->Clear();
  if (auto* pulse = GetComponentInChildren<LetterTracerAnimator>(true)) pulse->Animate();
}

void LetterTracer::Inspect(Inspector& in) {
  Field(in, "Clipart", Clipart);
  Field(in, "_letters", _letters);
  Field(in, "letter", letter);
  Field(in, "drag", drag);
  Field(in, "curvePosition", curvePosition);
  Field(in, "curve", curve);
  Field(in, "GetNumbersNotLetters", GetNumbersNotLetters);
  Field(in, "AutoTracerCycles", AutoTracerCycles);
  Field(in, "Shuffle", Shuffle);
  Field(in, "dragLocalScale", dragLocalScale);
  // The label drops the underscore, which the member needs because auto is a C++ keyword.
  Field(in, "auto", auto_);
  Field(in, "fireWorks", fireWorks);
  Field(in, "audioSource", audioSource);
  Field(in, "Stroke", Stroke);
  Field(in, "Fill", Fill);
  Field(in, "mask", mask);
  Field(in, "letterIndex", letterIndex);
  Field(in, "englishLetterTracers", englishLetterTracers);
  Field(in, "collectStarSound", collectStarSound);
  Field(in, "soundEffects", soundEffects);
  Field(in, "playSound", playSound);
  Field(in, "currentSection", currentSection);
  Field(in, "currentSectionIndex", currentSectionIndex);
  Field(in, "mousePos", mousePos);
  Field(in, "dragging", dragging);
  Field(in, "DragReady", DragReady);
  Field(in, "LetterTracerStarParent", LetterTracerStarParent);
  Field(in, "Dashed", Dashed);
  Field(in, "starTemplate", starTemplate);
  Field(in, "stars", stars);
  Field(in, "sections", sections);
  Field(in, "SnappingDistance", SnappingDistance);
}

}  // namespace sprout
