// Where the project's text assets (SVG art, strokes, word lists) are found.
#pragma once

#include <string>
#include <string_view>

namespace sprout {

// $SPROUT_ASSETS when set and not empty, else the installed assets (share/sprout/assets beside
// the executable's bin folder) when they exist, else the source tree's assets folder when it
// exists, else `assets` beside the executable.
std::string AssetsDir();
// `relative` inside AssetsDir().
std::string AssetPath(std::string_view relative);

}  // namespace sprout
