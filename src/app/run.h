// The program's start-up, shared by every entry (the desktop program, a web page): the command
// line, the settings, the decoder, the scenes; then the entry's own way of running the game.
// Nothing here knows a backend: an entry brings its own.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/options.h"

namespace sprout {

class Backend;
class Decoder;
class Engine;

// What an entry brings to the start-up: its decoder and the ways it runs the game.
class Entry {
 public:
  virtual ~Entry() = default;
  // Decodes pictures and glyphs for every scene.
  virtual Decoder& decoder() = 0;
  // The game on the entry's display until it ends; returns the exit status.
  virtual int RunWindowed(Engine& engine, const Options& options,
                          const std::string& firstScene) = 0;
  // The automation console (--headless --script); returns the exit status.
  virtual int RunScript(Engine& engine, const Options& options, const std::string& firstScene) = 0;
  // The demonstration tour (--demo); returns the exit status.
  virtual int RunDemo(Engine& engine, const Options& options) = 0;
};

struct StartedGame {
  Options options;
  std::string firstScene;  // as loaded, with its layout suffix
};

// Reads the command line (the arguments after the program's name) and readies what every way
// of running needs: the log, the random source, the stored settings, `decoder` for pictures
// and glyphs, the scenes. Nothing when the program ends here, with its exit status in `status`
// (0 after --help or --version, 2 for a bad option, script or scene).
std::optional<StartedGame> StartUp(const std::vector<std::string>& args, Decoder& decoder,
                                   int& status);

// Runs `open` (opening the display: mostly a wait for the display server and its driver) while
// the menu's fonts and sounds are made.
void OpenWhileWarmingUp(const std::function<void()>& open);

// Puts the first scene on `display`, whose drawable area is `width` × `height` pixels. The
// start scene makes the music player and hands over to the menu in its first frame: that frame
// runs unseen, so that the first frame on screen is the menu's.
void ShowFirstScene(Engine& engine, const std::string& firstScene, Backend& display, int width,
                    int height);

// StartUp, then the game on a fresh engine the way the options ask; returns the exit status.
// An entry whose frames go on after its start returns (a browser page, whose main returns while
// the page calls each frame) calls StartUp itself and keeps an engine that outlives main.
int RunMain(int argc, char** argv, Entry& entry);

}  // namespace sprout
