#include "scenes/tracing_scenes.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>

#include "board/digits.h"
#include "content/art.h"
#include "content/asset_paths.h"
#include "content/glyphs.h"
#include "content/letter_sprites.h"
#include "content/letter_templates.h"
#include "content/tracing_sounds.h"
#include "layout/view_follower.h"
#include "platform/audio_source.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/particle_system.h"
#include "platform/physics2d.h"
#include "platform/sprite_mask.h"
#include "platform/sprite_renderer.h"
#include "scenes/board_kit.h"
#include "scenes/celebration.h"
#include "scenes/level_frame.h"
#include "scenes/mascot_stand.h"
#include "scenes/scene_camera.h"
#include "scenes/tracing_refit.h"
#include "sound/play_sound.h"
#include "tracing/letter_tracer.h"
#include "tracing/letter_tracer_auto.h"
#include "tracing/letter_tracer_drag.h"
#include "tracing/letter_tracer_draw_mask.h"
#include "tracing/letter_tracer_letter.h"
#include "tracing/letter_tracer_star.h"
#include "tracing/stroke_guide.h"
#include "tracing/word_tracer.h"
#include "words/catalogue_builder.h"
#include "words/english_letter.h"

namespace sprout {

namespace {

// Drawing orders in the board layer: the fill, the outline and guide above it, the stars, the
// demonstration's trail and the handle on top.
constexpr int kFillOrder = 2, kStarOrder = 6, kTrailOrder = 7, kHandleOrder = 8;
constexpr Color kFillColor = Color::Rgb(0x3d8bfd);     // the traced letter: a clear blue
constexpr Color kOutlineColor = Color::Rgb(0x3b4a6b);  // the board's ink
constexpr float kMaxScale = 1.9f;      // world units per glyph unit (the cap height), at most
constexpr float kWidestGlyph = 1.04f;  // the widest glyph (W), glyph units
constexpr float kHandleSize = 0.56f;
constexpr float kStarSize = 0.5f;

using Layout = TracingLayout;

// The stars are smaller on small letters.
float StarSize(const Layout& at) {
  return kStarSize * std::min(1.0f, at.scale / 1.6f);
}

// Below the navigation buttons, a little apart from them.
float Ceiling(const Camera& cam) {
  return cam.transform().position().y + cam.orthographicSize - NavigationButtonsDepth() - 0.08f;
}

// `ceiling`: the letter's ink and the picture stay below it (the buttons' lower edge).
Layout LayOut(const Camera& cam, const StrokeMetrics& m, float ceiling) {
  const Vec3 c = cam.transform().position();
  const float hw = cam.halfWidth(), hh = cam.orthographicSize;
  // The letter box up to the cap height: its top pad holds no ink.
  const float inkHeight = m.capHeight - m.descender + kGlyphPad;
  const float boxWidth = kWidestGlyph + 2 * kGlyphPad;
  Layout l;
  if (hh > hw) {
    // A tall screen: the picture below the letter.
    l.pictureSize = std::min(1.4f, hw * 0.6f);
    l.picture = {c.x, c.y - hh + 0.3f + l.pictureSize / 2, 0};
    const float bottom = l.picture.y + l.pictureSize / 2 + 0.2f;
    l.scale = std::min({kMaxScale, (2 * hw - 0.4f) / boxWidth, (ceiling - bottom) / inkHeight});
    l.letter = {c.x, bottom, 0};
    // The letter and its picture stand together in the middle of the room they leave.
    const float lift = std::max(0.0f, ceiling - (bottom + inkHeight * l.scale)) / 2;
    l.letter.y += lift;
    l.picture.y += lift;
  } else {
    l.pictureSize = std::min(1.3f, hh * 0.75f);
    const float bottom = c.y - hh + 0.1f;
    l.scale = std::min(
        {kMaxScale, (ceiling - bottom) / inkHeight, (2 * hw - l.pictureSize - 1.2f) / boxWidth});
    l.letter = {c.x + 0.3f, bottom, 0};
    l.picture = {c.x - hw + 0.35f + l.pictureSize / 2,
                 std::min(c.y + 0.1f, ceiling - l.pictureSize / 2), 0};
  }
  return l;
}

SpriteRenderer* Draw(GameObject* o, std::shared_ptr<Sprite> s, int order,
                     Color c = Color::White()) {
  auto* r = o->AddComponent<SpriteRenderer>();
  r->sprite = std::move(s);
  r->sortingLayer = SortingLayer::Board;
  r->sortingOrder = order;
  r->color = c;
  return r;
}

ParticleSystem* Sparkles(Engine& e, Transform& parent, const char* name, Color color, int burst,
                         float rate) {
  auto* p = e.CreateObject(name, &parent)->AddComponent<ParticleSystem>();
  p->loop = rate > 0;
  p->duration = rate > 0 ? 1 : 0.5f;
  p->rateOverTime = rate;
  if (burst > 0) p->bursts = {ParticleBurst{0, burst}};
  p->startLifetime = 0.5f;
  p->startSpeed = rate > 0 ? 0.25f : 1.3f;
  p->startSize = rate > 0 ? 0.16f : 0.1f;
  p->shapeRadius = 0.12f;
  p->startColor = color;
  p->simulationSpace = ParticleSimulationSpace::World;
  p->sortingLayer = SortingLayer::Board;
  p->sortingOrder = kTrailOrder;
  return p;
}

// The templates of `letters` under `holder`, each with its art and, given a catalogue, its
// catalogue entry (the picture beside it and the spoken clips).
std::vector<Ref<LetterTracerLetter>> Templates(BoardKit& kit, Transform& holder,
                                               std::string_view letters, float scale,
                                               const EnglishLetters* catalogue = nullptr) {
  const StrokeFont& font = LetterStrokes();
  std::vector<Ref<LetterTracerLetter>> out;
  for (char ch : letters) {
    const StrokeGlyph* g = font.Find(ch);
    if (!g) continue;
    LetterTracerLetter* t = BuildLetterTemplate(kit.engine, &holder, *g, font.metrics, scale);
    Draw(&t->gameObject(), nullptr, kFillOrder)->SetEnabled(false);
    if (catalogue) t->EnglishLetter = catalogue->GetLetter(ch);
    // Drawn when the letter is first shown.
    t->artist = [g, metrics = font.metrics, scale](LetterTracerLetter& l) {
      const LetterTemplateSprites art = DrawGlyphTemplate(*g, metrics, scale);
      if (SpriteRenderer* r = l.Renderer()) r->sprite = art.shape;
      l.Outline = art.outline;
      l.Guide = art.guide;
    };
    out.emplace_back(t);
  }
  return out;
}

void AddCompanions(BoardKit& kit, LetterTracer& tracer, const Layout& at);

// The tracer with its renderers, mask, stars, handle and demonstration.
LetterTracer* Tracer(BoardKit& kit, const Layout& at) {
  Engine& e = kit.engine;
  GameObject* o = e.CreateObject("LetterTracer");
  o->transform().SetPosition(at.letter);
  o->AddComponent<AudioSource>();
  auto* tracer = o->AddComponent<LetterTracer>();
  Transform& root = o->transform();

  tracer->Fill = Draw(e.CreateObject("Fill", &root), nullptr, kFillOrder, kFillColor);
  tracer->Fill->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
  tracer->Stroke = Draw(e.CreateObject("Stroke", &root), nullptr, kFillOrder + 1, kOutlineColor);
  tracer->Dashed = Draw(e.CreateObject("Dashed", &root), nullptr, kFillOrder + 1);
  tracer->Dashed->maskInteraction = SpriteMaskInteraction::VisibleOutsideMask;
  GameObject* maskObject = e.CreateObject("Mask", &root);
  auto* sm = maskObject->AddComponent<SpriteMask>();
  sm->alphaCutoff = 0.2f;
  sm->sortingLayer = SortingLayer::Board;
  sm->backSortingOrder = kFillOrder - 1;
  sm->frontSortingOrder = kFillOrder + 1;
  tracer->mask = maskObject->AddComponent<LetterTracerDrawMask>();
  AddCompanions(kit, *tracer, at);
  return tracer;
}

// The picture, the stars, the handle and the demonstration of a tracer.
void AddCompanions(BoardKit& kit, LetterTracer& tracer, const Layout& at) {
  Engine& e = kit.engine;
  Transform& root = tracer.transform();
  tracer.collectStarSound = TracingStarSound();
  // The picture, a tap on it says the letter or the word again.
  GameObject* clip = e.CreateObject("Clipart", &root);
  clip->transform().SetPosition(at.picture);
  clip->transform().SetLocalScale(Vec3::One() * (at.pictureSize / kCataloguePictureHeight));
  Draw(clip, nullptr, kFillOrder);
  clip->AddComponent<AudioSource>();
  clip->AddComponent<CircleCollider2D>()->radius = 0.6f;
  clip->AddComponent<PlaySound>();

  e.CreateObject("Stars", &root);
  GameObject* star = e.CreateObject("StarTemplate", &root);
  const float starSize = StarSize(at);
  Draw(star, ArtSprite("trace_star", starSize, starSize, kit.pixelsPerUnit), kStarOrder);
  auto* s = star->AddComponent<LetterTracerStar>();
  s->PreparedColor2 = Color::Rgb(0xff7a59);
  s->effects = Sparkles(e, star->transform(), "Glint", Color::Rgb(0xfff3a0), 8, 0);
  s->trail = Sparkles(e, star->transform(), "Twinkle", Color::Rgb(0xffd23f), 14, 0);
  star->SetActive(false);
  tracer.starTemplate = s;

  GameObject* handle = e.CreateObject("Handle", &root);
  Draw(handle, ArtSprite("trace_handle", kHandleSize, kHandleSize, kit.pixelsPerUnit),
       kHandleOrder);
  handle->AddComponent<CircleCollider2D>()->radius = 0.42f;  // a fingertip's worth around it
  auto* hum = handle->AddComponent<AudioSource>();
  hum->clip = TracingHandleSound();
  hum->loop = true;
  hum->playOnAwake = true;  // again whenever the handle comes back for the next stroke
  auto* drag = handle->AddComponent<LetterTracerDrag>();
  drag->Effects = Sparkles(e, handle->transform(), "Glow", Color::Rgb(0xb8f5a0), 0, 10);
  drag->PressEffect = Sparkles(e, handle->transform(), "Press", Color::Rgb(0xffffff), 12, 0);

  GameObject* demo = e.CreateObject("Demonstration", &root);
  auto* show = demo->AddComponent<LetterTracerAuto>();
  show->effects = Sparkles(e, demo->transform(), "Trail", Color::Rgb(0xffb347), 0, 60);
  show->effects->startLifetime = 0.7f;
  show->PointParticles = Sparkles(e, demo->transform(), "DotBurst", Color::Rgb(0xff6fb5), 24, 0);
}

// On another shape of the screen the board is laid out as a fresh start there would lay it
// out, in place, keeping what the child has traced.
// `holder`: the letter templates traced in place, or null when the tracer copies their strokes.
void FollowTheView(BoardKit& kit, LetterTracer& tracer, Transform* holder, const Layout& built,
                   std::function<Layout(const Camera&)> layOut) {
  auto* follower = tracer.gameObject().AddComponent<ViewFollower>();
  follower->BuiltFor(kit.camera->ViewRect());
  follower->refit = [tracer = Ref<LetterTracer>(&tracer), holder = Ref<Transform>(holder),
                     was = built,
                     layOut = std::move(layOut)](const Camera& c, const Rect&) mutable {
    if (!tracer) return;
    const Layout now = layOut(c);
    const float ppu = ScenePixelsPerUnit(c.engine(), c.orthographicSize);
    RefitTracer(*tracer, holder.get(), was, now,
                ArtSprite("trace_star", StarSize(now), StarSize(now), ppu));
    was = now;
  };
}

void BuildTracing(Engine& e, bool digits) {
  BoardKit kit(e);
  const StrokeFont& font = LetterStrokes();
  const Camera& cam = *kit.camera;
  const Layout at = LayOut(cam, font.metrics, Ceiling(cam));
  Transform& holder = e.CreateObject("Letters")->transform();
  if (digits) {
    for (auto& t : Templates(kit, holder, "0123456789", at.scale))
      kit.digits->DigitsLetterTracerLetter.emplace_back(t.get());
  } else {
    // The pictures are drawn at the density they are shown at.
    const EnglishLetters* letters = BuildEnglishLetters(
        e, kit.pixelsPerUnit * at.pictureSize / kCataloguePictureHeight, &holder);
    auto* catalogue = holder.gameObject().AddComponent<EnglishLetterTracers>();
    catalogue->LetterTracerLowerCase =
        Templates(kit, holder, "abcdefghijklmnopqrstuvwxyz", at.scale, letters);
    catalogue->LetterTracerUpperCase =
        Templates(kit, holder, "ABCDEFGHIJKLMNOPQRSTUVWXYZ", at.scale, letters);
  }
  LetterTracer* tracer = Tracer(kit, at);
  tracer->GetNumbersNotLetters = digits;
  if (digits) tracer->gameObject().AddComponent<NumberTracer>();
  FollowTheView(kit, *tracer, &holder, at,
                [](const Camera& c) { return LayOut(c, LetterStrokes().metrics, Ceiling(c)); });
  AddMascot(kit);
  AddNavigationButtons(kit);
  AddCelebration(kit);
}

// A word of up to five letters, each about this wide with its box's pad (glyph units).
constexpr float kWordWidth = 6.0f;

// The word on its line at the bottom, its picture above it.
Layout LayOutWord(const Camera& cam, const StrokeMetrics& m) {
  const Vec3 c = cam.transform().position();
  const float hw = cam.halfWidth(), hh = cam.orthographicSize;
  const float top = Ceiling(cam);
  const float inkHeight = m.capHeight - m.descender + kGlyphPad;
  Layout at;
  at.pictureSize = std::min(1.0f, hh * 0.5f);
  at.picture = {c.x, top - at.pictureSize / 2 + 0.3f, 0};
  // Upper-case words stand 0.7 lower (WordTracer), so the word's line leaves that room.
  const float bottom = c.y - hh + 0.1f + 0.7f;
  at.scale = std::min({1.3f, (2 * hw - 0.4f) / kWordWidth,
                       (at.picture.y - at.pictureSize / 2 - 0.1f - bottom) / inkHeight});
  at.letter = {c.x, bottom, 0};
  return at;
}

void BuildWords(Engine& e) {
  BoardKit kit(e);
  const Layout at = LayOutWord(*kit.camera, LetterStrokes().metrics);
  Transform& holder = e.CreateObject("Letters")->transform();
  BuildEnglishWords(e, kit.pixelsPerUnit, &holder);
  GameObject* o = e.CreateObject("WordTracer");
  o->transform().SetPosition(at.letter);
  o->AddComponent<AudioSource>();
  auto* tracer = o->AddComponent<WordTracer>();
  tracer->alllettersLowercase = Templates(kit, holder, "abcdefghijklmnopqrstuvwxyz", at.scale);
  tracer->alllettersUppercase = Templates(kit, holder, "ABCDEFGHIJKLMNOPQRSTUVWXYZ", at.scale);
  tracer->FillColor = kFillColor;
  tracer->OutlineColor = kOutlineColor;
  tracer->FillParent = e.CreateObject("FillParent", &o->transform());
  AddCompanions(kit, *tracer, at);
  FollowTheView(kit, *tracer, nullptr, at,
                [](const Camera& c) { return LayOutWord(c, LetterStrokes().metrics); });
  AddMascot(kit);
  AddNavigationButtons(kit);
  AddCelebration(kit);
}

}  // namespace

void BuildWordTracing(Engine& engine) {
  BuildWords(engine);
}

const StrokeFont& LetterStrokes() {
  static const StrokeFont font = [] {
    const std::string path = AssetPath("letters/strokes.txt");
    std::ifstream in(path);
    if (!in) Log::Error("letter strokes: cannot read " + path);
    std::stringstream text;
    text << in.rdbuf();
    std::vector<std::string> errors;
    StrokeFont f = ParseStrokeFont(text.str(), &errors);
    for (const auto& e : errors) Log::Error("letter strokes: " + e);
    return f;
  }();
  return font;
}

LetterTemplateSprites DrawGlyphTemplate(const StrokeGlyph& glyph, const StrokeMetrics& m,
                                        float scale) {
  LetterTemplateShape shape;
  shape.name = std::string("letter_") + glyph.letter;
  shape.size = {glyph.width + 2 * kGlyphPad, m.capHeight - m.descender + 2 * kGlyphPad};
  // The template's origin: the middle of the padded box's bottom edge.
  shape.origin = {shape.size.x / 2, 0};
  shape.lines = GlyphCenterLines(glyph);
  for (auto& line : shape.lines)
    for (Vec2& p : line) p = {p.x + kGlyphPad, p.y - m.descender + kGlyphPad};
  return DrawLetterTemplate(shape, scale);
}

void BuildLetterTracing(Engine& engine) {
  BuildTracing(engine, false);
}

void BuildNumberTracing(Engine& engine) {
  BuildTracing(engine, true);
}

}  // namespace sprout
