/*
 * Formats log lines, writes them to a file or standard error, and keeps every line in memory for
 * later reading. All calls share one state object; the public methods go through Write, which
 * collects first and prints second.
 */
#include "platform/log.h"

#include <cstdio>
#include <set>

namespace sprout {

namespace {
struct LogState {
  std::FILE* file = nullptr;
  bool quiet = false;
  std::vector<std::string> all;
  // Index into `all` of the first line that TakeRecent has not yet returned.
  std::size_t taken = 0;
  std::set<std::string, std::less<>> once;
};
LogState& S() {
  // Built on first use, so logging also works while other static objects are being constructed.
  static LogState s;
  return s;
}
void Write(std::string_view prefix, std::string_view line) {
  LogState& s = S();
  std::string text = std::string(prefix) + std::string(line);
  // Collected without the prefix, so a reader of All cannot tell a warning from plain information.
  s.all.push_back(std::string(line));
  if (s.file) {
    std::fprintf(s.file, "%s\n", text.c_str());
    std::fflush(s.file);
  } else if (!s.quiet) {
    std::fprintf(stderr, "%s\n", text.c_str());
  }
}
}  // namespace

void Log::Info(std::string_view line) {
  Write("", line);
}
void Log::Warning(std::string_view line) {
  Write("warning: ", line);
}
void Log::Error(std::string_view line) {
  Write("error: ", line);
}

void Log::Once(std::string_view key, std::string_view line) {
  if (S().once.insert(std::string(key)).second) Write("", line);
}

bool Log::ToFile(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "a");
  if (!f) return false;
  // The old file is closed only after the new one has opened, so a failure leaves the current log
  // in use.
  if (S().file) std::fclose(S().file);
  S().file = f;
  return true;
}

void Log::SetQuiet(bool quiet) {
  S().quiet = quiet;
}

std::vector<std::string> Log::TakeRecent() {
  LogState& s = S();
  // With five lines collected and `taken` at 3, this copies the last two.
  std::vector<std::string> out(s.all.begin() + static_cast<long>(s.taken), s.all.end());
  s.taken = s.all.size();
  return out;
}

const std::vector<std::string>& Log::All() {
  return S().all;
}

void Log::Clear() {
  S().all.clear();
  // Must be reset with the lines, or TakeRecent would start beyond the end of the emptied vector.
  S().taken = 0;
  S().once.clear();
}

}  // namespace sprout
