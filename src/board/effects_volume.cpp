/*
 * Forwards each volume query to one shared function pointer, or answers 1 without it.
 */
#include "board/effects_volume.h"

namespace sprout {
namespace {
float (*g_reader)() = nullptr;
}  // namespace

float BoardEffectsVolume() {
  return g_reader ? g_reader() : 1.0f;
}

void SetBoardEffectsVolume(float (*reader)()) {
  g_reader = reader;
}

}  // namespace sprout
