/*
 * Times one scene load by running the same binary as parent and child. LoadInNewProcess passes the
 * flag, scene, size and settings folder as arguments and the cache folder through the environment.
 * In the child, LoadOnceIfAsked recognises them and hands over to LoadOnce, which prints two
 * numbers on standard output; the parent reads them from a pipe and fills LoadTimes. Argument
 * order and printed format are shared by both halves, so a change to one needs the same change in
 * the other.
 */
#include "fresh_load.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <vector>

#include "board/effects_volume.h"
#include "content/art_work.h"
#include "platform/engine.h"
#include "platform/graphics.h"
#include "platform/log.h"
#include "platform/sdl/sdl_offscreen.h"
#include "platform/settings_store.h"
#include "scenes/scene_catalog.h"
#include "shell/game_settings.h"

extern char** environ;

namespace sprout {
namespace {

constexpr const char* kFlag = "--load-once";

// CPU seconds of the whole process so far
double ProcessCpu() {
  rusage r{};
  getrusage(RUSAGE_SELF, &r);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec * 1e-6; };
  return seconds(r.ru_utime) + seconds(r.ru_stime);
}

// The program's own start before any scene: the settings read, the scenes registered. What a
// scene makes (fonts, glyphs, pictures, sounds) is left to the load being timed.
int LoadOnce(const std::string& scene, int w, int h, const std::filesystem::path& config) {
  Log::SetQuiet(true);
  SetPrefsDirectory(config);
  GameSettings::ReadSettings();
  SetBoardEffectsVolume([] { return GameSettings::EffectsVolume; });
  RegisterScenes();
  if (!Engine::HasScene(scene)) {
    std::cerr << "no scene named " << scene << '\n';
    return 2;
  }
  Engine e;
  e.SetScreenSize(w, h);
  OffscreenTarget target(w, h);
  // The clocks start only after the settings, engine and drawing target are ready, so just the
  // load, one frame and its drawing are counted.
  const auto start = std::chrono::steady_clock::now();
  const double cpu = ProcessCpu();
  e.LoadSceneNow(scene);
  e.Frame(1.0 / 30.0);
  Graphics::Render(e, target.device());
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  std::printf("%.9f %.6f\n", took.count(), ProcessCpu() - cpu);
  // The figures are printed before the workers are waited for, so that wait is not in them.
  std::fflush(stdout);
  // What the workers still make goes into the cache folder, which a later start finds.
  FinishArtWork();
  std::fflush(nullptr);
  // Ends the process without running destructors or flushing streams, hence the flush just before.
  // LoadOnce therefore returns only for an unknown scene.
  std::_Exit(0);
}

// The environment with XDG_CACHE_HOME and XDG_CONFIG_HOME replaced.
std::vector<std::string> Environment(const std::filesystem::path& cache,
                                     const std::filesystem::path& config) {
  std::vector<std::string> env;
  // Old entries are left out, because a name listed twice leaves it open which value the child
  // finds.
  for (char** v = environ; *v; ++v)
    if (std::strncmp(*v, "XDG_CACHE_HOME=", 15) != 0 &&
        std::strncmp(*v, "XDG_CONFIG_HOME=", 16) != 0)
      env.emplace_back(*v);
  env.push_back("XDG_CACHE_HOME=" + cache.string());
  env.push_back("XDG_CONFIG_HOME=" + config.string());
  return env;
}

// Builds the null-terminated array posix_spawn expects. The pointers lead into the strings
// themselves, so the vector must outlive them and stay unchanged.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> out;
  for (std::string& s : strings) out.push_back(s.data());
  out.push_back(nullptr);
  return out;
}

}  // namespace

bool LoadOnceIfAsked(int argc, char** argv, int& status) {
  // Six counts the program name, the flag, scene, width, height and settings folder.
  if (argc != 6 || std::strcmp(argv[1], kFlag) != 0) return false;
  status = LoadOnce(argv[2], std::atoi(argv[3]), std::atoi(argv[4]), argv[5]);
  return true;
}

bool LoadInNewProcess(const std::string& scene, int w, int h, const std::filesystem::path& cache,
                      LoadTimes& took, std::string& error) {
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) {
    error = "cannot find this program: " + ec.message();
    return false;
  }
  // Settings of their own, so that the user's do not change what a scene shows.
  const std::filesystem::path config = cache.string() + "-config";
  std::filesystem::remove_all(config, ec);
  std::filesystem::create_directories(config, ec);
  std::vector<std::string> args = {self.string(),     kFlag,          scene, std::to_string(w),
                                   std::to_string(h), config.string()};
  std::vector<std::string> env = Environment(cache, config);
  int out[2];
  if (pipe(out) != 0) {
    error = std::string("pipe: ") + std::strerror(errno);
    return false;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, self.c_str(), &actions, nullptr, Pointers(args).data(),
                                  Pointers(env).data());
  posix_spawn_file_actions_destroy(&actions);
  // The parent's copy of the write end must go, or the read loop below would never see the end of
  // the output.
  close(out[1]);
  std::string text;
  char buffer[256];
  for (ssize_t n; spawned == 0 && (n = read(out[0], buffer, sizeof buffer)) > 0;)
    text.append(buffer, static_cast<std::size_t>(n));
  close(out[0]);
  // posix_spawn returns its error number, so the message is made from that and not from errno.
  if (spawned != 0) {
    error = std::string("cannot start this program anew: ") + std::strerror(spawned);
    return false;
  }
  int status = 0;
  waitpid(pid, &status, 0);
  std::filesystem::remove_all(config, ec);
  // A child that exits with 0 but prints nothing also counts as failed.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || text.empty()) {
    error = "the load of " + scene + " in a new process failed";
    return false;
  }
  // For "0.512000000 0.730000" the first strtod stops at the space, and the second goes on from
  // there to read 0.73.
  char* end = nullptr;
  took.seconds = std::strtod(text.c_str(), &end);
  took.cpuSeconds = std::strtod(end, nullptr);
  return true;
}

}  // namespace sprout
