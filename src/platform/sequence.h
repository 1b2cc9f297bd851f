// Timed sequences: C++20 coroutines owned by a component and resumed once a frame.
//
//   Sequence Pop(float duration) {          // a member function, parameters by value
//     for (float t = 0; t < duration; t += Time::deltaTime()) {
//       ...;
//       co_await NextFrame();
//     }
//     co_await WaitSeconds(0.5f);
//     co_await OtherSequence();              // runs it to its end, then goes on
//   }
//   handle = StartSequence(Pop(0.5f));       // the first step runs at once, inside this call
//   StopSequence(handle);
//
// Never write a sequence as a lambda with captures: the captures die at the first suspension.
// A sequence ends when it returns, when it is stopped by its handle, or when its owner is
// destroyed or its object deactivated. A stopped sequence is never resumed again; its frame
// (and its locals) is destroyed at the next safe point, never from inside itself.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>
#include "platform/coroutine.h"

namespace sprout {

class Component;
class Scheduler;
struct SeqState;

// Refers to a started sequence; stale (and harmless) once the sequence has ended.
struct SequenceHandle {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;  // 0: no sequence
  bool Valid() const { return generation != 0; }
  explicit operator bool() const { return Valid(); }
  bool operator==(const SequenceHandle&) const = default;
};

// A handle kept in a component's field: a copy of the component (Instantiate) starts without
// the sequences of its original.
struct OwnedSequence {
  SequenceHandle handle;
  OwnedSequence() = default;
  OwnedSequence(const OwnedSequence&) {}
  OwnedSequence& operator=(const OwnedSequence&) { return *this; }
};

class Sequence {
 public:
  struct promise_type {
    SeqState* state = nullptr;
    Sequence get_return_object() {
      return Sequence(coro::coroutine_handle<promise_type>::from_promise(*this));
    }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept;
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Sequence() = default;
  explicit Sequence(Handle h) : h_(h) {}
  Sequence(Sequence&& o) noexcept : h_(o.h_) { o.h_ = nullptr; }
  Sequence& operator=(Sequence&& o) noexcept;
  Sequence(const Sequence&) = delete;
  ~Sequence();

  Handle Release() {
    Handle h = h_;
    h_ = nullptr;
    return h;
  }

  // Awaiting a sequence runs it as a child: its first step at once, the caller resumes when it
  // ends.
  bool await_ready() const noexcept { return !h_; }
  bool await_suspend(Handle caller);
  void await_resume() const noexcept {}

 private:
  Handle h_;
};

// Waits until the next frame's sequence pass.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle caller);
  void await_resume() const noexcept {}
};

// Waits until `seconds` of frame time have passed (counted from the next frame on).
struct WaitSeconds {
  float seconds;
  explicit WaitSeconds(float s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle caller);
  void await_resume() const noexcept {}
};

// Waits until another, independently started sequence has ended.
struct WaitFor {
  SequenceHandle other;
  explicit WaitFor(SequenceHandle h) : other(h) {}
  bool await_ready() const noexcept;
  void await_suspend(Sequence::Handle caller);
  void await_resume() const noexcept {}
};

enum class SeqWait : std::uint8_t { None, Frame, Seconds, Child, Other };

struct SeqState {
  Scheduler* sched = nullptr;
  Sequence::Handle coro;
  Component* owner = nullptr;
  SeqState* parent = nullptr;
  SeqState* child = nullptr;
  SeqWait wait = SeqWait::None;
  double seconds = 0, elapsed = 0;
  std::uint64_t parkedFrame = 0;
  SequenceHandle other;
  std::uint32_t index = 0, generation = 0;
  bool stopped = false, running = false, inUse = false;
};

// Owns every running sequence. One per engine.
class Scheduler {
 public:
  Scheduler() = default;
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;
  ~Scheduler();

  SequenceHandle Start(Component* owner, Sequence s);
  void Stop(SequenceHandle h);
  void StopAllOf(Component* owner);
  // Stops every sequence of `owner` and forgets it: the owner is about to be freed.
  void ForgetOwner(Component* owner);
  bool IsRunning(SequenceHandle h) const;
  // Numbers the frame that is starting: a sequence parked from now on waits for a later frame.
  void BeginFrame(std::uint64_t frame) { frame_ = frame; }
  // Resumes every sequence whose wait is over, then destroys what was stopped.
  void Tick(double dt, std::uint64_t frame);
  // Destroys the frames of stopped sequences that are not on the stack.
  void Sweep();
  std::size_t LiveCount() const { return live_; }
  // Seconds of frame time until a waiting sequence resumes: 0 when one waits for the next
  // frame, infinity when none waits for a frame or a time.
  double NextWake() const;

  // Used by the awaiters.
  void Park(SeqState* s, SeqWait w);
  SeqState* StartChild(SeqState* parent, Sequence::Handle h);
  std::uint64_t frame() const { return frame_; }

 private:
  SeqState* Allocate(Component* owner, Sequence::Handle h);
  void RunChain(SeqState* s);
  void Finish(SeqState* s);
  void MarkStopped(SeqState* s);
  SeqState* Lookup(SequenceHandle h) const;

  std::vector<std::unique_ptr<SeqState>> slots_;
  std::vector<std::uint32_t> free_;
  std::vector<SeqState*> parked_;
  std::vector<SequenceHandle> doomed_;
  std::uint64_t frame_ = 0;
  std::size_t live_ = 0;
};

}  // namespace sprout
