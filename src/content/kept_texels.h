// Texels (and other things made at length) kept in a file of the cache folder (cache_folder.h), so
// that what took long to make is read back by a later start: a short header (a mark and the size)
// and the raw RGBA bytes, top row first. Safe on worker threads.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "platform/texture.h"

namespace sprout {

// A hash of `text` for naming kept files; the same in every run.
std::uint64_t TextHash(std::string_view text);

// The size of the texels kept in `file`, from its header; none when it is missing or not such a
// file.
std::optional<std::pair<int, int>> KeptTexelsSize(const std::filesystem::path& file);
// The texels kept in `file` when they are `width` × `height`; null when missing, of another
// size or cut short. Reading a file marks it used.
std::shared_ptr<Texture> ReadKeptTexels(const std::filesystem::path& file, int width, int height);
// Keeps the texture's texels in `file` (its folder made as needed), then removes the files of
// that folder used least recently until it holds at most `bound` bytes. False when it cannot
// be written.
bool KeepTexels(const std::filesystem::path& file, const Texture& texture, std::uintmax_t bound);
// Writes `parts` one after the other into `file` (written aside, then renamed into place) and
// trims its folder as KeepTexels does; false when it cannot be written.
bool KeepFile(const std::filesystem::path& file, std::span<const std::span<const char>> parts,
              std::uintmax_t bound);

}  // namespace sprout
