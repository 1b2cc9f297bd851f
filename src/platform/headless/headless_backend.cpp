/*
 * Serves engine runs without a window: each poll hands the engine a fixed size, and opened URLs
 * are only logged and kept. The first screenshot builds an offscreen target and a presenter over
 * its device; later ones reuse both, so only changes are redrawn, until a resize drops them.
 */
#include "platform/headless/headless_backend.h"

#include "platform/engine.h"
#include "platform/frame_presenter.h"
#include "platform/log.h"
#include "platform/sdl/sdl_offscreen.h"

namespace sprout {

HeadlessBackend::HeadlessBackend(int width, int height) : width_(width), height_(height) {}
HeadlessBackend::~HeadlessBackend() = default;

void HeadlessBackend::PollEvents(Engine& engine) {
  engine.SetScreenSize(width_, height_);
}

void HeadlessBackend::Resize(int width, int height) {
  presenter_.reset();
  target_.reset();
  width_ = width;
  height_ = height;
}

void HeadlessBackend::OpenURL(const std::string& url) {
  urls_.push_back(url);
  Log::Info("open URL: " + url);
}

bool HeadlessBackend::Screenshot(Engine& engine, const std::string& path, std::string& error) {
  if (!target_) {
    target_ = std::make_unique<OffscreenTarget>(width_, height_);
    if (!target_->ok()) {
      error = "cannot make an offscreen surface: " + target_->error();
      // Dropping the failed target lets the next call try again.
      target_.reset();
      return false;
    }
  }
  if (!presenter_) presenter_ = std::make_unique<FramePresenter>(target_->device(), true);
  presenter_->Draw(engine);  // what changed since the last picture
  // Written even when Draw changed nothing, since the surface still holds that picture.
  if (!target_->SavePng(path)) {
    error = target_->error();
    return false;
  }
  return true;
}

}  // namespace sprout
