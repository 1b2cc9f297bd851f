#include "autoplay/autoplayer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "arithmetic/borrow_helper.h"
#include "board/draggable_letter.h"
#include "board/draggable_letters_slider.h"
#include "board/letter_slot.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/physics2d.h"
#include "tracing/letter_tracer.h"

namespace sprout {

namespace {
constexpr int kFinger = 0;
// A steep pull: each frame's movement is straight up, well past the share that makes a copy.
constexpr float kPullStep = 0.12f;
constexpr int kPullMoves = 8;
// The longest move of one frame while carrying or scrolling (about a fifth of a tile's travel
// across the board: quick, but every frame is seen).
constexpr float kCarryStep = 0.22f;
constexpr float kScrollStep = 0.2f;
// A carried tile counts as arrived when it is this close to the box's centre.
constexpr float kArrived = 0.02f;
constexpr float kOverBox = 0.1f;
// Frames held still over the box before letting go, and after a scroll before the lift.
constexpr int kPause = 2;
// The rail brings a tile at least this far inside the view's sides.
constexpr float kReachMargin = 1.0f;
constexpr int kMaxStuck = 4, kMaxCarryFails = 5, kMaxBorrowTries = 3;
constexpr int kCelebrationFrames = 10;  // the cheer starts 0.1 s after the last answer
constexpr int kNewExerciseFrames = 240;
constexpr int kStallFrames = 150;

float Sign(float v) {
  return v < 0 ? -1.0f : 1.0f;
}
}  // namespace

Autoplayer::Autoplayer(Engine& engine, std::function<void()> advance, AutoplayOptions options)
    : engine_(engine),
      fingers_(engine, std::move(advance)),
      board_(engine),
      tracing_(engine, fingers_),
      guess_(engine),
      options_(options),
      rng_(options.seed) {}

AutoplayReport Autoplayer::report() const {
  AutoplayReport r = report_;
  r.frames = fingers_.frames();
  return r;
}

bool Autoplayer::Fail(const std::string& why) {
  report_.success = false;
  report_.reason = why;
  return false;
}

bool Autoplayer::WaitUntil(const std::function<bool()>& ready, int limit) {
  for (int i = 0; i < limit; ++i) {
    if (ready()) return true;
    fingers_.Wait(1);
  }
  return ready();
}

bool Autoplayer::Solve(int count) {
  for (int i = 0; i < count; ++i)
    if (!SolveExercise()) return false;
  return true;
}

bool Autoplayer::NextExercise() {
  if (!board_.Slots() && guess_.Game()) return NextGuess();
  if (LetterTracer* t = TracingPlayer::Find(engine_)) {
    Ref<LetterTracer> tracer = t;
    if (auto at = board_.NextButtonPoint()) fingers_.Tap(kFinger, *at);
    if (!WaitUntil([&] { return tracer && !tracer->completed(); }, kNewExerciseFrames))
      return Fail("no new letter came after the finished one");
    return true;
  }
  if (!board_.Slots()) return Fail("the scene has no exercise");
  if (auto at = board_.NextButtonPoint()) fingers_.Tap(kFinger, *at);
  // A board without a next button deals again by itself.
  if (!WaitUntil([&] { return !board_.ExerciseDone(); }, kNewExerciseFrames))
    return Fail("no new exercise came after the finished one");
  return true;
}

bool Autoplayer::SolveExercise() {
  if (!report_.success) return false;
  if (!board_.Slots() && guess_.Game()) return SolveGuess();
  if (LetterTracer* t = TracingPlayer::Find(engine_)) return SolveTracing(*t);
  if (!board_.Slots()) return Fail("the scene has no exercise");
  fingers_.SetDeadline(fingers_.frames() + options_.framesPerExercise);
  if (board_.ExerciseDone() && !NextExercise()) return false;
  planSlot_ = -1;
  stuck_ = carryFails_ = borrowTries_ = idle_ = 0;
  while (!fingers_.Exhausted()) {
    const Step step = Act();
    if (!report_.success) return false;
    if (step == Step::Done) {
      ++report_.exercises;
      fingers_.Wait(kCelebrationFrames);
      return true;
    }
    if (step != Step::Wait) {
      idle_ = 0;
      continue;
    }
    fingers_.Wait(1);
    // Pops, slides and glides end within a few seconds; a board that waits longer is stuck.
    if (++idle_ > kStallFrames)
      return Fail((board_.ClosedWithOpenSlot() ? "the exercise was closed with a slot unanswered"
                                               : "the board is stuck") +
                  std::string(" (") + board_.Describe() + "; waiting for " + waiting_ + ")");
  }
  return Fail("the exercise was not finished within " + std::to_string(options_.framesPerExercise) +
              " frames (" + board_.Describe() + ")");
}

bool Autoplayer::SolveTracing(LetterTracer& t) {
  Ref<LetterTracer> tracer = &t;
  fingers_.SetDeadline(fingers_.frames() + options_.framesPerExercise);
  if (tracer->completed() && !NextExercise()) return false;
  std::string why;
  if (!tracing_.TraceLetter(why, report_.strokes)) return Fail(why);
  ++report_.exercises;
  fingers_.Wait(kCelebrationFrames);
  return true;
}

Autoplayer::Step Autoplayer::Waiting(std::string what) {
  waiting_ = std::move(what);
  return Step::Wait;
}

Autoplayer::Step Autoplayer::Act() {
  if (board_.ExerciseDone()) return Step::Done;
  LetterSlot* slot = board_.ReadySlot();
  if (!slot) return Waiting("a slot to open");
  if (const std::string moving = board_.MovingTile(); !moving.empty()) {
    return Waiting(moving);
  }
  for (auto* rail : engine_.FindObjectsOfType<DraggableLettersSlider>())
    if (!BoardView::RailSettled(*rail)) return Waiting("the rail to come to rest");
  waiting_.clear();

  // A digit that glows asks to be tapped before its column is answered.
  if (BorrowHelper* h = board_.GlowingBorrow(); h && borrowTries_ < kMaxBorrowTries) {
    Ref<BorrowHelper> helper = h;
    const Rect b = h->GetComponent<Collider2D>()->bounds();
    fingers_.Tap(kFinger, {b.x + b.width / 2, b.y + b.height / 2, 0});
    fingers_.Wait(1);
    if (helper && helper->borrowed) {
      ++report_.borrows;
      borrowTries_ = 0;
    } else {
      ++borrowTries_;
    }
    return Step::Progress;
  }

  // Frames pass below (a scroll, a carry): what is needed of the slot afterwards is kept now.
  const int slotIndex = slot->Index;
  if (slotIndex != planSlot_) {
    planSlot_ = slotIndex;
    planMistake_ = rng_.NextDouble() < options_.mistakeRate;
    stuck_ = 0;
  }
  bool mistake = false;
  DraggableLetter* tile = ChooseTile(*slot, mistake);
  if (!tile) {
    Fail("no tile fits slot " + std::to_string(slotIndex) + " (" + board_.Describe() + ")");
    return Step::Wait;
  }
  const Vec3 box = board_.BoxOf(*slot);
  const auto press = board_.PressPoint(*tile);
  if (!press) {
    const int value = tile->NumberValue;
    if (BringIntoReach(*tile, box)) {
      stuck_ = 0;
    } else if (++stuck_ >= kMaxStuck) {
      Fail("tile " + std::to_string(value) + " cannot be brought into reach (" + board_.Describe() +
           ")");
    }
    return Step::Progress;
  }
  if (Carry(*tile, *press, box)) {
    ++report_.drops;
    carryFails_ = 0;
    if (mistake) {
      ++report_.mistakes;
      planMistake_ = false;
    }
  } else if (++carryFails_ >= kMaxCarryFails) {
    Fail("no tile could be carried to slot " + std::to_string(slotIndex) + " (" +
         board_.Describe() + ")");
  }
  WaitForTiles();
  return Step::Progress;
}

DraggableLetter* Autoplayer::ChooseTile(const LetterSlot& slot, bool& mistake) {
  const std::vector<DraggableLetter*> tiles = board_.Tiles();
  if (planMistake_) {
    // A wrong tile within reach, as a child grabs the one beside the right one.
    std::vector<DraggableLetter*> wrong;
    for (DraggableLetter* t : tiles)
      if (!BoardView::Fits(*t, slot) && board_.PressPoint(*t)) wrong.push_back(t);
    if (!wrong.empty()) {
      mistake = true;
      return wrong[static_cast<std::size_t>(rng_.Next(static_cast<int>(wrong.size())))];
    }
    planMistake_ = false;
  }
  DraggableLetter* best = nullptr;
  for (DraggableLetter* t : tiles) {
    if (!BoardView::Fits(*t, slot)) continue;
    if (board_.PressPoint(*t)) return t;
    if (!best) best = t;
  }
  return best;
}

bool Autoplayer::BringIntoReach(DraggableLetter& tile, Vec3 box) {
  DraggableLettersSlider* rail = tile.slider;
  if (!rail) return false;
  Ref<DraggableLetter> watched = &tile;
  const Rect view = board_.View();
  const float centre = view.x + view.width / 2;
  const float lo = view.x + kReachMargin, hi = view.x + view.width - kReachMargin;
  const float x0 = tile.transform().position().x;
  float need = std::clamp(box.x, lo, hi) - x0;
  // In the wanted place but covered (by an arrow, say): move it toward the middle.
  if (std::abs(need) < 0.25f) need = x0 > centre ? -0.8f : 0.8f;

  Ref<DraggableLettersSlider> r = rail;
  // An arrow tap brings a tile from just beyond the edge; a long way (a rail of a hundred
  // tiles) goes quicker by dragging.
  const bool offScreen = std::abs(x0 - centre) > view.width / 2;
  const bool nearEdge = std::abs(x0 - centre) < view.width;
  bool moved = offScreen && nearEdge && SlideWithArrow(*rail, Sign(need));
  if (!moved && r) moved = DragRail(*r, need);
  return watched && std::abs(watched->transform().position().x - x0) > 0.05f;
}

bool Autoplayer::SlideWithArrow(DraggableLettersSlider& rail, float sign) {
  const auto at = board_.ArrowPoint(sign);
  if (!at) return false;
  Ref<DraggableLettersSlider> r = &rail;
  const float x0 = rail.transform().position().x;
  fingers_.Tap(kFinger, *at);
  WaitUntil([&] { return !r || BoardView::RailSettled(*r); }, 45);
  return r && std::abs(r->transform().position().x - x0) > 0.05f;
}

bool Autoplayer::DragRail(DraggableLettersSlider& rail, float amount) {
  const Rect view = board_.View();
  const float reach = view.width * 0.6f;
  amount = std::clamp(amount, -reach, reach);
  // Start where the whole drag stays on the screen.
  const float start =
      std::clamp(view.x + view.width / 2 - amount / 2, view.x + 0.2f, view.x + view.width - 0.2f);
  const auto grip = board_.RailGrip(rail, start);
  if (!grip) return false;
  Ref<DraggableLettersSlider> r = &rail;
  fingers_.Down(kFinger, *grip);
  const int moves = std::max(2, static_cast<int>(std::ceil(std::abs(amount) / kScrollStep)));
  for (int i = 1; i <= moves; ++i)
    fingers_.Move(kFinger,
                  *grip + Vec3{amount * static_cast<float>(i) / static_cast<float>(moves), 0, 0});
  fingers_.Wait(kPause);  // held still: no fling when it lifts
  fingers_.Up(kFinger);
  WaitUntil([&] { return !r || BoardView::RailSettled(*r); }, 45);
  return true;
}

bool Autoplayer::Carry(DraggableLetter& tile, Vec3 from, Vec3 box) {
  Ref<DraggableLetter> home = &tile;
  Vec3 finger = from;
  fingers_.Down(kFinger, finger);
  Ref<DraggableLetter> held;
  for (int i = 0; i < kPullMoves && home && !held; ++i) {
    finger.y += kPullStep;
    fingers_.Move(kFinger, finger);
    if (home) held = board_.Held(*home);
  }
  if (!held) {
    fingers_.Up(kFinger);
    return false;
  }
  // Steer by where the carried tile is, not by where the finger is: the tile may be held off
  // the fingertip, and a slot may pull it.
  for (int i = 0; i < 200 && held; ++i) {
    const Vec3 at = held->transform().position();
    Vec3 err{box.x - at.x, box.y - at.y, 0};
    const float len = err.Length();
    if (len < kArrived) break;
    if (len > kCarryStep) err = err * (kCarryStep / len);
    finger = finger + err;
    fingers_.Move(kFinger, finger);
    if (held && !held->dragging) break;  // the board took it away
  }
  fingers_.Wait(kPause);
  const bool over =
      held && held->dragging && Distance(held->transform().position().xy(), box.xy()) < kOverBox;
  fingers_.Up(kFinger);
  return over;
}

void Autoplayer::WaitForTiles() {
  WaitUntil([&] { return board_.MovingTile().empty(); }, 90);
}

}  // namespace sprout
