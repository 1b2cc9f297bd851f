// A small key/value store of named ints, floats and strings that persists between runs.
//
// The values live in `settings.txt` in the store's folder, a UTF-8 text file:
//
//   # sprout settings 1
//   EffectsVolume float 0.7
//   DivisionStyle int 0
//   PlayerName string Ada Lovelace
//
// The first line names the format; after it each line is `key type value`, with `type` one of
// int, float, string. Floats are written in the shortest form that reads back the same number.
// Keys and string values are percent-escaped (`%25` for '%', `%20` for a space in a key, `%0A`
// for a line break, and every other control byte likewise); a string value is the rest of the
// line after the type and one space. Blank lines and lines starting with '#' are ignored; when a
// key appears twice the last line wins. A UTF-8 byte-order mark before the first line, Windows
// line ends and a last line without its line break (a hand-edited file) are accepted.
//
// Writes go to a temporary file in the same folder, which is synced, renamed over settings.txt,
// and then the folder is synced: a crash leaves either the old file or the new one. A write
// holds a lock on the folder, reads the file again and changes only the keys this store changed
// (a count added to adds to what the file holds), so two games on one folder keep each other's
// values; temporary files a killed game left behind are removed at the next opening. Only a
// regular file is read, and it is opened without blocking, so a pipe or a device in its place
// cannot stall the game. With one line in the log for each case (the file's bytes escaped):
// - a file that cannot be read (permissions, not a regular file, a read error) gives the
//   defaults and is left where it is; it is read again when a value is saved, and kept aside as
//   `settings.txt.unreadable-<unix time>` only when it still cannot be read then. A copy kept
//   aside so is taken back at an opening that can read it (counts add up, other values fill in
//   what the newer file lacks) and is then renamed `settings.txt.merged-<unix time>`;
// - a damaged line is skipped and every good value is kept; a copy of the file as it was is
//   kept as `settings.txt.damaged-<unix time>[-n]` and the file is written again without it;
//   so is a file whose value of one type is replaced by a value of another;
// - a file that is not a settings file at all gives the defaults and is moved aside to
//   `settings.txt.damaged-<unix time>[-n]`.
// An earlier kept file is never replaced. A damaged file that cannot be kept aside is never
// overwritten. When the folder cannot be written the values stay in memory, the game goes on,
// and the log says so once. Main thread only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/settings_file.h"
#include "platform/settings_io.h"

namespace sprout {

// Keys starting with `prefix` hold counts that only grow (how far a child has come): a copy kept
// aside adds its count to the newer one when it is taken back. Process-wide.
void CountKeysStartingWith(std::string prefix);

class SettingsStore {
 public:
  // Reads `dir`/settings.txt (absent: empty store). An empty `dir` keeps the values in memory
  // only. `ops` (kept, not owned) replaces the POSIX calls.
  static SettingsStore Open(std::filesystem::path dir, SettingsFileOps* ops = nullptr);
  // `$XDG_CONFIG_HOME/sprout` when that variable is an absolute path, else `~/.config/sprout`.
  static std::filesystem::path DefaultDirectory();

  // The stored value, or `def` when the key is absent or holds another type.
  int GetInt(std::string_view key, int def = 0) const;
  float GetFloat(std::string_view key, float def = 0) const;
  std::string GetString(std::string_view key, std::string_view def = {}) const;
  // Stores a value (replacing one of any type); written at the next Flush. Empty keys are ignored.
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  // Adds `delta` to the int under `key` (absent or another type: 0), held to the range of int.
  // At the write it is added to what the file holds then, not to what this store read.
  void AddInt(std::string_view key, int delta);
  bool HasKey(std::string_view key) const;
  // The stored value of any type; null when the key is absent.
  const settings_file::Value* Find(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes the file when something changed. True when the file holds every value. After a failed
  // write the next attempt waits for the next change.
  bool Flush();
  // True when values changed since the last successful write.
  bool dirty() const { return dirty_; }
  // How many times the file was written whole (a copy kept elsewhere follows it by this).
  std::uint64_t writes() const { return writes_; }
  // From now on nothing is written (Flush gives false): the values change in memory only, as for
  // a demonstration that must leave the player's file as it was.
  void KeepInMemory() { memoryOnly_ = true; }
  const std::filesystem::path& directory() const { return dir_; }
  // Which opening of a settings file this store holds: every Open gives a new number, so that
  // readers can report what is wrong with a file once per opening, however often they read.
  std::uint64_t openingNumber() const { return opening_; }
  std::filesystem::path filePath() const;

 private:
  using Value = settings_file::Value;
  using Values = settings_file::Values;
  // A change this store made to one key, applied to the file as it is at the write.
  struct Change {
    enum Kind { kSet, kDelete, kAdd } kind = kSet;
    Value value;    // kSet
    int delta = 0;  // kAdd
  };
  SettingsStore(std::filesystem::path dir, SettingsFileOps& ops)
      : dir_(std::move(dir)), ops_(&ops) {}
  void Load();
  void LoadFile();
  void RemoveStaleTemporaries();
  std::vector<std::filesystem::path> TakeBackKept(Values& into);
  bool ReplacesAnotherType(const Values& onDisk) const;
  void LoadDamaged(const std::filesystem::path& file, const std::string& why);
  void LoadWithBadLines(const std::filesystem::path& file, std::string_view text,
                        const std::vector<std::string>& bad);
  std::filesystem::path FreeName(const std::filesystem::path& file, const char* tag) const;
  bool CopyTo(const std::filesystem::path& to, std::string_view text);
  void Put(std::string_view key, Value v);
  bool Write();
  bool WriteLocked(int dirFd, std::string& why);
  bool WriteTemporary(const std::filesystem::path& tmp, std::string_view text, std::string& why);
  void ReportWriteFailure(const std::string& why);

  static std::uint64_t NextOpening();

  std::filesystem::path dir_;
  SettingsFileOps* ops_;
  std::uint64_t opening_ = NextOpening();
  Values values_;  // what the file held at the last reading, with this store's changes
  std::map<std::string, Change, std::less<>> changes_;  // not yet written
  std::string keptText_;   // the text of the file last kept as a damaged copy
  bool clearAll_ = false;  // DeleteAll since the last write
  bool dirty_ = false;
  std::uint64_t writes_ = 0;
  bool retryOnChange_ = false;  // a write failed; try again when a value changes
  bool readOnly_ = false;       // a damaged file could not be kept aside: never overwrite it
  bool memoryOnly_ = false;
  bool writeFailureReported_ = false;
};

// The process-wide store, opened on first use in the folder SetPrefsDirectory named (else the
// default folder).
SettingsStore& Prefs();
// Names the folder of the process-wide store; an open store is flushed and the new one read.
void SetPrefsDirectory(std::filesystem::path dir);

}  // namespace sprout
