// One authored face of the pen mascot: which reaction it shows, its expressions and its arms.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/sprite.h"

namespace sprout {

enum class PenFaceType { Idle = 0, Good = 1, Bad = 2 };

template <>
struct EnumNames<PenFaceType> {
  static constexpr std::string_view names[] = {"Idle", "Good", "Bad"};
};

// Data only; PenAnimator reads it.
class PenFace : public Component {
  SPROUT_COMPONENT(PenFace)
 public:
  PenFaceType type = PenFaceType::Idle;
  std::shared_ptr<Sprite> ShockedSprite;  // optional: shown for 1 s before the face settles
  std::shared_ptr<Sprite> StateSprite;    // the main expression, eyes open
  std::vector<std::shared_ptr<Sprite>> RightSprites;   // variants swapped in from time to time
  std::shared_ptr<Sprite> BlinkSprite;                 // the main expression, eyes closed
  std::shared_ptr<Sprite> ShockedArm_L, ShockedArm_R;  // arms shown with ShockedSprite
  std::shared_ptr<Sprite> StateArm_L, StateArm_R;      // arms shown with the main expression

  void Inspect(Inspector& in) override {
    Field(in, "type", type);
    Field(in, "ShockedSprite", ShockedSprite);
    Field(in, "StateSprite", StateSprite);
    Field(in, "RightSprites", RightSprites);
    Field(in, "BlinkSprite", BlinkSprite);
    Field(in, "ShockedArm_L", ShockedArm_L);
    Field(in, "ShockedArm_R", ShockedArm_R);
    Field(in, "StateArm_L", StateArm_L);
    Field(in, "StateArm_R", StateArm_R);
  }
};

}  // namespace sprout
