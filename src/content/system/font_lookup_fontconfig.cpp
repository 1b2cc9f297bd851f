// The font lookup of a build with the system's content: fontconfig.
#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <string>

#include "content/font_lookup.h"

namespace sprout {

namespace {

// The pointer borrows `s`'s buffer, so `s` must outlive its use.
const FcChar8* Chars(const std::string& s) {
  return reinterpret_cast<const FcChar8*>(s.c_str());
}

std::string Text(const FcChar8* s) {
  return s ? std::string(reinterpret_cast<const char*>(s)) : std::string();
}

}  // namespace

FontMatch SystemFontLookup(std::string_view family, bool bold) {
  FontMatch out;
  // Loaded once (scanning the font folders is slow) and released when the process ends.
  static FcConfig* config = [] {
    FcConfig* c = FcInitLoadConfigAndFonts();
    if (c)
      std::atexit([] {
        FcConfigDestroy(config);
        FcFini();
      });
    return c;
  }();
  // A failed load is not retried: the static stays null and later calls return an empty match too.
  if (!config) return out;
  // A string_view need not end in a zero byte, which Chars relies on; this copy also serves the
  // comparisons below.
  const std::string name(family);
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, Chars(name));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
  // FcFontMatch expects both substitutions to have been applied to the pattern first.
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  if (match) {
    FcChar8* file = nullptr;
    // The string belongs to `match`, so Text copies it before the pattern is destroyed.
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) out.file = Text(file);
    FcChar8* found = nullptr;
    // Fontconfig offers its nearest font even when the family is absent, so `exact` needs one of
    // the font's names to equal the request, ignoring case.
    for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &found) == FcResultMatch; ++i) {
      if (i == 0) out.family = Text(found);
      if (FcStrCmpIgnoreCase(found, Chars(name)) == 0) out.exact = true;
    }
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  return out;
}

}  // namespace sprout
