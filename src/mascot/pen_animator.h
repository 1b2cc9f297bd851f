// The pen mascot's face rig: the games ask it for a reaction (PlayFace), and it shows one of
// its authored faces of that kind with matching arms, lets the face blink, and every few
// seconds swaps in a variant expression while the body leans.
//
// Test keys (only when MascotTestKeys are enabled): A idle, X bad, C good.
#pragma once

#include <memory>
#include <vector>

#include "mascot/pen_face.h"
#include "platform/component.h"

namespace sprout {

class Animator;
class SpriteRenderer;

class PenAnimator : public Component {
  SPROUT_COMPONENT(PenAnimator)
 public:
  // Idle: the first idle face. Good, Bad: one of the faces of that kind other than the one
  // shown, at random. Nothing changes when no face qualifies.
  void PlayFace(PenFaceType type);
  // Shows `penFace`: shocked expression first (1 s) when it has one, then the main one with
  // blinking and variant swaps, until the next face replaces it.
  void PlayFace(PenFace* penFace);

  // Replaces the arms: the right one mirrored, both behind the body.
  void CreateArms(std::shared_ptr<Sprite> rightArm, std::shared_ptr<Sprite> leftArm);
  // Replaces the face sprite.
  void CreateFace(std::shared_ptr<Sprite> face);
  // A new child of `parent` at its origin drawing `sprite` at `SortinfOrder`.
  static SpriteRenderer* CreateSpriteRendererChild(Transform& parent,
                                                   std::shared_ptr<Sprite> sprite,
                                                   int SortinfOrder);

  Ref<GameObject> FaceSlot;
  Ref<GameObject> LeftArmSlot, RightArmSlot;
  std::vector<Ref<PenFace>> Faces;  // collected at start, inactive ones included
  Ref<Animator> anim;               // its float "Lean" bends the body
  Ref<PenFace> currentFace;
  PenFaceType face = PenFaceType::Idle;  // the reaction asked for last

  void Inspect(Inspector& in) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  Sequence ShowFace(Ref<PenFace> penFace);
  void SetLean(float lean);

  OwnedSequence faceSequence_;
};

}  // namespace sprout
