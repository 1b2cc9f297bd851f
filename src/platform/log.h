// The diagnostic log: standard error, or a file named on the command line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sprout {

struct Log {
  static void Info(std::string_view line);
  static void Warning(std::string_view line);
  static void Error(std::string_view line);
  // Writes `line` once per process for `key` (reports that must not repeat every frame).
  static void Once(std::string_view key, std::string_view line);
  // Sends the log to a file (appending); false when it cannot be opened.
  static bool ToFile(const std::string& path);
  // Keeps lines silent on standard error (tests); they are still collected.
  static void SetQuiet(bool quiet);
  // Lines written since the previous call.
  static std::vector<std::string> TakeRecent();
  // Every line written so far (tests).
  static const std::vector<std::string>& All();
  static void Clear();
};

}  // namespace sprout
