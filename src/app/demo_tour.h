// The demonstration tour: from the start-up scene through the menu into a sample of scenes of
// every kind (sums, written arithmetic, comparison, tracing, spelling, guessing), each opened by
// balloon presses and played by the autoplayer, with a screenshot at every step. It is written
// as console commands, so that it plays through the same input path as a child's fingers.
#pragma once

#include <sstream>
#include <string>
#include <vector>

namespace sprout {

class Console;

struct DemoStop {
  std::string scene;  // base name, opened from the menu
  int exercises = 1;  // played in a row by the autoplayer
};

// The scenes the tour visits, in order.
const std::vector<DemoStop>& DemoTour();

// The tour as console lines, its screenshots written into `folder`.
std::vector<std::string> DemoScript(const std::vector<DemoStop>& tour, const std::string& folder);

struct DemoSummary {
  int stops = 0;        // scenes visited
  int solved = 0;       // scenes whose exercises were all played to the end
  int screenshots = 0;  // screenshots written
  int failed = 0;       // commands that could not be carried out
};

// Runs `script` on `console` line by line, going on after a command that fails; `printed` is
// the stream the console prints into (one JSON line a command), read after each command.
DemoSummary RunDemo(Console& console, std::ostringstream& printed,
                    const std::vector<std::string>& script);

// The one line the tour ends with.
std::string DemoSummaryLine(const DemoSummary& s, const std::string& folder);

}  // namespace sprout
