// The file-system side of the settings store: the calls it makes, which tests replace, and the
// reading, writing and locking built on them.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

struct stat;

namespace sprout {

// The file-system calls the store makes, POSIX by default; tests record them or make one fail.
// Each returns what its POSIX namesake returns and sets errno the same way.
class SettingsFileOps {
 public:
  virtual ~SettingsFileOps() = default;
  virtual int Open(const char* path, int flags, unsigned mode);
  virtual int Fstat(int fd, struct stat* st);
  virtual long Read(int fd, void* buf, std::size_t n);
  virtual long Write(int fd, const void* buf, std::size_t n);
  virtual int Fsync(int fd);
  virtual int Close(int fd);
  virtual int Rename(const char* from, const char* to);
  virtual int Unlink(const char* path);
  virtual int Flock(int fd, int operation);
};

namespace settings_io {

// The POSIX calls themselves.
SettingsFileOps& PosixOps();
// strerror(errno).
std::string ErrnoText();

struct FileText {
  enum Kind { kAbsent, kRead, kUnreadable, kTooLarge } kind = kAbsent;
  std::string text;
  std::string why;  // kUnreadable: the reason
};
// The whole file at `path`, read only when it is a regular file (see ReadFile in the .cpp).
FileText ReadFile(SettingsFileOps& ops, const std::filesystem::path& path);
// All of `data` to `fd`, again after an interrupted or short write; false with errno set.
bool WriteAll(SettingsFileOps& ops, int fd, std::string_view data);
// Takes the lock of the folder open as `dirFd` (`operation` as for flock). True on a file
// system without locks, which is then written as before, unlocked.
bool Lock(SettingsFileOps& ops, int dirFd, int operation);
// The entries of `dir` whose names start with `prefix`, in name order (oldest first).
std::vector<std::filesystem::path> EntriesStartingWith(const std::filesystem::path& dir,
                                                       const std::string& prefix);

}  // namespace settings_io
}  // namespace sprout
