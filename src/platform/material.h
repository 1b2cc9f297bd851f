// How a renderer's pixels are drawn: a tint and a blend kind. A renderer without one draws
// untinted with normal alpha blending.
#pragma once

#include <memory>
#include <string>

#include "platform/asset.h"
#include "platform/math.h"
#include "platform/render_device.h"

namespace sprout {

class Material : public Asset {
 public:
  explicit Material(std::string n = {}, Color tint = Color::White(),
                    BlendMode blendMode = BlendMode::Alpha)
      : Asset(std::move(n)), color(tint), blend(blendMode) {}

  // A shared material of this name, tint and blend.
  static std::shared_ptr<Material> Create(std::string name, Color tint = Color::White(),
                                          BlendMode blend = BlendMode::Alpha) {
    return std::make_shared<Material>(std::move(name), tint, blend);
  }

  Color color;      // multiplies the renderer's colour
  BlendMode blend;  // normal alpha or additive
};

}  // namespace sprout
