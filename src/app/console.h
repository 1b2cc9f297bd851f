// The automation console: drives the running game one command a line.
//
// Commands that print write exactly one line of JSON to the output. A command that cannot be
// carried out writes "line N: reason" to the error stream and ends the run with status 2.
#pragma once

#include <iosfwd>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/frame_task.h"

namespace sprout {

class Engine;

// What the console needs from the program that hosts it.
class ConsoleHost {
 public:
  virtual ~ConsoleHost() = default;
  // Runs one frame at the fixed frame time.
  virtual void AdvanceFrame() = 0;
  virtual double frameTime() const = 0;
  // Writes the current frame as PNG; false with a reason on failure.
  virtual bool Screenshot(const std::string& path, std::string& error) = 0;
  // Sounds played since the previous call, as JSON objects.
  virtual nlohmann::ordered_json TakeSounds() = 0;
  // The stored settings as the store holds them now.
  virtual nlohmann::ordered_json StoredSettings() = 0;
  // Gives the screen a new size from the next frame on, as a resized window or a turned
  // tablet does; false with a reason when the host cannot.
  virtual bool Resize(int width, int height, std::string& error) {
    (void)width, (void)height;
    error = "this screen cannot be resized";
    return false;
  }
};

class Console {
 public:
  Console(Engine& engine, ConsoleHost& host, std::ostream& out, std::ostream& err);

  // Reads and runs commands until the end of the input or `quit`; returns the exit status.
  int Run(std::istream& in);
  // Runs one line (already numbered) as a task, one frame per Tick: whoever drives it runs one
  // frame of the game (the host's AdvanceFrame) whenever it waits. It ends false when the line
  // failed (the reason is written).
  FrameTask<bool> ExecuteTask(std::string line, int lineNumber);
  // The same, run to its end with the host's frames.
  bool Execute(const std::string& line, int lineNumber);
  bool quitRequested() const { return quit_; }
  // The host whose frames the console's commands wait for.
  ConsoleHost& host() const { return host_; }

 private:
  struct Failure {
    std::string reason;
  };
  void Print(const nlohmann::ordered_json& j);
  // The command `w` (the words of `line`); a command that cannot be carried out throws.
  FrameTask<> Command(std::string line, std::vector<std::string> w);
  FrameTask<> Frames(int n);
  FrameTask<> Touch(std::string what, int id, float x, float y);
  FrameTask<> LoadScene(std::string name);
  void Screenshot(const std::string& path);
  nlohmann::ordered_json Get(const std::string& path);
  void Set(const std::string& path, const std::string& value);
  nlohmann::ordered_json Find(const std::string& type);
  // Plays `exercises` exercises through touches; prints what was done, fails when unfinished.
  FrameTask<> Solve(int exercises, double mistakeRate);
  // Opens scene `scene` from a balloon menu through touches; prints what was done.
  FrameTask<> SolveMenu(std::string scene);

  Engine& engine_;
  ConsoleHost& host_;
  std::ostream& out_;
  std::ostream& err_;
  bool quit_ = false;
};

}  // namespace sprout
