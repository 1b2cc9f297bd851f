#include <gtest/gtest.h>

#include <sstream>

#include "app/console.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"

namespace sprout {
namespace {

enum class Mood { Calm, Happy, Sad };

struct Pair {
  int a = 0, b = 0;
  void Inspect(Inspector& in) {
    Field(in, "a", a);
    Field(in, "b", b);
  }
};

// Counts the touches it sees begin and end, and offers fields of every kind.
class Probe : public Component {
  SPROUT_COMPONENT(Probe)
 public:
  int began = 0, ended = 0;
  float speed = 0.7f;
  bool flag = false;
  std::string label = "hi";
  Vec3 where{1, 2, 3};
  Mood mood = Mood::Calm;
  Ref<GameObject> target;
  std::vector<int> many;
  std::vector<Pair> pairs{Pair{1, 2}, Pair{3, 4}};
  void Inspect(Inspector& in) override {
    Field(in, "began", began);
    Field(in, "ended", ended);
    Field(in, "speed", speed);
    Field(in, "flag", flag);
    Field(in, "label", label);
    Field(in, "where", where);
    Field(in, "mood", mood);
    Field(in, "target", target);
    Field(in, "many", many);
    Field(in, "pairs", pairs);
  }

 protected:
  void Update() override {
    for (const Touch& t : engine().input().touches()) {
      began += t.phase == TouchPhase::Began;
      ended += t.phase == TouchPhase::Ended;
    }
  }
};

}  // namespace

template <>
struct EnumNames<Mood> {
  static constexpr std::string_view names[] = {"Calm", "Happy", "Sad"};
};

namespace {

class FakeHost : public ConsoleHost {
 public:
  explicit FakeHost(Engine& e) : engine_(e) {}
  void AdvanceFrame() override { engine_.Frame(1.0 / 30.0); }
  double frameTime() const override { return 1.0 / 30.0; }
  bool Screenshot(const std::string&, std::string& error) override {
    error = "no screen here";
    return false;
  }
  nlohmann::ordered_json TakeSounds() override { return nlohmann::ordered_json::array(); }
  nlohmann::ordered_json StoredSettings() override { return {{"EffectsVolume", 0.7}}; }

 private:
  Engine& engine_;
};

class ConsoleTest : public ::testing::Test {
 protected:
  Engine engine;
  FakeHost host{engine};
  std::ostringstream out, err;
  Console console{engine, host, out, err};

  void SetUp() override {
    Engine::RegisterScene("ConsoleBoard_a", [](Engine& e) {
      e.CreateObject("MainCamera")->AddComponent<Camera>();
      GameObject* board = e.CreateObject("Board");
      GameObject* probe = e.CreateObject("Probe", &board->transform());
      probe->AddComponent<Probe>()->many.assign(60, 5);
      e.CreateObject("Hidden", &board->transform())->SetActive(false);
    });
  }
  int Run(const std::string& script) {
    std::istringstream in(script);
    return console.Run(in);
  }
  std::vector<nlohmann::ordered_json> Lines() {
    std::vector<nlohmann::ordered_json> v;
    std::istringstream s(out.str());
    for (std::string l; std::getline(s, l);) v.push_back(nlohmann::ordered_json::parse(l));
    return v;
  }
};

TEST_F(ConsoleTest, ReadsAndWritesFieldsOfEveryKind) {
  ASSERT_EQ(
      Run("# a comment\n\nscene ConsoleBoard\n"
          "get Probe.speed\n"
          "set Probe.speed 0.25\nget Board/Probe:Probe.speed\n"
          "set Probe.mood Happy\nget Probe.mood\n"
          "set Probe.label hello there\nget Probe.label\n"
          "set Probe.where [4, 5, 6]\nget Probe.where\n"
          "set Probe.target Board/Hidden\nget Probe.target\n"
          "set Probe.pairs[1].b 9\nget Probe.pairs\n"
          "set Board/Probe:Transform.position [1, -1, 0]\nget Board/Probe:Transform.position\n"
          "set Board/Hidden:GameObject.active true\nfind Probe\n"
          "set Probe.target null\nget Probe.target\n"),
      0)
      << err.str();
  auto l = Lines();
  ASSERT_EQ(l.size(), 10u);
  EXPECT_EQ(l[0], 0.7);
  EXPECT_EQ(l[1], 0.25);
  EXPECT_EQ(l[2], "Happy");
  EXPECT_EQ(l[3], "hello there");
  EXPECT_EQ(l[4], nlohmann::ordered_json::parse("[4, 5, 6]"));
  EXPECT_EQ(l[5], "Board/Hidden");
  EXPECT_EQ(l[6], nlohmann::ordered_json::parse(R"([{"a":1,"b":2},{"a":3,"b":9}])"));
  EXPECT_EQ(l[7], nlohmann::ordered_json::parse("[1, -1, 0]"));
  EXPECT_EQ(l[8], nlohmann::ordered_json::parse(R"(["Board/Probe"])"));
  EXPECT_EQ(l[9], nullptr);
}

TEST_F(ConsoleTest, TouchesRunThroughTheInputPath) {
  ASSERT_EQ(Run("scene ConsoleBoard\ntap 0 0\ndrag -1 0 1 0 4\ndown 2 0.5 0.5\nup 2\n"
                "frames 1\nget Probe.began\nget Probe.ended\n"),
            0)
      << err.str();
  auto l = Lines();
  EXPECT_EQ(l[0], 3);
  EXPECT_EQ(l[1], 3);
}

TEST_F(ConsoleTest, DumpCutsLongListsAndSecondsCountFrameTime) {
  ASSERT_EQ(Run("scene ConsoleBoard\nseconds 1\ndump Board\n"), 0) << err.str();
  EXPECT_NEAR(engine.time(), 1.0 + 1.0 / 30.0, 1e-6);  // one frame to start the scene
  auto dump = Lines().at(0);
  EXPECT_EQ(dump["name"], "Board");
  auto fields = dump["children"][0]["components"][0]["fields"];
  EXPECT_EQ(fields["many"]["count"], 60);
  EXPECT_EQ(fields["many"]["first"].size(), 50u);
  EXPECT_EQ(dump["children"][1]["active"], false);
}

struct BadLine {
  const char* name;
  const char* script;
  const char* reason;  // part of the message
};

class ConsoleErrorTest : public ConsoleTest, public ::testing::WithParamInterface<BadLine> {};

TEST_P(ConsoleErrorTest, StopsWithStatusTwoNamingTheLine) {
  EXPECT_EQ(Run(std::string("scene ConsoleBoard\n") + GetParam().script + "\nget Probe.speed\n"),
            2);
  EXPECT_NE(err.str().find("line 2: "), std::string::npos) << err.str();
  EXPECT_NE(err.str().find(GetParam().reason), std::string::npos) << err.str();
  EXPECT_TRUE(out.str().empty());  // nothing after the failed line ran
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ConsoleErrorTest,
    ::testing::Values(BadLine{"UnknownCommand", "jump 3", "unknown command"},
                      BadLine{"BadCount", "frames x", "bad frame count"},
                      BadLine{"NoSuchType", "get Nobody.field", "no active Nobody"},
                      BadLine{"NoSuchObject", "get Nowhere:Probe.speed", "no object"},
                      BadLine{"NoSuchField", "get Probe.nothing", "no field"},
                      BadLine{"WrongType", "set Probe.speed fast", "expected a number"},
                      BadLine{"NoSuchMember", "set Probe.mood Angry",
                              "expected one of Calm, Happy, Sad"},
                      BadLine{"WholeList", "set Probe.pairs 3", "record or a list"},
                      BadLine{"ScreenshotFails", "screenshot /tmp/x.png", "no screen here"},
                      BadLine{"NoSuchScene", "scene Missing", "no scene named"}),
    [](const ::testing::TestParamInfo<BadLine>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace sprout
