/*
 * Works out the asset folder afresh on each call, so a changed environment variable or a newly
 * made folder counts at the next lookup.
 */
#include "content/asset_paths.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace sprout {

namespace {

// Without a readable link this gives ".", so the paths built from it become relative to the
// working directory.
std::string ExecutableDir() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return ".";
  return exe.parent_path().string();
}

}  // namespace

std::string AssetsDir() {
  if (const char* env = std::getenv("SPROUT_ASSETS"); env && *env) return env;
  std::error_code ec;
  // An installed game: bin/sprout beside share/sprout/assets.
  const std::filesystem::path installed =
      std::filesystem::path(ExecutableDir()).parent_path() / "share" / "sprout" / "assets";
  if (std::filesystem::is_directory(installed, ec)) return installed.string();
#ifdef SPROUT_ASSETS_DIR
  if (std::filesystem::is_directory(SPROUT_ASSETS_DIR, ec)) return SPROUT_ASSETS_DIR;
#endif
  // Returned without a check that it exists.
  return ExecutableDir() + "/assets";
}

std::string AssetPath(std::string_view relative) {
  return AssetsDir() + "/" + std::string(relative);
}

}  // namespace sprout
