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

Autoplayer::Autoplayer(Engine& engine, AutoplayOptions options)
    : Autoplayer(engine, nullptr, options) {}

Autoplayer::Autoplayer(Engine& engine, std::function<void()> advance, AutoplayOptions options)
    : engine_(engine),
      advance_(std::move(advance)),
      fingers_(engine),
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

bool Autoplayer::Run(FrameTask<bool> task) {
  return RunToEnd(task, advance_);
}

bool Autoplayer::SolveExercise() {
  return Run(SolveExerciseTask());
}

bool Autoplayer::NextExercise() {
  return Run(NextExerciseTask());
}

bool Autoplayer::Solve(int count) {
  return Run(SolveTask(count));
}

FrameTask<bool> Autoplayer::WaitUntil(std::function<bool()> ready, int limit) {
  for (int i = 0; i < limit; ++i) {
    if (ready()) co_return true;
    co_await fingers_.Wait(1);
  }
  co_return ready();
}

FrameTask<bool> Autoplayer::SolveTask(int count) {
  for (int i = 0; i < count; ++i) {
    const bool solved = co_await SolveExerciseTask();
    if (!solved) co_return false;
  }
  co_return true;
}

FrameTask<bool> Autoplayer::NextExerciseTask() {
  if (!board_.Slots() && guess_.Game()) co_return co_await NextGuess();
  if (LetterTracer* t = TracingPlayer::Find(engine_)) {
    Ref<LetterTracer> tracer = t;
    if (auto at = board_.NextButtonPoint()) co_await fingers_.Tap(kFinger, *at);
    const bool dealt =
        co_await WaitUntil([&] { return tracer && !tracer->completed(); }, kNewExerciseFrames);
    if (!dealt) co_return Fail("no new letter came after the finished one");
    co_return true;
  }
  if (!board_.Slots()) co_return Fail("the scene has no exercise");
  if (auto at = board_.NextButtonPoint()) co_await fingers_.Tap(kFinger, *at);
  // A board without a next button deals again by itself.
  const bool dealt = co_await WaitUntil([&] { return !board_.ExerciseDone(); }, kNewExerciseFrames);
  if (!dealt) co_return Fail("no new exercise came after the finished one");
  co_return true;
}

FrameTask<bool> Autoplayer::SolveExerciseTask() {
  if (!report_.success) co_return false;
  if (!board_.Slots() && guess_.Game()) co_return co_await SolveGuess();
  if (LetterTracer* t = TracingPlayer::Find(engine_)) co_return co_await SolveTracing(t);
  if (!board_.Slots()) co_return Fail("the scene has no exercise");
  fingers_.SetDeadline(fingers_.frames() + options_.framesPerExercise);
  if (board_.ExerciseDone()) {
    const bool left = co_await NextExerciseTask();
    if (!left) co_return false;
  }
  planSlot_ = -1;
  stuck_ = carryFails_ = borrowTries_ = idle_ = 0;
  while (!fingers_.Exhausted()) {
    const Step step = co_await Act();
    if (!report_.success) co_return false;
    if (step == Step::Done) {
      ++report_.exercises;
      co_await fingers_.Wait(kCelebrationFrames);
      co_return true;
    }
    if (step != Step::Wait) {
      idle_ = 0;
      continue;
    }
    co_await fingers_.Wait(1);
    // Pops, slides and glides end within a few seconds; a board that waits longer is stuck.
    if (++idle_ > kStallFrames)
      co_return Fail((board_.ClosedWithOpenSlot() ? "the exercise was closed with a slot unanswered"
                                                  : "the board is stuck") +
                     std::string(" (") + board_.Describe() + "; waiting for " + waiting_ + ")");
  }
  co_return Fail("the exercise was not finished within " +
                 std::to_string(options_.framesPerExercise) + " frames (" + board_.Describe() +
                 ")");
}

FrameTask<bool> Autoplayer::SolveTracing(Ref<LetterTracer> tracer) {
  fingers_.SetDeadline(fingers_.frames() + options_.framesPerExercise);
  if (tracer->completed()) {
    const bool left = co_await NextExerciseTask();
    if (!left) co_return false;
  }
  std::string why;
  const bool traced = co_await tracing_.TraceLetter(why, report_.strokes);
  if (!traced) co_return Fail(why);
  ++report_.exercises;
  co_await fingers_.Wait(kCelebrationFrames);
  co_return true;
}

Autoplayer::Step Autoplayer::Waiting(std::string what) {
  waiting_ = std::move(what);
  return Step::Wait;
}

FrameTask<Autoplayer::Step> Autoplayer::Act() {
  if (board_.ExerciseDone()) co_return Step::Done;
  LetterSlot* slot = board_.ReadySlot();
  if (!slot) co_return Waiting("a slot to open");
  if (const std::string moving = board_.MovingTile(); !moving.empty()) {
    co_return Waiting(moving);
  }
  for (auto* rail : engine_.FindObjectsOfType<DraggableLettersSlider>())
    if (!BoardView::RailSettled(*rail)) co_return Waiting("the rail to come to rest");
  waiting_.clear();

  // A digit that glows asks to be tapped before its column is answered.
  if (BorrowHelper* h = board_.GlowingBorrow(); h && borrowTries_ < kMaxBorrowTries) {
    Ref<BorrowHelper> helper = h;
    const Rect b = h->GetComponent<Collider2D>()->bounds();
    co_await fingers_.Tap(kFinger, {b.x + b.width / 2, b.y + b.height / 2, 0});
    co_await fingers_.Wait(1);
    if (helper && helper->borrowed) {
      ++report_.borrows;
      borrowTries_ = 0;
    } else {
      ++borrowTries_;
    }
    co_return Step::Progress;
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
    co_return Step::Wait;
  }
  const Vec3 box = board_.BoxOf(*slot);
  const auto press = board_.PressPoint(*tile);
  if (!press) {
    const int value = tile->NumberValue;
    const bool nearer = co_await BringIntoReach(tile, box);
    if (nearer) {
      stuck_ = 0;
    } else if (++stuck_ >= kMaxStuck) {
      Fail("tile " + std::to_string(value) + " cannot be brought into reach (" + board_.Describe() +
           ")");
    }
    co_return Step::Progress;
  }
  const bool dropped = co_await Carry(tile, *press, box);
  if (dropped) {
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
  co_await WaitForTiles();
  co_return Step::Progress;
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

FrameTask<bool> Autoplayer::BringIntoReach(Ref<DraggableLetter> tile, Vec3 box) {
  Ref<DraggableLettersSlider> rail = tile->slider;
  if (!rail) co_return false;
  const Rect view = board_.View();
  const float centre = view.x + view.width / 2;
  const float lo = view.x + kReachMargin, hi = view.x + view.width - kReachMargin;
  const float x0 = tile->transform().position().x;
  float need = std::clamp(box.x, lo, hi) - x0;
  // In the wanted place but covered (by an arrow, say): move it toward the middle.
  if (std::abs(need) < 0.25f) need = x0 > centre ? -0.8f : 0.8f;

  // An arrow tap brings a tile from just beyond the edge; a long way (a rail of a hundred
  // tiles) goes quicker by dragging.
  const bool offScreen = std::abs(x0 - centre) > view.width / 2;
  const bool nearEdge = std::abs(x0 - centre) < view.width;
  bool moved = false;
  if (offScreen && nearEdge) moved = co_await SlideWithArrow(rail, Sign(need));
  if (!moved && rail) moved = co_await DragRail(rail, need);
  co_return tile&& std::abs(tile->transform().position().x - x0) > 0.05f;
}

FrameTask<bool> Autoplayer::SlideWithArrow(Ref<DraggableLettersSlider> rail, float sign) {
  const auto at = board_.ArrowPoint(sign);
  if (!at) co_return false;
  const float x0 = rail->transform().position().x;
  co_await fingers_.Tap(kFinger, *at);
  co_await WaitUntil([&] { return !rail || BoardView::RailSettled(*rail); }, 45);
  co_return rail&& std::abs(rail->transform().position().x - x0) > 0.05f;
}

FrameTask<bool> Autoplayer::DragRail(Ref<DraggableLettersSlider> rail, float amount) {
  const Rect view = board_.View();
  const float reach = view.width * 0.6f;
  amount = std::clamp(amount, -reach, reach);
  // Start where the whole drag stays on the screen.
  const float start =
      std::clamp(view.x + view.width / 2 - amount / 2, view.x + 0.2f, view.x + view.width - 0.2f);
  const auto grip = board_.RailGrip(*rail, start);
  if (!grip) co_return false;
  co_await fingers_.Down(kFinger, *grip);
  const int moves = std::max(2, static_cast<int>(std::ceil(std::abs(amount) / kScrollStep)));
  for (int i = 1; i <= moves; ++i)
    co_await fingers_.Move(
        kFinger, *grip + Vec3{amount * static_cast<float>(i) / static_cast<float>(moves), 0, 0});
  co_await fingers_.Wait(kPause);  // held still: no fling when it lifts
  co_await fingers_.Up(kFinger);
  co_await WaitUntil([&] { return !rail || BoardView::RailSettled(*rail); }, 45);
  co_return true;
}

FrameTask<bool> Autoplayer::Carry(Ref<DraggableLetter> home, Vec3 from, Vec3 box) {
  Vec3 finger = from;
  co_await fingers_.Down(kFinger, finger);
  Ref<DraggableLetter> held;
  for (int i = 0; i < kPullMoves && home && !held; ++i) {
    finger.y += kPullStep;
    co_await fingers_.Move(kFinger, finger);
    if (home) held = board_.Held(*home);
  }
  if (!held) {
    co_await fingers_.Up(kFinger);
    co_return false;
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
    co_await fingers_.Move(kFinger, finger);
    if (held && !held->dragging) break;  // the board took it away
  }
  co_await fingers_.Wait(kPause);
  const bool over =
      held && held->dragging && Distance(held->transform().position().xy(), box.xy()) < kOverBox;
  co_await fingers_.Up(kFinger);
  co_return over;
}

FrameTask<> Autoplayer::WaitForTiles() {
  co_await WaitUntil([&] { return board_.MovingTile().empty(); }, 90);
}

}  // namespace sprout
