#include "app/run.h"

#include <cstdio>

namespace sprout {

int RunMain(int, char**) {
  std::puts("sprout");
  return 0;
}

}  // namespace sprout
