// The running program: a backend, the engine, the main loop or the automation console.
#pragma once

#include <memory>
#include <string>

#include "app/console.h"
#include "app/options.h"
#include "platform/engine.h"

namespace sprout {

class HeadlessBackend;

class App : public ConsoleHost {
 public:
  App(const Options& options, std::string firstScene);
  ~App() override;

  // Runs until the game quits or the script ends; returns the exit status.
  int Run();

  void AdvanceFrame() override;
  double frameTime() const override;
  bool Screenshot(const std::string& path, std::string& error) override;
  nlohmann::ordered_json TakeSounds() override;
  nlohmann::ordered_json StoredSettings() override;
  bool Resize(int width, int height, std::string& error) override;

 private:
  int RunWindowed();
  int RunScript();
  // The demonstration tour (demo_run.h).
  int RunDemo();

  Options options_;
  std::string firstScene_;
  Engine engine_;
  std::unique_ptr<HeadlessBackend> headless_;
};

}  // namespace sprout
