// The browser entry: the game in a page. `main` starts the game and returns; the browser then
// calls one frame at a time (at its display's refresh), and each call runs the desktop loop's
// iteration when the frame is due, without the loop's wait: the page never blocks.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/game_frames.h"
#include "app/run.h"
#include "app/web_console.h"
#include "content/content_pack.h"
#include "platform/engine.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_decoder.h"
#include "platform/settings_store.h"

namespace sprout {
namespace {

// Lives as long as the page: `main` returns while the frames go on.
struct Page {
  Engine engine;
  std::unique_ptr<SdlBackend> backend;
  std::unique_ptr<GameFrames> frames;
  double due = 0;  // seconds on the page's clock when the next frame is due
};

double Now() {
  return emscripten_get_now() / 1000.0;
}

// The page keeps the settings file in the browser's storage: after each whole write, the page
// copies it there (page.js, saveSettings).
void KeepWrittenSettings() {
  static std::uint64_t kept = 0;
  if (Prefs().writes() == kept) return;
  kept = Prefs().writes();
  EM_ASM({
    if (window.sprout && window.sprout.saveSettings) window.sprout.saveSettings();
  });
}

void Frame(void* arg) {
  Page& page = *static_cast<Page*>(arg);
  // The browser calls at its refresh rate, often twice the game's: a frame waits for its time,
  // or, while the game is still, for an event (a touch) that comes sooner.
  constexpr double kEarly = 0.004;  // a refresh a little early still counts
  const FramePacer::Pause pause = page.backend->pause();
  if (Now() + kEarly < page.due && !(pause.untilEvent && page.backend->EventsWaiting())) return;
  if (!page.backend->StepOnce(page.engine, *page.frames)) {
    Prefs().Flush();
    emscripten_cancel_main_loop();
    return;
  }
  page.due = Now() + page.backend->pause().seconds;
  KeepWrittenSettings();
}

Page* shown = nullptr;  // the page's game, once it is on screen

}  // namespace
}  // namespace sprout

// Called by page.js when the browser cancels a touch (a system gesture took it): its lift,
// which SDL sends next, ends the touch as a cancel.
extern "C" EMSCRIPTEN_KEEPALIVE void sprout_cancel_touch(double finger) {
  if (sprout::shown) sprout::shown->backend->CancelTouch(static_cast<std::int64_t>(finger));
}

int main(int argc, char** argv) {
  using namespace sprout;
  // The pictures, clips and fonts the page cannot make, carried in its data file.
  SetContentPack("/pack");
  // The page's file system lives in memory and is gone at the next visit: drawings, letters and
  // sounds kept there would only cost the time to write them. Without a home there is no cache
  // folder, and everything is made where it is first needed.
  unsetenv("XDG_CACHE_HOME");
  unsetenv("HOME");
  // Settings and stars in the page's file system.
  int status = 0;
  std::vector<std::string> args(argv + 1, argv + argc);
  args.insert(args.end(), {"--config-dir", "/settings"});
  auto started = StartUp(args, SdlDecoder(), status);
  if (!started) return status;
  // SDL's software surface in a page is drawn at the CSS size, blurred on a high-density screen;
  // WebGL draws every device pixel. The page may still ask for another (?renderer=software).
  setenv("SDL_RENDER_DRIVER", "opengles2", 0);
  // The canvas is as large as the page (its style says so); the window takes that size, and
  // its drawable area is that times the device's pixel ratio.
  double cssWidth = 0, cssHeight = 0;
  emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight);
  WindowConfig config;
  config.width = std::max(1, static_cast<int>(cssWidth));
  config.height = std::max(1, static_cast<int>(cssHeight));
  auto* page = new Page;
  std::string error;
  page->backend = SdlBackend::Create(config, error);
  if (!page->backend) {
    std::cerr << "sprout: the page has no canvas to draw on (" << error << ")\n";
    return 1;
  }
  int width = 0, height = 0;
  page->backend->DrawableSize(width, height);
  ShowFirstScene(page->engine, started->firstScene, *page->backend, width, height);
  page->frames = std::make_unique<GameFrames>(page->engine, true);
  OfferConsole(page->engine);
  shown = page;
  emscripten_set_main_loop_arg(Frame, page, 0, 0);
  return 0;
}
