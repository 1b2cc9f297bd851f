/*
 * Brings the program up in order: options, log, random source, settings, decoder, scenes, and last
 * the App that runs it. A start that is refused prints one line to standard error and returns 2
 * before the App exists; help and version return 0. Otherwise the exit code is the App's.
 */
#include "app/run.h"

#include <chrono>
#include <filesystem>
#include <iostream>

#include "app/app.h"
#include "board/effects_volume.h"
#include "content/asset_paths.h"
#include "mascot/test_keys.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/sdl/sdl_decoder.h"
#include "platform/settings_store.h"
#include "scenes/scene_catalog.h"
#include "shell/game_settings.h"
#include "shell/scene_names.h"

namespace sprout {

int RunMain(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto options = ParseOptions(args, error);
  if (!options) {
    std::cerr << "sprout: " << error << '\n';
    return 2;
  }
  if (options->help) {
    std::cout << UsageText();
    return 0;
  }
  if (options->version) {
    std::cout << "sprout " << SPROUT_VERSION << '\n' << "assets: " << AssetsDir() << '\n';
    return 0;
  }
  if (options->logFile && !Log::ToFile(*options->logFile)) {
    std::cerr << "sprout: cannot open the log file " << *options->logFile << '\n';
    return 2;
  }
  // With an error_code the test does not throw; a path that does not exist counts as no folder and
  // passes on.
  if (options->script && *options->script != "-") {
    std::error_code ec;
    if (std::filesystem::is_directory(*options->script, ec)) {
      std::cerr << "sprout: the script " << *options->script << " is a folder, not a file\n";
      return 2;
    }
  }
  auto clockSeed =
      static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  // Tests whether a seed was given, not its value, so "--seed 0" is kept.
  Random::InitState(options->seed ? *options->seed : clockSeed);
  // The folder has to be set before ReadSettings, or --config-dir would come too late for the
  // stored settings.
  SetPrefsDirectory(options->configDir ? std::filesystem::path(*options->configDir)
                                       : SettingsStore::DefaultDirectory());
  // The stored settings are in force from the first frame on; the board's sounds follow the
  // effects volume as the settings screens change it.
  GameSettings::ReadSettings();
  // The lambda reads the field at each call instead of keeping today's value.
  SetBoardEffectsVolume([] { return GameSettings::EffectsVolume; });
  // Pictures and glyphs are decoded by SDL_image and SDL_ttf, windowed or headless.
  SetDecoder(&SdlDecoder());
  MascotTestKeys::Enable(options->dev);
  RegisterScenes();
  // Scenes must be registered before this name is looked up.
  std::string first = AspectRatioSceneName::GetSceneName(options->scene.value_or("Start"));
  if (!Engine::HasScene(first)) {
    std::cerr << "sprout: no scene named '" << *options->scene << "'\n";
    return 2;
  }
  App app(*options, first);
  return app.Run();
}

}  // namespace sprout
