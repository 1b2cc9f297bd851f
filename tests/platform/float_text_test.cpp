// Floats written and read back: the library's conversions where there are some, and the
// portable ones that stand in where there are none, must agree on every text and value.
#include "platform/float_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace sprout {
namespace {

bool SameFloat(std::optional<float> a, std::optional<float> b) {
  if (!a || !b) return !a && !b;
  if (std::isnan(*a) || std::isnan(*b)) return std::isnan(*a) && std::isnan(*b);
  return *a == *b && std::signbit(*a) == std::signbit(*b);
}

TEST(FloatText, BothParsersReadEveryTextAlike) {
  struct Case {
    const char* text;
    bool reads;
  };
  const Case cases[] = {
      {"0.7", true},    {"-2", true},    {"1e-3", true},   {".5", true},   {"5.", true},
      {"0", true},      {"-0", true},    {"3.4e38", true}, {"1E5", true},  {"inf", true},
      {"-inf", true},   {"nan", true},   {"", false},      {" 1", false},  {"+1", false},
      {"1 ", false},    {"1.5x", false}, {"loud", false},  {"1,5", false}, {"1e40", false},
      {"-1e40", false}, {"0x10", false}, {"--1", false},   {"1e", false},  {".", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto native = ParseFloat(c.text);
    const auto portable = detail::ParseFloatPortable(c.text);
    EXPECT_EQ(native.has_value(), c.reads);
    EXPECT_TRUE(SameFloat(native, portable));
  }
  EXPECT_EQ(ParseFloat("0.7"), 0.7f);
  EXPECT_EQ(ParseFloat("1e-3"), 1e-3f);
}

TEST(FloatText, WritesTheShortestTextThatReadsBackExactly) {
  std::vector<float> values = {0.7f,      0.25f,    1.0f,    -2.5f,  0.0f, -0.0f, 1e-3f,
                               123456.7f, 1.0f / 3, 3.4e38f, 1e-38f, 0.1f, 7e6f,  16777216.f};
  for (int i = 1; i < 2000; i += 7) values.push_back(static_cast<float>(i) / 997.0f);
  values.push_back(std::numeric_limits<float>::infinity());
  values.push_back(-std::numeric_limits<float>::infinity());
  for (float v : values) {
    SCOPED_TRACE(v);
    const std::string text = FloatText(v), portable = detail::FloatTextPortable(v);
    EXPECT_TRUE(SameFloat(ParseFloat(text), v)) << text;
    EXPECT_TRUE(SameFloat(detail::ParseFloatPortable(portable), v)) << portable;
    // Shortest: no fewer significant digits read back, so both forms are equally short.
    EXPECT_EQ(text.size(), portable.size()) << text << " / " << portable;
  }
  EXPECT_EQ(FloatText(0.7f), "0.7");
  EXPECT_EQ(detail::FloatTextPortable(0.7f), "0.7");
  EXPECT_TRUE(std::isnan(*detail::ParseFloatPortable(detail::FloatTextPortable(std::nanf("")))));
}

TEST(FloatText, KeepsItsPointWhateverTheLocale) {
  // A library in the process may switch the C locale to one with a decimal comma.
  const char* tried[] = {"de_DE.UTF-8", "fr_FR.UTF-8", "C.UTF-8"};
  const std::string before = std::setlocale(LC_ALL, nullptr);
  for (const char* name : tried) {
    if (!std::setlocale(LC_ALL, name)) continue;
    SCOPED_TRACE(name);
    EXPECT_EQ(detail::FloatTextPortable(0.25f), "0.25");
    EXPECT_EQ(detail::ParseFloatPortable("0.25"), 0.25f);
    EXPECT_EQ(FloatText(0.25f), "0.25");
  }
  std::setlocale(LC_ALL, before.c_str());
}

}  // namespace
}  // namespace sprout
