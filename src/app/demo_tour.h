// The demonstration tour: from the start-up scene through the menu into a sample of scenes of
// every kind (sums, written arithmetic, comparison, tracing, spelling, guessing), each opened by
// balloon presses and played by the autoplayer, with a screenshot at every step. It is written
// as console commands, so that it plays through the same input path as a child's fingers.
#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/frame_task.h"

namespace sprout {

class Console;

struct DemoStop {
  std::string scene;  // base name, opened from the menu
  int exercises = 1;  // played in a row by the autoplayer
};

// The scenes the tour visits, in order.
const std::vector<DemoStop>& DemoTour();

// How long the tour lingers, in seconds of game time: on a scene just opened, on a scene just
// solved (the cheer and the fireworks) and on the menu it comes back to.
struct DemoPace {
  double opened = 1.5, solved = 1, menu = 0.5;
};
// The pace of a tour watched in a window: each scene held long enough to see it solved.
inline constexpr DemoPace kWatchedPace{2.5, 4, 1.5};

// The tour as console lines, its screenshots written into `folder`.
std::vector<std::string> DemoScript(const std::vector<DemoStop>& tour, const std::string& folder,
                                    const DemoPace& pace = {});

struct DemoSummary {
  int stops = 0;        // scenes visited
  int solved = 0;       // scenes whose exercises were all played to the end
  int screenshots = 0;  // screenshots written
  int failed = 0;       // commands that could not be carried out
  bool ended = false;   // stopped before its end (the window closed, Escape)
};

// The streams the tour's console writes into, read after each command: `printed` (one JSON
// line a command) and `failures` (the reason of a command that failed, passed on to `err`).
struct DemoStreams {
  std::ostringstream printed, failures;
  std::ostream& err;
};

// Runs `script` on `console` line by line, going on after a command that fails. Once `stop`
// says so (asked after every command) the rest of the script is left out, and the command it
// cut short counts as neither done nor failed.
DemoSummary RunDemo(Console& console, DemoStreams& streams, const std::vector<std::string>& script,
                    const std::function<bool()>& stop = {});
// The same as a task, one frame per Tick: whoever drives it runs one frame of the console's
// game whenever it waits (a window's or a page's frame step), and nothing inside loops over
// frames. `console` and `streams` must outlive the task.
FrameTask<DemoSummary> RunDemoTask(Console& console, DemoStreams& streams,
                                   std::vector<std::string> script,
                                   std::function<bool()> stop = {});

// The one line the tour ends with.
std::string DemoSummaryLine(const DemoSummary& s, const std::string& folder);

}  // namespace sprout
