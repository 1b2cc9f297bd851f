/*
 * Runs text scripts through a console wired to a real engine, then checks what a script's caller
 * can see: JSON lines on the output stream, messages on the error stream, and the status Run
 * returns. The fixture registers a small scene and hands the console a fake host. A blocking
 * command asks that host for frames; the host applies any pending screen size, then steps the
 * engine. A component in the scene counts the touches that arrive, and scripts read those counts
 * back through the same console. Both streams keep growing within a test unless it clears them.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <utility>

#include "app/console.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"

namespace sprout {
namespace {

namespace fs = std::filesystem;

// The order must match the names listed in EnumNames<Mood> below, which are paired with the
// enumerators by position.
enum class Mood { Calm, Happy, Sad };

// A plain record rather than a component, held in a list so that paths such as pairs[1].b have to
// pass through an index and then a member.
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
  // SetUp fills this with 60 entries, more than the 50 a dump shows.
  std::vector<int> many;
  std::vector<Pair> pairs{Pair{1, 2}, Pair{3, 4}};
  // The quoted names are what scripts write after "Probe.", so changing one breaks the scripts in
  // these tests.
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
  // Each comparison adds 0 or 1. The totals are right only if a touch stays in Began, and in
  // Ended, for a single update; a phase seen twice would count twice.
  void Update() override {
    for (const Touch& t : engine().input().touches()) {
      began += t.phase == TouchPhase::Began;
      ended += t.phase == TouchPhase::Ended;
    }
  }
};

}  // namespace

// A specialization must sit in a namespace that encloses its template, so the unnamed namespace is
// closed before this and reopened after it.
template <>
struct EnumNames<Mood> {
  static constexpr std::string_view names[] = {"Calm", "Happy", "Sad"};
};

namespace {

class FakeHost : public ConsoleHost {
 public:
  explicit FakeHost(Engine& e) : engine_(e) {}
  // The size is applied before the step, so a resize already holds in the frame its own command
  // runs.
  void AdvanceFrame() override {
    ++advanced;
    Poll();
    engine_.Frame(1.0 / 30.0);
  }
  // Must equal the step passed to Frame above, or "seconds" would ask for a number of frames that
  // does not match the engine's clock.
  double frameTime() const override { return 1.0 / 30.0; }
  // Writes `picture` to the file when it is set; else fails as a host without a screen does.
  bool Screenshot(const std::string& path, std::string& error) override {
    if (picture.empty()) {
      error = "no screen here";
      return false;
    }
    // The temporary stream closes at the end of this statement, so the file is complete on disk
    // before the host reports success.
    std::ofstream(path, std::ios::binary) << picture;
    return true;
  }
  std::string picture;
  nlohmann::ordered_json TakeSounds() override { return nlohmann::ordered_json::array(); }
  nlohmann::ordered_json StoredSettings() override { return {{"EffectsVolume", 0.7}}; }
  // Like the headless screen: the engine sees the size from the next frame on.
  bool Resize(int width, int height, std::string&) override {
    // Only remembers the request; Poll hands it to the engine.
    size = {width, height};
    return true;
  }
  // The size is kept after use, so it is set again before each later frame, which changes nothing.
  void Poll() {
    if (size) engine_.SetScreenSize(size->first, size->second);
  }
  // Empty until the first resize, which leaves the engine at its own starting size.
  std::optional<std::pair<int, int>> size;
  int advanced = 0;  // frames the console asked for

 private:
  Engine& engine_;
};

class ConsoleTest : public ::testing::Test {
 protected:
  // Declaration order matters: the host refers to the engine, and the console to the host and both
  // streams, so each is built before its user and destroyed after it.
  Engine engine;
  FakeHost host{engine};
  std::ostringstream out, err;
  Console console{engine, host, out, err};

  void SetUp() override {
    Engine::RegisterScene("ConsoleBoard_a", [](Engine& e) {
      e.CreateObject("MainCamera")->AddComponent<Camera>();
      GameObject* board = e.CreateObject("Board");
      GameObject* probe = e.CreateObject("Probe", &board->transform());
      // 60 equal entries push the list past the dump's cut.
      probe->AddComponent<Probe>()->many.assign(60, 5);
      // Inactive, to show that a path still reaches such an object and that a dump still includes
      // it.
      e.CreateObject("Hidden", &board->transform())->SetActive(false);
    });
  }
  // Each call wraps its script in a new stream, so line numbers in messages start again at 1,
  // while the engine keeps the scene loaded by an earlier call.
  int Run(const std::string& script) {
    std::istringstream in(script);
    return console.Run(in);
  }
  // Counts newlines, so a message counts only once its line is ended.
  long ErrorLines() const {
    const std::string text = err.str();
    return std::count(text.begin(), text.end(), '\n');
  }
  // Parses everything printed since the test began, one JSON value per line; a line that is not
  // JSON throws and fails the test.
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
  // Nine gets and one find print a line each. The comment, the blank line, scene and the sets
  // print nothing.
  ASSERT_EQ(l.size(), 10u);
  // The field is a float, and 0.7f widened to double is about 0.69999999, so this holds only if
  // the console prints the short decimal form.
  EXPECT_EQ(l[0], 0.7);
  EXPECT_EQ(l[1], 0.25);
  EXPECT_EQ(l[2], "Happy");
  // The value runs to the end of the line, inner space included.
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
  // One touch each from the tap, the drag, and the down and up of finger 2.
  EXPECT_EQ(l[0], 3);
  EXPECT_EQ(l[1], 3);
}

// A command as a task waits for the frames the command takes and runs none itself, so that a
// window's or a page's frame step can drive it; the blocking form runs the same frames through
// the host.
TEST_F(ConsoleTest, ACommandAsATaskWaitsForItsFramesAndRunsNoneItself) {
  // The expected frames follow from the command: 0.1 seconds at 30 frames a second is 3, and a
  // drag of 4 steps is 1 + 4 + 1 = 6.
  struct Case {
    const char* line;
    int frames;
    bool ok;
  } cases[] = {
      {"frames 4", 4, true},        {"seconds 0.1", 3, true},
      {"tap 0 0", 3, true},          // down, one frame held, up
      {"drag -1 0 1 0 4", 6, true},  // down, four moves, up
      {"down 2 0.5 0.5", 1, true},  {"up 2", 1, true},
      {"size 640 480", 1, true},    {"scene ConsoleBoard", 1, true},
      {"get Probe.began", 0, true}, {"frames x", 0, false},
  };
  ASSERT_EQ(Run("scene ConsoleBoard\n"), 0) << err.str();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // Reset for each case, so the check after the blocking call sees that call's frames alone.
    host.advanced = 0;
    FrameTask<bool> task = console.ExecuteTask(c.line, 1);
    int frames = 0;
    // Tick comes before the frame, so a command that needs no frames, or is refused, finishes with
    // the count at 0.
    while (!task.Tick()) {
      engine.Frame(1.0 / 30.0);
      // Stops a task that never finishes from hanging the test.
      ASSERT_LT(++frames, 100);
    }
    EXPECT_EQ(task.result(), c.ok);
    EXPECT_EQ(frames, c.frames);
    EXPECT_EQ(host.advanced, 0) << "the console ran a frame of its own";
    // The same line runs a second time in blocking form, so "down 2" must also succeed while
    // finger 2 is already down.
    EXPECT_EQ(console.Execute(c.line, 1), c.ok);
    EXPECT_EQ(host.advanced, c.frames);
  }
}

// A resize reaches the scene in the frame the command runs, and its camera sees the new shape.
TEST_F(ConsoleTest, ScenesListsEveryRegisteredSceneByTheNameSceneTakes) {
  Engine::RegisterScene("ConsoleOther_a", [](Engine& e) { e.CreateObject("MainCamera"); });
  ASSERT_EQ(Run("scenes\n"), 0) << err.str();
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 1u);
  std::vector<std::string> names = lines[0].get<std::vector<std::string>>();
  // Compared with the registry rather than a fixed number, since scenes registered by other tests
  // in the same program are listed too.
  EXPECT_EQ(names.size(), Engine::SceneNames().size());
  EXPECT_NE(std::find(names.begin(), names.end(), "ConsoleOther"), names.end());
  // Each name, given back to `scene`, loads that scene.
  for (const std::string& name : names) {
    std::ostringstream o, e;
    // A new console with its own streams keeps each scene's error text apart; the engine and host
    // are shared.
    Console again(engine, host, o, e);
    std::istringstream in("scene " + name + "\n");
    EXPECT_EQ(again.Run(in), 0) << name << ": " << e.str();
  }
}

TEST_F(ConsoleTest, SizeResizesTheScreenForTheNextFrame) {
  ASSERT_EQ(Run("scene ConsoleBoard\nsize 800 1280\n"), 0) << err.str();
  EXPECT_EQ(engine.screenWidth(), 800);
  EXPECT_EQ(engine.screenHeight(), 1280);
  // 800 / 1280 = 0.625. The size command's own frame is enough to bring the new shape to the
  // camera.
  EXPECT_FLOAT_EQ(Camera::mainOf(engine)->aspect(), 0.625f);
}

TEST_F(ConsoleTest, DumpCutsLongListsAndSecondsCountFrameTime) {
  ASSERT_EQ(Run("scene ConsoleBoard\nseconds 1\ndump Board\n"), 0) << err.str();
  // "seconds 1" runs 30 frames and loading the scene runs one, so the clock reads 31/30.
  EXPECT_NEAR(engine.time(), 1.0 + 1.0 / 30.0, 1e-6);  // one frame to start the scene
  auto dump = Lines().at(0);
  EXPECT_EQ(dump["name"], "Board");
  auto fields = dump["children"][0]["components"][0]["fields"];
  // The count stays the full 60 although only the first 50 entries are written.
  EXPECT_EQ(fields["many"]["count"], 60);
  EXPECT_EQ(fields["many"]["first"].size(), 50u);
  EXPECT_EQ(dump["children"][1]["active"], false);
}

TEST_F(ConsoleTest, DumpRecordsKeepTheirShape) {
  // Scripts and tools read these keys by name: renaming or reordering one breaks them.
  ASSERT_EQ(Run("scene ConsoleBoard\ndump\ndump Board\n"), 0) << err.str();
  auto l = Lines();
  ASSERT_EQ(l.size(), 2u);
  // An ordered_json iterates in insertion order, so comparing these vectors checks the order of
  // keys as well as their names.
  auto keys = [](const nlohmann::ordered_json& j) {
    std::vector<std::string> k;
    for (auto& [key, value] : j.items()) k.push_back(key);
    return k;
  };
  ASSERT_EQ(keys(l[0]), (std::vector<std::string>{"scene", "objects"}));
  // The dump gives the full registered name, while the script loaded the scene without its "_a"
  // ending.
  EXPECT_EQ(l[0]["scene"], "ConsoleBoard_a");
  const std::vector<std::string> objectKeys{"name",  "active",     "position",
                                            "scale", "components", "children"};
  const nlohmann::ordered_json& board = l[1];
  ASSERT_EQ(keys(board), objectKeys);
  EXPECT_EQ(board["name"], "Board");
  EXPECT_EQ(board["active"], true);
  EXPECT_EQ(board["position"], nlohmann::ordered_json::parse("[0, 0, 0]"));
  EXPECT_EQ(board["scale"], nlohmann::ordered_json::parse("[1, 1, 1]"));
  EXPECT_TRUE(board["components"].is_array());
  ASSERT_EQ(board["children"].size(), 2u);
  const nlohmann::ordered_json& probe = board["children"][0];
  ASSERT_EQ(keys(probe), objectKeys);
  EXPECT_EQ(probe["name"], "Probe");
  // The transform is not listed as a component; its position and scale stand on the object's own
  // record.
  ASSERT_EQ(probe["components"].size(), 1u);
  const nlohmann::ordered_json& c = probe["components"][0];
  ASSERT_EQ(keys(c), (std::vector<std::string>{"type", "enabled", "fields"}));
  EXPECT_EQ(c["type"], "Probe");
  EXPECT_EQ(c["enabled"], true);
  EXPECT_EQ(c["fields"]["speed"], 0.7);
  EXPECT_EQ(c["fields"]["mood"], "Calm");
  // The camera was created first, so Board is at index 1 of the top-level objects.
  EXPECT_EQ(l[0]["objects"][1], board) << "the whole tree holds the same records";
}

TEST_F(ConsoleTest, AScreenshotIsWrittenWholeIntoARegularFileOnly) {
  // The process id keeps test runs going on at the same time out of each other's folder.
  const fs::path dir = fs::temp_directory_path() / ("sprout-console-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  // Lengths are given because the last piece begins with zero bytes, where a plain C string would
  // end. The whole is 8 + 6 + 12 = 26 bytes, so the "cut short" case, keeping 14, loses exactly
  // the last piece.
  const std::string png = std::string("\x89PNG\r\n\x1a\n", 8) + "pixels" +
                          std::string("\0\0\0\0IEND\xAE\x42\x60\x82", 12);
  host.picture = png;
  const fs::path good = dir / "good.png";
  ASSERT_EQ(Run("scene ConsoleBoard\nscreenshot " + good.string() + "\n"), 0) << err.str();
  std::stringstream written;
  written << std::ifstream(good, std::ios::binary).rdbuf();
  EXPECT_EQ(written.str(), png);

  struct Case {
    const char* name;
    std::string target, picture, reason;
  } cases[] = {
      {"a device", "/dev/full", png, "cannot write /dev/full: not a regular file"},
      {"a folder", dir.string(), png, "cannot write " + dir.string() + ":"},
      {"no folder", (dir / "none" / "x.png").string(), png, "No such file or directory"},
      {"cut short", (dir / "short.png").string(), png.substr(0, 14), "was cut short"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The checks below look at the whole error text, so the previous case's message must go first.
    err.str("");
    host.picture = c.picture;
    EXPECT_EQ(Run("screenshot " + c.target + "\n"), 2);
    // Searching backwards from position 0 can match only at the start, so this means "begins
    // with".
    EXPECT_EQ(err.str().rfind("line 1: ", 0), 0u) << err.str();
    EXPECT_NE(err.str().find(c.reason), std::string::npos) << err.str();
    EXPECT_EQ(ErrorLines(), 1) << err.str();
  }
  EXPECT_FALSE(fs::exists(dir / "short.png")) << "a cut picture is not left behind";
  fs::remove_all(dir);
}

// A script stream whose reading fails part way, as reading a folder or a failing disk does.
class FailingScript : public std::streambuf {
 public:
  explicit FailingScript(std::string first) : first_(std::move(first)) {
    // The read area points into this object's own string, which must therefore stay unchanged
    // while the stream reads.
    setg(first_.data(), first_.data(), first_.data() + first_.size());
  }

 protected:
  // Called once the text is used up. The istream catches the exception and sets its bad bit, which
  // is how a failed read differs from an ordinary end of file.
  int_type underflow() override { throw std::ios_base::failure("read error"); }

 private:
  std::string first_;
};

TEST_F(ConsoleTest, AScriptThatCannotBeReadToTheEndEndsWithStatusTwo) {
  FailingScript buf("scene ConsoleBoard\nframes 1\n");
  std::istream in(&buf);
  EXPECT_EQ(console.Run(in), 2);
  // Two lines were read whole, so the failure belongs to the third.
  EXPECT_EQ(err.str(), "line 3: cannot read the script\n");
}

struct BadLine {
  // Becomes part of the test's name, so it must be unique and made of letters and digits.
  const char* name;
  const char* script;
  const char* reason;  // part of the message
};

class ConsoleErrorTest : public ConsoleTest, public ::testing::WithParamInterface<BadLine> {};

TEST_P(ConsoleErrorTest, StopsWithStatusTwoNamingTheLine) {
  EXPECT_EQ(Run(std::string("scene ConsoleBoard\n") + GetParam().script + "\nget Probe.speed\n"),
            2);
  EXPECT_EQ(err.str().rfind("line 2: ", 0), 0u) << err.str();
  EXPECT_EQ(ErrorLines(), 1) << err.str();
  EXPECT_NE(err.str().find(GetParam().reason), std::string::npos) << err.str();
  EXPECT_TRUE(out.str().empty());  // nothing after the failed line ran
}

// Number cases sit on both sides of what the type can hold: 2147483647 fits an int but is refused,
// as the accepted range ends at 1000000, and 2147483648 does not fit at all. ScreenshotFails
// relies on the host's picture being empty, which makes the host itself report the error.
INSTANTIATE_TEST_SUITE_P(
    Lines, ConsoleErrorTest,
    ::testing::Values(
        BadLine{"UnknownCommand", "jump 3", "unknown command"},
        BadLine{"BadCount", "frames x", "bad frame count"},
        BadLine{"NoSuchType", "get Nobody.field", "no active Nobody"},
        BadLine{"NoSuchObject", "get Nowhere:Probe.speed", "no object"},
        BadLine{"NoSuchField", "get Probe.nothing", "no field"},
        BadLine{"WrongType", "set Probe.speed fast", "expected a number"},
        BadLine{"NoSuchMember", "set Probe.mood Angry", "expected one of Calm, Happy, Sad"},
        BadLine{"WholeList", "set Probe.pairs 3", "record or a list"},
        BadLine{"ScreenshotFails", "screenshot /tmp/x.png", "no screen here"},
        BadLine{"NoSuchScene", "scene Missing", "no scene named"},
        BadLine{"ScenesTakesNothing", "scenes all", "usage: scenes"},
        BadLine{"SizeTooSmall", "size 10 1280", "bad width '10'"},
        BadLine{"SizeMissing", "size 800", "usage: size W H"},
        // Hostile numbers: each refused with its reason, none reaches the game.
        BadLine{"HugeListIndex", "get Probe.pairs[1000000000000000000000000000000].a",
                "list index 1000000000000000000000000000000 out of range"},
        BadLine{"HugeListIndexWrite", "set Probe.many[99999999999999999999] 1", "out of range"},
        BadLine{"IntBeyondInt", "set Probe.began 2147483648",
                "expected a whole number from -1000000 to 1000000"},
        BadLine{"IntNearOverflow", "set Probe.began 2147483647",
                "expected a whole number from -1000000 to 1000000"},
        BadLine{"IntBeyond64Bits", "set Probe.began 18446744073709551616",
                "expected a whole number"},
        BadLine{"FloatInfinite", "set Probe.speed 1e400", "expected a number from"},
        BadLine{"FloatHuge", "set Probe.speed -1e38", "expected a number from"},
        BadLine{"VectorHuge", "set Probe.where [1e30, 0, 0]", "expected [x, y, z]"},
        BadLine{"PositionHuge", "set Board/Probe:Transform.position [1e300, 0, 0]",
                "expected [x, y, z]"},
        BadLine{"EnumOutside", "set Probe.mood 3", "expected a member number from 0 to 2"},
        BadLine{"EnumNegative", "set Probe.mood -1", "expected a member number from 0 to 2"},
        BadLine{"HugeFrameCount", "frames 1e12", "bad frame count '1e12'"},
        BadLine{"FractionalFrames", "frames 2.5", "not a whole number"},
        BadLine{"HugeSeconds", "seconds 1e9", "bad seconds '1e9'"},
        BadLine{"NegativeFinger", "down -1 0 0", "bad finger '-1' (0 to 1000)"},
        BadLine{"NanCoordinate", "tap nan 0", "bad x 'nan'"},
        BadLine{"HugeCoordinate", "move 0 0 1e300", "bad y '1e300'"},
        BadLine{"ZeroDragSteps", "drag 0 0 1 1 0", "bad step count '0'"},
        BadLine{"HugeDragSteps", "drag 0 0 1 1 100000000", "bad step count '100000000'"}),
    [](const ::testing::TestParamInfo<BadLine>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace sprout
