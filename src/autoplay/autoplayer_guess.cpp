// The autoplayer on a guessing board: it presses the right choice (a wrong one first now and
// then, when asked to) and, between items, the next button.
#include "autoplay/autoplayer.h"
#include "board/letter_slot.h"

namespace sprout {

namespace {
constexpr int kFinger = 0;
constexpr int kOpenFrames = 150;       // the choices open within a second or two
constexpr int kNewItemFrames = 240;    // the next button, or the advance after five seconds
constexpr int kAfterPressFrames = 12;  // the pop of a pressed choice
constexpr int kAttempts = 4;
// A child presses only once the choices have stood open a moment: the ones a board shows while
// it is still laying out its first item are not yet the item's.
constexpr int kLookFrames = 6;
}  // namespace

FrameTask<bool> Autoplayer::SolveGuess() {
  fingers_.SetDeadline(fingers_.frames() + options_.framesPerExercise);
  if (guess_.Solved()) {
    const bool left = co_await NextGuess();
    if (!left) co_return false;
  }
  bool mistakeDue = rng_.NextDouble() < options_.mistakeRate;
  // A press made before (a next button pressed just now) may bring a new item under the
  // finger: the item is answered again then.
  for (int attempt = 0; attempt < kAttempts && !fingers_.Exhausted(); ++attempt) {
    // The right choice, the same one frame after frame, for a moment.
    // Held by Ref: a slot of a replaced item must not pass for the new one at the same address.
    Ref<LetterSlot> seen;
    int steady = 0;
    auto standsOpen = [&] {
      LetterSlot* right = guess_.Right();
      steady = right && seen.get() == right ? steady + 1 : 0;
      seen = right;
      return steady >= kLookFrames;
    };
    const bool open = co_await WaitUntil(standsOpen, kOpenFrames);
    if (!open) co_return Fail("no choice answers the item");
    if (mistakeDue) {
      mistakeDue = false;
      std::vector<LetterSlot*> wrong;
      for (LetterSlot* s : guess_.OpenChoices())
        if (s != guess_.Right()) wrong.push_back(s);
      if (!wrong.empty()) {
        LetterSlot* s = wrong[static_cast<std::size_t>(rng_.Next(static_cast<int>(wrong.size())))];
        if (auto at = guess_.PressPoint(*s)) {
          co_await fingers_.Tap(kFinger, *at);
          ++report_.drops;
          ++report_.mistakes;
        }
      }
      continue;
    }
    LetterSlot* right = guess_.Right();
    const auto at = guess_.PressPoint(*right);
    if (!at) co_return Fail("the right choice cannot be pressed");
    co_await fingers_.Tap(kFinger, *at);
    ++report_.drops;
    co_await fingers_.Wait(kAfterPressFrames);
    if (guess_.Solved()) {
      ++report_.exercises;
      co_return true;
    }
  }
  co_return Fail("the right choice did not answer the item");
}

FrameTask<bool> Autoplayer::NextGuess() {
  if (auto at = board_.NextButtonPoint()) co_await fingers_.Tap(kFinger, *at);
  const bool dealt = co_await WaitUntil([&] { return !guess_.Solved(); }, kNewItemFrames);
  if (!dealt) co_return Fail("no new item came after the solved one");
  co_return true;
}

}  // namespace sprout
