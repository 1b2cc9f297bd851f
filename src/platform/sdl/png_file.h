// Writing RGBA pixels as a PNG file, fast: screenshots are taken often and read by programs,
// so a quick deflate matters more than the smallest file.
#pragma once

#include <cstdint>
#include <string>

namespace sprout {

// Writes `width` × `height` RGBA pixels, rows `pitch` bytes apart from the top row, to `path`.
// False with a reason in `error` on failure.
bool WritePng(const std::string& path, const std::uint8_t* rgba, int width, int height, int pitch,
              std::string& error);

}  // namespace sprout
