// A content pack: the pictures, spoken clips and font files that a build without fontconfig,
// the emoji font or espeak-ng (the browser) cannot make for itself, made beforehand by the
// native `sprout-pack` and read back here. A manifest (`manifest.txt` in the pack's folder)
// maps each key to a file of the pack:
//
//   sprout-content-pack 1
//   font FAMILY regular|bold EXACT FOUND-FAMILY FILE      what the font lookup found
//   picture TEXT FILE                                     an emoji at the font's own detail (PNG)
//   speech VOICE TEXT FILE                                a spoken clip (16-bit WAV)
//
// Every field is escaped (EscapeField), so a key may hold spaces, newlines or any byte. Files
// are relative to the folder and named by a hash of their key, never by its text.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "content/font_lookup.h"

namespace sprout {

class ContentPack {
 public:
  static constexpr int kVersion = 1;
  static constexpr const char* kManifest = "manifest.txt";

  ContentPack() = default;
  explicit ContentPack(std::string dir) : dir_(std::move(dir)) {}

  // The pack in `dir`; an empty pack (every key missing) with one log line when its manifest
  // cannot be read or is damaged.
  static ContentPack Read(const std::string& dir);
  // The pack described by `manifest`, its files under `dir`; none, with the reason in `error`,
  // when the text is not a manifest of this version or a line is damaged.
  static std::optional<ContentPack> Parse(std::string_view manifest, std::string dir,
                                          std::string& error);
  // The manifest of what was added, in Parse's format.
  std::string Manifest() const;

  // `file` is relative to the pack's folder (see PackFileFor).
  void AddFont(std::string_view family, bool bold, const FontMatch& found);
  void AddPicture(std::string_view text, std::string file);
  void AddClip(std::string_view voice, std::string_view text, std::string file);

  // What the lookup found for the family, its file under the pack's folder; none when the
  // pack has no such key. The other two give the file's path, or empty.
  std::optional<FontMatch> Font(std::string_view family, bool bold) const;
  std::string Picture(std::string_view text) const;
  std::string Clip(std::string_view voice, std::string_view text) const;

  const std::string& dir() const { return dir_; }
  std::size_t size() const { return fonts_.size() + pictures_.size() + clips_.size(); }

 private:
  std::string Under(const std::string& file) const;

  std::string dir_;
  std::map<std::pair<std::string, bool>, FontMatch, std::less<>> fonts_;
  std::map<std::string, std::string, std::less<>> pictures_;
  std::map<std::pair<std::string, std::string>, std::string, std::less<>> clips_;
};

// `text` with every byte other than a letter, digit, '.', '_', '-' or '+' written as %XX, and
// back; Unescape gives none for a broken escape.
std::string EscapeField(std::string_view text);
std::optional<std::string> UnescapeField(std::string_view field);
// Whether `file` is a plain relative path inside the pack (no "..", no root, safe letters).
bool SafePackFile(std::string_view file);
// The file of the pack that holds `key`, in `folder`, with the extension `ext` (".png"): a
// hash of the key, so any text makes a safe and distinct name.
std::string PackFileFor(std::string_view folder, std::string_view key, std::string_view ext);

// The pack the game reads instead of the system's fonts, emoji font and voice; null when none
// is in use. At the first call it reads the folder named by $SPROUT_CONTENT_PACK, if set.
const ContentPack* ActiveContentPack();
// Reads the pack in `dir` and uses it from now on (empty: none, back to the system's content).
// Fonts are looked up afresh and the shared speech's clips are asked for again.
void SetContentPack(const std::string& dir);
// Uses `pack` from now on (none: back to the system's content).
void UseContentPack(std::optional<ContentPack> pack);

// What the game asked of the pack and did not find: logged once per key, then told to the
// watcher (the pack maker's walk through the game collects its keys this way).
enum class PackKind { kPicture, kClip };
using PackMissWatcher =
    std::function<void(PackKind kind, std::string_view voice, std::string_view text)>;
void ReportPackMiss(PackKind kind, std::string_view voice, std::string_view text);
// Null stops watching.
void WatchPackMisses(PackMissWatcher watcher);

}  // namespace sprout
