// A fresh engine per test, stepped at a fixed 1/30 s.
#pragma once

#include <gtest/gtest.h>

#include "platform/engine.h"

namespace sprout::testing {

class EngineTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 30.0;
  Engine engine;
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(kFrame);
  }
};

}  // namespace sprout::testing
