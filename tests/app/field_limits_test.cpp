/*
 * Checks the ranges set for single fields by passing a component's type, a field name, its sibling
 * fields and a new value to CheckFieldLimit, which answers with an empty string when the value is
 * allowed and a reason when it is not.
 */
#include "app/field_limits.h"

#include <gtest/gtest.h>

namespace sprout {
namespace {

using json = nlohmann::ordered_json;

TEST(FieldLimits, AnIndexMustPointIntoTheListBesideIt) {
  // Three couples, so the last valid index is 2 and 3 is the first one refused.
  const json three = {{"couples", json::array({1, 2, 3})}, {"coupleIndex", 0}};
  struct Case {
    // Kept as JSON text so that one table can hold fractions, strings and 9223372036854775808, one
    // more than a signed 64-bit integer holds.
    const char* value;
    bool allowed;
  } cases[] = {{"0", true},    {"2", true},           {"3", false},
               {"-1", false},  {"2147483647", false}, {"9223372036854775808", false},
               {"1.5", false}, {"\"two\"", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    const std::string why =
        CheckFieldLimit("LetterGameManager", "coupleIndex", three, json::parse(c.value));
    EXPECT_EQ(why.empty(), c.allowed) << why;
    if (!c.allowed) {
      EXPECT_NE(why.find("from 0 to 2"), std::string::npos) << why;
    }
  }
  // While the list is empty only the first place is allowed.
  const json none = {{"couples", json::array()}};
  // The sibling fields hold no `coupleIndex` here: the range comes from the list alone.
  EXPECT_EQ(CheckFieldLimit("LetterGameManager", "coupleIndex", none, 0), "");
  EXPECT_NE(CheckFieldLimit("LetterGameManager", "coupleIndex", none, 1), "");
}

TEST(FieldLimits, SizesDirectionsAndVolumesHaveTheirOwnRangesAndOtherFieldsNone) {
  // Empty, because these ranges do not depend on the fields beside them.
  const json fields = json::object();
  EXPECT_NE(CheckFieldLimit("ParticleSystem", "maxParticles", fields, 2147483647), "");
  EXPECT_EQ(CheckFieldLimit("ParticleSystem", "maxParticles", fields, 200), "");
  EXPECT_NE(CheckFieldLimit("DraggableLettersSlider", "StartNumber", fields, -1000000), "");
  EXPECT_NE(CheckFieldLimit("DraggableLettersSlider", "EndNumber", fields, 1000000), "");
  EXPECT_EQ(CheckFieldLimit("DraggableLettersSlider", "EndNumber", fields, 20), "");
  EXPECT_NE(CheckFieldLimit("LetterGameManager", "next", fields, 2), "");
  EXPECT_EQ(CheckFieldLimit("LetterGameManager", "next", fields, -1), "");
  // Includes values just outside both ends, 1.01 and -0.1, and null, which is no number.
  for (const char* volume : {"1000", "1.01", "-0.1", "null"})
    EXPECT_NE(CheckFieldLimit("AudioSource", "volume", fields, json::parse(volume)), "") << volume;
  EXPECT_EQ(CheckFieldLimit("AudioSource", "volume", fields, 0.35), "");
  // The upper end belongs to the range, and a whole number is accepted as a volume.
  EXPECT_EQ(CheckFieldLimit("FireWorks", "SoundVolume", fields, 1), "");
  EXPECT_NE(CheckFieldLimit("FireWorks", "SoundVolume", fields, 500), "");
  EXPECT_EQ(CheckFieldLimit("LetterGameManager", "Type", fields, 2147483647), "")
      << "a field without its own range is left to the general number limit";
}

}  // namespace
}  // namespace sprout
