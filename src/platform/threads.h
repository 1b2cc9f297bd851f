// Threads are optional: a browser page without shared memory has none. SPROUT_THREADS is 1
// where the program may start threads of its own and 0 where it may not; a build can set it,
// else it follows the toolchain (an emscripten build without pthreads has none).
#pragma once

#include <functional>

#ifndef SPROUT_THREADS
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
#define SPROUT_THREADS 0
#else
#define SPROUT_THREADS 1
#endif
#endif

namespace sprout {

// Runs `work` beside `meanwhile` and returns when both are done: `work` on a thread of its own
// where there are threads, else first, on the calling thread.
void RunBeside(const std::function<void()>& work, const std::function<void()>& meanwhile);

}  // namespace sprout
