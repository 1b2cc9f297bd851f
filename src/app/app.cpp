#include "app/app.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>

#include "app/demo_run.h"
#include "app/game_frames.h"
#include "app/headless_host.h"
#include "platform/engine.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_decoder.h"
#include "platform/settings_store.h"

namespace sprout {

Decoder& DesktopEntry::decoder() {
  // Pictures and glyphs are decoded by SDL_image and SDL_ttf, windowed or headless.
  return SdlDecoder();
}

int DesktopEntry::RunScript(Engine& engine, const Options& options, const std::string& firstScene) {
  return sprout::RunScript(engine, options, firstScene);
}

int DesktopEntry::RunDemo(Engine& engine, const Options& options) {
  HeadlessHost host(engine, options.width, options.height);
  return RunDemoTour(engine, host, host.backend(), options);
}

int DesktopEntry::RunWindowed(Engine& engine, const Options& options,
                              const std::string& firstScene) {
  std::string error;
  WindowConfig config;
  config.width = options.width;
  config.height = options.height;
  config.fullscreen = options.fullscreen;
  std::unique_ptr<SdlBackend> backend;
  OpenWhileWarmingUp([&] { backend = SdlBackend::Create(config, error); });
  if (!backend) {
    std::cerr << "sprout: no display found (" << error
              << "); to play without a window: sprout --headless --script FILE\n";
    return 1;
  }
  int width = 0, height = 0;
  backend->DrawableSize(width, height);
  ShowFirstScene(engine, firstScene, *backend, width, height);
  GameFrames frames(engine, true);
  backend->Run(engine, frames);
  Prefs().Flush();
  // Everything worth keeping is written (the log line by line): the process ends here instead of
  // taking the scenes, the window and the sound device down piece by piece, which a slow or
  // stuck sound device would hold up.
  std::fflush(nullptr);
  std::_Exit(0);
}

}  // namespace sprout
