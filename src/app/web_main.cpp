// The browser entry: the game in a page, its frames handed to the browser.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cstdlib>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/options.h"
#include "board/effects_volume.h"
#include "content/asset_paths.h"
#include "content/content_pack.h"
#include "mascot/test_keys.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_decoder.h"
#include "platform/settings_store.h"
#include "scenes/scene_catalog.h"
#include "shell/game_settings.h"
#include "shell/scene_names.h"

namespace sprout {
namespace {

struct WebGame {
  Engine engine;
  std::unique_ptr<SdlBackend> backend;
  double last = 0;
  std::set<std::string> shown;
  std::string drawing;
};

void Step(void* arg) {
  auto& g = *static_cast<WebGame*>(arg);
  const double now = emscripten_get_now() / 1000.0;
  const double budget = 1.0 / std::max(1, g.engine.targetFrameRate);
  if (now - g.last < budget * 0.8) return;
  const double dt = std::clamp(now - g.last, 0.0, 0.1);
  g.last = now;
  g.engine.Frame(dt);
  if (g.shown.insert(g.drawing).second) {
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%.6f", emscripten_get_now() / 1000.0);
    Log::Info("first frame of " + g.drawing + " shown at " + stamp);
  }
  g.drawing = g.engine.activeSceneName();
  if (Prefs().dirty()) Prefs().Flush();
}

}  // namespace
}  // namespace sprout

int main(int argc, char** argv) {
  using namespace sprout;
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto options = ParseOptions(args, error);
  if (!options) {
    std::cerr << "sprout: " << error << '\n';
    return 2;
  }
  Random::InitState(options->seed ? *options->seed : static_cast<std::uint64_t>(emscripten_get_now() * 1000));
  SetPrefsDirectory("/settings");
  GameSettings::ReadSettings();
  SetBoardEffectsVolume([] { return GameSettings::EffectsVolume; });
  SetDecoder(&SdlDecoder());
  // The pictures, clips and fonts the page cannot make, carried in its data file.
  SetContentPack("/pack");
  RegisterScenes();
  std::string first = AspectRatioSceneName::GetSceneName(options->scene.value_or("Start"));
  if (!Engine::HasScene(first)) {
    std::cerr << "sprout: no scene named '" << *options->scene << "'\n";
    return 2;
  }
  // SDL's software surface in a page is drawn at the CSS size, blurred on a high-density screen;
  // WebGL draws every device pixel. The page may still ask for another (?renderer=software).
  setenv("SDL_RENDER_DRIVER", "opengles2", 0);
  double cssW = 0, cssH = 0;
  emscripten_get_element_css_size("#canvas", &cssW, &cssH);
  WindowConfig config;
  config.width = std::max(1, static_cast<int>(cssW));
  config.height = std::max(1, static_cast<int>(cssH));
  auto* game = new WebGame;
  game->backend = SdlBackend::Create(config, error);
  if (!game->backend) {
    std::cerr << "sprout: no canvas (" << error << ")\n";
    return 1;
  }
  int width = 0, height = 0;
  game->backend->DrawableSize(width, height);
  game->engine.SetScreenSize(width, height);
  game->engine.LoadSceneNow(first);
  if (first == AspectRatioSceneName::GetSceneName("Start")) game->engine.Frame(0);
  game->engine.SetBackend(game->backend.get());
  game->drawing = game->engine.activeSceneName();
  game->last = emscripten_get_now() / 1000.0 - 1.0 / 30;
  emscripten_set_main_loop_arg(Step, game, 0, 1);
  return 0;
}
