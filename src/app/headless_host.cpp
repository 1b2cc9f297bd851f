/*
 * Joins the game host to an offscreen backend and runs a console script on it. RunScript attaches
 * the backend, loads the first scene, obeys the script, then flushes settings and stops sounds
 * before detaching.
 */
#include "app/headless_host.h"

#include <fstream>
#include <iostream>

#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/settings_store.h"

namespace sprout {

HeadlessHost::HeadlessHost(Engine& engine, int width, int height)
    : GameHost(engine), backend_(width, height) {}

bool HeadlessHost::Screenshot(const std::string& path, std::string& error) {
  return backend_.Screenshot(engine_, path, error);
}

bool HeadlessHost::Resize(int width, int height, std::string&) {
  backend_.Resize(width, height);
  return true;
}

int RunScript(Engine& engine, const Options& options, const std::string& firstScene) {
  HeadlessHost host(engine, options.width, options.height);
  engine.SetBackend(&host.backend());
  std::ifstream file;
  std::istream* in = &std::cin;
  if (*options.script != "-") {
    file.open(*options.script);
    if (!file) {
      std::cerr << "sprout: cannot read the script " << *options.script << '\n';
      // The backend lives inside the local host, so the engine must let go of it on this early
      // return as well.
      engine.SetBackend(nullptr);
      return 2;
    }
    in = &file;
  }
  engine.LoadSceneNow(firstScene);
  Console console(engine, host, std::cout, std::cerr);
  int status = console.Run(*in);
  // Saves what the last commands changed, as no further frame will do it.
  Prefs().Flush();
  Audio().StopAll();
  engine.SetBackend(nullptr);
  return status;
}

}  // namespace sprout
