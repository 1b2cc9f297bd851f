// Tasks: long procedures that span frames (a finger's drag, a whole exercise played through),
// written as C++20 coroutines and advanced one frame at a time by whoever runs the frames.
//
//   FrameTask<bool> Tap(Vec3 at) {           // a member or free function, parameters by value
//     Press(at);
//     co_await NextTaskFrame{};               // the driver runs one frame, then the task goes on
//     Lift();
//     co_return true;
//   }
//   FrameTask<> Play() {
//     const bool tapped = co_await Tap(a);    // runs the child to its end, then goes on
//     if (!tapped) co_return;
//     ...
//   }
//
//   FrameTask<> task = Play();                // lazy: nothing has run yet
//   while (!task.Tick()) RunOneFrame();       // blocking, as the headless console does
//   // ... or one Tick from each frame step of a window or a web page.
//
// Unlike a timed sequence, a task belongs to no component and no scheduler: the code that
// drives it decides when frames happen, and nothing inside a task loops over frames or sleeps.
//
// How a chain runs: awaiting a child resumes it at once, inside the parent's await (a plain
// call, so a parent that awaits many children that finish at once does not grow the stack).
// A child that waits for a frame parks the whole chain; the root remembers that innermost
// task, and the next Tick resumes it there. When it ends, Tick resumes its parent, and so on
// upwards in a loop, until one task waits for a frame again or the root ends.
//
// Rules: never write a task as a lambda with captures (the captures die at the first
// suspension); take parameters by value, or by reference only when the referent outlives the
// awaited call (the caller's own state), and say so. Never write `co_await` inside the
// condition of an `if`, `while` or `for` (g++ 12 resumes such a coroutine at a point that does
// not exist): await into a local first, as above. A task is either awaited (once, before it
// ran) or ticked as a root, never both. Destroying a task that has not ended destroys its whole
// chain, innermost first, running every local's destructor; never destroy one from inside
// itself. An exception that leaves a task is thrown again where it is awaited, or from Tick.
#pragma once

#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

#include "platform/coroutine.h"

namespace sprout {

template <class T = void>
class FrameTask;

namespace task_detail {

// What every task's promise holds, whatever it returns.
struct PromiseBase {
  coro::coroutine_handle<> self;
  PromiseBase* parent = nullptr;   // the task awaiting this one; null for a root
  PromiseBase* root = this;        // the chain's root (this task, until it is awaited)
  PromiseBase* current = nullptr;  // on a root: the innermost task of its chain that runs
  std::exception_ptr error;        // what ended the task, when it did not return

  coro::suspend_always initial_suspend() noexcept { return {}; }
  coro::suspend_always final_suspend() noexcept { return {}; }
  void unhandled_exception() noexcept { error = std::current_exception(); }
};

// Resumes the chain of `root` at its innermost task until it waits for a frame or the root ends.
void RunChain(PromiseBase& root);
// Makes `child` part of `parent`'s chain and runs it until it waits for a frame (true: the
// parent waits too) or ends (false: the parent goes on at once).
bool StartChild(PromiseBase& parent, PromiseBase& child);

template <class T>
struct Promise : PromiseBase {
  std::optional<T> value;
  FrameTask<T> get_return_object() noexcept;
  void return_value(T v) { value.emplace(std::move(v)); }
};

template <>
struct Promise<void> : PromiseBase {
  FrameTask<void> get_return_object() noexcept;
  void return_void() noexcept {}
};

}  // namespace task_detail

template <class T>
class [[nodiscard]] FrameTask {
 public:
  using promise_type = task_detail::Promise<T>;
  using Handle = coro::coroutine_handle<promise_type>;

  FrameTask() = default;
  explicit FrameTask(Handle h) : h_(h) {}
  FrameTask(FrameTask&& o) noexcept : h_(std::exchange(o.h_, nullptr)) {}
  FrameTask& operator=(FrameTask&& o) noexcept {
    if (this != &o) {
      Reset();
      h_ = std::exchange(o.h_, nullptr);
    }
    return *this;
  }
  FrameTask(const FrameTask&) = delete;
  FrameTask& operator=(const FrameTask&) = delete;
  ~FrameTask() { Reset(); }

  // Runs the task until it waits for the next frame or ends; true once it has ended (and on
  // every call after). An exception that ended the task is thrown here, once.
  bool Tick() {
    if (Done()) return true;
    promise_type& p = h_.promise();
    if (!p.current) p.current = &p;
    task_detail::RunChain(p);
    if (!h_.done()) return false;
    if (p.error) std::rethrow_exception(std::exchange(p.error, nullptr));
    return true;
  }
  // True once the task has ended (an empty task has nothing to do).
  bool Done() const { return !h_ || h_.done(); }
  // The value the task returned; only once it has ended by returning.
  std::add_lvalue_reference_t<T> result() {
    if constexpr (!std::is_void_v<T>) return *h_.promise().value;
  }

  // Awaiting a task runs it as a child of the awaiting one (see above).
  bool await_ready() const noexcept { return h_.done(); }
  template <class P>
  bool await_suspend(coro::coroutine_handle<P> caller) {
    static_assert(std::is_base_of_v<task_detail::PromiseBase, P>, "only a task can await a task");
    return task_detail::StartChild(caller.promise(), h_.promise());
  }
  T await_resume() {
    promise_type& p = h_.promise();
    if (p.error) std::rethrow_exception(std::exchange(p.error, nullptr));
    if constexpr (!std::is_void_v<T>) return std::move(*p.value);
  }

 private:
  void Reset() {
    if (h_) h_.destroy();
    h_ = nullptr;
  }

  Handle h_;
};

// Waits until the driver has run one frame. Only a task may await it.
struct NextTaskFrame {
  bool await_ready() const noexcept { return false; }
  template <class P>
  void await_suspend(coro::coroutine_handle<P>) const noexcept {
    static_assert(std::is_base_of_v<task_detail::PromiseBase, P>,
                  "NextTaskFrame is for tasks; a sequence waits with NextFrame");
  }
  void await_resume() const noexcept {}
};

// Runs `task` to its end, calling `frame` (one frame of the game) whenever it waits for one,
// and gives back what it returned.
template <class T, class RunFrame>
T RunToEnd(FrameTask<T>& task, RunFrame&& frame) {
  while (!task.Tick()) frame();
  if constexpr (!std::is_void_v<T>) return std::move(task.result());
}

namespace task_detail {

template <class T>
FrameTask<T> Promise<T>::get_return_object() noexcept {
  self = coro::coroutine_handle<Promise>::from_promise(*this);
  return FrameTask<T>(coro::coroutine_handle<Promise>::from_promise(*this));
}

inline FrameTask<void> Promise<void>::get_return_object() noexcept {
  self = coro::coroutine_handle<Promise>::from_promise(*this);
  return FrameTask<void>(coro::coroutine_handle<Promise>::from_promise(*this));
}

}  // namespace task_detail

}  // namespace sprout
