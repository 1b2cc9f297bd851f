// The pose rig's authored parts: a pose is a face and a pair of arms shown together.
#pragma once

#include <memory>
#include <string_view>

#include "mascot/pen_face.h"
#include "platform/component.h"

namespace sprout {

enum class PenPoseType {
  Idle = 0,
  Angry = 1,
  Happy = 2,
  Sad = 3,
  Chocked = 4,
  Curios = 5,
  Excited = 6
};

template <>
struct EnumNames<PenPoseType> {
  static constexpr std::string_view names[] = {"Idle",    "Angry",  "Happy",  "Sad",
                                               "Chocked", "Curios", "Excited"};
};

// An arm object of a pose (data only; the rigs move its object, not its sprites).
class PenArm : public Component {
  SPROUT_COMPONENT(PenArm)
 public:
  std::shared_ptr<Sprite> RightArm, LeftArm;

  void Inspect(Inspector& in) override {
    Field(in, "RightArm", RightArm);
    Field(in, "LeftArm", LeftArm);
  }
};

// One pose: its face object and arm objects, all below the pose's own object.
class PenPose : public Component {
  SPROUT_COMPONENT(PenPose)
 public:
  Ref<PenFace> Face;
  Ref<PenArm> ArmLeft, ArmRight;
  PenPoseType type = PenPoseType::Idle;
  float ExitTime = -1;  // not read

  void Inspect(Inspector& in) override {
    Field(in, "Face", Face);
    Field(in, "ArmLeft", ArmLeft);
    Field(in, "ArmRight", ArmRight);
    Field(in, "type", type);
    Field(in, "ExitTime", ExitTime);
  }
};

}  // namespace sprout
