/*
 * Shows, moves and gathers the pieces of a written multiplication's board, passing over unset
 * references when showing or moving.
 */
#include "columns/working_pieces.h"

#include <algorithm>

namespace sprout::working {

void Show(const Ref<Transform>& t, bool on) {
  if (t) t->gameObject().SetActive(on);
}

void MoveTo(const Ref<Transform>& t, const Ref<Transform>& place) {
  if (t && place) t->SetPosition(place->position());
}

std::vector<Ref<FixedNumber>> NumbersByIndex(GameObject& board) {
  std::vector<Ref<FixedNumber>> numbers;
  for (FixedNumber* n : board.GetComponentsInChildren<FixedNumber>(true)) numbers.emplace_back(n);
  // Gaps in the indices close up: indices 0 and 2 land at positions 0 and 1.
  std::stable_sort(
      numbers.begin(), numbers.end(),
      [](const Ref<FixedNumber>& x, const Ref<FixedNumber>& y) { return x->index < y->index; });
  return numbers;
}

}  // namespace sprout::working
