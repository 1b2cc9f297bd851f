// Letter templates: a letter's sprite and its strokes (one child per stroke, traced in
// ascending Index), the catalogue of templates a tracing scene holds, and the builder that makes
// a template from the stroke language.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/audio_clip.h"
#include "platform/component.h"
#include "platform/sprite.h"
#include "tracing/stroke_font.h"
#include "words/english_letter.h"

namespace sprout {

class Engine;
class SpriteRenderer;

// One stroke: a dot pressed once, or a guide curve (SimpleBezierCurve on the same object).
class LetterTracerSection : public Component {
  SPROUT_COMPONENT(LetterTracerSection)
 public:
  void Inspect(Inspector& in) override;

  bool isDot = false;
  int Index = 0;
};

class LetterTracerLetter : public Component {
  SPROUT_COMPONENT(LetterTracerLetter)
 public:
  // The sprite of the template's own renderer: the letter's filled shape (drawn first when
  // the template's art is made on demand).
  std::shared_ptr<sprout::Sprite> Sprite();
  // Makes the template's sprites through `artist` the first time they are needed.
  void EnsureArt();
  SpriteRenderer* Renderer() const;
  // The strokes, sorted by Index (stable).
  std::vector<LetterTracerSection*> Sections() const;
  void Inspect(Inspector& in) override;

  char letter = 0;
  // The letter's catalogue entry (its picture and spoken clips); none for a digit.
  Ref<sprout::EnglishLetter> EnglishLetter;
  // A picture and clips of the template's own, used when it has no catalogue entry.
  std::shared_ptr<sprout::Sprite> Image;
  std::shared_ptr<AudioClip> audioClip, audioClip2;
  // The outline and the dashed guide, drawn from the same strokes as the shape and placed alike.
  std::shared_ptr<sprout::Sprite> Outline, Guide;
  // Draws the shape (into the template's renderer), the outline and the guide; set by the
  // scene that builds the template, so that only the letters shown are ever drawn.
  std::function<void(LetterTracerLetter&)> artist;

 private:
  bool artDrawn_ = false;
};

// The templates of a scene, by list.
class EnglishLetterTracers : public Component {
  SPROUT_COMPONENT(EnglishLetterTracers)
 public:
  void Inspect(Inspector& in) override;

  std::vector<Ref<LetterTracerLetter>> LetterTracerUpperCase;
  std::vector<Ref<LetterTracerLetter>> LetterTracerLowerCase;
  std::vector<Ref<LetterTracerLetter>> LetterTracerNumbers;
};

// Markers a tracing scene may carry.
class NumberTracer : public Component {
  SPROUT_COMPONENT(NumberTracer)
};
class SingleLetterTracer : public Component {
  SPROUT_COMPONENT(SingleLetterTracer)
};

// A template for `glyph` under `parent`, `scale` world units per glyph unit: its strokes as
// children "Stroke0", "Stroke1", ... (dots placed at the dot, curves in the template's units).
// The caller gives it a sprite renderer.
LetterTracerLetter* BuildLetterTemplate(Engine& engine, Transform* parent, const StrokeGlyph& glyph,
                                        const StrokeMetrics& metrics, float scale);

}  // namespace sprout
