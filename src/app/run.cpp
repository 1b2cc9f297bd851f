/*
 * Turns a command line into a running game. StartUp checks the options and sets the process-wide
 * state (log, random source, settings, decoder, scene list), handing back the options and the
 * first scene's name, or nothing and an exit status. RunMain passes these with a new engine to one
 * of the entry's ways of running, while ShowFirstScene is there for code that has a display ready.
 */
#include "app/run.h"

#include <chrono>
#include <filesystem>
#include <iostream>

#include "board/effects_volume.h"
#include "content/asset_paths.h"
#include "mascot/test_keys.h"
#include "platform/decoder.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/settings_store.h"
#include "platform/threads.h"
#include "scenes/scene_catalog.h"
#include "scenes/start_scenes.h"
#include "shell/game_settings.h"
#include "shell/scene_names.h"

namespace sprout {

std::optional<StartedGame> StartUp(const std::vector<std::string>& args, Decoder& decoder,
                                   int& status) {
  std::string error;
  auto options = ParseOptions(args, error);
  // Preset for the failing returns below, which only print their reason; help, version and success
  // overwrite it with 0.
  status = 2;
  if (!options) {
    std::cerr << "sprout: " << error << '\n';
    return std::nullopt;
  }
  if (options->help) {
    std::cout << UsageText();
    status = 0;
    return std::nullopt;
  }
  if (options->version) {
    std::cout << "sprout " << SPROUT_VERSION << '\n' << "assets: " << AssetsDir() << '\n';
    status = 0;
    return std::nullopt;
  }
  if (options->logFile && !Log::ToFile(*options->logFile)) {
    std::cerr << "sprout: cannot open the log file " << *options->logFile << '\n';
    return std::nullopt;
  }
  // Only a folder is refused here: a path that does not exist passes, since is_directory is then
  // false.
  if (options->script && *options->script != "-") {
    std::error_code ec;
    if (std::filesystem::is_directory(*options->script, ec)) {
      std::cerr << "sprout: the script " << *options->script << " is a folder, not a file\n";
      return std::nullopt;
    }
  }
  auto clockSeed =
      static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  // The seed's presence decides, not its value, so a given seed of 0 is used and not replaced by
  // the clock.
  Random::InitState(options->seed ? *options->seed : clockSeed);
  SetPrefsDirectory(options->configDir ? std::filesystem::path(*options->configDir)
                                       : SettingsStore::DefaultDirectory());
  // The stored settings are in force from the first frame on; the board's sounds follow the
  // effects volume as the settings screens change it.
  GameSettings::ReadSettings();
  SetBoardEffectsVolume([] { return GameSettings::EffectsVolume; });
  SetDecoder(&decoder);
  MascotTestKeys::Enable(options->dev);
  RegisterScenes();
  std::string first = AspectRatioSceneName::GetSceneName(options->scene.value_or("Start"));
  if (!Engine::HasScene(first)) {
    std::cerr << "sprout: no scene named '" << *options->scene << "'\n";
    return std::nullopt;
  }
  status = 0;
  return StartedGame{*options, first};
}

void OpenWhileWarmingUp(const std::function<void()>& open) {
  RunBeside(PrepareIntroScene, open);
}

void ShowFirstScene(Engine& engine, const std::string& firstScene, Backend& display, int width,
                    int height) {
  engine.SetScreenSize(width, height);
  engine.LoadSceneNow(firstScene);
  // A step of 0 seconds runs the start scene's frame without advancing game time. With another
  // first scene nothing runs before the display is attached.
  if (firstScene == AspectRatioSceneName::GetSceneName("Start")) engine.Frame(0);
  engine.SetBackend(&display);
}

int RunMain(int argc, char** argv, Entry& entry) {
  int status = 0;
  std::optional<StartedGame> game =
      StartUp(std::vector<std::string>(argv + 1, argv + argc), entry.decoder(), status);
  if (!game) return status;
  Engine engine;
  engine.SetScreenSize(game->options.width, game->options.height);
  const Options& options = game->options;
  // The demo wins when headless is set too, and it takes no first scene.
  if (options.demo)
    status = entry.RunDemo(engine, options);
  else if (options.headless)
    status = entry.RunScript(engine, options, game->firstScene);
  else
    status = entry.RunWindowed(engine, options, game->firstScene);
  // Detached while the engine still exists, so its destruction at the return happens with no
  // display attached.
  engine.SetBackend(nullptr);
  return status;
}

}  // namespace sprout
