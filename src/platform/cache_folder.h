// The folder for things that take long to make and can be made again: $XDG_CACHE_HOME/sprout
// when that is an absolute path, else ~/.cache/sprout.
#pragma once

#include <filesystem>

namespace sprout {

// The folder (not created); empty when neither variable gives one.
std::filesystem::path CacheFolder();

}  // namespace sprout
