#include "platform/sdl/sdl_backend.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>

#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/frame_presenter.h"
#include "platform/log.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_render_device.h"
#include "platform/sdl/sdl_surface.h"

extern char** environ;

namespace sprout {

std::unique_ptr<SdlBackend> SdlBackend::Create(const WindowConfig& config, std::string& error) {
  // A touch counts once: as a touch, never also as a mouse click (and the reverse).
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
#ifdef __linux__
  // Without a display server SDL only probes and complains; say it in one line instead.
  auto unset = [](const char* v) { return !std::getenv(v) || !*std::getenv(v); };
  if (unset("DISPLAY") && unset("WAYLAND_DISPLAY") && unset("SDL_VIDEODRIVER")) {
    error = "DISPLAY and WAYLAND_DISPLAY are not set";
    return nullptr;
  }
#endif
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  // SDL falls back to an invisible offscreen driver when it finds no display; a window nobody
  // can see is no window, unless that driver was asked for by name.
  std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    error = "no display found";
    return nullptr;
  }
  std::unique_ptr<SdlBackend> b(new SdlBackend());
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (config.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  b->window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                SDL_WINDOWPOS_CENTERED, config.width, config.height, flags);
  if (!b->window_) {
    error = SDL_GetError();
    return nullptr;
  }
  SDL_SetWindowMinimumSize(b->window_, 480, 300);
  // Frames are drawn in software into the window's own pixels, and only the rectangles that
  // changed are sent to the display: with a software GL (no GPU driver) a GL present copies
  // and swaps the whole window, which costs more than drawing what moves. A renderer asked for
  // by name (SDL_RENDER_DRIVER) is used as it is.
  const char* driverAsked = std::getenv("SDL_RENDER_DRIVER");
  if (!driverAsked || !*driverAsked) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    b->renderer_ = SDL_CreateRenderer(b->window_, -1, SDL_RENDERER_SOFTWARE);
    b->windowSurface_ = b->renderer_ != nullptr;
  }
  if (!b->renderer_)
    b->renderer_ =
        SDL_CreateRenderer(b->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!b->renderer_) b->renderer_ = SDL_CreateRenderer(b->window_, -1, SDL_RENDERER_SOFTWARE);
  if (!b->renderer_) {
    error = SDL_GetError();
    return nullptr;
  }
  b->device_ = std::make_unique<SdlRenderDevice>(b->renderer_);
  if (b->windowSurface_)
    if (SDL_Surface* surface = SDL_GetWindowSurface(b->window_)) {
      b->device_->SetLayerFormat(surface->format->format);
      PrefaultPixels(surface);
    }
  b->presenter_ = std::make_unique<FramePresenter>(
      *b->device_, b->windowSurface_ || SDL_RenderTargetSupported(b->renderer_));
  // The sound device opens beside the first frames (see Render), not before them.
  b->sound_ = std::make_unique<SdlAudioOutput>();
  return b;
}

SdlBackend::SdlBackend() = default;

SdlBackend::~SdlBackend() {
  if (sound_) sound_->Close();
  sound_.reset();
  presenter_.reset();
  device_.reset();
  if (frame_) SDL_DestroyTexture(frame_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlBackend::DrawableSize(int& w, int& h) const {
  SDL_GetRendererOutputSize(renderer_, &w, &h);
}

Vec2 SdlBackend::ToPixels(float x, float y) const {
  int ww, wh, dw, dh;
  SDL_GetWindowSize(window_, &ww, &wh);
  DrawableSize(dw, dh);
  float sx = static_cast<float>(dw) / static_cast<float>(std::max(1, ww));
  float sy = static_cast<float>(dh) / static_cast<float>(std::max(1, wh));
  return {x * sx, static_cast<float>(dh) - y * sy};
}

int SdlBackend::FingerFor(std::int64_t id, bool allocate) {
  auto it = fingers_.find(id);
  if (it != fingers_.end()) return it->second;
  if (!allocate) return -1;
  // The smallest identifier not in use, so the first finger down is finger 0.
  int n = 0;
  for (bool used = true; used; ++n) {
    used = (n == 0 && mouseFinger_);
    for (auto& [sdl, ours] : fingers_) used |= ours == n;
    if (!used) break;
  }
  fingers_[id] = n;
  return n;
}

void SdlBackend::ToggleFullscreen() {
  bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void SdlBackend::PollEvents(Engine& engine) {
  for (auto it = children_.begin(); it != children_.end();) {
    int status;
    it = waitpid(*it, &status, WNOHANG) != 0 ? children_.erase(it) : it + 1;
  }
  if (sound_) sound_->Poll(Audio());
  InputState& in = engine.input();
  int dw, dh;
  DrawableSize(dw, dh);
  engine.SetScreenSize(dw, dh);
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    changed_ = true;
    switch (e.type) {
      case SDL_QUIT:
        engine.Quit();
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        if (e.key.repeat) break;
        if (e.key.keysym.sym == SDLK_F11 && e.type == SDL_KEYDOWN) ToggleFullscreen();
        in.KeyEvent(e.key.keysym.sym, e.type == SDL_KEYDOWN);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        if (e.button.which == SDL_TOUCH_MOUSEID) break;
        int b = e.button.button == SDL_BUTTON_LEFT    ? 0
                : e.button.button == SDL_BUTTON_RIGHT ? 1
                                                      : 2;
        bool down = e.type == SDL_MOUSEBUTTONDOWN;
        in.MouseButton(b, down);
        Vec2 p = ToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
        in.MouseMove(p);
        if (b != 0) break;
        // On a desktop the left button is finger 0.
        if (down && !mouseFinger_ &&
            std::none_of(fingers_.begin(), fingers_.end(), [](auto& f) { return f.second == 0; })) {
          mouseFinger_ = true;
          in.FingerDown(0, p);
        } else if (!down && mouseFinger_) {
          mouseFinger_ = false;
          in.FingerMove(0, p);
          in.FingerUp(0);
        }
        break;
      }
      case SDL_MOUSEMOTION: {
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        Vec2 p = ToPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
        in.MouseMove(p);
        if (mouseFinger_) in.FingerMove(0, p);
        break;
      }
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        Vec2 p{e.tfinger.x * static_cast<float>(dw), (1.0f - e.tfinger.y) * static_cast<float>(dh)};
        int id = FingerFor(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
        if (id < 0) break;
        if (e.type == SDL_FINGERDOWN) {
          in.FingerDown(id, p);
        } else if (e.type == SDL_FINGERMOTION) {
          in.FingerMove(id, p);
        } else if (cancelled_.erase(e.tfinger.fingerId) > 0) {
          in.FingerUp(id, true);  // where it was last: a cancel does not move
          fingers_.erase(e.tfinger.fingerId);
        } else {
          in.FingerMove(id, p);
          in.FingerUp(id);
          fingers_.erase(e.tfinger.fingerId);
        }
        break;
      }
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
            e.window.event == SDL_WINDOWEVENT_RESTORED ||
            e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
          exposed_ = true;
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
          // A finger or button held when the window loses focus would never be released.
          for (auto& [sdl, ours] : fingers_) in.FingerUp(ours, true);
          fingers_.clear();
          if (mouseFinger_) in.FingerUp(0, true);
          mouseFinger_ = false;
        }
        break;
      default:
        break;
    }
  }
}

bool SdlBackend::PrepareFrameTexture() {
  if (!SDL_RenderTargetSupported(renderer_)) return false;
  int w, h;
  DrawableSize(w, h);
  if (frame_ && w == frameW_ && h == frameH_) return true;
  if (frame_) SDL_DestroyTexture(frame_);
  frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  frameW_ = w;
  frameH_ = h;
  presenter_->Invalidate();
  if (!frame_) {
    Log::Once("sdl-frame-texture", "sdl: drawing every frame whole (no frame texture: " +
                                       std::string(SDL_GetError()) + ")");
    return false;
  }
  SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
  return true;
}

void SdlBackend::Render(Engine& engine) {
  if (windowSurface_) {
    // The window's surface keeps what was drawn; the display gets only what changed.
    if (exposed_) presenter_->Invalidate();
    if (presenter_->Draw(engine)) {
      changed_ = true;
      SDL_RenderFlush(renderer_);
      const std::vector<ScreenRect>& rects = presenter_->redrawn();
      if (presenter_->drewWhole() || rects.empty()) {
        SDL_UpdateWindowSurface(window_);
      } else {
        shown_.clear();
        for (const ScreenRect& r : rects) shown_.push_back({r.x, r.y, r.width, r.height});
        SDL_UpdateWindowSurfaceRects(window_, shown_.data(), static_cast<int>(shown_.size()));
      }
    }
    exposed_ = false;
    if (sound_) sound_->OpenInBackground();
    return;
  }
  if (!PrepareFrameTexture()) {
    // Without a kept frame the window's buffer holds nothing reliable after a present: a
    // change redraws it whole.
    presenter_->SetKeepsPixels(false);
    if (exposed_) presenter_->Invalidate();
    if (presenter_->Draw(engine) || exposed_) {
      SDL_RenderPresent(renderer_);
      changed_ = true;
    }
    exposed_ = false;
    if (sound_) sound_->OpenInBackground();
    return;
  }
  presenter_->SetKeepsPixels(true);
  const bool drew = presenter_->Draw(engine, [this] { SDL_SetRenderTarget(renderer_, frame_); });
  if (!drew && !exposed_) return;  // the same frame again: nothing to show
  changed_ = true;
  if (drew) SDL_SetRenderTarget(renderer_, nullptr);
  SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
  exposed_ = false;
  if (sound_) sound_->OpenInBackground();  // once the first frame is on screen
}

namespace {

double Seconds() {
  return static_cast<double>(SDL_GetPerformanceCounter()) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

bool SdlBackend::StepOnce(Engine& engine, FrameClient& client) {
  const bool more = client.Step(pacer_.Begin(Seconds()));
  pause_ = pacer_.End(Seconds(), changed_ || client.EveryFrame(), engine.targetFrameRate,
                      engine.sequences().NextWake());
  changed_ = false;
  return more;
}

void SdlBackend::CancelTouch(std::int64_t sdlFinger) {
  cancelled_.insert(sdlFinger);
}

bool SdlBackend::EventsWaiting() const {
  SDL_PumpEvents();
  return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;
}

void SdlBackend::Run(Engine& engine, FrameClient& client) {
  pacer_ = FramePacer();  // the first frame covers no time
  while (StepOnce(engine, client)) {
    if (pause_.seconds <= 0) continue;
    const int ms = static_cast<int>(pause_.seconds * 1000.0);
    if (pause_.untilEvent)
      SDL_WaitEventTimeout(nullptr, ms);  // leaves the event for the next frame
    else
      SDL_Delay(static_cast<Uint32>(ms));
  }
}

void SdlBackend::OpenURL(const std::string& url) {
#ifdef __EMSCRIPTEN__
  // A page opens it in a new tab (the string is passed as a value, never as script).
  if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("could not open " + url);
#else
  // The URL is one argument of the opener; no shell ever sees it.
  std::string opener = "xdg-open";
  char* argv[] = {opener.data(), const_cast<char*>(url.c_str()), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, opener.c_str(), nullptr, nullptr, argv, environ) == 0)
    children_.push_back(pid);
  else
    Log::Warning("could not start the URL opener for " + url);
#endif
}

}  // namespace sprout
