#include "platform/settings_store.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>

#include "platform/log.h"
#include "platform/settings_file.h"
#include "platform/settings_io.h"

namespace sprout {

namespace fs = std::filesystem;
using settings_file::IntIn;
using settings_file::SaturatedAdd;
using settings_io::EntriesStartingWith;
using settings_io::ErrnoText;
using settings_io::FileText;
using settings_io::Lock;
using settings_io::PosixOps;
using settings_io::ReadFile;
using settings_io::WriteAll;

namespace {

constexpr std::string_view kFileName = "settings.txt";
constexpr std::size_t kBadLinesNamed = 3;  // the log names this many damaged lines

std::vector<std::string>& CountPrefixes() {
  static std::vector<std::string> prefixes;
  return prefixes;
}

bool IsCount(std::string_view key) {
  const auto& prefixes = CountPrefixes();
  return std::any_of(prefixes.begin(), prefixes.end(),
                     [&](const std::string& p) { return key.starts_with(p); });
}

std::string Quoted(const fs::path& p) {
  return settings_file::Printable(p.string(), 4096);
}

}  // namespace

void CountKeysStartingWith(std::string prefix) {
  auto& prefixes = CountPrefixes();
  if (std::find(prefixes.begin(), prefixes.end(), prefix) == prefixes.end())
    prefixes.push_back(std::move(prefix));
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
  RemoveStaleTemporaries();
  LoadFile();
  if (readOnly_) return;
  const std::vector<fs::path> taken = TakeBackKept(values_);
  if (taken.empty()) return;
  dirty_ = true;  // written with the next flush, which renames the copies
  std::string names;
  for (const fs::path& p : taken) names += (names.empty() ? "" : ", ") + Quoted(p);
  Log::Warning("settings: the values kept in " + names +
               ", which could not be read before, are taken back");
}

// A write holds the folder's lock for as long as its temporary file exists, so a temporary
// file found while holding the lock is one a killed game left behind.
void SettingsStore::RemoveStaleTemporaries() {
  const auto stale = EntriesStartingWith(dir_, std::string(kFileName) + ".tmp-");
  if (stale.empty()) return;
  const int dirFd = ops_->Open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  if (dirFd < 0) return;
  if (ops_->Flock(dirFd, LOCK_EX | LOCK_NB) == 0)
    for (const fs::path& p : stale) ops_->Unlink(p.c_str());
  ops_->Close(dirFd);
}

void SettingsStore::LoadFile() {
  const fs::path file = filePath();
  FileText f = ReadFile(*ops_, file);
  switch (f.kind) {
    case FileText::kAbsent:
      return;  // first run
    case FileText::kUnreadable:
      // Most likely passing (permissions, a restore in progress): the values in it are not lost
      // by starting with the defaults, so the file stays where it is and is read again when a
      // value is saved.
      Log::Warning("settings file " + Quoted(file) + " cannot be read (" + f.why +
                   "); using defaults and leaving the file as it is (it is read again when a "
                   "setting is saved, and kept aside if it still cannot be read then)");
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
  values_ = std::move(parsed.values);
  if (!parsed.badLines.empty()) LoadWithBadLines(file, f.text, parsed.badLines);
}

// The values of every copy kept aside unreadable that can be read now, taken into `into`: a
// count adds up (what was counted while the copy was away came on top of it), any other key
// keeps the newer value `into` holds. The copies taken, for renaming once written.
std::vector<fs::path> SettingsStore::TakeBackKept(Values& into) {
  std::vector<fs::path> taken;
  for (const fs::path& copy : EntriesStartingWith(dir_, std::string(kFileName) + ".unreadable-")) {
    FileText f = ReadFile(*ops_, copy);
    if (f.kind != FileText::kRead) continue;  // not yet
    settings_file::Parsed parsed = settings_file::Parse(f.text);
    if (!parsed.notOurs.empty()) continue;
    for (auto& [key, v] : parsed.values) {
      auto it = into.find(key);
      if (it == into.end())
        into.emplace(key, std::move(v));
      else if (IsCount(key) && std::holds_alternative<int>(v) &&
               std::holds_alternative<int>(it->second))
        it->second = SaturatedAdd(std::get<int>(it->second), std::get<int>(v));
    }
    taken.push_back(copy);
  }
  return taken;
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
      Log::Warning("settings file " + Quoted(file) + " could not be read (" + why +
                   "); using defaults, the file is kept as " + Quoted(aside));
      return;
    }
    failure = ErrnoText();
  }
  readOnly_ = true;
  writeFailureReported_ = true;  // this line says it all
  Log::Warning("settings file " + Quoted(file) + " could not be read (" + why +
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
  if (!copy.empty() && CopyTo(copy, text)) {
    // Written again without the damaged lines at the next flush, so the log says this once.
    dirty_ = true;
    keptText_ = std::string(text);
    Log::Warning("settings file " + Quoted(file) + " has damaged lines (" + named +
                 "); the other values are used, the file as it was is kept as " + Quoted(copy));
    return;
  }
  readOnly_ = true;
  writeFailureReported_ = true;
  Log::Warning("settings file " + Quoted(file) + " has damaged lines (" + named +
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

void SettingsStore::AddInt(std::string_view key, int delta) {
  if (key.empty()) return;
  auto it = values_.find(key);
  const bool wasInt = it != values_.end() && std::holds_alternative<int>(it->second);
  const int now = IntIn(values_, key), next = SaturatedAdd(now, delta);
  if (wasInt && next == now) return;  // nothing to write
  if (it == values_.end())
    values_.emplace(std::string(key), next);
  else
    it->second = next;
  auto c = changes_.find(key);
  if (c == changes_.end())
    changes_.emplace(std::string(key), Change{Change::kAdd, {}, delta});
  else if (c->second.kind == Change::kAdd)
    c->second.delta = SaturatedAdd(c->second.delta, delta);
  else
    c->second = Change{Change::kSet, next, 0};
  dirty_ = true;
  retryOnChange_ = false;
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
  changes_.insert_or_assign(it->first, Change{Change::kDelete, {}, 0});
  values_.erase(it);
  dirty_ = true;
  retryOnChange_ = false;
}

void SettingsStore::DeleteAll() {
  if (values_.empty()) return;
  values_.clear();
  changes_.clear();
  clearAll_ = true;
  dirty_ = true;
  retryOnChange_ = false;
}

void SettingsStore::Put(std::string_view key, Value v) {
  if (key.empty()) return;
  auto it = values_.find(key);
  if (it != values_.end() && it->second == v) return;  // nothing to write
  changes_.insert_or_assign(std::string(key), Change{Change::kSet, v, 0});
  if (it == values_.end())
    values_.emplace(std::string(key), std::move(v));
  else
    it->second = std::move(v);
  dirty_ = true;
  retryOnChange_ = false;
}

bool SettingsStore::Flush() {
  if (!dirty_) return true;
  if (retryOnChange_ || memoryOnly_) return false;
  if (Write()) {
    dirty_ = false;
    ++writes_;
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
  // The folder's descriptor carries the lock, and syncing it makes the rename durable.
  const int dirFd = ops_->Open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  std::string why;
  bool ok = dirFd >= 0;
  if (!ok)
    why = "the folder cannot be opened: " + ErrnoText();
  else if (!(ok = Lock(*ops_, dirFd, LOCK_EX)))
    why = "the folder cannot be locked: " + ErrnoText();
  else
    ok = WriteLocked(dirFd, why);
  if (dirFd >= 0) ops_->Close(dirFd);  // and the lock goes with it
  if (!ok) ReportWriteFailure(why);
  return ok;
}

bool SettingsStore::ReplacesAnotherType(const Values& onDisk) const {
  for (const auto& [key, c] : changes_) {
    auto it = onDisk.find(key);
    if (it == onDisk.end()) continue;
    if ((c.kind == Change::kSet && c.value.index() != it->second.index()) ||
        (c.kind == Change::kAdd && !std::holds_alternative<int>(it->second)))
      return true;
  }
  return false;
}

// The file as it is now, read again under the lock, with this store's changes applied.
bool SettingsStore::WriteLocked(int dirFd, std::string& why) {
  const fs::path file = filePath();
  Values values;
  const char* asideTag = nullptr;  // the file found must be kept aside under this tag
  FileText f = ReadFile(*ops_, file);
  if (f.kind == FileText::kUnreadable) {
    asideTag = "unreadable";
  } else if (f.kind == FileText::kTooLarge) {
    asideTag = "damaged";
  } else if (f.kind == FileText::kRead) {
    settings_file::Parsed parsed = settings_file::Parse(f.text);
    if (!parsed.notOurs.empty()) {
      asideTag = "damaged";
    } else {
      values = std::move(parsed.values);
      // What is dropped or replaced stays readable in a copy of the file as it was.
      if ((!parsed.badLines.empty() || ReplacesAnotherType(values)) && f.text != keptText_) {
        const fs::path copy = FreeName(file, "damaged");
        if (copy.empty() || !CopyTo(copy, f.text)) {
          why = "the file as it was cannot be kept: " +
                (copy.empty() ? std::string("no free name") : ErrnoText());
          return false;
        }
        keptText_ = f.text;
        Log::Warning("settings file " + Quoted(file) +
                     " is kept as it was before a value in it is replaced or dropped, as " +
                     Quoted(copy));
      }
    }
  }
  std::vector<fs::path> taken;
  if (clearAll_)
    values.clear();
  else
    taken = TakeBackKept(values);
  for (const auto& [key, c] : changes_) {
    if (c.kind == Change::kSet)
      values.insert_or_assign(key, c.value);
    else if (c.kind == Change::kDelete)
      values.erase(key);
    else
      values.insert_or_assign(key, SaturatedAdd(IntIn(values, key), c.delta));
  }

  const fs::path tmp = file.string() + ".tmp-" + std::to_string(::getpid());
  if (!WriteTemporary(tmp, settings_file::Serialize(values), why)) return false;
  if (asideTag) {
    // Replaced only now that a value changed; keep it. A crash between the two renames leaves
    // no settings file (a first run) and the kept one, which a later opening takes back.
    const fs::path aside = FreeName(file, asideTag);
    const bool moved = !aside.empty() && ops_->Rename(file.c_str(), aside.c_str()) == 0;
    if (!moved && (aside.empty() || errno != ENOENT)) {  // ENOENT: it has gone meanwhile
      why = aside.empty() ? "no free name" : ErrnoText();
      ops_->Unlink(tmp.c_str());
      why = "the file that could not be read cannot be kept aside: " + why;
      return false;
    }
    if (moved)
      Log::Warning("settings file " + Quoted(file) + " that could not be read is kept as " +
                   Quoted(aside));
  }
  if (ops_->Rename(tmp.c_str(), file.c_str()) != 0) {
    why = ErrnoText();
    ops_->Unlink(tmp.c_str());
    return false;
  }
  const bool synced = ops_->Fsync(dirFd) == 0;
  if (!synced) why = "the folder could not be synced: " + ErrnoText();
  // Taken back once: the copies are kept, under a name no opening takes back again.
  for (const fs::path& copy : taken) {
    const fs::path done = FreeName(file, "merged");
    if (done.empty() || ops_->Rename(copy.c_str(), done.c_str()) != 0)
      Log::Warning("settings: " + Quoted(copy) + " is taken back but cannot be renamed");
  }
  values_ = std::move(values);  // now also what other games wrote meanwhile
  changes_.clear();
  clearAll_ = false;
  return synced;
}

// The whole file into `tmp`, synced and closed; on failure `tmp` is gone and `why` says why.
bool SettingsStore::WriteTemporary(const fs::path& tmp, std::string_view text, std::string& why) {
  int fd = ops_->Open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) {
    why = ErrnoText();
    return false;
  }
  bool ok = WriteAll(*ops_, fd, text) && ops_->Fsync(fd) == 0;
  if (!ok) why = ErrnoText();
  if (ops_->Close(fd) != 0 && ok) {
    ok = false;
    why = ErrnoText();
  }
  if (!ok) ops_->Unlink(tmp.c_str());
  return ok;
}

void SettingsStore::ReportWriteFailure(const std::string& why) {
  if (writeFailureReported_) return;
  writeFailureReported_ = true;
  Log::Warning("settings could not be saved in " + Quoted(dir_) + " (" + why +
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
