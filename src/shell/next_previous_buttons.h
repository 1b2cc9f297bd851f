// The buttons that step through the exercises of the current scene.
//
// A press on the button's own collider starts a short sequence that, two frames later, calls
// GoNext (next button) or GoPrevious (previous button) of the scene's exercise controller. Each
// press has its own sequence, so two presses on consecutive frames make two calls.
#pragma once

#include "platform/component.h"
#include "platform/physics2d.h"
#include "platform/sequence.h"
#include "shell/next_previous.h"

namespace sprout {

class GoNextButton : public Component {
  SPROUT_COMPONENT(GoNextButton)
 public:
  void Inspect(Inspector& in) override;

  Ref<INextPrevious> nextPrevious;  // the scene's exercise controller, found when it starts
  Ref<Collider2D> collider2;        // its own, found when it starts

 protected:
  void Start() override;
  void Update() override;

 private:
  Sequence CallNext();
};

class GoPreviousButton : public Component {
  SPROUT_COMPONENT(GoPreviousButton)
 public:
  void Inspect(Inspector& in) override;

  Ref<INextPrevious> nextPrevious;  // the scene's exercise controller, found when it starts
  Ref<Collider2D> collider2;        // its own, found when it starts

 protected:
  void Start() override;
  void Update() override;

 private:
  Sequence CallPrevious();
};

}  // namespace sprout
