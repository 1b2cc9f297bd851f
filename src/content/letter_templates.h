// The tracing letters' art, drawn on the CPU from the same strokes the tracer follows: the
// letter's shape (a thick rounded stroke along every centre line, also the fill the mask
// reveals), a wider outline ring around it, and the guide (the shape in white with a dashed
// centre line). All three share size, pivot and scale with the template, so the guide, the
// finger and the letter agree.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/sprite.h"
#include "tracing/stroke_font.h"

namespace sprout {

// Texels per glyph unit (the cap height): a brush of radius 20 covers the stroke.
inline constexpr float kLetterCapTexels = 256;
inline constexpr float kLetterFillRadius = 17;     // texels, half the stroke's width
inline constexpr float kLetterOutlineRadius = 24;  // texels, the outline's outer edge
inline constexpr float kLetterDashRadius = 4;      // texels, half the dashes' width

// The strokes of every tracing glyph, read once from assets/letters/strokes.txt; a line that
// cannot be read is logged and skipped.
const StrokeFont& LetterStrokes();

struct LetterTemplateSprites {
  std::shared_ptr<Sprite> shape, outline, guide;
};

// The three sprites of `glyph` for a template at `scale` world units per glyph unit; cached.
LetterTemplateSprites DrawLetterTemplate(const StrokeGlyph& glyph, const StrokeMetrics& metrics,
                                         float scale);

// The centre lines of a glyph's strokes in glyph units, exactly the curve points a template's
// guide curves carry (a dot is a single point).
std::vector<std::vector<Vec2>> GlyphCenterLines(const StrokeGlyph& glyph);

}  // namespace sprout
