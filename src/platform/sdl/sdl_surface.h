// Between SDL surfaces and the engine's textures.
#pragma once

#include <memory>
#include <string>

struct SDL_Surface;

namespace sprout {

class Texture;

// A copy of a surface's pixels (any format, top row on top); null, logged, when it cannot be
// converted.
std::shared_ptr<Texture> TextureFromSurface(SDL_Surface* surface, std::string name = {});

}  // namespace sprout
