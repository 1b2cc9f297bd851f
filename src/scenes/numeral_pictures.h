// Digits drawn in the numerals the settings hold. A picture with digits that stays in sight
// while the choice can change (the menu's balloons, the settings panel's worked examples) is
// made again in the new numerals when it changes; a board reads the choice when it is built.
#pragma once

#include <functional>

#include "content/numerals.h"
#include "platform/component.h"
#include "platform/event.h"

namespace sprout {

// The numerals the settings hold, as far as the installed faces can draw them.
Numerals ChosenNumerals();

// Keeps the picture under its object in the chosen numerals.
class DrawnInNumerals : public Component {
  SPROUT_COMPONENT(DrawnInNumerals)
 public:
  // `make` builds the picture under this object. From now on, even while the object is out of
  // sight, every change of the numerals makes it again.
  void Keep(std::function<void()> make);
  // Removes what is under this object and makes the picture.
  void Draw();

 protected:
  void OnDestroy() override;

 private:
  std::function<void()> make_;
  Connection changed_;
};

// Adds a DrawnInNumerals keeping `make` to `holder`'s object; draws nothing yet.
DrawnInNumerals* KeepInNumerals(class Transform& holder, std::function<void()> make);

}  // namespace sprout
