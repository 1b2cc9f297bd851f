// Base of shared, immutable-once-made content: textures, sprites, sound clips.
#pragma once

#include <string>

namespace sprout {

class Asset {
 public:
  Asset() = default;
  explicit Asset(std::string n) : name(std::move(n)) {}
  Asset(const Asset&) = delete;
  Asset& operator=(const Asset&) = delete;
  virtual ~Asset() = default;
  std::string name;
};

}  // namespace sprout
