// The pose rig's body: shows one pose at a time and holds its face and arms on the body's
// mounts; its animator's float "lean" follows `lean`.
#pragma once

#include "mascot/pen_pose.h"
#include "platform/component.h"

namespace sprout {

class Animator;

class PenBody : public Component {
  SPROUT_COMPONENT(PenBody)
 public:
  // Hides the current pose and shows `penPose`; a pose with only a left arm first gets a
  // mirrored copy of it as its right arm (kept for later).
  void ApplyPose(PenPose* penPose);

  float lean = 0;
  Ref<Animator> anim;
  Ref<GameObject> FaceMount, LeftArmMount, RightArmMount;
  Ref<PenPose> currentPose;

  void Inspect(Inspector& in) override;

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace sprout
