/*
 * Holds one process-wide decoder pointer without owning it; null at first.
 */
#include "platform/decoder.h"

namespace sprout {

namespace {
Decoder* g_decoder = nullptr;
}  // namespace

Decoder* CurrentDecoder() {
  return g_decoder;
}

void SetDecoder(Decoder* decoder) {
  g_decoder = decoder;
}

}  // namespace sprout
