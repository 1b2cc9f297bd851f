// The stored effects volume as the board sees it.
//
// The board does not depend on the app shell, so the shell (or a scene) installs a reader of its
// settings here; until then effect sounds play unscaled.
#pragma once

namespace sprout {

// The current effects volume, 0..1 (1 while no reader is installed).
float BoardEffectsVolume();
// Installs the function that reads the effects volume; null restores the default of 1.
void SetBoardEffectsVolume(float (*reader)());

}  // namespace sprout
