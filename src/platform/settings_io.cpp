/*
 * Puts the POSIX file calls behind virtual methods and builds whole-file reading, complete writing
 * and folder locking on them. The helpers take the operations object as a parameter, so a
 * replacement sees each of their calls, while the directory listing uses std::filesystem directly.
 * Interrupted reads, writes and locks are repeated. Failures of writing and locking are left in
 * errno, which a caller must read before its next call can change it.
 */
#include "platform/settings_io.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace sprout {

namespace fs = std::filesystem;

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
int SettingsFileOps::Flock(int fd, int operation) {
  return ::flock(fd, operation);
}

namespace settings_io {

namespace {
constexpr std::size_t kMaxFileSize = 1 << 20;  // far beyond any real settings file
}  // namespace

std::string ErrnoText() {
  return std::strerror(errno);
}

// The whole file. Opened without blocking and read only when it is a regular file, so a pipe,
// a terminal or a device in its place is refused at once instead of being waited on.
FileText ReadFile(SettingsFileOps& ops, const fs::path& path) {
  FileText out;
  int fd = ops.Open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0);
  if (fd < 0) {
    // No file, or a path whose parent is not a folder, leaves the default kind kAbsent, so callers
    // can tell a first run from a file they cannot read.
    if (errno == ENOENT || errno == ENOTDIR) return out;
    out.kind = FileText::kUnreadable;
    out.why = ErrnoText();
    return out;
  }
  struct stat st {};
  // Asks about the open descriptor, not the path, so the answer holds for the very file that is
  // read.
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
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        out.kind = FileText::kUnreadable;
        // Taken before Close, which may overwrite errno.
        out.why = ErrnoText();
        break;
      }
      // The end is found by a read of zero bytes, not from st_size, so short reads and a file that
      // changes its length are handled.
      if (n == 0) break;
      out.text.append(buf, static_cast<std::size_t>(n));
      // Checked after appending, so the buffer passes the limit by at most one block; a file of
      // exactly 1048576 bytes is accepted.
      if (out.text.size() > kMaxFileSize) {
        out.kind = FileText::kTooLarge;
        break;
      }
    }
  }
  ops.Close(fd);
  // A partly read text must not pass for the whole file.
  if (out.kind != FileText::kRead) out.text.clear();
  return out;
}

bool WriteAll(SettingsFileOps& ops, int fd, std::string_view data) {
  while (!data.empty()) {
    long n = ops.Write(fd, data.data(), data.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) {
      // A write that returns 0 sets no error, so one is supplied for the caller's message.
      errno = EIO;
      return false;
    }
    // After 4 of 10 bytes were taken, the next call offers the remaining 6.
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

SettingsFileOps& PosixOps() {
  static SettingsFileOps ops;
  return ops;
}

std::vector<fs::path> EntriesStartingWith(const fs::path& dir, const std::string& prefix) {
  std::vector<fs::path> out;
  std::error_code ec;
  // With `ec` nothing is thrown by the iteration: a missing folder gives an empty list, and an
  // error midway ends it with the entries found so far.
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
    if (it->path().filename().string().starts_with(prefix)) out.push_back(it->path());
  // Directory order is unspecified; sorting makes the result repeatable.
  std::sort(out.begin(), out.end());
  return out;
}

// A file system without locks (some network folders) answers ENOLCK or EOPNOTSUPP.
bool Lock(SettingsFileOps& ops, int dirFd, int operation) {
  for (;;) {
    // Without LOCK_NB this waits for the holder; with it, a lock held elsewhere returns false. The
    // lock belongs to the open folder and ends when its descriptor is closed.
    if (ops.Flock(dirFd, operation) == 0) return true;
    if (errno == EINTR) continue;
    return errno == ENOLCK || errno == EOPNOTSUPP || errno == ENOSYS;
  }
}

}  // namespace settings_io
}  // namespace sprout
