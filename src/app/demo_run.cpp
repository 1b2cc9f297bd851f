#include "app/demo_run.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <memory>

#include "app/console.h"
#include "app/demo_tour.h"
#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/frame_task.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/settings_store.h"
#include "platform/sprite.h"
#include "platform/sprite_renderer.h"

namespace sprout {

namespace {

// A display to show the tour on; a window that SDL would put on no screen does not count.
bool DisplayAround(std::string& why) {
  auto set = [](const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
  };
  if (!set("DISPLAY") && !set("WAYLAND_DISPLAY")) {
    why = "DISPLAY and WAYLAND_DISPLAY are not set";
    return false;
  }
  const std::string driver = set("SDL_VIDEODRIVER") ? std::getenv("SDL_VIDEODRIVER") : "";
  if (driver == "dummy" || driver == "offscreen") {
    why = "SDL_VIDEODRIVER is " + driver;
    return false;
  }
  return true;
}

// A ring where the autoplayer's finger touches the screen, so that a watcher sees each press,
// drag and lift; it fades for a moment after the finger lifts. It lives in the current scene
// (made again after each load) above everything, and has no collider: nothing can press it.
class FingerRing {
 public:
  void Follow(Engine& engine) {
    const Camera* camera = Camera::mainOf(engine);
    const auto& touches = engine.input().touches();
    if (!camera) return;
    if (!touches.empty()) {
      const Vec2 px = touches.front().position;
      at_ = camera->ScreenToWorldPoint({px.x, px.y, 0});
      fade_ = kFadeFrames;
    } else if (fade_ > 0) {
      --fade_;
    }
    if (!ring_ && fade_ == 0) return;
    if (!ring_) Make(engine);
    ring_->transform().SetPosition({at_.x, at_.y, 0});
    const bool down = !touches.empty();
    ring_->color = {1, 1, 1, down ? 0.9f : 0.9f * static_cast<float>(fade_) / kFadeFrames};
    ring_->SetEnabled(fade_ > 0);
  }

 private:
  static constexpr int kFadeFrames = 8;
  static constexpr int kSize = 64;
  static constexpr float kDiameter = 0.38f;  // world units: a fingertip on the board

  void Make(Engine& engine) {
    if (!sprite_) {
      auto texture = Texture::Create(kSize, kSize, Color::Clear(), "demo-finger");
      const float c = (kSize - 1) / 2.0f;
      for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
          const float r = std::hypot(static_cast<float>(x) - c, static_cast<float>(y) - c) / c;
          // A dark rim round a white ring round a faint middle: seen on light and dark art.
          if (r <= 0.62f)
            texture->SetPixel(x, y, {1, 1, 1, 0.35f});
          else if (r <= 0.86f)
            texture->SetPixel(x, y, {1, 1, 1, 1});
          else if (r <= 1.0f)
            texture->SetPixel(x, y, Color::Rgb(0x3a3a5a, 0.9f));
        }
      texture->Apply();
      sprite_ = Sprite::Create(texture, {0.5f, 0.5f}, kSize / kDiameter);
    }
    GameObject* o = engine.CreateObject("DemoFinger");
    ring_ = o->AddComponent<SpriteRenderer>();
    ring_->sprite = sprite_;
    ring_->sortingLayer = SortingLayer::Ui + 1000;
  }

  std::shared_ptr<Sprite> sprite_;
  Ref<SpriteRenderer> ring_;
  Vec3 at_{};
  int fade_ = 0;
};

// The tour in a window: the window's own loop runs the frames, paced to the game's speed, and
// in each of them the tour takes its next step, then the game advances by the fixed frame time
// (so it plays exactly as headless). Escape, like closing the window, ends the loop; the tour
// then runs out at once, its remaining frames doing nothing.
class WatchedTour : public FrameClient {
 public:
  WatchedTour(Engine& engine, ConsoleHost& host, FrameTask<DemoSummary>& tour)
      : engine_(engine), host_(host), tour_(tour) {}

  bool Step(double) override {
    if (tour_.Tick()) return false;
    host_.AdvanceFrame();
    if (engine_.input().keyDown(Key::Escape)) engine_.Quit();
    finger_.Follow(engine_);
    return !engine_.quitRequested();
  }
  // The tour's game time keeps up with the wall clock, still screens too.
  bool EveryFrame() const override { return true; }

 private:
  Engine& engine_;
  ConsoleHost& host_;
  FrameTask<DemoSummary>& tour_;
  FingerRing finger_;
};

std::string DefaultFolder() {
  const std::time_t now = std::time(nullptr);
  char name[40];
  std::strftime(name, sizeof name, "sprout-demo-%Y%m%d-%H%M%S", std::localtime(&now));
  return name;
}

}  // namespace

int RunDemoTour(Engine& engine, ConsoleHost& host, Backend& headless, const Options& options) {
  const std::string folder =
      options.demoFolder.value_or("").empty() ? DefaultFolder() : *options.demoFolder;
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    std::cerr << "sprout: cannot make the demo folder " << folder << " (" << ec.message() << ")\n";
    return 2;
  }
  // The tour plays the child's levels and may meet a settings panel: what it changes lives in
  // memory only, so the child's progress and settings stay as they were.
  Prefs().KeepInMemory();
  // The game's diagnostic lines go beside the screenshots, unless a log file was named.
  if (!options.logFile) Log::ToFile((std::filesystem::path(folder) / "log.txt").string());

  std::string why;
  std::unique_ptr<SdlBackend> window;
  if (DisplayAround(why)) {
    WindowConfig config;
    config.width = options.width;
    config.height = options.height;
    config.fullscreen = options.fullscreen;
    config.title = "Sprout: the demonstration tour";
    window = SdlBackend::Create(config, why);
  }
  if (window) {
    engine.SetBackend(window.get());
    Log::Info("demo: playing in a window of " + std::to_string(options.width) + "x" +
              std::to_string(options.height));
  } else {
    engine.SetBackend(&headless);
    Log::Info("demo: playing headless (" + why + ")");
  }

  std::vector<DemoStop> tour = DemoTour();
  if (options.demoStops)
    tour.resize(std::min(tour.size(), static_cast<std::size_t>(*options.demoStops)));
  std::cout << "demo: playing a tour of the game" << (window ? " in a window" : "")
            << ", screenshots in " << folder << std::endl;
  DemoStreams streams{{}, {}, std::cerr};
  Console console(engine, host, streams.printed, streams.failures);
  const std::vector<std::string> script =
      DemoScript(tour, folder, window ? kWatchedPace : DemoPace{});
  DemoSummary summary;
  if (window) {
    FrameTask<DemoSummary> played =
        RunDemoTask(console, streams, script, [&] { return engine.quitRequested(); });
    WatchedTour watched(engine, host, played);
    window->Run(engine, watched);
    while (!played.Tick()) {
    }
    summary = played.result();
  } else {
    summary = RunDemo(console, streams, script);
  }
  std::cout << DemoSummaryLine(summary, folder) << std::endl;
  Audio().StopAll();
  engine.SetBackend(nullptr);
  if (summary.ended) return 0;  // the watcher had seen enough
  const bool whole = summary.failed == 0 && summary.solved == static_cast<int>(tour.size());
  return whole ? 0 : 1;
}

}  // namespace sprout
