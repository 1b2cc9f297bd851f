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

// Maps in every page of a fresh surface's pixels at once, where the system can: the first frame
// then writes to memory that is there, instead of taking a fault for each page it touches
// (which costs more than drawing the page). Nothing changes where it cannot.
void PrefaultPixels(SDL_Surface* surface);

}  // namespace sprout
