// The pen character's drawings and where its parts sit, shared by every scene that shows it.
// The rig is laid out at scale 1 in local units, its foot at the origin.
#pragma once

#include <memory>
#include <string>

#include "content/art.h"
#include "platform/sprite.h"

namespace sprout::pen_art {

inline constexpr float kBodyWidth = 0.5f, kBodyHeight = 1.3f;     // pen_body.svg: 100 x 260
inline constexpr float kFaceWidth = 0.42f, kFaceHeight = 0.336f;  // pen_face_*.svg: 120 x 96
inline constexpr float kFaceY = 0.71f;                            // the middle of the barrel
inline constexpr float kShoulderX = 0.2f, kShoulderY = 0.47f;
inline constexpr float kArmSize = 0.46f;  // pen_arm_*.svg: square, the shoulder at its centre

// pen_face_NAME; an arm, pen_arm_NAME, is drawn as a left arm (mirror it for the right).
inline std::shared_ptr<Sprite> Face(const std::string& name, float pixelsPerUnit) {
  return ArtSprite("pen_face_" + name, kFaceWidth, kFaceHeight, pixelsPerUnit);
}
inline std::shared_ptr<Sprite> Arm(const std::string& name, float pixelsPerUnit) {
  return ArtSprite("pen_arm_" + name, kArmSize, kArmSize, pixelsPerUnit);
}
inline std::shared_ptr<Sprite> Body(float pixelsPerUnit) {
  return ArtSprite("pen_body", kBodyWidth, kBodyHeight, pixelsPerUnit);
}

}  // namespace sprout::pen_art
