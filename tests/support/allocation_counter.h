// Counts the heap allocations the calling thread makes while counting is on (the test program's
// operator new is replaced in allocation_counter.cpp, linked into the suites that use this header).
#pragma once

namespace sprout::testing {

void StartCountingAllocations();  // resets the count and starts counting
long StopCountingAllocations();   // stops and returns the count

}  // namespace sprout::testing
