// The tracing scenes: one letter (or digit) at a time to trace with the finger, its picture
// beside it, the previous / next / home buttons and the pen mascot where it fits.
//   LetterTracing  the alphabet, lower case or upper case by the menu's settingVal1
//   NumberTracing  the digits 0-9
//   WordTracing    short words of the word catalogue, one after another
#pragma once

#include "content/letter_templates.h"
#include "tracing/stroke_font.h"

namespace sprout {

class Engine;

// The strokes of every tracing glyph, read once from assets/letters/strokes.txt; a line that
// cannot be read is logged and skipped.
const StrokeFont& LetterStrokes();
// The sprites of `glyph`'s template at `scale` world units per glyph unit, drawn from the same
// centre lines its guide curves follow.
LetterTemplateSprites DrawGlyphTemplate(const StrokeGlyph& glyph, const StrokeMetrics& metrics,
                                        float scale);

void BuildLetterTracing(Engine& engine);
void BuildNumberTracing(Engine& engine);
// Short words traced letter after letter: lower case below settingVal1 2, upper case from it;
// the second word list when settingVal2 is not 0.
void BuildWordTracing(Engine& engine);

}  // namespace sprout
