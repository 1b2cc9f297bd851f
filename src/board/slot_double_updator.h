// Moves its object to one of two authored places, depending on whether a slot's value has one
// digit or two. Nothing calls it by itself; a scene binds SlotUpdate to an event of its own.
#pragma once

#include "board/letter_slot.h"
#include "platform/component.h"

namespace sprout {

class SlotDoubleUpdator : public Component {
  SPROUT_COMPONENT(SlotDoubleUpdator)
 public:
  // Local position = LocalPositionDouble when slot.NumberValue >= 10, else LocalPositionSingle.
  void SlotUpdate();

  void Inspect(Inspector& in) override;

  Vec3 LocalPositionDouble{};
  Vec3 LocalPositionSingle{};
  Ref<LetterSlot> slot;
  Vec3 LocalOrifinalPosition{};  // the local position when the component started

 protected:
  void Start() override;
};

}  // namespace sprout
