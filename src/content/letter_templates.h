// The tracing letters' art, drawn on the CPU from the same strokes the tracer follows: the
// letter's shape (a thick rounded stroke along every centre line, also the fill the mask
// reveals), a wider outline ring around it, and the guide (the shape in white with a dashed
// centre line). All three share size, pivot and scale with the template, so the guide, the
// finger and the letter agree.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/sprite.h"

namespace sprout {

// Texels per glyph unit (the cap height): a brush of radius 20 covers the stroke.
inline constexpr float kLetterCapTexels = 256;
inline constexpr float kLetterFillRadius = 17;     // texels, half the stroke's width
inline constexpr float kLetterOutlineRadius = 24;  // texels, the outline's outer edge
inline constexpr float kLetterDashRadius = 4;      // texels, half the dashes' width

// What to draw, in glyph units (the cap height is 1).
struct LetterTemplateShape {
  std::string name;                      // names the sprites and keys the cache (with the scale)
  Vec2 size;                             // the box the sprites cover
  Vec2 origin;                           // where in the box the sprites' pivot lies
  std::vector<std::vector<Vec2>> lines;  // centre lines from the box's lower left; one point: a dot
};

struct LetterTemplateSprites {
  std::shared_ptr<Sprite> shape, outline, guide;
};

// The three sprites of `shape` at `scale` world units per glyph unit; cached.
LetterTemplateSprites DrawLetterTemplate(const LetterTemplateShape& shape, float scale);

}  // namespace sprout
