// The pose rig: picks a pose of the asked type at random and hands it to the body.
//
// Test keys (only when MascotTestKeys are enabled): Space held resets `count`; A angry,
// H happy, E excited, S shocked, C curious, Q sad, each counted.
#pragma once

#include <vector>

#include "mascot/pen_body.h"
#include "mascot/pen_pose.h"
#include "platform/component.h"

namespace sprout {

class PenPoseManager : public Component {
  SPROUT_COMPONENT(PenPoseManager)
 public:
  // One pose of `type` at random (the one shown may come again); nothing without one.
  void ApplyPose(PenPoseType type);
  void DisableAllPoses();

  std::vector<Ref<PenPose>> poses;  // collected at start, inactive ones included
  Ref<PenBody> body;
  int count = 0;  // poses asked for by test keys since the last reset

  void Inspect(Inspector& in) override;

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace sprout
