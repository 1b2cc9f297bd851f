// A scene's first load in a process of its own: the benchmark program runs itself anew, the
// new process builds the scene and draws its first frame once, with nothing made before it (no
// font opened, no glyph, picture or sound made), and prints how long that took.
#pragma once

#include <filesystem>
#include <string>

namespace sprout {

// In a process started by LoadInNewProcess: loads the scene its arguments name, prints the
// seconds it took and returns true (the process then ends with `status`). Returns false for an
// ordinary start.
bool LoadOnceIfAsked(int argc, char** argv, int& status);

struct LoadTimes {
  double seconds = 0;     // wall clock
  double cpuSeconds = 0;  // CPU of every thread of the process meanwhile
};

// Starts this program anew to load `scene` once on a w x h screen with `cache` as the cache
// folder, and tells how long the load took; false, with `error` set, when it failed.
bool LoadInNewProcess(const std::string& scene, int w, int h, const std::filesystem::path& cache,
                      LoadTimes& took, std::string& error);

}  // namespace sprout
