#include "platform/settings_store.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>

#include "platform/log.h"
#include "platform/settings_file.h"

namespace sprout {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kFileName = "settings.txt";
constexpr std::size_t kMaxFileSize = 1 << 20;  // far beyond any real settings file

std::string ErrnoText() {
  return std::strerror(errno);
}

// The whole file; nullopt with `error` left empty when there is none, or with its reason.
std::optional<std::string> ReadFile(const fs::path& path, std::string& error) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
    error = ErrnoText();
    return std::nullopt;
  }
  std::string text;
  char buf[4096];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = ErrnoText();
      break;
    }
    if (n == 0) break;
    text.append(buf, static_cast<std::size_t>(n));
    if (text.size() > kMaxFileSize) {
      error = "too large";
      break;
    }
  }
  ::close(fd);
  if (!error.empty()) return std::nullopt;
  return text;
}

bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace

SettingsStore SettingsStore::Open(fs::path dir) {
  SettingsStore s(std::move(dir));
  s.Load();
  return s;
}

fs::path SettingsStore::DefaultDirectory() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / "sprout";
  const char* home = std::getenv("HOME");
  fs::path h = home ? fs::path(home) : fs::path();
  if (!h.is_absolute()) {
    const passwd* pw = ::getpwuid(::getuid());
    h = (pw && pw->pw_dir) ? fs::path(pw->pw_dir) : fs::path();
  }
  if (!h.is_absolute()) return {};
  return h / ".config" / "sprout";
}

fs::path SettingsStore::filePath() const {
  return dir_.empty() ? fs::path() : dir_ / kFileName;
}

void SettingsStore::Load() {
  if (dir_.empty()) return;
  const fs::path file = filePath();
  std::string why;
  std::optional<std::string> text = ReadFile(file, why);
  if (text) {
    auto parsed = settings_file::Parse(*text);
    if (auto* v = std::get_if<settings_file::Values>(&parsed)) {
      values_ = std::move(*v);
      return;
    }
    why = std::get<std::string>(parsed);
  }
  if (why.empty()) return;  // no file yet: first run

  // Keep the unreadable file for whoever wants to look at it, under a name not yet taken.
  const std::string base = file.string() + ".damaged-" + std::to_string(std::time(nullptr));
  std::error_code ec;
  for (int n = 0; n < 1000; ++n) {
    fs::path aside = n == 0 ? fs::path(base) : fs::path(base + "-" + std::to_string(n));
    if (fs::exists(aside, ec) || ec) continue;
    fs::rename(file, aside, ec);
    if (!ec) {
      Log::Warning("settings file " + file.string() + " could not be read (" + why +
                   "); using defaults, the file is kept as " + aside.string());
      return;
    }
    break;
  }
  readOnly_ = true;
  writeFailureReported_ = true;  // this line says it all
  Log::Warning("settings file " + file.string() + " could not be read (" + why +
               ") nor moved aside (" + (ec ? ec.message() : std::string("no free name")) +
               "); using defaults, and changes will not be saved");
}

int SettingsStore::GetInt(std::string_view key, int def) const {
  auto it = values_.find(key);
  const int* v = it == values_.end() ? nullptr : std::get_if<int>(&it->second);
  return v ? *v : def;
}

float SettingsStore::GetFloat(std::string_view key, float def) const {
  auto it = values_.find(key);
  const float* v = it == values_.end() ? nullptr : std::get_if<float>(&it->second);
  return v ? *v : def;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view def) const {
  auto it = values_.find(key);
  const std::string* v = it == values_.end() ? nullptr : std::get_if<std::string>(&it->second);
  return v ? *v : std::string(def);
}

void SettingsStore::SetInt(std::string_view key, int value) {
  Put(key, value);
}
void SettingsStore::SetFloat(std::string_view key, float value) {
  Put(key, value);
}
void SettingsStore::SetString(std::string_view key, std::string_view value) {
  Put(key, std::string(value));
}

bool SettingsStore::HasKey(std::string_view key) const {
  return values_.contains(key);
}

void SettingsStore::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  dirty_ = true;
  retryOnChange_ = false;
}

void SettingsStore::DeleteAll() {
  if (values_.empty()) return;
  values_.clear();
  dirty_ = true;
  retryOnChange_ = false;
}

void SettingsStore::Put(std::string_view key, Value v) {
  if (key.empty()) return;
  auto it = values_.find(key);
  if (it != values_.end() && it->second == v) return;  // nothing to write
  if (it == values_.end())
    values_.emplace(std::string(key), std::move(v));
  else
    it->second = std::move(v);
  dirty_ = true;
  retryOnChange_ = false;
}

bool SettingsStore::Flush() {
  if (!dirty_) return true;
  if (retryOnChange_) return false;
  if (Write()) {
    dirty_ = false;
    return true;
  }
  retryOnChange_ = true;
  return false;
}

bool SettingsStore::Write() {
  if (dir_.empty()) {
    ReportWriteFailure("no settings folder");
    return false;
  }
  if (readOnly_) return false;
  std::error_code ec;
  fs::create_directories(dir_, ec);
  if (ec) {
    ReportWriteFailure(ec.message());
    return false;
  }
  const fs::path file = filePath();
  const fs::path tmp = file.string() + ".tmp-" + std::to_string(::getpid());
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    ReportWriteFailure(ErrnoText());
    return false;
  }
  bool ok = WriteAll(fd, settings_file::Serialize(values_)) && ::fsync(fd) == 0;
  std::string why = ok ? std::string() : ErrnoText();
  if (::close(fd) != 0 && ok) {
    ok = false;
    why = ErrnoText();
  }
  if (ok && ::rename(tmp.c_str(), file.c_str()) != 0) {
    ok = false;
    why = ErrnoText();
  }
  if (!ok) {
    ::unlink(tmp.c_str());
    ReportWriteFailure(why);
    return false;
  }
  // The rename is durable once the folder itself is synced.
  int dirFd = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
  return true;
}

void SettingsStore::ReportWriteFailure(const std::string& why) {
  if (writeFailureReported_) return;
  writeFailureReported_ = true;
  Log::Warning("settings could not be saved in " + dir_.string() + " (" + why +
               "); changes are kept until the game closes");
}

namespace {
struct SharedPrefs {
  std::optional<SettingsStore> store;
  std::optional<fs::path> dir;
};
SharedPrefs& Shared() {
  static SharedPrefs s;
  return s;
}
}  // namespace

SettingsStore& Prefs() {
  SharedPrefs& s = Shared();
  if (!s.store)
    s.store.emplace(SettingsStore::Open(s.dir ? *s.dir : SettingsStore::DefaultDirectory()));
  return *s.store;
}

void SetPrefsDirectory(fs::path dir) {
  SharedPrefs& s = Shared();
  if (s.store) s.store->Flush();
  s.store.reset();
  s.dir = std::move(dir);
}

}  // namespace sprout
