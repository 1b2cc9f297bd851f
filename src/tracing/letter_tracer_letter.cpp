/*
 * Builds letter templates out of glyph strokes and hands their strokes and sprites to callers.
 * Each stroke becomes a child object with a section; a dot's child is moved to the dot, while a
 * curve's child carries points already mapped into template units. Art is made separately, on the
 * first request for the sprite.
 */
#include "tracing/letter_tracer_letter.h"

#include <algorithm>
#include <string>

#include "platform/engine.h"
#include "platform/sprite_renderer.h"
#include "tracing/simple_bezier_curve.h"
#include "tracing/stroke_guide.h"

namespace sprout {

void LetterTracerSection::Inspect(Inspector& in) {
  Field(in, "isDot", isDot);
  Field(in, "Index", Index);
}

void LetterTracerLetter::EnsureArt() {
  if (artDrawn_ || !artist) return;
  // Set before the call, so an artist that asks for the sprite does not start itself again.
  // Without an artist the flag stays false, and one assigned later still runs.
  artDrawn_ = true;
  artist(*this);
}

std::shared_ptr<Sprite> LetterTracerLetter::Sprite() {
  EnsureArt();
  auto* r = Renderer();
  return r ? r->sprite : nullptr;
}

SpriteRenderer* LetterTracerLetter::Renderer() const {
  return GetComponent<SpriteRenderer>();
}

std::vector<LetterTracerSection*> LetterTracerLetter::Sections() const {
  auto out = gameObject().GetComponentsInChildren<LetterTracerSection>(true);
  std::stable_sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->Index < b->Index; });
  return out;
}

void LetterTracerLetter::Inspect(Inspector& in) {
  // Passing through unsigned char keeps the edited number at 0 or above: a signed char of -23
  // shows as 233.
  int code = static_cast<unsigned char>(letter);
  Field(in, "letter", code);
  letter = static_cast<char>(code);
  Field(in, "EnglishLetter", EnglishLetter);
  Field(in, "Image", Image);
  Field(in, "audioClip", audioClip);
  Field(in, "audioClip2", audioClip2);
  Field(in, "Outline", Outline);
  Field(in, "Guide", Guide);
}

void EnglishLetterTracers::Inspect(Inspector& in) {
  Field(in, "LetterTracerUpperCase", LetterTracerUpperCase);
  Field(in, "LetterTracerLowerCase", LetterTracerLowerCase);
  Field(in, "LetterTracerNumbers", LetterTracerNumbers);
}

LetterTracerLetter* BuildLetterTemplate(Engine& engine, Transform* parent, const StrokeGlyph& glyph,
                                        const StrokeMetrics& metrics, float scale) {
  GameObject* o = engine.CreateObject(std::string("Letter_") + glyph.letter, parent);
  auto* t = o->AddComponent<LetterTracerLetter>();
  t->letter = glyph.letter;
  int index = 0;
  for (const GlyphStroke& stroke : glyph.strokes) {
    GameObject* s = engine.CreateObject("Stroke" + std::to_string(index), &o->transform());
    auto* section = s->AddComponent<LetterTracerSection>();
    section->Index = index++;
    section->isDot = stroke.isDot;
    if (stroke.isDot) {
      s->transform().SetLocalPosition(Vec3(GlyphToTemplate(glyph, metrics, stroke.dot, scale)));
      continue;
    }
    auto* curve = s->AddComponent<SimpleBezierCurve>();
    curve->is2D = true;
    // Spacing is applied in glyph units, before mapping, so the number of points does not depend
    // on scale. At scale 5, a 0.04 gap becomes 0.2.
    StrokeGuide guide = EvenStrokeGuide(stroke, kStrokePointSpacing);
    guide.Map([&](Vec2 p) { return GlyphToTemplate(glyph, metrics, p, scale); });
    guide.ApplyTo(*curve);
  }
  return t;
}

}  // namespace sprout
