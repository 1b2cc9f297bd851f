/*
 * Answers questions about the running board by searching the engine's live objects again on each
 * call. It keeps no state but the engine reference, so an answer describes the current frame and
 * should be asked for again once frames have run. Slot questions go through Slots() and take the
 * shown slot whose Index equals current_index as the one in turn. Press questions pick a candidate
 * point inside View() and accept it only when the physics names the wanted collider there, so a
 * covered or off-screen target gives no point.
 */
#include "autoplay/board_view.h"

#include <algorithm>
#include <cmath>

#include "arithmetic/borrow_helper.h"
#include "board/draggable_letter.h"
#include "board/draggable_letters_manager.h"
#include "board/draggable_letters_slider.h"
#include "board/draggable_letters_slider_move_button.h"
#include "board/letter_slot.h"
#include "board/letter_slots_manager.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/physics2d.h"
#include "platform/rigidbody2d.h"
#include "platform/sprite_renderer.h"
#include "shell/next_previous_buttons.h"

namespace sprout {

namespace {
// Press points stay this far inside the view, as a fingertip does on a screen's edge.
constexpr float kEdge = 0.08f;
// Below this speed (world units a second) a flung rail counts as resting.
constexpr float kRestingSpeed = 0.05f;

Vec3 Centre(const Rect& r) {
  return {r.x + r.width / 2, r.y + r.height / 2, 0};
}

// An empty view refuses every point: with x 0 and width 0, p.x would have to be at least 0.08 and
// at most -0.08.
bool Inside(const Rect& view, Vec3 p) {
  return p.x >= view.x + kEdge && p.x <= view.x + view.width - kEdge && p.y >= view.y + kEdge &&
         p.y <= view.y + view.height - kEdge;
}

// A component counts as hidden when any parent object is switched off, not just its own.
bool Shown(const Component& c) {
  return !c.IsDestroyed() && c.gameObject().activeInHierarchy();
}

bool Pending(const LetterSlot& s) {
  return s.StatusPending();
}
}  // namespace

LetterSlotsManager* BoardView::Slots() const {
  return engine_.FindObjectOfType<LetterSlotsManager>();
}

// The first shown slot with the current index decides alone. If it is closed or still popping the
// answer is null, and no other slot is offered in its place.
LetterSlot* BoardView::ReadySlot() const {
  LetterSlotsManager* m = Slots();
  if (!m) return nullptr;
  for (auto& s : m->slots) {
    if (!s || !Shown(*s) || s->Index != m->current_index) continue;
    if (!s->CanAcceptDrop() || Pending(*s)) return nullptr;
    return s.get();
  }
  return nullptr;
}

bool BoardView::ExerciseDone() const {
  LetterSlotsManager* m = Slots();
  if (!m) return false;
  // Counting the shown slots keeps a board that shows none, such as one still being laid out, from
  // passing as finished.
  int shown = 0;
  for (auto& s : m->slots) {
    if (!s || !Shown(*s)) continue;
    ++shown;
    if (s->Status() != LetterBorderStatus::Correct || Pending(*s)) return false;
  }
  return shown > 0;
}

// Collects two facts in one pass over the shown slots, then looks at the rails only if the slots
// leave the question open. A board whose shown slots are all Correct returns false before that,
// since frozen rails are then the normal end of an exercise.
bool BoardView::ClosedWithOpenSlot() const {
  LetterSlotsManager* m = Slots();
  if (!m) return false;
  bool unanswered = false, inTurnAnswered = false;
  for (auto& s : m->slots) {
    if (!s || !Shown(*s)) continue;
    if (s->Status() != LetterBorderStatus::Correct) unanswered = true;
    // A slot still popping does not count as answered here, so the short time between a right drop
    // and the end of its pop is not taken for a closed board.
    if (s->Index == m->current_index && s->Status() == LetterBorderStatus::Correct && !Pending(*s))
      inTurnAnswered = true;
  }
  if (!unanswered) return false;
  if (inTurnAnswered) return true;
  for (auto* rail : engine_.FindObjectsOfType<DraggableLettersSlider>()) {
    if (!rail->canDrag) return true;
    // One frozen tile is enough, even on a rail that can still be dragged.
    for (DraggableLetter* t : rail->gameObject().GetComponentsInChildren<DraggableLetter>())
      if (!t->canDrag) return true;
  }
  return false;
}

Vec3 BoardView::BoxOf(const LetterSlot& slot) const {
  if (!slot.spr.empty() && slot.spr[0] && Shown(*slot.spr[0])) {
    Vec3 c = Centre(slot.spr[0]->bounds());
    // Centre gives z 0, so the slot's own depth is put back; both ways out of this method then
    // agree on z.
    c.z = slot.transform().position().z;
    return c;
  }
  return slot.transform().position();
}

std::vector<DraggableLetter*> BoardView::Tiles() const {
  std::vector<DraggableLetter*> out;
  const Rect view = View();
  for (DraggableLetter* t : engine_.FindObjectsOfType<DraggableLetter>()) {
    if (t->isCopy || !t->enabled()) continue;
    // A dissolved word tile waits far above the view until the next exercise.
    const Vec3 p = t->transform().position();
    // With a view from y -5 and a height of 10, the cut lies at 15. Tiles beside or below the view
    // stay in the list; PressPoint tells whether one can be reached.
    if (p.y > view.y + view.height + 10) continue;
    out.push_back(t);
  }
  return out;
}

// A tile with a SlotIndex of 0 or more is matched by index and its number is ignored: SlotIndex 2
// with value 7 does not fit slot 1 expecting 7, unless SlotIndexes lists 1. Only a negative
// SlotIndex falls back on comparing the numbers.
bool BoardView::Fits(const DraggableLetter& tile, const LetterSlot& slot) {
  const bool byIndex =
      tile.SlotIndex >= 0 ? tile.SlotIndex == slot.Index : tile.NumberValue == slot.NumberValue;
  const auto& more = tile.SlotIndexes;
  return byIndex || std::find(more.begin(), more.end(), slot.Index) != more.end();
}

std::optional<Vec3> BoardView::PressPoint(const DraggableLetter& tile) const {
  const Collider2D* c = tile.GetComponent<Collider2D>();
  if (!c || !c->enabled()) return std::nullopt;
  const Rect view = View();
  const Rect b = c->bounds();
  const Vec3 mid = Centre(b);
  // The middle first, then toward the sides and the top: an arrow or a neighbour may cover a
  // part of the tile.
  const float fx[] = {0, -0.3f, 0.3f, 0, -0.3f, 0.3f};
  const float fy[] = {0, 0, 0, 0.3f, 0.3f, 0.3f};
  for (int i = 0; i < 6; ++i) {
    // The offsets are fractions of the collider's size, so they stay within its bounds: a tile 2
    // wide centred at x 1 is tried at 1, 0.4 and 1.6.
    const Vec3 p{mid.x + fx[i] * b.width, mid.y + fy[i] * b.height, 0};
    if (Inside(view, p) && Physics2D::OverlapPoint(p.xy()) == c) return p;
  }
  return std::nullopt;
}

// When the manager generates copies, the pressed tile's own dragging flag is not enough; the
// carried one is the copy whose copyTransform points back at this tile.
DraggableLetter* BoardView::Held(const DraggableLetter& tile) const {
  if (tile.dragging &&
      (!tile.draggableLettersManager || !tile.draggableLettersManager->GenerateCopy))
    return const_cast<DraggableLetter*>(&tile);
  for (DraggableLetter* t : engine_.FindObjectsOfType<DraggableLetter>())
    if (t->isCopy && t->dragging && t->copyTransform.get() == &tile.transform()) return t;
  return nullptr;
}

std::string BoardView::MovingTile() const {
  for (DraggableLetter* t : engine_.FindObjectsOfType<DraggableLetter>()) {
    const std::string name = "'" + t->gameObject().name + "'";
    // This test comes before the copy test, because a copy in the hand is both dragging and a copy
    // and must be reported as held.
    if (t->dragging) return name + " held";
    if (t->isCopy) return name + " on its way home";  // a copy lives only while held or going home
    // A tile frozen together with its rail is at rest, not moving; only a tile that is locked
    // while its rail is free, or that has no rail, counts.
    if (!t->canDrag && (!t->slider || t->slider->canDrag)) return name + " not draggable";
  }
  return "";
}

// A rail without a body cannot glide, so canDrag alone decides for it.
bool BoardView::RailSettled(const DraggableLettersSlider& rail) {
  if (!rail.canDrag) return false;
  const Rigidbody2D* body = rail.rbd;
  return !body || body->velocity.Length() < kRestingSpeed;
}

std::optional<Vec3> BoardView::RailGrip(const DraggableLettersSlider& rail, float preferX) const {
  const Rect view = View();
  const float y = rail.transform().position().y;
  auto grips = [&](Vec3 p) {
    if (!Inside(view, p)) return false;
    Collider2D* top = Physics2D::OverlapPoint(p.xy());
    if (!top) return false;
    if (top == rail.collider2d.get()) return true;
    auto* t = top->GetComponent<DraggableLetter>();
    // A tile of another rail or a loose copy on top would take the press without scrolling this
    // rail.
    return t && !t->isCopy && t->slider.get() == &rail;
  };
  // The steps run 0, +0.15, -0.15, +0.30, -0.30 and so on, as far as +3.0 and -2.85, so the first
  // hit is the grip nearest preferX on that grid.
  for (int i = 0; i < 40; ++i) {
    // preferX, then alternately a little to either side of it.
    const float step = 0.15f * static_cast<float>((i + 1) / 2) * (i % 2 ? 1.0f : -1.0f);
    const Vec3 p{preferX + step, y, 0};
    if (grips(p)) return p;
  }
  return std::nullopt;
}

std::optional<Vec3> BoardView::ArrowPoint(float sign) const {
  for (auto* b : engine_.FindObjectsOfType<DraggableLettersSliderMoveButton>()) {
    // The product is positive only when the button moves the way asked for; a button with move 0
    // is passed over for either sign.
    if (!b->enabled() || b->move * sign <= 0) continue;
    const Collider2D* c = b->GetComponent<Collider2D>();
    if (!c || !c->enabled()) continue;
    const Vec3 p = Centre(c->bounds());
    if (Inside(View(), p) && Physics2D::OverlapPoint(p.xy()) == c) return p;
  }
  return std::nullopt;
}

BorrowHelper* BoardView::GlowingBorrow() const {
  for (BorrowHelper* h : engine_.FindObjectsOfType<BorrowHelper>())
    if (h->enabled() && h->allowBorrow && !h->borrowed && h->GetComponent<Collider2D>()) return h;
  return nullptr;
}

// Only a button's centre is tried. One that is covered or outside the view is skipped and the
// search goes on to the next.
std::optional<Vec3> BoardView::NextButtonPoint() const {
  for (GoNextButton* b : engine_.FindObjectsOfType<GoNextButton>()) {
    if (!b->enabled()) continue;
    const Collider2D* c = b->GetComponent<Collider2D>();
    if (!c || !c->enabled()) continue;
    const Vec3 p = Centre(c->bounds());
    if (Inside(View(), p) && Physics2D::OverlapPoint(p.xy()) == c) return p;
  }
  return std::nullopt;
}

Rect BoardView::View() const {
  const Camera* cam = Camera::mainOf(engine_);
  return cam ? cam->ViewRect() : Rect{};
}

std::string BoardView::Describe() const {
  LetterSlotsManager* m = Slots();
  if (!m) return "no answer slots";
  std::string out = "open slot " + std::to_string(m->current_index) + ";";
  for (auto& s : m->slots) {
    if (!s || !Shown(*s)) continue;
    out += " slot " + std::to_string(s->Index) + " " + std::string(EnumName(s->Status())) +
           (Pending(*s) ? " (popping)" : "") + " expects " + std::to_string(s->NumberValue) + ";";
  }
  // Drops the last semicolon. With no shown slot that is the one after the open slot's number, so
  // the text is never empty here.
  out.pop_back();
  return out;
}

}  // namespace sprout
