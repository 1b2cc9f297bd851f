/*
 * Turns a content pack's manifest into lookup maps and back, and holds the one pack in use. Read
 * loads the text and hands it to Parse, which splits, unescapes and checks each line before an Add
 * method stores it; Manifest writes the maps out with the same escaping. Paths stay relative in
 * the maps and gain the folder only on lookup. The pack in use and the miss watcher share one
 * static, filled from the environment at the first ActiveContentPack call unless UseContentPack
 * ran earlier.
 */
#include "content/content_pack.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "content/glyphs.h"
#include "content/kept_texels.h"
#include "content/speech.h"
#include "platform/log.h"

namespace sprout {

namespace {

constexpr std::string_view kHeader = "sprout-content-pack";

// Space, newline, '%' and '/' must stay outside this set: the manifest is split at raw spaces and
// newlines before its fields are unescaped.
bool PlainByte(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
         c == '_' || c == '-' || c == '+';
}

// The views point into `line`. Two spaces in a row give an empty field, which UnescapeField then
// rejects; a single trailing space adds none.
std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> out;
  while (!line.empty()) {
    const std::size_t space = line.find(' ');
    out.push_back(line.substr(0, space));
    if (space == std::string_view::npos) break;
    line.remove_prefix(space + 1);
  }
  return out;
}

// Reads one manifest line into `pack`; false when it is damaged.
bool ParseLine(std::string_view line, ContentPack& pack) {
  const std::vector<std::string_view> f = Fields(line);
  if (f.empty()) return false;
  std::vector<std::string> v;
  for (std::size_t i = 1; i < f.size(); ++i) {
    auto text = UnescapeField(f[i]);
    if (!text) return false;
    v.push_back(std::move(*text));
  }
  // Each kind of line ends with its file, so one check covers all three. It runs on the unescaped
  // text, so a ".." spelled with escapes is caught too.
  if (v.empty() || !SafePackFile(v.back())) return false;
  if (f[0] == "font" && v.size() == 5 && (v[1] == "regular" || v[1] == "bold") &&
      (v[2] == "0" || v[2] == "1")) {
    // `v` leaves out the kind word: family, weight, exact flag, found family, file. FontMatch
    // takes the file first, hence v[4] before v[3].
    pack.AddFont(v[0], v[1] == "bold", FontMatch{v[4], v[3], v[2] == "1"});
    return true;
  }
  if (f[0] == "picture" && v.size() == 2) {
    pack.AddPicture(v[0], v[1]);
    return true;
  }
  if (f[0] == "speech" && v.size() == 3) {
    pack.AddClip(v[0], v[1], v[2]);
    return true;
  }
  return false;
}

struct Active {
  bool looked = false;  // $SPROUT_CONTENT_PACK was read
  // No value means the system's content is used; an empty pack is still a pack in use, with every
  // key missing.
  std::optional<ContentPack> pack;
  PackMissWatcher watcher;
};

Active& A() {
  static Active a;
  return a;
}

}  // namespace

std::string EscapeField(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (char c : text) {
    if (PlainByte(c)) {
      out += c;
      continue;
    }
    // Unsigned first: where char is signed, a byte such as 0xC3 would be negative and index before
    // kHex. Here it gives 12 and 3, written "%C3".
    const auto b = static_cast<unsigned char>(c);
    out += '%';
    out += kHex[b >> 4];
    out += kHex[b & 15];
  }
  // An empty key still needs a field of its own.
  return out.empty() ? std::string("%") : out;
}

std::optional<std::string> UnescapeField(std::string_view field) {
  // A lone "%" stands for the empty text, as EscapeField writes it; anywhere else a '%' needs two
  // digits after it.
  if (field == "%") return std::string();
  auto digit = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  if (field.empty()) return std::nullopt;
  std::string out;
  for (std::size_t i = 0; i < field.size(); ++i) {
    const char c = field[i];
    if (c != '%') {
      // A raw byte that EscapeField would have escaped counts as damage, as do lower-case hex
      // digits, so each text has a single accepted spelling.
      if (!PlainByte(c)) return std::nullopt;
      out += c;
      continue;
    }
    // Both digits must lie inside the field: "%4" has size 2 and fails at i = 0, while "%41" has
    // size 3 and gives 'A'.
    if (i + 2 >= field.size()) return std::nullopt;
    const int hi = digit(field[i + 1]), lo = digit(field[i + 2]);
    if (hi < 0 || lo < 0) return std::nullopt;
    out += static_cast<char>(hi * 16 + lo);
    i += 2;
  }
  return out;
}

bool SafePackFile(std::string_view file) {
  if (file.empty() || file.front() == '/' || file.back() == '/') return false;
  std::size_t start = 0;
  // The last part ends at file.size(), which puts `start` one past the end and stops the loop.
  while (start <= file.size()) {
    const std::size_t slash = std::min(file.find('/', start), file.size());
    const std::string_view part = file.substr(start, slash - start);
    // No empty, hidden, "." or ".." component; only plain bytes.
    if (part.empty() || part.front() == '.') return false;
    for (char c : part)
      if (!PlainByte(c) || c == '+') return false;
    start = slash + 1;
  }
  return true;
}

std::string PackFileFor(std::string_view folder, std::string_view key, std::string_view ext) {
  char name[24];
  std::snprintf(name, sizeof name, "%016llx", static_cast<unsigned long long>(TextHash(key)));
  return std::string(folder) + "/" + name + std::string(ext);
}

ContentPack ContentPack::Read(const std::string& dir) {
  const std::string path = dir + "/" + kManifest;
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  std::string error;
  if (!in) error = "cannot read " + path;
  std::optional<ContentPack> pack;
  if (error.empty()) pack = Parse(text.str(), dir, error);
  if (pack) return std::move(*pack);
  // The empty pack returned below still counts as in use, so lookups miss instead of falling back
  // to the system's content.
  Log::Warning("content pack: " + error + ", so its pictures, voice and fonts are missing");
  return ContentPack(dir);
}

std::optional<ContentPack> ContentPack::Parse(std::string_view manifest, std::string dir,
                                              std::string& error) {
  ContentPack pack(std::move(dir));
  int number = 0;
  while (!manifest.empty()) {
    const std::size_t end = manifest.find('\n');
    const std::string_view line = manifest.substr(0, end);
    // A last line without a newline is still read: `end` is npos, so the line is the whole rest.
    manifest.remove_prefix(end == std::string_view::npos ? manifest.size() : end + 1);
    ++number;
    if (number == 1) {
      if (line != std::string(kHeader) + " " + std::to_string(kVersion)) {
        error = "the manifest is not of version " + std::to_string(kVersion);
        return std::nullopt;
      }
      continue;
    }
    if (line.empty()) continue;
    // One damaged line drops the whole pack, including the entries already read.
    if (!ParseLine(line, pack)) {
      error = "line " + std::to_string(number) + " of the manifest is damaged";
      return std::nullopt;
    }
  }
  if (number == 0) {
    error = "the manifest is empty";
    return std::nullopt;
  }
  return pack;
}

std::string ContentPack::Manifest() const {
  std::string out = std::string(kHeader) + " " + std::to_string(kVersion) + "\n";
  // The maps are sorted, so the same entries give the same text in whatever order they were added.
  for (const auto& [key, m] : fonts_)
    out += "font " + EscapeField(key.first) + (key.second ? " bold " : " regular ") +
           (m.exact ? "1 " : "0 ") + EscapeField(m.family) + " " + EscapeField(m.file) + "\n";
  for (const auto& [text, file] : pictures_)
    out += "picture " + EscapeField(text) + " " + EscapeField(file) + "\n";
  for (const auto& [key, file] : clips_)
    out += "speech " + EscapeField(key.first) + " " + EscapeField(key.second) + " " +
           EscapeField(file) + "\n";
  return out;
}

void ContentPack::AddFont(std::string_view family, bool bold, const FontMatch& found) {
  // A key added again replaces the earlier entry, so the later of two manifest lines wins;
  // pictures and clips behave alike.
  fonts_[{std::string(family), bold}] = found;
}

void ContentPack::AddPicture(std::string_view text, std::string file) {
  pictures_[std::string(text)] = std::move(file);
}

void ContentPack::AddClip(std::string_view voice, std::string_view text, std::string file) {
  clips_[{std::string(voice), std::string(text)}] = std::move(file);
}

std::string ContentPack::Under(const std::string& file) const {
  return dir_.empty() ? file : dir_ + "/" + file;
}

std::optional<FontMatch> ContentPack::Font(std::string_view family, bool bold) const {
  auto it = fonts_.find(std::make_pair(std::string(family), bold));
  if (it == fonts_.end()) return std::nullopt;
  // The path is completed on a copy: the stored one must stay relative for Manifest.
  FontMatch m = it->second;
  m.file = Under(m.file);
  return m;
}

std::string ContentPack::Picture(std::string_view text) const {
  auto it = pictures_.find(text);
  return it == pictures_.end() ? std::string() : Under(it->second);
}

std::string ContentPack::Clip(std::string_view voice, std::string_view text) const {
  auto it = clips_.find(std::make_pair(std::string(voice), std::string(text)));
  return it == clips_.end() ? std::string() : Under(it->second);
}

// The pointer leads into the shared state, so don't keep it across UseContentPack, which replaces
// or destroys that pack.
const ContentPack* ActiveContentPack() {
  Active& a = A();
  if (!a.looked) {
    a.looked = true;
    const char* dir = std::getenv("SPROUT_CONTENT_PACK");
    if (dir && *dir) a.pack = ContentPack::Read(dir);
  }
  return a.pack ? &*a.pack : nullptr;
}

void UseContentPack(std::optional<ContentPack> pack) {
  Active& a = A();
  // Marks the environment as read, so a later ActiveContentPack call can't override this choice,
  // even when it is no pack.
  a.looked = true;
  a.pack = std::move(pack);
  // Comes after the swap, so that fonts reopened from here on are looked up in the new pack. It
  // also drops the cached glyph textures.
  ForgetFonts();
  SharedSpeech().Forget();
}

void SetContentPack(const std::string& dir) {
  UseContentPack(dir.empty() ? std::nullopt : std::optional(ContentPack::Read(dir)));
}

void ReportPackMiss(PackKind kind, std::string_view voice, std::string_view text) {
  const bool picture = kind == PackKind::kPicture;
  const std::string what = picture ? "picture" : "clip";
  Log::Once("pack:" + what + ":" + std::string(voice) + ":" + std::string(text),
            "content pack: no " + what + " for '" + std::string(text) + "'" +
                (picture ? ", so a simple drawing stands in" : ", so it stays silent"));
  // Only the log line is limited to once per key; the watcher hears every report and may get the
  // same key again.
  if (A().watcher) A().watcher(kind, voice, text);
}

void WatchPackMisses(PackMissWatcher watcher) {
  A().watcher = std::move(watcher);
}

}  // namespace sprout
