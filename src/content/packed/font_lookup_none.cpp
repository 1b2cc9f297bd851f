// The font lookup of a build without the system's content: nothing is installed, so every
// face comes from the content pack (see LookupFont).
#include "content/font_lookup.h"

namespace sprout {

FontMatch SystemFontLookup(std::string_view, bool) {
  return {};
}

}  // namespace sprout
