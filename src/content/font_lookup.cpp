#include "content/font_lookup.h"

#include "content/content_pack.h"

namespace sprout {

namespace {

FontLookup& Installed() {
  static FontLookup lookup;
  return lookup;
}

}  // namespace

FontMatch LookupFont(std::string_view family, bool bold) {
  const FontLookup& lookup = Installed();
  if (lookup) return lookup(family, bold);
  // With a pack the fonts are those it copied, and a family it lacks is not installed.
  if (const ContentPack* pack = ActiveContentPack())
    return pack->Font(family, bold).value_or(FontMatch{});
  return SystemFontLookup(family, bold);
}

void SetFontLookup(FontLookup lookup) {
  Installed() = std::move(lookup);
}

}  // namespace sprout
