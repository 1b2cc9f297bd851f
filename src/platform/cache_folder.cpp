#include "platform/cache_folder.h"

#include <cstdlib>

namespace sprout {

std::filesystem::path CacheFolder() {
  // Relative or empty values are ignored, as the XDG rules ask.
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg == '/')
    return std::filesystem::path(xdg) / "sprout";
  if (const char* home = std::getenv("HOME"); home && *home == '/')
    return std::filesystem::path(home) / ".cache" / "sprout";
  return {};
}

}  // namespace sprout
