/*
 * Runs the tracing of a whole word built from letter templates. Start picks the alphabet and a
 * shuffled list of short words, and Restart, GoNext and GoPrevious all end in Reset, which stops
 * what is running, picks the word and has InitWord replace the objects under FillParent. InitWord
 * gathers the sections of all letters into one list, so tracing passes from letter to letter in
 * spelling order. While a stroke is traced, StrokeStarted picks the mask that Paint draws into,
 * and OnComplete closes the word.
 */
#include "tracing/word_tracer.h"

#include <algorithm>
#include <cctype>

#include "board/utils.h"
#include "platform/engine.h"
#include "platform/sprite_mask.h"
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
#include "words/english_word.h"

namespace sprout {

namespace {
constexpr float kUpperDrop = -0.7f;  // upper-case words stand this much lower
constexpr float kClipDelay = 0.5f;
constexpr float kWait = 0.5f;
}  // namespace

void WordTracer::Start() {
  englishWords = engine().FindObjectOfType<EnglishWords>();
  lowercase = GameSettings::settingVal1 < 2;
  if (lowercase) {
    allletters = alllettersLowercase;
  } else {
    // Only y matters for later words: SpaceLetters rewrites x for each word but keeps y, so the
    // drop set once here lasts.
    if (FillParent) FillParent->transform().SetLocalPosition({0, kUpperDrop, 0});
    allletters = alllettersUppercase;
  }
  FindCompanions();
  wordIndex = 0;
  _words.clear();
  // A size below kShorterThan (6) lets words of up to five characters through. Without a catalogue
  // the list stays empty and Reset returns before it builds anything.
  if (englishWords)
    for (const auto& w :
         GameSettings::settingVal2 != 0 ? englishWords->Words2 : englishWords->Words1)
      if (w && w->Word.size() < kShorterThan) _words.push_back(w);
  Utils::Shuffle(_words);
  StartSequence(ResetLater(1));
}

void WordTracer::Restart() {
  Reset();
}

void WordTracer::GoNext() {
  wordIndex = Wrap(wordIndex + 1, static_cast<int>(_words.size()));
  Reset();
}

void WordTracer::GoPrevious() {
  wordIndex = Wrap(wordIndex - 1, static_cast<int>(_words.size()));
  Reset();
}

void WordTracer::Reset() {
  StopRunning();
  if (_words.empty()) return;
  // An index outside the list falls back to the first word: with 8 words, both 8 and -1 become 0.
  if (wordIndex >= static_cast<int>(_words.size()) || wordIndex < 0) wordIndex = 0;
  word = _words[static_cast<std::size_t>(wordIndex)];
  if (!word) return;
  PrepareHandle();
  if (Clipart) Clipart->sprite = word->image;
  InitWord(*word);
  currentSectionIndex = 0;
  IncrementSection();
}

void WordTracer::InitWord(EnglishWord& w) {
  currentSectionIndex = 0;
  curvePosition = 0;
  // These lists refer to objects under FillParent, which ClearChilds empties below, so they are
  // cleared first. Without a FillParent they stay empty.
  masks.clear();
  sections.clear();
  Dasheds.clear();
  if (!FillParent) return;
  Transform& parent = FillParent->transform();
  Utils::ClearChilds(parent);
  for (char ch : w.Word) {
    LetterTracerLetter* t = nullptr;
    // The first template that matches in either case wins, so 'T' in a word finds a template keyed
    // 't'. The casts are needed because std::tolower is undefined for a negative char.
    for (const auto& l : allletters)
      if (l && std::tolower(static_cast<unsigned char>(l->letter)) ==
                   std::tolower(static_cast<unsigned char>(ch))) {
        t = l.get();
        break;
      }
    // A character without a template creates no object and takes no width, so its neighbours close
    // up.
    if (!t) continue;
    const std::shared_ptr<Sprite> s = t->Sprite();
    GameObject* fill = CreateSpriteObject(parent, "Fill", s, FillMaterial, FillColor, kFillOrder);
    auto* fillRenderer = fill->GetComponent<SpriteRenderer>();
    // The fill shows only where the mask has been painted. The dashed guide below does the
    // opposite, so painting uncovers the one and hides the other.
    fillRenderer->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
    for (LetterTracerSection* section : t->Sections()) {
      // The copy is traced, not the template's own section, so the template can serve again. Its
      // parent must be the fill, because StrokeStarted looks for the letter's mask from there.
      GameObject* copy = engine().Instantiate(section->gameObject(), &fill->transform());
      copy->transform().SetLocalPosition(section->transform().localPosition());
      sections.emplace_back(copy->GetComponent<LetterTracerSection>());
    }
    CreateSpriteObject(fill->transform(), "Stroke", t->Outline, StrokelMaterial, OutlineColor,
                       kGuideOrder);
    GameObject* dashed = CreateSpriteObject(fill->transform(), "Dashed", t->Guide, DashedMaterial,
                                            Color::White(), kGuideOrder);
    auto* guide = dashed->GetComponent<SpriteRenderer>();
    guide->maskInteraction = SpriteMaskInteraction::VisibleOutsideMask;
    Dasheds.emplace_back(guide);
    masks.emplace_back(CreateMaskObject(fill->transform(), "MaskL", fillRenderer));
  }
  SpaceLetters();
  if (playSound) {
    // Emptied even when the new word has no clip, or the previous word would still be in the list.
    playSound->Sounds.clear();
    if (w.sound) playSound->Sounds.push_back(w.sound);
    playSound->GOPlaySound(kClipDelay);
  }
  if (auto* pulse = GetComponentInChildren<LetterTracerAnimator>(true)) pulse->Stop();
  LayOutStars();
}

void WordTracer::SpaceLetters() {
  if (!FillParent) return;
  Transform& parent = FillParent->transform();
  // Gaps are given in world units but children are placed in the parent's units, hence the
  // division below: a gap of 0.2 at scale 0.5 becomes 0.4. A scale of zero or less leaves the
  // layout as it is.
  const float unit = parent.localScale().x;  // world units a unit of the word's own
  if (unit <= 0) return;
  float x = 0;
  for (Transform* fill : parent.children()) {
    auto* r = fill->gameObject().GetComponent<SpriteRenderer>();
    const float width = r && r->sprite ? r->sprite->bounds().width : 0;
    // x enters each turn at the letter's left edge and moves half a width to its middle, then half
    // a width and the gap to the next letter's edge.
    x += width * 0.5f;
    fill->SetLocalPosition({x, 0, 0});
    x += LettersInbetween / unit + width * 0.5f;
  }
  // With no gap, widths 2 and 1 at scale 0.5 end at x = 3, and the parent moves to -0.75.
  parent.SetLocalPosition({-x * unit * 0.5f, parent.localPosition().y, 0});
}

GameObject* WordTracer::CreateSpriteObject(Transform& parent, const std::string& name,
                                           std::shared_ptr<Sprite> s, std::shared_ptr<Material> m,
                                           Color c, int sortingOrder) {
  GameObject* o = engine().CreateObject(name);
  o->transform().SetParent(&parent, true);
  o->transform().SetLocalPosition({0, 0, 0});
  auto* r = o->AddComponent<SpriteRenderer>();
  r->material = std::move(m);
  r->sprite = std::move(s);
  r->color = c;
  r->sortingLayer = SortingLayer::Board;
  r->sortingOrder = sortingOrder;
  return o;
}

LetterTracerDrawMask* WordTracer::CreateMaskObject(Transform& parent, const std::string& name,
                                                   SpriteRenderer* s) {
  GameObject* o = engine().CreateObject(name);
  o->transform().SetParent(&parent, true);
  o->transform().SetLocalPosition({0, 0, 0});
  auto* sm = o->AddComponent<SpriteMask>();
  sm->alphaCutoff = 0.2f;
  sm->sortingLayer = SortingLayer::Board;
  // The range from 2 to 4 takes in the fill at 3 and the dashed guide at 4, the two renderers that
  // react to the mask.
  sm->backSortingOrder = kFillOrder - 1;
  sm->frontSortingOrder = kGuideOrder;
  auto* m = o->AddComponent<LetterTracerDrawMask>();
  m->maskedSprite = s;
  m->brushSize = kBrush;
  // Called only after the masked sprite and brush size are set, so that it can use both.
  m->Init();
  return m;
}

void WordTracer::StrokeStarted() {
  // Cleared first, so that without a current section Paint does nothing instead of drawing into
  // the previous letter.
  currentMask = nullptr;
  if (!currentSection) return;
  if (Transform* owner = currentSection->transform().parent())
    currentMask = owner->gameObject().GetComponentInChildren<LetterTracerDrawMask>(true);
}

void WordTracer::Paint(Vec3 world) {
  if (currentMask) currentMask->Drawbrush(world.xy());
}

void WordTracer::OnComplete() {
  completed_ = true;
  ProgressCounter::Record(*this);
  DragReady = false;
  if (drag) {
    drag->DisableEffects();
    drag->StopSound();
  }
  // The guides show wherever the mask is unpainted, so they are switched off to leave no dashes in
  // small gaps the finger missed.
  for (auto& d : Dasheds)
    if (d) d->SetEnabled(false);
  Celebrate();
  cycles_.handle = StartSequence(Waits());
}

// Stands in for a demonstration with pauses alone: three cycles last about 1.5 seconds, and zero
// cycles end at once.
Sequence WordTracer::Waits() {
  for (int i = 0; i < AutoTracerCycles; ++i) co_await WaitSeconds(kWait);
}

void WordTracer::CompleteAnimate() {
  if (auto* pulse = GetComponentInChildren<LetterTracerAnimator>(true)) pulse->Animate();
}

void WordTracer::Inspect(Inspector& in) {
  LetterTracer::Inspect(in);
  Field(in, "alllettersUppercase", alllettersUppercase);
  Field(in, "alllettersLowercase", alllettersLowercase);
  Field(in, "allletters", allletters);
  Field(in, "_words", _words);
  Field(in, "word", word);
  Field(in, "englishWords", englishWords);
  Field(in, "FillParent", FillParent);
  Field(in, "masks", masks);
  Field(in, "wordIndex", wordIndex);
  Field(in, "Dasheds", Dasheds);
  Field(in, "lowercase", lowercase);
  Field(in, "currentMask", currentMask);
  Field(in, "FillColor", FillColor);
  Field(in, "LettersInbetween", LettersInbetween);
}

}  // namespace sprout
