/*
 * Checks which values CheckFieldLimit accepts for a component's field, given by type name, field
 * name, the component's other fields and the proposed value. An empty answer means allowed;
 * anything else is the reason for refusal. The first two tests feed it hand-made JSON, while the
 * last loads the registered scenes and compares the fields really found there with the table from
 * LimitedFields.
 */
#include "app/field_limits.h"

#include <gtest/gtest.h>

#include <set>

#include "app/json_fields.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "scenes/scene_catalog.h"

namespace sprout {
namespace {

using json = nlohmann::ordered_json;

TEST(FieldLimits, AnIndexMustPointIntoTheListBesideIt) {
  const json three = {{"couples", json::array({1, 2, 3})}, {"coupleIndex", 0}};
  struct Case {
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
      // The reason must state the range taken from the list: three couples give the places 0, 1
      // and 2.
      EXPECT_NE(why.find("from 0 to 2"), std::string::npos) << why;
    }
  }
  // While the list is empty only the first place is allowed.
  const json none = {{"couples", json::array()}};
  EXPECT_EQ(CheckFieldLimit("LetterGameManager", "coupleIndex", none, 0), "");
  EXPECT_NE(CheckFieldLimit("LetterGameManager", "coupleIndex", none, 1), "");
}

TEST(FieldLimits, SizesDirectionsAndVolumesHaveTheirOwnRangesAndOtherFieldsNone) {
  const json fields = json::object();
  EXPECT_NE(CheckFieldLimit("ParticleSystem", "maxParticles", fields, 2147483647), "");
  EXPECT_EQ(CheckFieldLimit("ParticleSystem", "maxParticles", fields, 200), "");
  EXPECT_NE(CheckFieldLimit("DraggableLettersSlider", "StartNumber", fields, -1000000), "");
  EXPECT_NE(CheckFieldLimit("DraggableLettersSlider", "EndNumber", fields, 1000000), "");
  EXPECT_EQ(CheckFieldLimit("DraggableLettersSlider", "EndNumber", fields, 20), "");
  EXPECT_NE(CheckFieldLimit("LetterGameManager", "next", fields, 2), "");
  EXPECT_EQ(CheckFieldLimit("LetterGameManager", "next", fields, -1), "");
  // Both ends of the range are tried closely: 1.01 and -0.1 fail here, while 1 passes below. A
  // null is refused too, as it is no number.
  for (const char* volume : {"1000", "1.01", "-0.1", "null"})
    EXPECT_NE(CheckFieldLimit("AudioSource", "volume", fields, json::parse(volume)), "") << volume;
  EXPECT_EQ(CheckFieldLimit("AudioSource", "volume", fields, 0.35), "");
  EXPECT_EQ(CheckFieldLimit("FireWorks", "SoundVolume", fields, 1), "");
  EXPECT_NE(CheckFieldLimit("FireWorks", "SoundVolume", fields, 500), "");
  EXPECT_EQ(CheckFieldLimit("LetterGameManager", "Type", fields, 2147483647), "")
      << "a field without its own range is left to the general number limit";
}

// A limit names its field by text: once the field is renamed or its component goes, the limit
// would be lost without a word. Every one must name a field some scene of the game has.
TEST(FieldLimits, EveryLimitNamesAFieldOfTheGame) {
  RegisterScenes();
  std::set<std::pair<std::string, std::string>> seen;
  Engine engine;
  engine.SetScreenSize(1280, 800);
  for (const std::string& name : Engine::SceneNames()) {
    ASSERT_TRUE(engine.LoadSceneNow(name));
    // A copy of the roots serves as the stack of the walk, so popping leaves the engine's own list
    // alone. The visiting order does not matter, as the names end in a set.
    std::vector<Transform*> open(engine.roots().begin(), engine.roots().end());
    while (!open.empty()) {
      Transform* t = open.back();
      open.pop_back();
      for (const auto& c : t->gameObject().components()) {
        // Kept in a named variable because items() only refers to the JSON; a temporary could be
        // gone before the loop reads it.
        const json fields = FieldsToJson(*c, 1);
        for (const auto& item : fields.items()) seen.emplace(c->TypeName(), item.key());
      }
      for (int i = 0; i < t->childCount(); ++i) open.push_back(t->GetChild(i));
    }
  }
  // The check runs one way: a limit without a field fails, a field without a limit is fine.
  for (const auto& [type, field] : LimitedFields())
    EXPECT_TRUE(seen.contains({std::string(type), std::string(field)})) << type << "." << field;
}

}  // namespace
}  // namespace sprout
