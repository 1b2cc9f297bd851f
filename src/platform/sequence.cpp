/*
 * Runs coroutines step by step through states kept in reusable slots. Start binds a coroutine to a
 * state and resumes it at once; at a suspension an awaiter either parks that state or starts a
 * child, and Tick resumes parked states whose wait is over through RunChain. Stopping only marks
 * states and lists them in doomed_, and Sweep, which also ends every Tick, destroys their frames
 * once nothing in their chain is executing. Because slots are reused, a handle counts only while
 * its generation matches the slot's.
 */
#include "platform/sequence.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <limits>

#include "platform/component.h"
#include "platform/log.h"

namespace sprout {

// The rethrow recovers the exception's type for the log. After this the coroutine goes to its
// final suspension, so the scheduler treats it like one that returned and its parent goes on.
void Sequence::promise_type::unhandled_exception() noexcept {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Error(std::string("sequence ended by an exception: ") + e.what());
  } catch (...) {
    Log::Error("sequence ended by an exception");
  }
}

Sequence& Sequence::operator=(Sequence&& o) noexcept {
  if (this != &o) {
    if (h_) h_.destroy();
    h_ = o.h_;
    o.h_ = nullptr;
  }
  return *this;
}

Sequence::~Sequence() {
  if (h_) h_.destroy();
}

bool Sequence::await_suspend(Handle caller) {
  SeqState* parent = caller.promise().state;
  // Release gives the frame to the scheduler; otherwise the awaited Sequence would destroy it
  // again in its own destructor.
  SeqState* child = parent->sched->StartChild(parent, Release());
  // The child already ran to its end during its first step: go on without suspending.
  return child != nullptr;
}

void NextFrame::await_suspend(Sequence::Handle caller) {
  SeqState* s = caller.promise().state;
  s->sched->Park(s, SeqWait::Frame);
}

void WaitSeconds::await_suspend(Sequence::Handle caller) {
  SeqState* s = caller.promise().state;
  s->seconds = static_cast<double>(seconds);
  // One state serves all the waits of a sequence in turn, so the time of the previous wait must be
  // cleared.
  s->elapsed = 0;
  s->sched->Park(s, SeqWait::Seconds);
}

bool WaitFor::await_ready() const noexcept {
  // Only the empty handle skips the wait. A handle whose sequence has already ended still parks
  // and goes on in a later frame's pass.
  return !other.Valid();
}

void WaitFor::await_suspend(Sequence::Handle caller) {
  SeqState* s = caller.promise().state;
  s->other = other;
  s->sched->Park(s, SeqWait::Other);
}

Scheduler::~Scheduler() {
  for (auto& s : slots_)
    if (s->inUse && s->coro) s->coro.destroy();
}

SeqState* Scheduler::Allocate(Component* owner, Sequence::Handle h) {
  SeqState* s;
  if (!free_.empty()) {
    s = slots_[free_.back()].get();
    free_.pop_back();
  } else {
    slots_.push_back(std::make_unique<SeqState>());
    s = slots_.back().get();
    s->index = static_cast<std::uint32_t>(slots_.size() - 1);
  }
  // The new generation makes handles to the slot's previous sequence fail Lookup. Zero means "no
  // sequence", so a counter at 4294967295 wraps to 1 instead.
  std::uint32_t gen = s->generation + 1;
  if (gen == 0) gen = 1;
  std::uint32_t index = s->index;
  *s = SeqState{};
  s->index = index;
  s->generation = gen;
  s->sched = this;
  s->coro = h;
  s->owner = owner;
  s->inUse = true;
  h.promise().state = s;
  if (owner) ++owner->sequenceCount_;
  ++live_;
  return s;
}

SequenceHandle Scheduler::Start(Component* owner, Sequence seq) {
  Sequence::Handle h = seq.Release();
  if (!h) return {};
  SeqState* s = Allocate(owner, h);
  // Taken before the first step, which may end the sequence and free its slot for another.
  SequenceHandle handle{s->index, s->generation};
  RunChain(s);
  return handle;
}

SeqState* Scheduler::StartChild(SeqState* parent, Sequence::Handle h) {
  SeqState* c = Allocate(parent->owner, h);
  c->parent = parent;
  parent->child = c;
  parent->wait = SeqWait::Child;
  c->running = true;
  c->coro.resume();
  c->running = false;
  if (c->coro.done() && !c->stopped) {
    parent->child = nullptr;
    parent->wait = SeqWait::None;
    Finish(c);
    return nullptr;
  }
  // A parent that was stopped before this await had no child for MarkStopped to follow, so the new
  // child is marked here.
  if (parent->stopped) MarkStopped(c);
  return c;
}

// Resumes `s`; each time a child ends, its parent goes on in the same pass.
void Scheduler::RunChain(SeqState* s) {
  while (s) {
    s->wait = SeqWait::None;
    s->running = true;
    s->coro.resume();
    s->running = false;
    // Unfinished means an awaiter has already parked it or linked a child. A stopped one, even if
    // it reached its end, is left to Sweep.
    if (!s->coro.done() || s->stopped) return;
    SeqState* parent = s->parent;
    Finish(s);
    if (!parent || parent->stopped) return;
    parent->child = nullptr;
    // If A awaits B and B awaits C, the end of C resumes B, and if B then ends too, A resumes in
    // this same loop.
    s = parent;
  }
}

void Scheduler::Finish(SeqState* s) {
  if (s->coro) s->coro.destroy();
  s->coro = nullptr;
  // The owner is null after ForgetOwner, so a component that is gone is not touched.
  if (s->owner) --s->owner->sequenceCount_;
  s->inUse = false;
  s->stopped = true;
  --live_;
  free_.push_back(s->index);
}

SeqState* Scheduler::Lookup(SequenceHandle h) const {
  if (!h.Valid() || h.index >= slots_.size()) return nullptr;
  SeqState* s = slots_[h.index].get();
  return (s->inUse && s->generation == h.generation) ? s : nullptr;
}

bool Scheduler::IsRunning(SequenceHandle h) const {
  SeqState* s = Lookup(h);
  return s && !s->stopped;
}

void Scheduler::MarkStopped(SeqState* s) {
  // Works down to the children, never up to the parent. It ends at a state already stopped, whose
  // own children were marked along with it.
  while (s && !s->stopped) {
    s->stopped = true;
    doomed_.push_back({s->index, s->generation});
    s = s->child;
  }
}

void Scheduler::Stop(SequenceHandle h) {
  SeqState* s = Lookup(h);
  if (!s) return;
  // Stopping a child sequence by its own handle is not offered; handles name top sequences.
  MarkStopped(s);
}

void Scheduler::StopAllOf(Component* owner) {
  if (!owner || owner->sequenceCount_ == 0) return;
  for (auto& slot : slots_) {
    SeqState* s = slot.get();
    if (s->inUse && s->owner == owner && !s->stopped) MarkStopped(s);
  }
}

void Scheduler::ForgetOwner(Component* owner) {
  if (!owner || owner->sequenceCount_ == 0) return;
  for (auto& slot : slots_) {
    SeqState* s = slot.get();
    // States already stopped are included, unlike in StopAllOf: they may still wait for Sweep, and
    // Finish would then write to the owner's counter.
    if (s->inUse && s->owner == owner) {
      MarkStopped(s);
      s->owner = nullptr;
    }
  }
  owner->sequenceCount_ = 0;
}

void Scheduler::Park(SeqState* s, SeqWait w) {
  s->wait = w;
  s->parkedFrame = frame_;
  if (w != SeqWait::Child) parked_.push_back(s);
}

void Scheduler::Tick(double dt, std::uint64_t frame) {
  frame_ = frame;
  // Entries may be appended while we walk (sequences parked during this pass); they carry
  // this frame's number and wait for the next pass.
  for (std::size_t i = 0; i < parked_.size(); ++i) {
    // Fetched by index each time, as RunChain can append to parked_ and move its storage.
    SeqState* s = parked_[i];
    if (!s || s->stopped || s->parkedFrame >= frame) continue;
    bool ready = false;
    switch (s->wait) {
      case SeqWait::Frame:
        ready = true;
        break;
      case SeqWait::Seconds:
        s->elapsed += dt;
        // The tolerance absorbs rounding: ten steps of 0.1 add up to just under 1.0, and without
        // it a one-second wait would take an eleventh frame.
        ready = s->elapsed + 1e-6 >= s->seconds;
        break;
      case SeqWait::Other:
        // If the other sequence ended earlier in this pass, the waiter goes on in the same frame.
        ready = !IsRunning(s->other);
        break;
      default:
        break;
    }
    if (!ready) continue;
    // Cleared before resuming, since the sequence may park again and append a second entry for the
    // same state.
    parked_[i] = nullptr;
    RunChain(s);
  }
  // Keep only what still waits; a sequence appears at most once.
  std::erase_if(parked_, [](SeqState* s) {
    return s == nullptr || s->stopped || !s->inUse || s->wait == SeqWait::None ||
           s->wait == SeqWait::Child;
  });
  Sweep();
}

double Scheduler::NextWake() const {
  double next = std::numeric_limits<double>::infinity();
  for (const SeqState* s : parked_) {
    // A sequence waiting for another adds nothing here. With 1.5 and 0.75 seconds left in two
    // timed waits the result is 0.75.
    if (!s || s->stopped) continue;
    if (s->wait == SeqWait::Frame) return 0;
    if (s->wait == SeqWait::Seconds) next = std::min(next, std::max(0.0, s->seconds - s->elapsed));
  }
  return next;
}

void Scheduler::Sweep() {
  if (doomed_.empty()) return;
  // Parked entries of doomed sequences must go before their state is reused.
  std::erase_if(parked_, [](SeqState* s) { return s && s->stopped; });
  std::size_t keep = 0;
  for (std::size_t i = 0; i < doomed_.size(); ++i) {
    SeqState* s = Lookup(doomed_[i]);
    if (!s) continue;
    bool onStack = false;
    // A child's first step runs nested inside its parent's, so a running state anywhere in the
    // chain, above or below, means these frames may be in use. Such an entry is kept for a later
    // Sweep.
    for (SeqState* p = s; p; p = p->child) onStack |= p->running;
    for (SeqState* p = s->parent; p; p = p->parent) onStack |= p->running;
    if (onStack) {
      doomed_[keep++] = doomed_[i];
      continue;
    }
    // Parent and child can be swept at different times, so both links are cut; the walks above
    // would otherwise follow a pointer to a freed or reused slot.
    if (s->parent && s->parent->child == s) s->parent->child = nullptr;
    if (s->child) s->child->parent = nullptr;
    Finish(s);
  }
  doomed_.resize(keep);
}

}  // namespace sprout
