// The console's rows, then one line for each group of scene loads (SceneLoad/KIND/W/H): the
// median over its scenes and the slowest scene, the figures the load targets are stated in.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace sprout {

class LoadSummary : public benchmark::ConsoleReporter {
 public:
  LoadSummary() : ConsoleReporter(OO_Tabular) {}
  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

 private:
  // milliseconds and scene, by group
  std::map<std::string, std::vector<std::pair<double, std::string>>> loads_;
};

}  // namespace sprout
