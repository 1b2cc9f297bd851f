/*
 * Gathers the scene load times while the console rows are printed, then sums them up per group.
 * ReportRuns adds to loads_ with each call, and Finalize sorts and prints what has gathered.
 */
#include "load_summary.h"

#include <algorithm>
#include <cstdio>
#include <ostream>

namespace sprout {

void LoadSummary::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    const std::string& name = run.run_name.function_name;
    // Failed runs and aggregate rows are left out, so they cannot shift the median.
    if (run.error_occurred || run.run_type != Run::RT_Iteration || name.rfind("SceneLoad/", 0) != 0)
      continue;
    // SceneLoad/KIND/W/H/SCENE: the group is everything before the scene
    const std::size_t cut = name.rfind('/');
    // The adjusted time comes in the run's own unit and is brought to milliseconds: 2 seconds
    // become 2000.
    const double ms =
        run.GetAdjustedRealTime() * (run.time_unit == benchmark::kMillisecond   ? 1.0
                                     : run.time_unit == benchmark::kSecond      ? 1000.0
                                     : run.time_unit == benchmark::kMicrosecond ? 1e-3
                                                                                : 1e-6);
    loads_[name.substr(0, cut)].emplace_back(ms, name.substr(cut + 1));
  }
}

void LoadSummary::Finalize() {
  for (auto& [group, loads] : loads_) {
    std::sort(loads.begin(), loads.end());
    const std::size_t n = loads.size();
    // Relies on the sort above: five loads give the one at index 2, four the mean of indexes 1 and
    // 2.
    const double median =
        n % 2 ? loads[n / 2].first : (loads[n / 2 - 1].first + loads[n / 2].first) / 2;
    char line[256];
    std::snprintf(line, sizeof line, "%-28s median of %zu scenes %7.1f ms, slowest %7.1f ms (%s)\n",
                  group.c_str(), n, median, loads.back().first, loads.back().second.c_str());
    GetOutputStream() << line;
  }
  ConsoleReporter::Finalize();
}

}  // namespace sprout
