/*
 * Places its object by the size of a slot's value: 9 gives LocalPositionSingle, 10 gives
 * LocalPositionDouble.
 */
#include "board/slot_double_updator.h"

namespace sprout {

void SlotDoubleUpdator::Start() {
  LocalOrifinalPosition = transform().localPosition();
}

void SlotDoubleUpdator::SlotUpdate() {
  // Without a slot the object stays where it is.
  if (!slot) return;
  transform().SetLocalPosition(slot->NumberValue >= 10 ? LocalPositionDouble : LocalPositionSingle);
}

void SlotDoubleUpdator::Inspect(Inspector& in) {
  Field(in, "LocalPositionDouble", LocalPositionDouble);
  Field(in, "LocalPositionSingle", LocalPositionSingle);
  Field(in, "slot", slot);
  Field(in, "LocalOrifinalPosition", LocalOrifinalPosition);
}

}  // namespace sprout
