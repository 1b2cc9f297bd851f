// The autoplayer: plays the current scene as a child would, through touches alone.
//
// It reads the board (BoardView) and acts with fingers (TouchDriver): taps a borrowing digit
// that glows, scrolls the rail with flat sideways drags or its arrows until the wanted tile is
// in reach, pulls the tile's copy off the rail with steep upward moves, steers it so that the
// carried tile (not the finger) arrives on the open slot's box, pauses, lets go, and waits for
// the board to settle. Now and then, when asked to, it drops a wrong tile first, so that the
// error paths are played too; its choices come from its own seeded generator. Every call has a
// frame budget, a board that stops moving for five seconds ends it early, and the report says
// why it could not finish. After a failure every later call fails at once. On a tracing board
// it traces the letter stroke by stroke instead (TracingPlayer); on a guessing board it presses
// the right choice (see autoplayer_guess.cpp).
//
// All of it is a task that injects one frame's touches and then waits for the frame its driver
// runs (platform/frame_task.h): a window's or a page's frame step ticks it once a frame, and
// the blocking forms run it to its end with the `advance` they were given.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "autoplay/board_view.h"
#include "autoplay/guess_view.h"
#include "autoplay/touch_driver.h"
#include "autoplay/tracing_player.h"
#include "platform/frame_task.h"
#include "platform/random.h"

namespace sprout {

class Engine;
class DraggableLetter;
class DraggableLettersSlider;
class LetterSlot;
class LetterTracer;

struct AutoplayOptions {
  std::uint64_t seed = 1;
  double mistakeRate = 0;        // chance, per slot, of one wrong tile before the right one
  int framesPerExercise = 2400;  // 80 s of play at 30 frames a second
};

// What the autoplayer did since it was made.
struct AutoplayReport {
  int exercises = 0;  // exercises finished
  int drops = 0;      // tiles let go over the open slot's box
  int mistakes = 0;   // wrong tiles dropped on purpose
  int borrows = 0;    // borrowing digits tapped
  int strokes = 0;    // strokes traced on a tracing board
  int frames = 0;     // frames run
  bool success = true;
  std::string reason;  // why it stopped, when it failed
};

class Autoplayer {
 public:
  // A player whose tasks the caller drives, running one frame of the game whenever a task
  // waits for one.
  explicit Autoplayer(Engine& engine, AutoplayOptions options = {});
  // A player that also plays blockingly: `advance` runs one frame of the game.
  Autoplayer(Engine& engine, std::function<void()> advance, AutoplayOptions options = {});

  // Finishes the exercise on the board; one already finished is left by the next button first.
  FrameTask<bool> SolveExerciseTask();
  // Leaves a finished exercise: presses the next button (or, on a board without one, waits
  // for it to deal again) until a new exercise shows.
  FrameTask<bool> NextExerciseTask();
  // `count` exercises in a row, the next button pressed between them.
  FrameTask<bool> SolveTask(int count);

  // The same, run to their end with `advance` (only on a player made with one).
  bool SolveExercise();
  bool NextExercise();
  bool Solve(int count);

  AutoplayReport report() const;

 private:
  enum class Step { Done, Progress, Wait };
  // The same on a guessing board: the right choice pressed, a wrong one first now and then.
  FrameTask<bool> SolveGuess();
  FrameTask<bool> NextGuess();
  // One decision on the current board.
  FrameTask<Step> Act();
  // The letter on a tracing board, traced to its end.
  FrameTask<bool> SolveTracing(Ref<LetterTracer> tracer);
  bool Fail(const std::string& why);
  // Notes what the autoplayer waits for (told when it runs out of frames).
  Step Waiting(std::string what);
  // Picks the tile to carry to `slot` (maybe a wrong one on purpose).
  DraggableLetter* ChooseTile(const LetterSlot& slot, bool& mistake);
  // Brings `tile` into reach of `box`; false when the rail would not move.
  FrameTask<bool> BringIntoReach(Ref<DraggableLetter> tile, Vec3 box);
  FrameTask<bool> SlideWithArrow(Ref<DraggableLettersSlider> rail, float sign);
  FrameTask<bool> DragRail(Ref<DraggableLettersSlider> rail, float amount);
  // Presses at `from`, pulls the copy off and steers it onto `box`; true when it was let go
  // over the box.
  FrameTask<bool> Carry(Ref<DraggableLetter> tile, Vec3 from, Vec3 box);
  // Waits until no tile is held or gliding home.
  FrameTask<> WaitForTiles();
  // Waits up to `limit` frames for `ready`.
  FrameTask<bool> WaitUntil(std::function<bool()> ready, int limit);
  // Runs `task` with `advance_`.
  bool Run(FrameTask<bool> task);

  Engine& engine_;
  std::function<void()> advance_;
  TouchDriver fingers_;
  BoardView board_;
  TracingPlayer tracing_;
  GuessView guess_;
  AutoplayOptions options_;
  Rng rng_;
  AutoplayReport report_;
  // The slot the current plan is for, and whether its deliberate mistake is still to come.
  int planSlot_ = -1;
  bool planMistake_ = false;
  int stuck_ = 0;        // rail moves in a row that brought the tile no nearer
  int carryFails_ = 0;   // presses in a row that lifted no tile
  int borrowTries_ = 0;  // taps on the glowing digit that did not take
  int idle_ = 0;         // frames in a row spent waiting for the board
  std::string waiting_;  // what the last decision waited for
};

}  // namespace sprout
