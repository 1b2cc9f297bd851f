// Which textures each drawing device holds, and at which version.
//
// A texture is uploaded to a device the first time it is drawn there and again when its version
// changed. A dying texture releases its uploads on every device; a dying device drops its
// entries (the device frees its own texture memory).
#pragma once

#include <cstddef>
#include <cstdint>

namespace sprout {

class RenderDevice;
class Texture;

struct TextureCache {
  // The device's texture showing `texture`, created or updated as needed; 0 when it cannot be made.
  static int Acquire(RenderDevice& device, const Texture& texture);
  // Destroys the uploads of the texture with this id on every device.
  static void Release(std::uint32_t textureId);
  // Forgets every upload held by `device`.
  static void ForgetDevice(const RenderDevice& device);
  // Number of textures uploaded to `device`.
  static std::size_t Count(const RenderDevice& device);
};

}  // namespace sprout
