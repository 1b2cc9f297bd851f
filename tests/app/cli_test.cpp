// Runs the real program: command line, the console over a pipe, the settings file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/settings_store.h"

namespace sprout {
namespace {

namespace fs = std::filesystem;

// What one run of the program left behind. The status stays -1 unless the run ended in a normal
// exit, so it never passes for one of the expected codes 0, 1 or 2.
struct RunResult {
  int status = -1;
  std::string out, err;
};

// Gives each test a folder of its own for the script, the captured output and the settings, so
// that no test sees another's files or the user's real configuration.
class CliTest : public ::testing::Test {
 protected:
  fs::path dir;
  // How the program's display is set up: by default SDL's dummy driver, which is no display.
  std::string display = "SDL_VIDEODRIVER=dummy";
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("sprout-cli-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that was killed never reached TearDown, so leftovers of the same name are cleared
    // before the test begins.
    fs::remove_all(dir);
    fs::create_directories(dir / "config");
  }
  void TearDown() override { fs::remove_all(dir); }

  // Runs sprout with `args`, feeding `script` on standard input (through a pipe when `piped`).
  RunResult Run(const std::string& args, const std::string& script = "", bool piped = false) {
    fs::path in = dir / "script.txt", out = dir / "out.txt", err = dir / "err.txt";
    // The temporary stream is closed at the end of this statement, so the script is completely on
    // disk before the shell opens it.
    std::ofstream(in) << script;
    // Builds "cat script.txt | DISPLAY-SETUP SDL_AUDIODRIVER=dummy sprout args > out.txt 2>
    // err.txt", or the same with "< script.txt" in place of the pipe. The display setup stands
    // directly before the program, so it acts on the program and not on cat. It may be plain
    // assignments or an "env -u NAME" prefix, since env also accepts the assignment that follows
    // it. In the piped form the shell returns the status of the last command, which is still the
    // program's.
    std::string cmd = (piped ? "cat " + in.string() + " | " : std::string()) + display +
                      " SDL_AUDIODRIVER=dummy " + SPROUT_BINARY + " " + args +
                      (piped ? std::string() : " < " + in.string()) + " > " + out.string() +
                      " 2> " + err.string();
    RunResult r;
    int raw = std::system(cmd.c_str());
    // std::system returns a wait status, not the exit code; an exit with 2 has to be unpacked
    // before it compares equal to 2.
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::stringstream o, e;
    // Streaming an empty file sets the fail bit on the string stream, but str() still returns the
    // empty string, so a silent run needs no special case.
    o << std::ifstream(out).rdbuf();
    e << std::ifstream(err).rdbuf();
    r.out = o.str();
    r.err = e.str();
    return r;
  }
  std::string Headless() {
    // The script comes from standard input, the seed is fixed so that runs repeat, and the
    // settings live in the test's own folder.
    return "--headless --script - --seed 7 --config-dir " + (dir / "config").string();
  }
};

std::vector<nlohmann::json> JsonLines(const std::string& text) {
  std::vector<nlohmann::json> v;
  std::istringstream s(text);
  // Every line must be a complete JSON value. A blank or stray line makes parse throw, which fails
  // the calling test.
  for (std::string l; std::getline(s, l);) v.push_back(nlohmann::json::parse(l));
  return v;
}

TEST_F(CliTest, BadOptionsNameTheOptionAndExitWithTwo) {
  struct Case {
    const char* args;
    const char* message;
  } cases[] = {{"--bogus", "unknown option '--bogus'"},
               {"--size 12", "--size"},
               {"--seed x", "--seed"},
               {"--scene", "--scene needs a value"},
               {"--headless", "--headless needs --script"},
               {"--headless --script - --scene NoSuchScene", "no scene named 'NoSuchScene'"},
               {"--demo --headless --script -", "--demo plays on its own"},
               {"--demo-stops 0", "--demo-stops needs a count"}};
  for (const Case& c : cases) {
    RunResult r = Run(c.args);
    EXPECT_EQ(r.status, 2) << c.args;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.args << ": " << r.err;
    // Exactly one newline means one message: neither a usage text nor a second error may follow
    // it.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  }
  EXPECT_EQ(Run("--version").status, 0);
  EXPECT_NE(Run("--help").out.find("--headless"), std::string::npos);
}

// The demonstration tour opens every scene of its sample from the menu, plays it to the end,
// writes a PNG a step into the folder it names, keeps the log beside them and says so in one
// line at the end.
TEST_F(CliTest, TheDemoTourPlaysEveryStopAndLeavesItsScreenshots) {
  // The folder is not created here, so the tour has to make it itself.
  const fs::path folder = dir / "tour";
  RunResult r = Run("--demo-folder " + folder.string() + " --seed 4 --config-dir " +
                    (dir / "config").string());
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  std::istringstream lines(r.out);
  std::string first, last;
  std::getline(lines, first);
  // Keeps overwriting until the output ends, which leaves the last line. If the program printed
  // just one line, last stays empty and the comparison below fails.
  for (std::string l; std::getline(lines, l);) last = l;
  EXPECT_NE(first.find(folder.string()), std::string::npos) << r.out;
  // The counts fit two screenshots a stop and one more: 2 × 13 + 1 = 27, as one stop gives 3 in
  // the headless test below.
  EXPECT_EQ(last, "demo: 13 scenes opened from the menu, 13 played to the end, 27 screenshots in " +
                      folder.string())
      << r.out;
  // Counts the files themselves, so the total in the closing line is checked against what is
  // really on disk.
  int pngs = 0;
  for (const auto& e : fs::directory_iterator(folder)) {
    if (e.path().extension() != ".png") continue;
    ++pngs;
    std::ifstream png(e.path(), std::ios::binary);
    // A PNG file starts with an 8-byte signature that has the letters "PNG" at bytes 1 to 3. The
    // buffer starts as zeros, so a file too short to hold them does not match.
    char magic[8] = {};
    png.read(magic, 8);
    EXPECT_EQ(std::string(magic + 1, 3), "PNG") << e.path();
  }
  EXPECT_EQ(pngs, 27);
  EXPECT_TRUE(fs::exists(folder / "log.txt"));
  EXPECT_EQ(r.err, "");
}

// Where no window can be shown the tour plays headless, and its log says why.
TEST_F(CliTest, WithoutAWindowTheDemoTourPlaysHeadless) {
  struct Case {
    const char* display;
    const char* why;
  } cases[] = {
      {"env -u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY",
       "demo: playing headless (DISPLAY and WAYLAND_DISPLAY are not set)"},
      {"DISPLAY=:0 SDL_VIDEODRIVER=offscreen",
       "demo: playing headless (SDL_VIDEODRIVER is offscreen)"},
      // A display named but not there: the window cannot be made. (The libraries SDL tries
      // for it keep a few allocations to the end, which a sanitised build's leak checker would
      // turn into the exit status.)
      {"env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY DISPLAY=:4321 ASAN_OPTIONS=detect_leaks=0",
       "demo: playing headless ("},
  };
  // A tour shown to a parent leaves the child's progress and settings as they were.
  const std::string settings =
      "# sprout settings 1\nEffectsVolume float 0.25\nprogress.Add_level1 int 4\n";
  std::ofstream(dir / "config" / "settings.txt") << settings;
  for (const Case& c : cases) {
    // Run puts this member in front of the program, so each case changes the display for the runs
    // that follow.
    display = c.display;
    const fs::path folder = dir / "tour";
    // Removes the previous case's tour, so the log read below can only come from this run.
    fs::remove_all(folder);
    RunResult r = Run("--demo-folder " + folder.string() +
                      " --demo-stops 1 --seed 4 --config-dir " + (dir / "config").string());
    EXPECT_EQ(r.status, 0) << c.display << ": " << r.out << r.err;
    EXPECT_EQ(r.out.find("in a window"), std::string::npos) << c.display << ": " << r.out;
    EXPECT_NE(r.out.find("demo: 1 scene opened from the menu, 1 played to the end, 3 screenshots"),
              std::string::npos)
        << c.display << ": " << r.out;
    std::stringstream log;
    log << std::ifstream(folder / "log.txt").rdbuf();
    // The last case gives just the opening of the reason, because the text after the bracket
    // depends on what the failed window attempt reports.
    EXPECT_NE(log.str().find(c.why), std::string::npos) << c.display << ": " << log.str();
    std::stringstream after;
    after << std::ifstream(dir / "config" / "settings.txt").rdbuf();
    // The text is compared whole: even rewriting the same values in another order or format would
    // fail.
    EXPECT_EQ(after.str(), settings) << c.display;
    // The settings file must still be the only entry, so the tour may not leave a second file
    // beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "config"), fs::directory_iterator()), 1)
        << c.display;
  }
}

TEST_F(CliTest, AScriptOverTheConsoleCommands) {
  fs::path shot = dir / "frame.png";
  RunResult r = Run(Headless(),
                    "scene IntroScene\nframes 2\nseconds 0.5\nfind Camera\n"
                    "get Camera.orthographicSize\nset Camera.orthographicSize 2\n"
                    "get MainCamera:Camera.orthographicSize\ndump MainCamera\n"
                    "tap 0 0\ndrag 0 0 1 1 3\ndown 1 0 0\nmove 1 0.5 0\nup 1\n"
                    "screenshot " +
                        shot.string() +
                        "\nlog\nsounds\nsettings\nquit\n"
                        "frames 1\n");
  ASSERT_EQ(r.status, 0) << r.err;
  auto lines = JsonLines(r.out);
  // Seven commands print one line each, in this order: find, get, get, dump, log, sounds and
  // settings. The others print nothing, so the indices below follow that order.
  ASSERT_EQ(lines.size(), 7u) << r.out;
  EXPECT_EQ(lines[0], nlohmann::json::parse(R"(["MainCamera"])"));
  EXPECT_NEAR(lines[1].get<double>(), 1.8144, 1e-4);  // 16:10, between the 4:3 and 16:9 sizes
  // Reads back the value set two commands earlier, this time through the object:component form of
  // the path. The JSON library compares numbers by value, so 2.0 would match as well.
  EXPECT_EQ(lines[2], 2);
  EXPECT_EQ(lines[3]["name"], "MainCamera");
  EXPECT_TRUE(lines[4].is_array());
  EXPECT_TRUE(lines[5].is_array());
  // Compares raw text because parsing would hide the key order and the number format: a float 0.7
  // widened to double could print as 0.699999988079071. The settings object is flat and printed
  // last, so the last opening brace is its start.
  EXPECT_EQ(
      r.out.substr(r.out.rfind('{')),
      "{\"EffectsVolume\":0.7,\"VoiceVolume\":0.7,\"SubstractionsStyle\":0,\"DivisionStyle\":0,"
      "\"NumeralsStyle\":0}\n");
  // A real PNG of the frame.
  std::ifstream png(shot, std::ios::binary);
  char magic[8] = {};
  png.read(magic, 8);
  EXPECT_EQ(std::string(magic + 1, 3), "PNG");
}

TEST_F(CliTest, SettingsWrittenByOneProcessAreReadByTheNext) {
  {
    // The inner block destroys the store before the program starts, so the values can reach it
    // only through the file.
    SettingsStore store = SettingsStore::Open(dir / "config");
    // The values differ from the defaults 0.7 and 0, so a program that ignored the file would
    // fail. 0.25 and 1 are exact in binary, so the float survives the comparison with a JSON
    // double.
    store.SetFloat("EffectsVolume", 0.25f);
    store.SetFloat("VoiceVolume", 1.0f);
    store.SetInt("SubstractionsStyle", 1);
    store.SetInt("DivisionStyle", 1);
    store.SetInt("NumeralsStyle", 1);
    ASSERT_TRUE(store.Flush());
  }
  RunResult r = Run(Headless(), "settings\n");
  ASSERT_EQ(r.status, 0) << r.err;
  // Both sides are parsed, so key order, spacing and 1 against 1.0 make no difference here.
  EXPECT_EQ(nlohmann::json::parse(r.out),
            nlohmann::json::parse(
                R"({"EffectsVolume":0.25,"VoiceVolume":1,"SubstractionsStyle":1,"DivisionStyle":1,
              "NumeralsStyle":1})"));
}

TEST_F(CliTest, ADamagedSettingsFileIsKeptAsideAndTheGameRunsOnDefaults) {
  std::ofstream(dir / "config" / "settings.txt") << "\x01\x02 not settings at all\n";
  RunResult r = Run(Headless() + " --log " + (dir / "log.txt").string(), "settings\nframes 3\n");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(nlohmann::json::parse(r.out)["EffectsVolume"], 0.7);
  int kept = 0;
  // rfind with start 0 matches only at the beginning of the name, so any ending after "damaged" is
  // accepted. Each match adds 1.
  for (auto& e : fs::directory_iterator(dir / "config"))
    kept += e.path().filename().string().rfind("settings.txt.damaged", 0) == 0;
  EXPECT_EQ(kept, 1);
  std::stringstream log;
  log << std::ifstream(dir / "log.txt").rdbuf();
  EXPECT_NE(log.str().find("settings"), std::string::npos) << log.str();
}

TEST_F(CliTest, AnEditedVolumeFarAboveOneNeverReachesTheSpeakers) {
  std::ofstream(dir / "config" / "settings.txt")
      << "# sprout settings 1\nEffectsVolume float 1000\nVoiceVolume float nan\n";
  // The drag is there to make the level play something; without a sound there would be no volume
  // to check.
  RunResult r = Run(Headless() + " --log " + (dir / "log.txt").string(),
                    "scene Add_level1\nframes 30\ndrag 0.75 -1.55 0.75 0 10\nframes 30\nsounds\n");
  ASSERT_EQ(r.status, 0) << r.err;
  auto sounds = JsonLines(r.out).at(0);
  // Without this an empty list would skip the loop and the test would pass having checked nothing.
  ASSERT_FALSE(sounds.empty());
  for (auto& s : sounds) {
    // Both bounds matter: the upper one catches the 1000 passing through, the lower one a game
    // that falls silent. A NaN would satisfy neither comparison.
    EXPECT_GT(s["volume"].get<double>(), 0) << s;
    EXPECT_LE(s["volume"].get<double>(), 1) << s;
  }
  std::stringstream log;
  log << std::ifstream(dir / "log.txt").rdbuf();
  EXPECT_NE(log.str().find("EffectsVolume 1000 is outside 0 to 1"), std::string::npos) << log.str();
  EXPECT_NE(log.str().find("VoiceVolume nan is not a volume"), std::string::npos) << log.str();
}

TEST_F(CliTest, ASettingsFileLinkedToStandardInputLeavesTheScriptAlone) {
  // Reading settings through this link would take bytes from the same pipe that carries the
  // script. The pipe is essential: on Linux, opening /dev/stdin when it is redirected from a
  // regular file gives a separate read position and would leave the script untouched.
  fs::create_symlink("/dev/stdin", dir / "config" / "settings.txt");
  RunResult r = Run(Headless() + " --log " + (dir / "log.txt").string(),
                    "settings\nframes 2\nsettings\n", /*piped=*/true);
  ASSERT_EQ(r.status, 0) << r.err;
  // Two answers show that both settings commands arrived, so no part of the script was swallowed.
  EXPECT_EQ(JsonLines(r.out).size(), 2u) << r.out;
  // is_symlink looks at the link itself, so this fails if the program renamed it or replaced it
  // with a regular file.
  EXPECT_TRUE(fs::is_symlink(dir / "config" / "settings.txt")) << "left where it is";
  std::stringstream log;
  log << std::ifstream(dir / "log.txt").rdbuf();
  EXPECT_NE(log.str().find("not a regular file"), std::string::npos) << log.str();
}

TEST_F(CliTest, AFailedCommandNamesItsLine) {
  RunResult r = Run(Headless(), "frames 1\nget Nothing.here\nframes 1\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("line 2: "), std::string::npos) << r.err;
}

TEST_F(CliTest, HostileLinesEndTheRunWithOneLineAndStatusTwo) {
  struct Case {
    // These are strings and not character pointers because some cases are put together at run
    // time: one holds a line of 2 << 20 = 2097152 characters, twice the limit of 1048576, and
    // another a path in the test's folder. A reason is a prefix, so those ending in "to" leave the
    // upper bound open.
    std::string script, reason;
  } cases[] = {
      {"scene Add_level4\nset LetterGameManager.coupleIndex 2147483647\nfind Camera\n",
       "line 2: LetterGameManager.coupleIndex: expected a whole number from 0 to"},
      {"scene Add_level4\nset LetterGameManager.next -2147483648\n",
       "line 2: LetterGameManager.next: expected a whole number from -1 to 1"},
      {"scene Add_level4\nget LetterGameManager.couples[1000000000000000000000000000000]\n",
       "line 2: list index 1000000000000000000000000000000 out of range"},
      {"scene Add_level1\nset LetterSlotsManager.current_index -9223372036854775808\n",
       "line 2: LetterSlotsManager.current_index: expected a whole number from -1000000 to"},
      {"scene LetterTracing\nframes 30\nset LetterTracer:LetterTracer.curvePosition -1\n",
       "line 3: LetterTracer.curvePosition: expected a whole number from 0 to"},
      {"scene LetterTracing\nframes 30\nset LetterTracer:LetterTracer.curvePosition 100000\n",
       "line 3: LetterTracer.curvePosition: expected a whole number from 0 to"},
      {"scene LetterTracing\nframes 30\n"
       "set LetterTracer:LetterTracer.currentSectionIndex -1000000\n",
       "line 3: LetterTracer.currentSectionIndex: expected a whole number from 0 to"},
      {"scene WordTracing\nframes 30\nset WordTracer:WordTracer.currentSectionIndex 1000\n",
       "line 3: WordTracer.currentSectionIndex: expected a whole number from 0 to"},
      {"scene LetterTracing\nset LetterTracer/Mask:LetterTracerDrawMask.brushSize 1000000\n",
       "line 2: LetterTracerDrawMask.brushSize: expected a whole number from 0 to 256"},
      {"scene Add_level1\nset FireWorks:FireworkShow.launchInterval 0\n",
       "line 2: FireworkShow.launchInterval: expected a number from 0.05 to 60"},
      {"frames 1\n" + std::string(2 << 20, 'x') + "\nframes 1\n",
       "line 2: longer than 1048576 characters"},
      {"scene IntroScene\nscreenshot /dev/full\n", "line 2: cannot write /dev/full"},
      {"scene IntroScene\nscreenshot " + (dir / "none" / "x.png").string() + "\n",
       "line 2: cannot write " + (dir / "none" / "x.png").string()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    RunResult r = Run(Headless(), c.script);
    EXPECT_EQ(r.status, 2);
    // The message must begin with the reason, so nothing may be printed to standard error before
    // it.
    EXPECT_EQ(r.err.rfind(c.reason, 0), 0u) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    // The first script has a find after the bad line, and find prints an answer; empty output
    // shows that the run stopped at the failure.
    EXPECT_TRUE(r.out.empty()) << r.out;
  }
  // Lines that never end are refused without reading them whole.
  RunResult zero = Run("--headless --script /dev/zero --config-dir " + (dir / "config").string());
  EXPECT_EQ(zero.status, 2);
  EXPECT_EQ(zero.err, "line 1: longer than 1048576 characters\n");
  // Writes the game can live with still work: a place on the curve, a missing demo collaborator.
  for (const char* script :
       {"scene LetterTracing\nframes 30\nset LetterTracer:LetterTracer.curvePosition 3\n"
        "solve 1 0.3\n",
        "scene BoardDemo\nset Demo:BoardDemoController.slots null\nsolve\n"}) {
    SCOPED_TRACE(script);
    RunResult ok = Run(Headless(), script);
    EXPECT_EQ(ok.status, 0) << ok.err;
    // "runtime error" is how the undefined behaviour sanitizer words its reports. By default it
    // lets the program continue and exit with 0, so the status alone would not reveal one.
    EXPECT_EQ(ok.err.find("runtime error"), std::string::npos) << ok.err;
  }
  // A script that is a folder is refused before anything runs.
  RunResult r =
      Run("--headless --script " + dir.string() + " --config-dir " + (dir / "config").string());
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("is a folder"), std::string::npos) << r.err;
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
}

TEST_F(CliTest, WithoutADisplayTheWindowedGameSaysSoInOneLine) {
  // Builds its own command because Run always feeds a script and adds the dummy audio driver. The
  // env prefix removes the variables for the child alone and leaves the test's own environment as
  // it was.
  std::string cmd = std::string("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ") +
                    SPROUT_BINARY + " --config-dir " + (dir / "config").string() + " 2> " +
                    (dir / "err.txt").string();
  int raw = std::system(cmd.c_str());
  std::stringstream e;
  e << std::ifstream(dir / "err.txt").rdbuf();
  // Having no display gives status 1, apart from the 2 used for bad options and failed scripts.
  EXPECT_EQ(WEXITSTATUS(raw), 1);
  EXPECT_NE(e.str().find("no display"), std::string::npos) << e.str();
  EXPECT_NE(e.str().find("--headless"), std::string::npos);
}

}  // namespace
}  // namespace sprout
