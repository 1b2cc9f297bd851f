#include "content/kept_texels.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <system_error>
#include <vector>

namespace sprout {

namespace {

constexpr char kMagic[4] = {'S', 'A', 'R', '1'};

// Opens `file` and reads its header; false when it is not a file of kept texels.
bool ReadHeader(std::ifstream& in, std::int32_t (&size)[2]) {
  char magic[4];
  return in.read(magic, 4) && std::memcmp(magic, kMagic, 4) == 0 &&
         in.read(reinterpret_cast<char*>(size), sizeof size) && size[0] > 0 && size[1] > 0;
}

// Removes the files used least recently until the folder holds at most `bound` bytes, and
// returns the bytes it then holds. Several workers may trim at once: a file another one removed
// first is simply gone.
std::uintmax_t Trim(const std::filesystem::path& folder, std::uintmax_t bound) {
  struct Entry {
    std::filesystem::file_time_type used;
    std::uintmax_t size;
    std::filesystem::path path;
  };
  std::vector<Entry> entries;
  std::uintmax_t total = 0;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
       it.increment(ec)) {
    std::error_code e;
    const std::uintmax_t size = it->file_size(e);
    const auto used = it->last_write_time(e);
    if (e) continue;
    entries.push_back({used, size, it->path()});
    total += size;
  }
  if (total <= bound) return total;
  std::sort(entries.begin(), entries.end(),
            [](const Entry& a, const Entry& b) { return a.used < b.used; });
  for (const Entry& e : entries) {
    if (total <= bound) break;
    if (std::filesystem::remove(e.path, ec)) total -= e.size;
  }
  return total;
}

// What each folder is believed to hold, so that a start that keeps many files reads the folder
// once rather than after every file. The belief only errs high within the process (a file
// written again, files removed from outside), and a folder believed over its bound is read
// again before anything is removed.
void Trimmed(const std::filesystem::path& folder, std::uintmax_t written, std::uintmax_t bound) {
  static std::mutex mutex;
  static auto* held = new std::map<std::filesystem::path, std::uintmax_t>;
  std::lock_guard lock(mutex);
  auto it = held->find(folder);
  if (it != held->end() && it->second + written <= bound) {
    it->second += written;
    return;
  }
  (*held)[folder] = Trim(folder, bound);
}

}  // namespace

std::uint64_t TextHash(std::string_view text) {
  std::uint64_t h = 1469598103934665603ull;
  for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
  return h;
}

std::optional<std::pair<int, int>> KeptTexelsSize(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::int32_t size[2];
  if (!in || !ReadHeader(in, size)) return std::nullopt;
  return std::make_pair(size[0], size[1]);
}

std::shared_ptr<Texture> ReadKeptTexels(const std::filesystem::path& file, int w, int h) {
  std::ifstream in(file, std::ios::binary);
  std::int32_t size[2];
  if (!in || !ReadHeader(in, size) || size[0] != w || size[1] != h) return nullptr;
  auto t = Texture::ForOverwrite(w, h);
  const auto bytes = static_cast<std::streamsize>(w) * h * 4;
  if (!in.read(reinterpret_cast<char*>(t->rgba()), bytes)) return nullptr;
  // Its time is its last use: the folder drops the files unused the longest.
  std::error_code ec;
  std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now(), ec);
  return t;
}

bool KeepFile(const std::filesystem::path& file, std::span<const std::span<const char>> parts,
              std::uintmax_t bound) {
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  // Written aside and renamed: another start never reads half a file.
  const std::filesystem::path part = file.string() + ".new";
  {
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    for (std::span<const char> bytes : parts)
      out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      out.close();
      std::filesystem::remove(part, ec);
      return false;
    }
  }
  std::filesystem::rename(part, file, ec);
  if (ec) std::filesystem::remove(part, ec);
  std::uintmax_t written = 0;
  for (std::span<const char> bytes : parts) written += bytes.size();
  Trimmed(file.parent_path(), written, bound);
  return true;
}

bool KeepTexels(const std::filesystem::path& file, const Texture& t, std::uintmax_t bound) {
  const std::int32_t size[2] = {t.width(), t.height()};
  const std::span<const char> parts[] = {{kMagic, 4},
                                         {reinterpret_cast<const char*>(size), sizeof size},
                                         {reinterpret_cast<const char*>(t.rgba()),
                                          static_cast<std::size_t>(t.width()) * t.height() * 4}};
  return KeepFile(file, parts, bound);
}

}  // namespace sprout
