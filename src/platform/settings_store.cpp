/*
 * Keeps settings in memory and saves them to one text file. Opening loads that file; a damaged one
 * is moved or copied aside first, and if that fails saving is turned off. Setters change only the
 * map in memory and mark it dirty. A flush writes the whole map to a temporary file, syncs it and
 * renames it over the old one, so the file under the real name is not seen half written. Flags set
 * while loading tell a later write what it may replace.
 */
#include "platform/settings_store.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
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
constexpr std::size_t kBadLinesNamed = 3;      // the log names this many damaged lines

std::string ErrnoText() {
  return std::strerror(errno);
}

struct FileText {
  enum Kind { kAbsent, kRead, kUnreadable, kTooLarge } kind = kAbsent;
  std::string text;
  std::string why;  // kUnreadable: the reason
};

// The whole file. Opened without blocking and read only when it is a regular file, so a pipe,
// a terminal or a device in its place is refused at once instead of being waited on.
FileText ReadFile(SettingsFileOps& ops, const fs::path& path) {
  FileText out;
  int fd = ops.Open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0);
  if (fd < 0) {
    // No file, or a path that leads through something other than a folder, counts as absent and
    // not as a failure.
    if (errno == ENOENT || errno == ENOTDIR) return out;
    out.kind = FileText::kUnreadable;
    out.why = ErrnoText();
    return out;
  }
  struct stat st {};
  // Asked of the open descriptor, so the answer is about the very file that is read, even if the
  // name is given to another one meanwhile.
  if (ops.Fstat(fd, &st) != 0) {
    out.kind = FileText::kUnreadable;
    out.why = ErrnoText();
  } else if (!S_ISREG(st.st_mode)) {
    out.kind = FileText::kUnreadable;
    out.why = S_ISDIR(st.st_mode) ? "a folder, not a file" : "not a regular file";
  } else {
    out.kind = FileText::kRead;
    char buf[4096];
    for (;;) {
      long n = ops.Read(fd, buf, sizeof buf);
      // A signal interrupted the call before it read anything, so it is made again.
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        out.kind = FileText::kUnreadable;
        out.why = ErrnoText();
        break;
      }
      if (n == 0) break;
      out.text.append(buf, static_cast<std::size_t>(n));
      // Checked after each piece, so the text grows past the limit by at most one buffer, even if
      // the file grows while it is read. Exactly 1048576 bytes still pass.
      if (out.text.size() > kMaxFileSize) {
        out.kind = FileText::kTooLarge;
        break;
      }
    }
  }
  ops.Close(fd);
  // A text read only in part must not be taken for the whole file.
  if (out.kind != FileText::kRead) out.text.clear();
  return out;
}

bool WriteAll(SettingsFileOps& ops, int fd, std::string_view data) {
  while (!data.empty()) {
    // One call may take only part: of 5000 bytes it may accept 4096, and the next round offers the
    // other 904.
    long n = ops.Write(fd, data.data(), data.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) {
      // A write that takes nothing would repeat without end. It sets no error itself, so one is
      // set for the caller to report.
      errno = EIO;
      return false;
    }
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

SettingsFileOps& PosixOps() {
  // Lives until the program ends, so a store can go on using it.
  static SettingsFileOps ops;
  return ops;
}

}  // namespace

int SettingsFileOps::Open(const char* path, int flags, unsigned mode) {
  return ::open(path, flags, static_cast<mode_t>(mode));
}
int SettingsFileOps::Fstat(int fd, struct stat* st) {
  return ::fstat(fd, st);
}
long SettingsFileOps::Read(int fd, void* buf, std::size_t n) {
  return ::read(fd, buf, n);
}
long SettingsFileOps::Write(int fd, const void* buf, std::size_t n) {
  return ::write(fd, buf, n);
}
int SettingsFileOps::Fsync(int fd) {
  return ::fsync(fd);
}
int SettingsFileOps::Close(int fd) {
  return ::close(fd);
}
int SettingsFileOps::Rename(const char* from, const char* to) {
  return ::rename(from, to);
}
int SettingsFileOps::Unlink(const char* path) {
  return ::unlink(path);
}

// Without ops the store uses the real system calls. Load reports trouble only in the log and in
// flags, so the caller gets a store that answers with defaults even when the file is bad.
SettingsStore SettingsStore::Open(fs::path dir, SettingsFileOps* ops) {
  SettingsStore s(std::move(dir), ops ? *ops : PosixOps());
  s.Load();
  return s;
}

fs::path SettingsStore::DefaultDirectory() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  // A relative path is passed over, because it would depend on the folder the program was started
  // in.
  if (xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / "sprout";
  const char* home = std::getenv("HOME");
  fs::path h = home ? fs::path(home) : fs::path();
  if (!h.is_absolute()) {
    // HOME may be unset or relative; the user database is asked next.
    const passwd* pw = ::getpwuid(::getuid());
    h = (pw && pw->pw_dir) ? fs::path(pw->pw_dir) : fs::path();
  }
  // An empty result makes a store that loads nothing and whose writes fail for want of a folder.
  if (!h.is_absolute()) return {};
  return h / ".config" / "sprout";
}

fs::path SettingsStore::filePath() const {
  return dir_.empty() ? fs::path() : dir_ / kFileName;
}

std::uint64_t SettingsStore::NextOpening() {
  // One count for all stores; the first number given out is 1.
  static std::uint64_t openings = 0;
  return ++openings;
}

void SettingsStore::Load() {
  if (dir_.empty()) return;
  const fs::path file = filePath();
  FileText f = ReadFile(*ops_, file);
  switch (f.kind) {
    case FileText::kAbsent:
      return;  // first run
    case FileText::kUnreadable:
      // Most likely passing (permissions, a restore in progress): the values in it are not lost
      // by starting with the defaults, so the file stays where it is.
      unreadable_ = true;
      Log::Warning("settings file " + file.string() + " cannot be read (" + f.why +
                   "); using defaults and leaving the file as it is (a setting changed now "
                   "keeps it as " +
                   file.filename().string() + ".unreadable-<time>)");
      return;
    case FileText::kTooLarge:
      LoadDamaged(file, "too large");
      return;
    case FileText::kRead:
      break;
  }
  settings_file::Parsed parsed = settings_file::Parse(f.text);
  if (!parsed.notOurs.empty()) {
    LoadDamaged(file, parsed.notOurs);
    return;
  }
  // Taken over before the bad lines are dealt with, so the good values count even when no copy of
  // the file can be kept.
  values_ = std::move(parsed.values);
  if (!parsed.badLines.empty()) LoadWithBadLines(file, f.text, parsed.badLines);
}

fs::path SettingsStore::FreeName(const fs::path& file, const char* tag) const {
  // The name ends in the time in seconds. If it is taken, the same name with -1 is tried, and so
  // on up to -999.
  const std::string base = file.string() + "." + tag + "-" + std::to_string(std::time(nullptr));
  for (int n = 0; n < 1000; ++n) {
    fs::path name = n == 0 ? fs::path(base) : fs::path(base + "-" + std::to_string(n));
    struct stat st {};
    // lstat does not follow links, so a link to nothing still counts as a taken name. Only ENOENT
    // shows that a name is free; after another error the next one is tried.
    if (::lstat(name.c_str(), &st) != 0 && errno == ENOENT) return name;
  }
  return {};
}

void SettingsStore::LoadDamaged(const fs::path& file, const std::string& why) {
  // Keep the damaged file for whoever wants to look at it, under a name not yet taken.
  fs::path aside = FreeName(file, "damaged");
  std::string failure = "no free name";
  if (!aside.empty()) {
    if (ops_->Rename(file.c_str(), aside.c_str()) == 0) {
      Log::Warning("settings file " + file.string() + " could not be read (" + why +
                   "); using defaults, the file is kept as " + aside.string());
      return;
    }
    failure = ErrnoText();
  }
  // The damaged file is still in its place and the next write would replace it, so Write refuses
  // from now on.
  readOnly_ = true;
  writeFailureReported_ = true;  // this line says it all
  Log::Warning("settings file " + file.string() + " could not be read (" + why +
               ") nor moved aside (" + failure +
               "); using defaults, and changes will not be saved");
}

void SettingsStore::LoadWithBadLines(const fs::path& file, std::string_view text,
                                     const std::vector<std::string>& bad) {
  std::string named;
  for (std::size_t i = 0; i < bad.size() && i < kBadLinesNamed; ++i)
    named += (i ? "; " : "") + bad[i];
  if (bad.size() > kBadLinesNamed)
    named += "; and " + std::to_string(bad.size() - kBadLinesNamed) + " more";
  fs::path copy = FreeName(file, "damaged");
  // The copy has to exist before the store may write again, since that write leaves the damaged
  // lines out.
  if (!copy.empty() && CopyTo(copy, text)) {
    // Written again without the damaged lines at the next flush, so the log says this once.
    dirty_ = true;
    Log::Warning("settings file " + file.string() + " has damaged lines (" + named +
                 "); the other values are used, the file as it was is kept as " + copy.string());
    return;
  }
  readOnly_ = true;
  writeFailureReported_ = true;
  Log::Warning("settings file " + file.string() + " has damaged lines (" + named +
               "); the other values are used, but no copy could be kept (" +
               (copy.empty() ? std::string("no free name") : ErrnoText()) +
               "), so changes will not be saved");
}

bool SettingsStore::CopyTo(const fs::path& to, std::string_view text) {
  // O_EXCL makes this fail when the name was taken after FreeName looked, so no other file is
  // overwritten.
  int fd = ops_->Open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool ok = WriteAll(*ops_, fd, text) && ops_->Fsync(fd) == 0;
  // Close and Unlink can change errno, and the caller still reads it for its message.
  int saved = errno;
  // A failed write may show only when the file is closed, so that result counts too.
  if (ops_->Close(fd) != 0 && ok) {
    ok = false;
    saved = errno;
  }
  if (!ok) {
    ops_->Unlink(to.c_str());
    errno = saved;
  }
  return ok;
}

// The type must match as well: a value stored as the float 2 is not converted, and def is
// returned.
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

const settings_file::Value* SettingsStore::Find(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

void SettingsStore::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  dirty_ = true;
  // A change gives a failed save another try at the next Flush.
  retryOnChange_ = false;
}

void SettingsStore::DeleteAll() {
  if (values_.empty()) return;
  values_.clear();
  dirty_ = true;
  retryOnChange_ = false;
}

void SettingsStore::Put(std::string_view key, Value v) {
  // An empty key could not be read back: its line would be skipped as having a bad key.
  if (key.empty()) return;
  auto it = values_.find(key);
  // The comparison covers the type too, so the float 1 in place of the int 1 is a change.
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
  // After a failure the disk is left alone until a value changes, however often this is called.
  // The changes stay dirty, hence false.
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
  // Loading has already logged why, so nothing is reported here.
  if (readOnly_) return false;
  std::error_code ec;
  fs::create_directories(dir_, ec);
  if (ec) {
    ReportWriteFailure(ec.message());
    return false;
  }
  const fs::path file = filePath();
  // In the same folder as the real file, since a rename replaces a file in one step only within
  // one file system. The process number keeps two running programs from sharing a temporary file.
  const fs::path tmp = file.string() + ".tmp-" + std::to_string(::getpid());
  std::string why;
  // The new text is complete on disk before the old file is touched, so a full disk costs only the
  // temporary file.
  if (!WriteTemporary(tmp, why)) {
    ReportWriteFailure(why);
    return false;
  }
  if (unreadable_) {
    // The file that could not be read is replaced only now that a value changed; keep it. A
    // crash between the two renames leaves no settings file (a first run) and the kept one.
    fs::path aside = FreeName(file, "unreadable");
    const bool moved = !aside.empty() && ops_->Rename(file.c_str(), aside.c_str()) == 0;
    if (!moved && (aside.empty() || errno != ENOENT)) {  // ENOENT: it has gone meanwhile
      why = aside.empty() ? "no free name" : ErrnoText();
      ops_->Unlink(tmp.c_str());
      ReportWriteFailure("the unreadable file cannot be kept aside: " + why);
      return false;
    }
    // Later writes replace a file of the store's own, which needs no keeping aside.
    unreadable_ = false;
    if (moved)
      Log::Warning("settings file " + file.string() + " that could not be read is kept as " +
                   aside.string());
  }
  if (ops_->Rename(tmp.c_str(), file.c_str()) != 0) {
    why = ErrnoText();
    ops_->Unlink(tmp.c_str());
    ReportWriteFailure(why);
    return false;
  }
  // The rename is durable once the folder itself is synced.
  int dirFd = ops_->Open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  bool synced = dirFd >= 0 && ops_->Fsync(dirFd) == 0;
  // Read before Close, which can change errno.
  if (!synced) why = ErrnoText();
  if (dirFd >= 0) ops_->Close(dirFd);
  // The new file is already in place here, but may not outlast a power cut. Returning false keeps
  // the values dirty, so the next change writes them all again.
  if (!synced) {
    ReportWriteFailure("the folder could not be synced: " + why);
    return false;
  }
  return true;
}

// The whole file into `tmp`, synced and closed; on failure `tmp` is gone and `why` says why.
bool SettingsStore::WriteTemporary(const fs::path& tmp, std::string& why) {
  // O_TRUNC empties a file left by an earlier attempt under the same process number; O_NOFOLLOW
  // refuses a link in its place.
  int fd = ops_->Open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) {
    why = ErrnoText();
    return false;
  }
  // Synced before the caller renames it; otherwise a crash could leave the real name on a file
  // whose data never reached the disk.
  bool ok = WriteAll(*ops_, fd, settings_file::Serialize(values_)) && ops_->Fsync(fd) == 0;
  if (!ok) why = ErrnoText();
  // Closed in either case, but its error is the reason only when nothing failed before it.
  if (ops_->Close(fd) != 0 && ok) {
    ok = false;
    why = ErrnoText();
  }
  if (!ok) ops_->Unlink(tmp.c_str());
  return ok;
}

void SettingsStore::ReportWriteFailure(const std::string& why) {
  // One warning per store, however many saves fail. Loading sets the flag itself when its own
  // warning already says that nothing will be saved.
  if (writeFailureReported_) return;
  writeFailureReported_ = true;
  Log::Warning("settings could not be saved in " + dir_.string() + " (" + why +
               "); changes are kept until the game closes");
}

namespace {
struct SharedPrefs {
  // Empty until Prefs is first called, and again after SetPrefsDirectory.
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
  // Opened on first use, so a folder set before then is used and the default one is not even
  // looked up.
  if (!s.store)
    s.store.emplace(SettingsStore::Open(s.dir ? *s.dir : SettingsStore::DefaultDirectory()));
  return *s.store;
}

void SetPrefsDirectory(fs::path dir) {
  SharedPrefs& s = Shared();
  // Unsaved changes belong to the old folder and must be written before its store is dropped.
  // References obtained from Prefs earlier are dead after the reset; the next call to Prefs opens
  // the new folder.
  if (s.store) s.store->Flush();
  s.store.reset();
  s.dir = std::move(dir);
}

}  // namespace sprout
