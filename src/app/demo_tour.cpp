/*
 * Turns a list of scenes into console command lines and plays them one after another, tallying the
 * results. DemoScript writes the lines; RunDemoTask executes each through the console and reads
 * what the command left in the shared streams to decide what to count. RunDemo is the blocking
 * form, driving that same task to its end with the host's own frames. DemoSummaryLine then words
 * the tally.
 */
#include "app/demo_tour.h"

#include <nlohmann/json.hpp>

#include "app/console.h"

namespace sprout {

const std::vector<DemoStop>& DemoTour() {
  static const std::vector<DemoStop> tour{
      {"Add_level1", 2},  {"Add_level6", 1},  {"Sub_level4", 1},    {"Comp_level3", 2},
      {"Mult_Level6", 1}, {"Div_Level6", 1},  {"LetterTracing", 1}, {"NumberTracing", 1},
      {"WordTracing", 1}, {"WordCompose", 1}, {"WordGuess", 1},     {"LetterGuess", 1},
      {"NumberGuess", 1},
  };
  return tour;
}

namespace {

std::string Shot(const std::string& folder, int n, const std::string& what) {
  const std::string number = (n < 10 ? "0" : "") + std::to_string(n);
  return "screenshot " + folder + "/" + number + "-" + what + ".png";
}

std::string Seconds(double s) {
  // A stream prints 2.5 as "2.5" and 4 as "4", where std::to_string would give "2.500000".
  std::ostringstream out;
  out << "seconds " << s;
  return out.str();
}

}  // namespace

std::vector<std::string> DemoScript(const std::vector<DemoStop>& tour, const std::string& folder,
                                    const DemoPace& pace) {
  std::vector<std::string> lines{"scene Start", "seconds 2.5", Shot(folder, 0, "menu")};
  // Number 0 went to the menu, and each stop takes two more: the first stop gets 01 and 02, so the
  // 13 stops of DemoTour end at 26. The leading zero keeps the files in tour order when sorted by
  // name.
  int n = 1;
  for (const DemoStop& stop : tour) {
    // Open it by balloon presses, look at it, play it, look again, and back to the menu.
    lines.push_back("solve " + stop.scene);
    lines.push_back(Seconds(pace.opened));
    lines.push_back(Shot(folder, n++, stop.scene));
    lines.push_back("solve " + std::to_string(stop.exercises));
    lines.push_back(Seconds(pace.solved));
    lines.push_back(Shot(folder, n++, stop.scene + "-done"));
    lines.push_back("scene IntroScene");
    lines.push_back(Seconds(pace.menu));
  }
  return lines;
}

DemoSummary RunDemo(Console& console, DemoStreams& streams, const std::vector<std::string>& script,
                    const std::function<bool()>& stop) {
  FrameTask<DemoSummary> task = RunDemoTask(console, streams, script, stop);
  return RunToEnd(task, [&] { console.host().AdvanceFrame(); });
}

// Script and stop are taken by value because the coroutine outlives the call that makes it, and
// its frame then owns them.
FrameTask<DemoSummary> RunDemoTask(Console& console, DemoStreams& streams,
                                   std::vector<std::string> script, std::function<bool()> stop) {
  DemoSummary s;
  int number = 0;
  for (const std::string& line : script) {
    if (stop && stop()) {
      s.ended = true;
      break;
    }
    // Emptied before each command, so that the JSON parsed below and the failure text belong to
    // this line alone.
    streams.printed.str("");
    streams.failures.str("");
    const bool ok = co_await console.ExecuteTask(line, ++number);
    if (!ok && stop && stop()) {  // cut short by the stop, not failed
      s.ended = true;
      break;
    }
    streams.err << streams.failures.str() << std::flush;
    if (!ok) {
      ++s.failed;
      continue;
    }
    if (line.rfind("screenshot ", 0) == 0) ++s.screenshots;
    // With exceptions turned off, output that is empty or not JSON gives a discarded value, which
    // the object test below passes over.
    const auto json = nlohmann::json::parse(streams.printed.str(), nullptr, false);
    if (!json.is_object()) continue;
    if (json.contains("presses")) ++s.stops;  // a scene opened from the menu
    if (json.contains("exercises") && json.value("success", false)) ++s.solved;
  }
  co_return s;
}

namespace {

// "1 scene", "2 scenes".
std::string Count(int n, const std::string& thing) {
  return std::to_string(n) + " " + thing + (n == 1 ? "" : "s");
}

}  // namespace

// With 13 scenes opened, 12 solved, 27 screenshots and 1 failure in "out" it reads "demo: 13
// scenes opened from the menu, 12 played to the end, 27 screenshots in out, 1 step failed".
std::string DemoSummaryLine(const DemoSummary& s, const std::string& folder) {
  return "demo: " + Count(s.stops, "scene") + " opened from the menu, " + std::to_string(s.solved) +
         " played to the end, " + Count(s.screenshots, "screenshot") + " in " + folder +
         (s.failed ? ", " + Count(s.failed, "step") + " failed" : "") +
         (s.ended ? ", stopped before the end" : "");
}

}  // namespace sprout
