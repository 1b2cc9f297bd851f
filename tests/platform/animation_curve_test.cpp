#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/animation_curve.h"

namespace sprout {
namespace {

struct Sample {
  float time, value;
};

void ExpectSamples(const AnimationCurve& c, std::initializer_list<Sample> samples) {
  for (Sample s : samples) EXPECT_NEAR(c.Evaluate(s.time), s.value, 1e-5) << "at " << s.time;
}

TEST(AnimationCurve, LinearPassesStraightAndClampsOutside) {
  ExpectSamples(AnimationCurve::Linear(0, 1, 1, 1.2f),
                {{-1, 1}, {0, 1}, {0.25f, 1.05f}, {0.5f, 1.1f}, {1, 1.2f}, {3, 1.2f}});
  ExpectSamples(AnimationCurve::Linear(2, 10, 4, 0), {{1, 10}, {3, 5}, {3.5f, 2.5f}, {5, 0}});
}

TEST(AnimationCurve, EaseInOutIsSmoothstep) {
  ExpectSamples(AnimationCurve::EaseInOut(0, 0, 1, 1),
                {{0.25f, 0.15625f}, {0.5f, 0.5f}, {0.75f, 0.84375f}, {0.01f, 0.000298f}});
  ExpectSamples(AnimationCurve::EaseInOut(1, 2, 3, 6), {{2, 4}, {1.5f, 2.625f}});
}

TEST(AnimationCurve, TangentsAreSlopesPerTimeUnit) {
  // f(t) = t^3 - t on [0, 2]: f(0) = 0, f'(0) = -1, f(2) = 6, f'(2) = 11. A Hermite segment
  // reproduces a cubic exactly only when the tangents are scaled by the segment's length.
  AnimationCurve c{{0, 0, 0, -1}, {2, 6, 11, 0}};
  ExpectSamples(c, {{0.5f, -0.375f}, {1, 0}, {1.5f, 1.875f}});
}

TEST(AnimationCurve, ManyKeysPassThroughEachKeyInTimeOrder) {
  AnimationCurve pop{{1, 1, 0, 0}, {0, 1, 0, 0}, {0.5f, 1.2f, 0, 0}};  // given out of order
  ASSERT_EQ(pop.length(), 3);
  EXPECT_EQ(pop.keys()[1].time, 0.5f);
  ExpectSamples(pop, {{0, 1}, {0.5f, 1.2f}, {1, 1}, {0.25f, 1.1f}, {0.75f, 1.1f}});
  EXPECT_EQ(pop.AddKey(0.75f, 2), 2);
  ExpectSamples(pop, {{0.75f, 2}, {0.5f, 1.2f}});
}

TEST(AnimationCurve, DegenerateCurves) {
  EXPECT_EQ(AnimationCurve().Evaluate(0.3f), 0);
  AnimationCurve one{{0.5f, 7, 3, 3}};
  ExpectSamples(one, {{0, 7}, {0.5f, 7}, {2, 7}});
  ExpectSamples(AnimationCurve::Constant(0, 1, 0.4f), {{-1, 0.4f}, {0.3f, 0.4f}, {9, 0.4f}});
  // An infinite tangent holds the value until the next key.
  const float inf = std::numeric_limits<float>::infinity();
  AnimationCurve step{{0, 1, 0, inf}, {1, 2, inf, 0}};
  ExpectSamples(step, {{0.2f, 1}, {0.99f, 1}, {1, 2}});
}

// Prints the keys as the console would, and can write one value on the way.
struct KeyInspector : NullInspector {
  using NullInspector::Value;
  std::string out;
  std::string writeName;
  float writeValue = 0;
  int writeAt = -1, recordIndex = -1;
  bool BeginList(std::string_view n, std::size_t count) override {
    out += std::string(n) + "[" + std::to_string(count) + "]";
    return true;
  }
  bool BeginRecord(std::string_view) override {
    ++recordIndex;
    out += "{";
    return true;
  }
  void EndRecord() override { out += "}"; }
  void Value(std::string_view n, float& v) override {
    if (recordIndex == writeAt && n == writeName) v = writeValue;
    out += std::string(n) + "=" + std::to_string(static_cast<int>(v)) + " ";
  }
};

TEST(AnimationCurve, InspectsAsAListOfKeyRecordsAndSortsWhatIsWritten) {
  AnimationCurve c{{0, 1, 0, 0}, {2, 3, 0, 0}};
  KeyInspector print;
  Field(print, "curve", c);
  EXPECT_EQ(print.out,
            "{keys[2]{time=0 value=1 inTangent=0 outTangent=0 }"
            "{time=2 value=3 inTangent=0 outTangent=0 }}");

  KeyInspector write;
  write.writeAt = 1;  // record 0 is the curve itself; record 1 is its first key
  write.writeName = "time";
  write.writeValue = 5;
  Field(write, "curve", c);
  EXPECT_EQ(c.keys()[0].time, 2);
  EXPECT_EQ(c.keys()[1].time, 5);
  EXPECT_NEAR(c.Evaluate(3.5f), 2, 1e-5);
}

}  // namespace
}  // namespace sprout
