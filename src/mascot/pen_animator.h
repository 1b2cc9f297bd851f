// The pen mascot's face animator: the games ask it for a reaction.
//
// The faces, poses, blinking and arms are drawn by the mascot itself; the board only calls
// PlayFace, and only when a mascot is in the scene.
#pragma once

#include <string_view>

#include "platform/component.h"

namespace sprout {

enum class PenFaceType { Idle = 0, Good = 1, Bad = 2 };

template <>
struct EnumNames<PenFaceType> {
  static constexpr std::string_view names[] = {"Idle", "Good", "Bad"};
};

class PenAnimator : public Component {
  SPROUT_COMPONENT(PenAnimator)
 public:
  // Shows the face for `type`.
  virtual void PlayFace(PenFaceType type) { face = type; }

  PenFaceType face = PenFaceType::Idle;  // the reaction asked for last

  void Inspect(Inspector& in) override { Field(in, "face", face); }
};

}  // namespace sprout
