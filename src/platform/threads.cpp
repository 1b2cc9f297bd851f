/*
 * Runs two jobs to completion, overlapping them on a second thread where the build has threads.
 */
#include "platform/threads.h"

#if SPROUT_THREADS
#include <thread>
#endif

namespace sprout {

void RunBeside(const std::function<void()>& work, const std::function<void()>& meanwhile) {
#if SPROUT_THREADS
  std::thread beside(work);
  meanwhile();
  beside.join();
#else
  work();
  meanwhile();
#endif
}

}  // namespace sprout
