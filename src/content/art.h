// The board's art: SVG files under assets/art/, rasterised at the size they are drawn and
// cached.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/sprite.h"
#include "platform/texture.h"

namespace sprout {

// The drawing `name` (e.g. "slot_box", ".svg" optional) at `width` × `height` texels, stretched
// if its aspect differs (one size 0 keeps the aspect). Null when the file is missing or
// unreadable, or when the size is larger than any screen (more texels than 7680 × 4320, or a
// side above 8192) (logged once). A drawing of a known size is made on a worker thread and its
// texels are waited for at their first use (texture.h); one that cannot be rasterised then
// stays clear (logged).
std::shared_ptr<Texture> ArtTexture(std::string_view name, int width, int height);
// The drawing as a sprite `worldWidth` × `worldHeight` units, pivoted at its centre, rasterised
// at `pixelsPerUnit` texels a unit (one size 0 keeps the aspect). Null as for ArtTexture.
std::shared_ptr<Sprite> ArtSprite(std::string_view name, float worldWidth, float worldHeight,
                                  float pixelsPerUnit);
// The file ArtTexture reads for `name`.
std::string ArtPath(std::string_view name);
// Drops every cached drawing.
void ClearArtCache();

// The bound of the drawings kept in the cache folder, in bytes: a drawing kept beyond it removes
// the drawings used least recently. About nine screen sizes of the game's art.
inline constexpr std::uintmax_t kArtCacheBound = 32u << 20;
void SetArtCacheBound(std::uintmax_t bytes);

}  // namespace sprout
