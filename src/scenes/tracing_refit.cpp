#include "scenes/tracing_refit.h"

#include "content/letter_sprites.h"
#include "platform/game_object.h"
#include "platform/sprite_renderer.h"
#include "platform/transform.h"
#include "tracing/letter_tracer.h"
#include "tracing/letter_tracer_drag.h"
#include "tracing/letter_tracer_draw_mask.h"
#include "tracing/letter_tracer_letter.h"
#include "tracing/letter_tracer_star.h"
#include "tracing/simple_bezier_curve.h"
#include "tracing/word_tracer.h"

namespace sprout {

namespace {

bool IsOneOf(const Transform* t, std::initializer_list<const Component*> parts) {
  for (const Component* c : parts)
    if (c && &c->transform() == t) return true;
  return false;
}

void Scale(Transform& t, float k) {
  t.SetLocalScale(t.localScale() * k);
}

// The stars still to collect back on their control points, and the handle on the point the
// finger reached (or on its way to the stroke's start), wherever the strokes now lie.
void PutOnTheStrokes(LetterTracer& tracer) {
  auto stroke = [&](int i) -> LetterTracerSection* {
    return i >= 0 && static_cast<std::size_t>(i) < tracer.sections.size()
               ? tracer.sections[static_cast<std::size_t>(i)].get()
               : nullptr;
  };
  for (const auto& star : tracer.stars) {
    LetterTracerSection* s = star ? stroke(star->SectionIndex) : nullptr;
    if (!s || star->isPopped()) continue;
    auto* c = s->isDot ? nullptr : s->GetComponent<SimpleBezierCurve>();
    if (c && c->Resolution > 0)
      star->transform().SetPosition(c->GetControlPointWorldPosition(star->Index / c->Resolution));
    else if (s->isDot)
      star->transform().SetPosition(s->transform().position());
  }
  if (!tracer.drag || !tracer.currentSection || tracer.completed()) return;
  const Vec3 at = tracer.curve && tracer.curvePosition < tracer.curve->PointCount()
                      ? tracer.curve->GetCurvePointWorldPosition(tracer.curvePosition)
                      : tracer.currentSection->transform().position();
  if (tracer.DragReady)
    tracer.drag->transform().SetPosition(at);
  else
    tracer.MoveDrag(at);  // its move was bound for where the stroke started before
}

}  // namespace

void RefitTracer(LetterTracer& tracer, Transform* letters, const TracingLayout& was,
                 const TracingLayout& now, const std::shared_ptr<Sprite>& starArt) {
  const float k = now.scale / was.scale;
  // The templates carry the curves the finger follows and the sprite the mask is painted
  // over: they scale with the letter drawn from them.
  if (letters) Scale(*letters, k);
  if (letters && tracer.letter) tracer.letter->transform().SetPosition(now.letter);

  Transform& root = tracer.transform();
  root.SetPosition(now.letter);
  auto* word = dynamic_cast<WordTracer*>(&tracer);
  const Transform* line = word && word->FillParent ? &word->FillParent->transform() : nullptr;
  // The root's children stand relative to the letter's origin: their offsets scale with it.
  for (Transform* child : root.children()) {
    child->SetLocalPosition(child->localPosition() * k);
    if (child == line || IsOneOf(child, {tracer.Fill.get(), tracer.Stroke.get(),
                                         tracer.Dashed.get(), tracer.mask.get()}))
      Scale(*child, k);
  }
  // A word's letters keep their spacing, and its upper case its drop, in world units.
  if (line) {
    Transform& l = word->FillParent->transform();
    const Vec3 p = l.localPosition();
    l.SetLocalPosition({p.x, p.y / k, p.z});
    word->SpaceLetters();
  }
  PutOnTheStrokes(tracer);

  if (tracer.Clipart) {
    Transform& picture = tracer.Clipart->transform();
    picture.SetPosition(now.picture);
    picture.SetLocalScale(Vec3::One() * (now.pictureSize / kCataloguePictureHeight));
  }
  if (starArt) {
    std::vector<LetterTracerStar*> stars;
    root.gameObject().GetComponentsInChildren(stars, true);
    for (LetterTracerStar* s : stars)
      if (auto* r = s->GetComponent<SpriteRenderer>()) r->sprite = starArt;
  }
}

}  // namespace sprout
