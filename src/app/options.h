// The command line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sprout {

struct Options {
  bool headless = false;
  std::optional<std::string> script;  // a file, or "-" for standard input
  std::optional<std::string> scene;   // base name of the first scene
  std::optional<std::uint64_t> seed;
  int width = 1280, height = 800;
  bool fullscreen = false;
  bool dev = false;  // development: the mascot's keyboard test keys act
  std::optional<std::string> logFile;
  std::optional<std::string> configDir;
  bool demo = false;                      // the tour of the game, played by the autoplayer
  std::optional<std::string> demoFolder;  // where the tour writes its screenshots
  std::optional<int> demoStops;           // only the tour's first stops
  bool help = false, version = false;
};

// Parses the arguments after the program name; on failure returns nothing and sets `error`
// to a one-line reason naming the option.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);

// The text --help prints.
std::string UsageText();

}  // namespace sprout
