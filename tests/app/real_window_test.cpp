// The windowed game under a virtual X display, driven from outside the process by real pointer
// events (xdotool): two balloon presses on the menu open a tracing scene, as the game's log
// tells. Skipped where Xvfb or xdotool is missing.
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

TEST(RealWindow, BalloonPressesFromOutsideOpenAScene) {
  if (!OnPath("Xvfb") || !OnPath("xdotool")) GTEST_SKIP() << "Xvfb or xdotool is not installed";
  const fs::path dir = fs::temp_directory_path() / ("sprout-window-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "config");
  const std::vector<Pixel> at = BalloonPixels(dir);
  ASSERT_EQ(at.size(), 2u) << Read(dir / "where.out");

  // A display number of our own: free when its lock file is absent.
  int display = 90 + getpid() % 100;
  while (fs::exists("/tmp/.X" + std::to_string(display) + "-lock")) ++display;
  const std::string name = ":" + std::to_string(display);
  const pid_t x = Spawn({"Xvfb", name, "-screen", "0", "1280x800x24", "-nolisten", "tcp"}, {},
                        dir / "xvfb.txt");
  std::this_thread::sleep_for(std::chrono::milliseconds(800));
  const fs::path log = dir / "game.log";
  const pid_t game = Spawn({SPROUT_BINARY, "--size", "1280x800", "--log", log.string(),
                            "--config-dir", (dir / "config").string(), "--seed", "3"},
                           {"DISPLAY=" + name, "SDL_AUDIODRIVER=dummy"}, dir / "game.txt");
  const bool menu = WaitFor(log, "first frame of IntroScene_a shown", 30);
  bool opened = false;
  if (menu) {
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    auto press = [&](Pixel p) {
      const std::string cmd = "DISPLAY=" + name + " xdotool mousemove " + std::to_string(p.x) +
                              " " + std::to_string(p.y) +
                              " mousedown 1 sleep 0.15 mouseup 1 > /dev/null 2>&1";
      return std::system(cmd.c_str()) == 0;
    };
    EXPECT_TRUE(press(at[0]));
    // The letters page moves in (2 s).
    std::this_thread::sleep_for(std::chrono::milliseconds(3000));
    EXPECT_TRUE(press(at[1]));
    opened = WaitFor(log, "first frame of LetterTracing_a shown", 30);
  }
  Stop(game);
  Stop(x);
  EXPECT_TRUE(menu) << Read(log) << Read(dir / "game.txt");
  EXPECT_TRUE(opened) << Read(log);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace sprout
