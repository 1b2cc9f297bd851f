/*
 * Hands the four look settings of one slot status to an Inspector under their member names.
 */
#include "board/letter_slot_status_details.h"

namespace sprout {

void LetterSlotStatusDetails::Inspect(Inspector& in) {
  Field(in, "colorHSV", colorHSV);
  Field(in, "EmittTransitionParticles", EmittTransitionParticles);
  Field(in, "AnimateScale", AnimateScale);
  Field(in, "HighLightColor", HighLightColor);
}

}  // namespace sprout
