// The pictures a scene counts with: the arithmetic levels and the number guessing game pick
// their counting picture from `sprites`. One per scene that shows counting pictures.
#pragma once

#include <memory>
#include <vector>

#include "platform/component.h"
#include "platform/material.h"
#include "platform/sprite.h"

namespace sprout {

class SpritesList : public Component {
  SPROUT_COMPONENT(SpritesList)
 public:
  void Inspect(Inspector& in) override;

  std::vector<std::shared_ptr<Sprite>> sprites;  // the pictures to count with
  std::shared_ptr<Material> material;
};

}  // namespace sprout
