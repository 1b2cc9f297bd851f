#include "scenes/tracing_refit.h"

#include "platform/game_object.h"
#include "platform/sprite_renderer.h"
#include "platform/transform.h"
#include "tracing/letter_tracer.h"
#include "tracing/letter_tracer_draw_mask.h"
#include "tracing/letter_tracer_letter.h"
#include "tracing/letter_tracer_star.h"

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

}  // namespace

void RefitTracer(LetterTracer& tracer, Transform& letters, const TracingLayout& was,
                 const TracingLayout& now, const std::shared_ptr<Sprite>& starArt) {
  const float k = now.scale / was.scale;
  // The templates carry the curves the finger follows and the sprite the mask is painted
  // over: they scale with the letter drawn from them.
  Scale(letters, k);
  if (tracer.letter) tracer.letter->transform().SetPosition(now.letter);

  Transform& root = tracer.transform();
  root.SetPosition(now.letter);
  // The root's children stand relative to the letter's origin: their offsets scale with it.
  for (Transform* child : root.children()) {
    child->SetLocalPosition(child->localPosition() * k);
    if (IsOneOf(child,
                {tracer.Fill.get(), tracer.Stroke.get(), tracer.Dashed.get(), tracer.mask.get()}))
      Scale(*child, k);
  }
  if (tracer.LetterTracerStarParent)
    for (Transform* star : tracer.LetterTracerStarParent->transform().children())
      star->SetLocalPosition(star->localPosition() * k);

  if (tracer.Clipart) {
    Transform& picture = tracer.Clipart->transform();
    picture.SetPosition(now.picture);
    picture.SetLocalScale(Vec3::One() * (now.pictureSize / now.pictureHeight));
  }
  if (starArt) {
    std::vector<LetterTracerStar*> stars;
    root.gameObject().GetComponentsInChildren(stars, true);
    for (LetterTracerStar* s : stars)
      if (auto* r = s->GetComponent<SpriteRenderer>()) r->sprite = starArt;
  }
}

}  // namespace sprout
