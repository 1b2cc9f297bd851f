// The pen watches the child's finger: while a finger is down, the pupils of its eyes (PenEye)
// turn towards it, and when the finger lifts they glide back to rest.
//
// The faces draw their own eyes. Over a face whose open, round eyes can look about (one of
// `looks`), the rig shows its own eyes (`eyes`: a white with a pupil inside it) in the same place,
// sized and resting as that face's eyes are; over any other expression (closed, starry, winking
// eyes) they are hidden.
#pragma once

#include <memory>
#include <vector>

#include "mascot/pen_eye.h"
#include "platform/component.h"
#include "platform/math.h"
#include "platform/sprite.h"

namespace sprout {

// How the eyes of one face expression look at rest.
struct PenLook {
  std::shared_ptr<Sprite> face;  // the expression
  Vec2 size{1, 1};               // of its eyes, relative to the rig's eyes
  Vec2 rest{};                   // where its pupils rest, in units of the pupils' travel

  void Inspect(Inspector& in) {
    Field(in, "face", face);
    Field(in, "size", size);
    Field(in, "rest", rest);
  }
};

class PenGaze : public Component {
  SPROUT_COMPONENT(PenGaze)
 public:
  void Inspect(Inspector& in) override;

  Ref<GameObject> FaceSlot;       // where the rig shows its face sprite
  Ref<GameObject> eyesRoot;       // parent of the eyes, active only over a face in `looks`
  std::vector<Ref<PenEye>> eyes;  // their pupils move
  std::vector<PenLook> looks;
  float range = 0.02f;     // how far a pupil travels from the middle at scale 1, world units
  float reach = 0.5f;      // a finger nearer an eye than this turns its pupil only partly
  float speed = 8;         // pupil moves per second, in units of its travel
  bool following = false;  // a finger is down

 protected:
  void LateUpdate() override;

 private:
  const PenLook* ShownLook() const;
};

}  // namespace sprout
