// A menu page of balloons. One page is on screen at a time; the others wait out of sight. A
// page comes in from below (Pop) or goes away upwards (Fade) in popDistance / popSpeed seconds
// (2 by default); a request while the page moves is ignored, and its balloons take presses only
// once it is wholly in place. The page that finished coming in last is remembered in
// GameSettings::LastPageName, so that a menu scene entered again shows it.
#pragma once

#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/sequence.h"
#include "shell/ballon.h"

namespace sprout {

class BallonsPage : public Component {
  SPROUT_COMPONENT(BallonsPage)
 public:
  // Brings the page in from below; ignored while the page moves.
  void Pop();
  // Sends the page away upwards; ignored while the page moves.
  void Fade();

  void Inspect(Inspector& in) override;

  float popDistance = 2;             // world units travelled by a move
  float popSpeed = 1;                // world units a second
  std::string PageName;              // compared with GameSettings::LastPageName
  std::vector<Ref<Ballon>> ballons;  // the page's balloons, gathered when it starts
  bool isPopping = false;            // a move is running

 protected:
  void OnEnable() override;
  void Start() override;

 private:
  void SetClickable(bool on);
  Sequence PopIn();
  Sequence FadeOut();
};

}  // namespace sprout
