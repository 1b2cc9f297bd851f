// A tracing board moved to another layout in place, so that a resized window or a turned
// tablet shows the letter (or word) where a fresh start at that shape would, with the child's
// tracing kept: the strokes traced, the handle on the point reached, the stars collected.
//
// The letter's pieces scale about the letter's origin, so its curve points, its mask and the
// art drawn from the same strokes keep agreeing with one another and with the finger. What
// keeps its own size on every layout (the handle, the picture, the stars' art) is only moved.
#pragma once

#include <memory>

#include "platform/math.h"

namespace sprout {

class LetterTracer;
class Sprite;
class Transform;

// Where the letter and its picture go on the screen the camera sees.
struct TracingLayout {
  Vec3 letter;      // the template's origin: the middle of the letter box's bottom edge
  float scale = 1;  // world units per glyph unit
  Vec3 picture;
  float pictureSize = 1;
};

// Takes `tracer` (and the letter templates under `letters`) from layout `was` to `now`;
// `starArt`, when given, is the stars' art at the size `now` shows them.
void RefitTracer(LetterTracer& tracer, Transform* letters, const TracingLayout& was,
                 const TracingLayout& now, const std::shared_ptr<Sprite>& starArt);

}  // namespace sprout
