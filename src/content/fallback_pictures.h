// Pictures drawn in place of emoji when the picture font is missing, so that the buttons and
// the pictures to count never vanish from a board.
#pragma once

#include <memory>
#include <string_view>

#include "platform/texture.h"

namespace sprout {

// The drawing (under assets/art/) that stands for the emoji `text`: a house, a hand pointing
// left or right, a seedling, or a round counter for any other picture.
std::string_view FallbackPictureName(std::string_view text);
// That drawing at a height of `pixelHeight`, trimmed to its ink plus `margin` texels, as an
// emoji glyph would be. Null when the drawing cannot be read (logged by the art loader).
std::shared_ptr<Texture> FallbackPicture(std::string_view text, int pixelHeight, int margin);

}  // namespace sprout
