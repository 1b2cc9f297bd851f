#include "content/asset_paths.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace sprout {

namespace {

std::string ExecutableDir() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return ".";
  return exe.parent_path().string();
}

}  // namespace

std::string AssetsDir() {
  if (const char* env = std::getenv("SPROUT_ASSETS"); env && *env) return env;
#ifdef SPROUT_ASSETS_DIR
  std::error_code ec;
  if (std::filesystem::is_directory(SPROUT_ASSETS_DIR, ec)) return SPROUT_ASSETS_DIR;
#endif
  return ExecutableDir() + "/assets";
}

std::string AssetPath(std::string_view relative) {
  return AssetsDir() + "/" + std::string(relative);
}

}  // namespace sprout
