/*
 * Keeps one PenPose active and, on every Update, carries its face and arms to the body's mounts.
 * Only world positions are copied, so the parts keep their own rotation and scale.
 */
#include "mascot/pen_body.h"

#include "platform/animator.h"
#include "platform/engine.h"

namespace sprout {

namespace {
void MoveTo(Component* part, const Ref<GameObject>& mount) {
  if (part && mount) part->transform().SetPosition(mount->transform().position());
}
}  // namespace

void PenBody::Start() {
  anim = GetComponent<Animator>();
}

void PenBody::ApplyPose(PenPose* penPose) {
  if (!penPose) return;
  if (penPose->ArmLeft && !penPose->ArmRight) {
    GameObject* copy = engine().Instantiate(penPose->ArmLeft->gameObject(), &penPose->transform());
    copy->transform().SetLocalScale({-1, 1, 1});
    // Storing the copy in the pose means a later ApplyPose finds ArmRight set and makes no second
    // one.
    penPose->ArmRight = copy->GetComponent<PenArm>();
  }
  // Hiding comes before showing: in the other order, applying the pose already shown would leave
  // it hidden.
  if (currentPose) currentPose->gameObject().SetActive(false);
  currentPose = penPose;
  penPose->gameObject().SetActive(true);
}

void PenBody::Update() {
  if (anim) anim->SetFloat("lean", lean);
  if (!currentPose) return;
  MoveTo(currentPose->Face.get(), FaceMount);
  MoveTo(currentPose->ArmLeft.get(), LeftArmMount);
  MoveTo(currentPose->ArmRight.get(), RightArmMount);
}

void PenBody::Inspect(Inspector& in) {
  Field(in, "lean", lean);
  Field(in, "anim", anim);
  Field(in, "FaceMount", FaceMount);
  Field(in, "LeftArmMount", LeftArmMount);
  Field(in, "RightArmMount", RightArmMount);
  Field(in, "currentPose", currentPose);
}

}  // namespace sprout
