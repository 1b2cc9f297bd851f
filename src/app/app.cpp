#include "app/app.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <set>
#include <thread>

#include "app/demo_run.h"
#include "app/json_fields.h"
#include "platform/audio.h"
#include "platform/headless/headless_backend.h"
#include "platform/log.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/settings_store.h"
#include "scenes/start_scenes.h"
#include "shell/scene_names.h"

namespace sprout {

App::App(const Options& options, std::string firstScene)
    : options_(options), firstScene_(std::move(firstScene)) {
  engine_.SetScreenSize(options.width, options.height);
}

App::~App() {
  engine_.SetBackend(nullptr);
}

int App::Run() {
  if (options_.demo) return RunDemo();
  return options_.headless ? RunScript() : RunWindowed();
}

int App::RunScript() {
  headless_ = std::make_unique<HeadlessBackend>(options_.width, options_.height);
  engine_.SetBackend(headless_.get());
  std::ifstream file;
  std::istream* in = &std::cin;
  if (*options_.script != "-") {
    file.open(*options_.script);
    if (!file) {
      std::cerr << "sprout: cannot read the script " << *options_.script << '\n';
      return 2;
    }
    in = &file;
  }
  engine_.LoadSceneNow(firstScene_);
  Console console(engine_, *this, std::cout, std::cerr);
  int status = console.Run(*in);
  Prefs().Flush();
  Audio().StopAll();
  return status;
}

int App::RunDemo() {
  headless_ = std::make_unique<HeadlessBackend>(options_.width, options_.height);
  return RunDemoTour(engine_, *this, *headless_, options_);
}

int App::RunWindowed() {
  std::string error;
  WindowConfig config;
  config.width = options_.width;
  config.height = options_.height;
  config.fullscreen = options_.fullscreen;
  // The menu's fonts and sounds are made while the window opens (mostly a wait for the display
  // and its driver).
  std::thread prepare(PrepareIntroScene);
  auto backend = SdlBackend::Create(config, error);
  prepare.join();
  if (!backend) {
    std::cerr << "sprout: no display found (" << error
              << "); to play without a window: sprout --headless --script FILE\n";
    return 1;
  }
  // The start scene makes the music player and hands over to the menu in its first frame: that
  // frame runs unseen, so that the first frame on screen is the menu's.
  int width = 0, height = 0;
  backend->DrawableSize(width, height);
  engine_.SetScreenSize(width, height);
  engine_.LoadSceneNow(firstScene_);
  if (firstScene_ == AspectRatioSceneName::GetSceneName("Start")) engine_.Frame(0);
  engine_.SetBackend(backend.get());
  // The scene the coming frame draws: a load completes at the end of a frame, so a scene is
  // first on screen in the frame after.
  std::string drawing = engine_.activeSceneName();
  std::set<std::string> shown;
  backend->Run(engine_, [&] {
    if (shown.insert(drawing).second) {
      // The wall clock lets a benchmark script time the start from outside the process.
      const double clock =
          std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch())
              .count();
      char stamp[32];
      std::snprintf(stamp, sizeof stamp, "%.6f", clock);
      Log::Info("first frame of " + drawing + " shown at " + stamp);
    }
    drawing = engine_.activeSceneName();
    if (Prefs().dirty()) Prefs().Flush();
  });
  Prefs().Flush();
  // Everything worth keeping is written (the log line by line): the process ends here instead of
  // taking the scenes, the window and the sound device down piece by piece, which a slow or
  // stuck sound device would hold up.
  std::fflush(nullptr);
  std::_Exit(0);
}

void App::AdvanceFrame() {
  engine_.Frame(HeadlessBackend::kFrameTime);
  if (Prefs().dirty()) Prefs().Flush();
}

double App::frameTime() const {
  return HeadlessBackend::kFrameTime;
}

bool App::Screenshot(const std::string& path, std::string& error) {
  if (!headless_) {
    error = "screenshots are taken headless";
    return false;
  }
  return headless_->Screenshot(engine_, path, error);
}

nlohmann::ordered_json App::TakeSounds() {
  nlohmann::ordered_json out = nlohmann::ordered_json::array();
  for (PlayRecord& p : Audio().TakePlays())
    out.push_back(InspectToJson([&](Inspector& in) { p.Inspect(in); }));
  return out;
}

nlohmann::ordered_json App::StoredSettings() {
  SettingsStore& s = Prefs();
  return InspectToJson([&](Inspector& in) {
    float effects = s.GetFloat("EffectsVolume", 0.7f), voice = s.GetFloat("VoiceVolume", 0.7f);
    int sub = s.GetInt("SubstractionsStyle", 0), div = s.GetInt("DivisionStyle", 0);
    int numerals = s.GetInt("NumeralsStyle", 0);
    Field(in, "EffectsVolume", effects);
    Field(in, "VoiceVolume", voice);
    Field(in, "SubstractionsStyle", sub);
    Field(in, "DivisionStyle", div);
    Field(in, "NumeralsStyle", numerals);
  });
}

bool App::Resize(int width, int height, std::string& error) {
  if (!headless_) {
    error = "only the headless screen can be resized from the console";
    return false;
  }
  headless_->Resize(width, height);
  return true;
}

}  // namespace sprout
