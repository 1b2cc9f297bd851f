/*
 * Finds the guessing game and its choices anew on each call and keeps nothing between frames.
 * Right builds on OpenChoices, which builds on PressPoint, so a right choice that is closed,
 * popping, covered or off screen gives null just as if there were none.
 */
#include "autoplay/guess_view.h"

#include "board/letter_slot.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/physics2d.h"
#include "words/guess_game.h"

namespace sprout {

GuessGame* GuessView::Game() const {
  return engine_.FindObjectOfType<GuessGame>();
}

// False also when the scene has no guessing game, so false alone does not prove that an item is
// waiting.
bool GuessView::Solved() const {
  const GuessGame* g = Game();
  return g && g->GameFinished;
}

std::vector<LetterSlot*> GuessView::OpenChoices() const {
  std::vector<LetterSlot*> out;
  const GuessGame* g = Game();
  if (!g) return out;
  for (LetterSlot* s : g->gameObject().GetComponentsInChildren<LetterSlot>())
    if (s->CanAcceptDrop() && !s->StatusPending() && PressPoint(*s)) out.push_back(s);
  return out;
}

LetterSlot* GuessView::Right() const {
  const GuessGame* g = Game();
  if (!g || g->GameFinished) return nullptr;
  for (LetterSlot* s : OpenChoices())
    if (g->IsRight(*s)) return s;
  return nullptr;
}

// Only the collider's centre is tried, so a choice covered just there counts as unreachable even
// if its edges are free.
std::optional<Vec3> GuessView::PressPoint(const LetterSlot& slot) const {
  const Collider2D* c = slot._collider2D.get();
  const Camera* cam = Camera::mainOf(engine_);
  if (!c || !c->enabled() || !cam) return std::nullopt;
  const Rect view = cam->ViewRect();
  const Rect b = c->bounds();
  const Vec3 p{b.x + b.width / 2, b.y + b.height / 2, 0};
  const bool inside =
      p.x > view.x && p.x < view.x + view.width && p.y > view.y && p.y < view.y + view.height;
  if (!inside || Physics2D::OverlapPoint(p.xy()) != c) return std::nullopt;
  return p;
}

}  // namespace sprout
