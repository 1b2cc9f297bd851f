#include "support/allocation_counter.h"

#include <cstdlib>
#include <new>

// The replaced operators below pair malloc with free; g++ cannot see that through inlining.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
// Only the thread that asked counts: the art workers and the start-up thread allocate on their
// own schedule, which depends on how busy the machine is, not on the frames being measured.
thread_local bool t_counting = false;
thread_local long t_allocations = 0;

void* Counted(std::size_t n) {
  if (t_counting) ++t_allocations;
  return std::malloc(n ? n : 1);
}
}  // namespace

namespace sprout::testing {
void StartCountingAllocations() {
  t_allocations = 0;
  t_counting = true;
}
long StopCountingAllocations() {
  t_counting = false;
  return t_allocations;
}
}  // namespace sprout::testing

// Every plain form is replaced, so that each allocation meets the matching release.
void* operator new(std::size_t n) {
  if (void* p = Counted(n)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
  if (void* p = Counted(n)) return p;
  throw std::bad_alloc();
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  return Counted(n);
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
  return Counted(n);
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
  std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
  std::free(p);
}
