// The desktop decoder: images through SDL_image, fonts through SDL_ttf (see decoder.h).
//
//   SetDecoder(&SdlDecoder());   // once, at start-up
#pragma once

#include "platform/decoder.h"

namespace sprout {

// The process's one SDL decoder; it lives to the end of the program (fonts are never closed
// after SDL_ttf has gone at exit).
Decoder& SdlDecoder();

}  // namespace sprout
