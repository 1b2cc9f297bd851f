// The demonstration tour as the program plays it: in a window, at a pace a parent can watch,
// when there is a display to show one on, else headless as fast as it goes; either way with a
// screenshot a step in a folder it names, the game's log beside them and one line at the end.
#pragma once

#include "app/options.h"

namespace sprout {

class Backend;
class ConsoleHost;
class Engine;

// Plays the tour on `engine`. `host` runs frames at the fixed frame time and takes the
// screenshots offscreen; `headless` is the backend used when no window can be made. Returns
// the exit status: 0 when every stop was played to the end (or the watcher ended the tour),
// 1 when some stop failed, 2 when the folder cannot be made.
int RunDemoTour(Engine& engine, ConsoleHost& host, Backend& headless, const Options& options);

}  // namespace sprout
