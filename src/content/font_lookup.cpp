#include "content/font_lookup.h"

#ifndef __EMSCRIPTEN__
#include <fontconfig/fontconfig.h>
#endif

#include <cstdlib>
#include <string>

namespace sprout {

namespace {

FontLookup& Installed() {
  static FontLookup lookup;
  return lookup;
}

#ifndef __EMSCRIPTEN__
const FcChar8* Chars(const std::string& s) {
  return reinterpret_cast<const FcChar8*>(s.c_str());
}

std::string Text(const FcChar8* s) {
  return s ? std::string(reinterpret_cast<const char*>(s)) : std::string();
}

#endif
}  // namespace

FontMatch SystemFontLookup(std::string_view family, bool bold) {
#ifdef __EMSCRIPTEN__
  FontMatch o; std::string f(family); o.exact = true; o.family = f;
  if (f == "Andika") o.file = bold ? "/fonts/Andika-Bold.ttf" : "/fonts/Andika-Regular.ttf";
  else if (f == "Noto Color Emoji") o.file = "/fonts/NotoColorEmoji.ttf";
  else if (f == "Harmattan") o.file = bold ? "/fonts/Harmattan-Bold.ttf" : "/fonts/Harmattan-Regular.ttf";
  else { o.file = "/fonts/Andika-Regular.ttf"; o.exact = false; }
  return o;
#else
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
  if (!config) return out;
  const std::string name(family);
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, Chars(name));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  if (match) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) out.file = Text(file);
    FcChar8* found = nullptr;
    for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &found) == FcResultMatch; ++i) {
      if (i == 0) out.family = Text(found);
      if (FcStrCmpIgnoreCase(found, Chars(name)) == 0) out.exact = true;
    }
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  return out;
#endif
}

FontMatch LookupFont(std::string_view family, bool bold) {
  const FontLookup& lookup = Installed();
  return lookup ? lookup(family, bold) : SystemFontLookup(family, bold);
}

void SetFontLookup(FontLookup lookup) {
  Installed() = std::move(lookup);
}

}  // namespace sprout
