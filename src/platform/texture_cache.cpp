/*
 * Keeps, per drawing device, the device texture made for each texture id and the version last
 * uploaded to it. Acquire finds or makes the entry, then uploads the texels when the versions
 * differ. Release drops one texture on every device, and ForgetDevice, run from the RenderDevice
 * destructor, drops one device's whole table. All of them work on the one list behind Devices().
 */
#include "platform/texture_cache.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/log.h"
#include "platform/render_device.h"
#include "platform/texture.h"

namespace sprout {

namespace {
struct Upload {
  int deviceId = 0;
  std::uint64_t version = 0;
};
struct DeviceUploads {
  RenderDevice* device;
  std::unordered_map<std::uint32_t, Upload> textures;
};

// Never freed: textures held in statics may die after every other static.
std::vector<DeviceUploads>& Devices() {
  static auto* devices = new std::vector<DeviceUploads>();
  return *devices;
}

// The reference points into the vector, so it holds only until a device is added or forgotten.
DeviceUploads& UploadsOf(RenderDevice& device) {
  auto& all = Devices();
  for (auto& d : all)
    if (d.device == &device) return d;
  all.push_back({&device, {}});
  return all.back();
}
}  // namespace

RenderDevice::~RenderDevice() {
  TextureCache::ForgetDevice(*this);
}

int TextureCache::Acquire(RenderDevice& device, const Texture& texture) {
  if (texture.width() == 0 || texture.height() == 0) return 0;
  auto& uploads = UploadsOf(device).textures;
  auto it = uploads.find(texture.id());
  if (it == uploads.end()) {
    int id = device.CreateTexture(texture.width(), texture.height());
    // No entry is kept on failure, so a later Acquire asks the device again.
    if (id == 0) {
      Log::Once("texture-create-" + std::to_string(texture.id()),
                "texture: the device cannot make a texture for " + texture.name);
      return 0;
    }
    // Version 0 differs from a new texture's 1, so the check below uploads at once.
    it = uploads.emplace(texture.id(), Upload{id, 0}).first;
    texture.uploaded_ = true;
  }
  if (it->second.version != texture.version()) {
    device.UpdateTexture(it->second.deviceId, texture.rgba());
    it->second.version = texture.version();
  }
  return it->second.deviceId;
}

void TextureCache::Release(std::uint32_t textureId) {
  for (auto& d : Devices()) {
    auto it = d.textures.find(textureId);
    if (it == d.textures.end()) continue;
    d.device->DestroyTexture(it->second.deviceId);
    d.textures.erase(it);
  }
}

// Only addresses are compared: the derived part of the device is already destroyed when the base
// destructor gets here.
void TextureCache::ForgetDevice(const RenderDevice& device) {
  std::erase_if(Devices(), [&](const DeviceUploads& d) { return d.device == &device; });
}

std::size_t TextureCache::Count(const RenderDevice& device) {
  for (const auto& d : Devices())
    if (d.device == &device) return d.textures.size();
  return 0;
}

}  // namespace sprout
