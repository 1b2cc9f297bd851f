/*
 * Shows the counting pictures and their material to the inspector under their field names.
 */
#include "words/sprites_list.h"

namespace sprout {

void SpritesList::Inspect(Inspector& in) {
  Field(in, "sprites", sprites);
  Field(in, "material", material);
}

}  // namespace sprout
