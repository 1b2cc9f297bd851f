/*
 * Lets a picture with digits follow the numerals setting: a component stores the function that
 * builds it and, at each change the settings announce, clears the object's children and runs that
 * function again.
 */
#include "scenes/numeral_pictures.h"

#include <utility>

#include "board/utils.h"
#include "platform/game_object.h"
#include "shell/game_settings.h"

namespace sprout {

Numerals ChosenNumerals() {
  // Style 1 alone selects Eastern; any other value counts as Western.
  return DrawableNumerals(GameSettings::NumeralsStyle == 1 ? Numerals::kEastern
                                                           : Numerals::kWestern);
}

void DrawnInNumerals::Keep(std::function<void()> make) {
  make_ = std::move(make);
  // Subscribed here, not when woken: the pages out of sight are never woken before they show.
  changed_ = GameSettings::updateNumerals.Subscribe([this] {
    if (!IsDestroyed()) Draw();
  });
}

void DrawnInNumerals::Draw() {
  Utils::ClearChilds(transform());
  if (make_) make_();
}

void DrawnInNumerals::OnDestroy() {
  // The handler captures a raw this, so the subscription ends with the component.
  changed_.Disconnect();
}

DrawnInNumerals* KeepInNumerals(Transform& holder, std::function<void()> make) {
  auto* keeper = holder.gameObject().AddComponent<DrawnInNumerals>();
  keeper->Keep(std::move(make));
  return keeper;
}

}  // namespace sprout
