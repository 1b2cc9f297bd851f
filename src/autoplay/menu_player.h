// The autoplayer on a balloon menu: opens a named scene as a child would, by tapping the page
// balloons that lead to the page holding the scene's balloon and then that balloon, through
// touches alone, and waits for the scene to arrive.
//
// It reads the pages and balloons (their names, targets, places and whether they take presses
// now); it never calls a game operation or writes a field.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "autoplay/touch_driver.h"
#include "platform/frame_task.h"
#include "platform/object.h"

namespace sprout {

class BallonMenu;
class BallonsPage;
class Engine;

struct MenuReport {
  int presses = 0;  // balloons tapped
  int frames = 0;
  bool success = true;
  std::string scene;   // the scene that was loaded, as loaded ("Add_level1_a")
  std::string reason;  // why it stopped, when it failed
};

class MenuPlayer {
 public:
  // A player whose tasks the caller drives, running one frame of the game whenever a task
  // waits for one.
  explicit MenuPlayer(Engine& engine, int frameBudget = 3000);
  // A player that also plays blockingly: `advance` runs one frame of the game.
  MenuPlayer(Engine& engine, std::function<void()> advance, int frameBudget = 3000);

  // Opens the scene of base name `scene` (a French division variant "N_2" names itself)
  // through the first balloon that opens it.
  FrameTask<bool> OpenTask(std::string scene);
  // The same through the balloon that also hands over these mode values (a letter case, a
  // word list).
  FrameTask<bool> OpenTask(std::string scene, int settingVal1, int settingVal2);

  // The same, run to their end with `advance` (only on a player made with one).
  bool Open(const std::string& scene);
  bool Open(const std::string& scene, int settingVal1, int settingVal2);

  MenuReport report() const;

 private:
  bool Fail(const std::string& why);
  // Waits for a menu that is on its way to be started; false when none comes.
  FrameTask<bool> MenuArrived();
  // Opens the first balloon of `scene` that `pick` accepts.
  FrameTask<bool> OpenWith(std::string scene, std::function<bool(const BallonMenu&)> pick,
                           std::string described);
  FrameTask<bool> OpenThrough(Ref<BallonMenu> goal, std::string scene);
  // The page on screen, once no page moves; null when none comes to rest in time.
  FrameTask<BallonsPage*> RestingPage();
  // The page balloons to tap, in order, to go from `from` to `to`; false when there is no way.
  bool Route(BallonsPage* from, BallonsPage* to, std::vector<Ref<BallonMenu>>& out) const;
  // Taps the balloon once it takes presses; false (with the reason) when it never does.
  FrameTask<bool> Press(Ref<BallonMenu> balloon);
  FrameTask<bool> WaitUntil(std::function<bool()> ready, int limit);

  Engine& engine_;
  std::function<void()> advance_;
  TouchDriver fingers_;
  MenuReport report_;
};

}  // namespace sprout
