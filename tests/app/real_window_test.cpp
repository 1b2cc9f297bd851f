// The windowed game under a virtual X display, driven from outside the process by real pointer
// and key events (xdotool): two balloon presses on the menu open a tracing scene, as the game's
// log tells; the demonstration tour plays in the window and Escape ends it. Skipped where Xvfb
// or xdotool is missing.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace sprout {
namespace {

namespace fs = std::filesystem;
constexpr int kWidth = 1280, kHeight = 800;

bool OnPath(const std::string& tool) {
  return std::system(("command -v " + tool + " > /dev/null 2>&1").c_str()) == 0;
}

std::string Read(const fs::path& p) {
  std::stringstream s;
  s << std::ifstream(p).rdbuf();
  return s.str();
}

// Starts `argv` with `env` added; its process id.
pid_t Spawn(std::vector<std::string> argv, const std::vector<std::string>& env,
            const fs::path& output) {
  const pid_t pid = fork();
  if (pid == 0) {
    for (const std::string& e : env) putenv(const_cast<char*>(e.c_str()));
    FILE* out = std::fopen(output.c_str(), "w");
    if (out) {
      dup2(fileno(out), 1);
      dup2(fileno(out), 2);
    }
    std::vector<char*> args;
    for (std::string& a : argv) args.push_back(a.data());
    args.push_back(nullptr);
    execvp(args[0], args.data());
    _exit(127);
  }
  return pid;
}

void Stop(pid_t pid) {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  for (int i = 0; i < 50; ++i) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

// Waits up to `seconds` for `text` to appear in the file at `p`.
bool WaitFor(const fs::path& p, const std::string& text, double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < end) {
    if (Read(p).find(text) != std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return false;
}

struct Pixel {
  int x, y;
};

// Runs the headless game at the window's size on `script`; the JSON lines it printed.
std::vector<nlohmann::json> Headless(const fs::path& dir, const std::string& script) {
  std::ofstream(dir / "where.txt") << script;
  const std::string cmd = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ") +
                          SPROUT_BINARY + " --headless --script " + (dir / "where.txt").string() +
                          " --size 1280x800 --seed 3 --config-dir " + (dir / "config").string() +
                          " > " + (dir / "where.out").string() + " 2>/dev/null";
  std::vector<nlohmann::json> values;
  if (std::system(cmd.c_str()) != 0) return values;
  std::stringstream lines(Read(dir / "where.out"));
  for (std::string line; std::getline(lines, line);)
    if (!line.empty()) values.push_back(nlohmann::json::parse(line, nullptr, false));
  return values;
}

// Where the balloons to press stand on the window, asked of the headless game (the same layout):
// the "abc" balloon on the first page, then the lower-case tracing balloon once its page has
// moved in.
std::vector<Pixel> BalloonPixels(const fs::path& dir) {
  const std::string menu =
      "scene IntroScene\nframes 60\nget MainCamera:Transform.position\n"
      "get Camera.orthographicSize\nget PageMain/ToPageLetters:Transform.position\n";
  const auto first = Headless(dir, menu);
  if (first.size() < 3 || !first[2].is_array()) return {};
  const float camX = first[0][0], camY = first[0][1], half = first[1];
  const float abcX = first[2][0], abcY = first[2][1];
  const auto second =
      Headless(dir, menu + "tap " + std::to_string(abcX) + " " + std::to_string(abcY) +
                        "\nseconds 3\nget PageLetters/LetterTracing:Transform.position\n");
  if (second.size() < 4 || !second[3].is_array()) return {};
  const float halfWidth = half * kWidth / kHeight;
  auto pixel = [&](float x, float y) {
    return Pixel{static_cast<int>((x - camX) / halfWidth * kWidth / 2 + kWidth / 2.0f),
                 static_cast<int>(kHeight / 2.0f - (y - camY) / half * kHeight / 2)};
  };
  return {pixel(abcX, abcY), pixel(second[3][0], second[3][1])};
}

// A virtual display of its own for each test, and a folder for what the game writes.
class RealWindow : public ::testing::Test {
 protected:
  fs::path dir;
  std::string display;  // ":N"
  pid_t x = -1;

  void SetUp() override {
    if (!OnPath("Xvfb") || !OnPath("xdotool")) GTEST_SKIP() << "Xvfb or xdotool is not installed";
    dir = fs::temp_directory_path() /
          ("sprout-window-" + std::to_string(getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir / "config");
    // A display number of our own: free when its lock file is absent.
    int n = 90 + getpid() % 100;
    while (fs::exists("/tmp/.X" + std::to_string(n) + "-lock")) ++n;
    display = ":" + std::to_string(n);
    x = Spawn({"Xvfb", display, "-screen", "0", "1280x800x24", "-nolisten", "tcp"}, {},
              dir / "xvfb.txt");
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
  }
  void TearDown() override {
    Stop(x);
    if (!dir.empty() && !HasFailure()) fs::remove_all(dir);
  }
  // Starts the game on the virtual display with `args` added.
  pid_t Game(std::vector<std::string> args) {
    std::vector<std::string> argv{
        SPROUT_BINARY, "--size", "1280x800", "--config-dir", (dir / "config").string(),
        "--seed",      "3"};
    argv.insert(argv.end(), args.begin(), args.end());
    // The X11 and D-Bus libraries SDL loads for a window keep a few allocations to the end,
    // which the leak checker of a sanitised build would turn into a failing exit status; the
    // game's own memory is checked by the headless tests.
    return Spawn(argv,
                 {"DISPLAY=" + display, "SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0"},
                 dir / "game.txt");
  }
  bool Xdotool(const std::string& what) {
    return std::system(("DISPLAY=" + display + " xdotool " + what + " > /dev/null 2>&1").c_str()) ==
           0;
  }
};

// Waits up to `seconds` for process `pid` to end; its exit status, or -1 when it did not end.
int WaitExit(pid_t pid, double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < end) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -2;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return -1;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream s(text);
  for (std::string l; std::getline(s, l);) out.push_back(l);
  return out;
}

int Pngs(const fs::path& folder) {
  int n = 0;
  for (const auto& e : fs::directory_iterator(folder)) n += e.path().extension() == ".png";
  return n;
}

TEST_F(RealWindow, BalloonPressesFromOutsideOpenAScene) {
  const std::vector<Pixel> at = BalloonPixels(dir);
  ASSERT_EQ(at.size(), 2u) << Read(dir / "where.out");
  const fs::path log = dir / "game.log";
  const pid_t game = Game({"--log", log.string()});
  const bool menu = WaitFor(log, "first frame of IntroScene_a shown", 30);
  bool opened = false;
  if (menu) {
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    auto press = [&](Pixel p) {
      return Xdotool("mousemove " + std::to_string(p.x) + " " + std::to_string(p.y) +
                     " mousedown 1 sleep 0.15 mouseup 1");
    };
    EXPECT_TRUE(press(at[0]));
    // The letters page moves in (2 s).
    std::this_thread::sleep_for(std::chrono::milliseconds(3000));
    EXPECT_TRUE(press(at[1]));
    opened = WaitFor(log, "first frame of LetterTracing_a shown", 30);
  }
  Stop(game);
  EXPECT_TRUE(menu) << Read(log) << Read(dir / "game.txt");
  EXPECT_TRUE(opened) << Read(log);
}

// With a display the tour plays in the window, at the game's own pace, and still leaves its
// screenshots and its line.
TEST_F(RealWindow, TheDemoTourPlaysInTheWindow) {
  const fs::path folder = dir / "tour";
  const pid_t game = Game({"--demo-folder", folder.string(), "--demo-stops", "1"});
  const auto started = std::chrono::steady_clock::now();
  const int status = WaitExit(game, 600);
  const double took =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  if (status == -1) Stop(game);
  ASSERT_EQ(status, 0) << Read(dir / "game.txt") << Read(folder / "log.txt");
  const std::vector<std::string> out = Lines(Read(dir / "game.txt"));
  ASSERT_FALSE(out.empty());
  EXPECT_NE(out.front().find("in a window"), std::string::npos) << out.front();
  EXPECT_EQ(out.back(),
            "demo: 1 scene opened from the menu, 1 played to the end, 3 screenshots in " +
                folder.string());
  EXPECT_EQ(Pngs(folder), 3);
  EXPECT_NE(Read(folder / "log.txt").find("demo: playing in a window of 1280x800"),
            std::string::npos)
      << Read(folder / "log.txt");
  // Held to the clock: the lingering alone, on the start, on the scene opened and solved and
  // on the menu after it, is 2.5 + 2.5 + 4 + 1.5 seconds of game time.
  EXPECT_GE(took, 10.5);
}

// Escape ends the tour at once and cleanly: its line says it stopped, the status is 0.
TEST_F(RealWindow, EscapeEndsTheDemoTour) {
  const fs::path folder = dir / "tour";
  const pid_t game = Game({"--demo-folder", folder.string()});
  // The first scene of the tour is open once its first screenshot is written.
  const bool playing = WaitFor(folder / "log.txt", "demo: playing in a window", 60) && [&] {
    for (int i = 0; i < 600; ++i) {
      if (fs::exists(folder) && Pngs(folder) >= 2) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
  }();
  EXPECT_TRUE(playing) << Read(dir / "game.txt");
  // The key goes to the window under the pointer.
  EXPECT_TRUE(Xdotool("mousemove 640 60 key Escape"));
  const int status = WaitExit(game, 30);
  if (status == -1) Stop(game);
  ASSERT_EQ(status, 0) << Read(dir / "game.txt");
  const std::vector<std::string> out = Lines(Read(dir / "game.txt"));
  ASSERT_FALSE(out.empty());
  EXPECT_NE(out.back().find(", stopped before the end"), std::string::npos) << out.back();
  EXPECT_EQ(out.back().find("failed"), std::string::npos) << out.back();
  EXPECT_LT(Pngs(folder), 27);
}

}  // namespace
}  // namespace sprout
