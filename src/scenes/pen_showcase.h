// A showcase of the pen character's two self-contained rigs, side by side: on the left the pose
// rig (PenPoseManager and PenBody swapping whole poses, one of each PenPoseType, one of them
// with only a left arm that the body mirrors), on the right the mood rig (Pen showing one group
// of face objects per Mood). A tap on a pen moves it on to its next pose or mood; a line of
// debug text at the top names what is shown.
#pragma once

#include "mascot/pen_mood.h"
#include "mascot/pen_pose.h"
#include "platform/component.h"

namespace sprout {

class Collider2D;
class DebugText;
class Engine;
class PenPoseManager;

class PenShowcase : public Component {
  SPROUT_COMPONENT(PenShowcase)
 public:
  void Inspect(Inspector& in) override;

  Ref<PenPoseManager> poses;
  Ref<Pen> moods;
  Ref<Collider2D> poseTarget, moodTarget;  // a tap on one moves its rig on
  Ref<DebugText> caption;                  // optional
  PenPoseType pose = PenPoseType::Idle;
  Mood mood = Mood::idle;
  int taps = 0;

 protected:
  void Start() override;
  void Update() override;

 private:
  void Show();
};

void BuildPenShowcase(Engine& engine);

}  // namespace sprout
