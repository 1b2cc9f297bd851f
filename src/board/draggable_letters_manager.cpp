/*
 * Gathers the tiles below this object and serves their drag cycle. A dragged tile calls pop on the
 * press and OnTake when it first moves, then DePop and OnRelease as the finger lifts. Initialise
 * fills childs, which SetSprite indexes, so it has to run first.
 */
#include "board/draggable_letters_manager.h"

#include <algorithm>

#include "board/draggable_letter.h"
#include "board/effects_volume.h"
#include "board/utils.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/renderer.h"

namespace sprout {

namespace {
// Where answered tiles wait, far above the view.
constexpr Vec3 kOutOfSight{0, 100, 0};
}  // namespace

void DraggableLettersManager::Inspect(Inspector& in) {
  Field(in, "SnappingScale", SnappingScale);
  Field(in, "HoldLift", HoldLift);
  Field(in, "GenerateCopy", GenerateCopy);
  Field(in, "childs", childs);
  Field(in, "aus", aus);
  Field(in, "DraggableTakeClip", DraggableTakeClip);
  Field(in, "DraggableReleaseClip", DraggableReleaseClip);
  Field(in, "SpriteMaterial", SpriteMaterial);
  Field(in, "letter_defaultOrder", letter_defaultOrder);
}

void DraggableLettersManager::Start() {
  aus = GetComponent<AudioSource>();
  if (!aus) aus = gameObject().AddComponent<AudioSource>();
  aus->playOnAwake = false;
  aus->SetLoop(false);
  aus->SetVolume(BoardEffectsVolume());
  letter_defaultOrder = 2;
}

void DraggableLettersManager::Initialise() {
  std::vector<DraggableLetter*> tiles = gameObject().GetComponentsInChildren<DraggableLetter>(true);
  // Tiles with equal SlotIndex, such as those left at -1, keep the order in which they were found.
  std::stable_sort(tiles.begin(), tiles.end(),
                   [](const DraggableLetter* a, const DraggableLetter* b) {
                     return a->SlotIndex < b->SlotIndex;
                   });
  childs.assign(tiles.begin(), tiles.end());
  for (DraggableLetter* tile : tiles) {
    DePop(tile);
    tile->gameObject().SetActive(true);
    Transform& t = tile->transform();
    Vec3 p = t.position();
    // The tile's Initialise records a home only if it has none, so z = 0 lasts just for such a
    // tile; others return to their stored z.
    t.SetPosition({p.x, p.y, 0});
    tile->Initialise();
  }
}

void DraggableLettersManager::pop(DraggableLetter* letter) {
  if (!letter) return;
  // With the default order 2 a held tile draws at 3; one without a SortingGroup keeps its order.
  if (auto* group = letter->GetComponent<SortingGroup>())
    group->sortingOrder = letter_defaultOrder + 1;
}

void DraggableLettersManager::DePop(DraggableLetter* letter) {
  if (!letter) return;
  if (auto* group = letter->GetComponent<SortingGroup>()) group->sortingOrder = letter_defaultOrder;
}

void DraggableLettersManager::OnTake(DraggableLetter*) {
  if (aus) aus->PlayOneShot(DraggableTakeClip);
}

void DraggableLettersManager::OnRelease(DraggableLetter*) {
  if (aus) aus->PlayOneShot(DraggableReleaseClip);
}

void DraggableLettersManager::Dissolve(DraggableLetter* draggableLetter, bool destroy) {
  if (!draggableLetter) return;
  // Without destroy the tile stays in childs, and the next Initialise can bring it home.
  draggableLetter->transform().SetPosition(kOutOfSight);
  if (destroy) engine().DestroyImmediate(&draggableLetter->gameObject());
}

void DraggableLettersManager::SetSprite(int index, std::shared_ptr<Sprite> sprite, int SlotIndex,
                                        float scale, Color letterColor) {
  if (index < 0 || index >= static_cast<int>(childs.size())) return;
  DraggableLetter* tile = childs[static_cast<std::size_t>(index)];
  if (!tile) return;
  // The old picture must go first: GenerateSprite only adds a child, and GetSprite reads the first
  // one.
  Utils::ClearChilds(tile->transform());
  tile->GenerateSprite(std::move(sprite), SpriteMaterial, scale, letterColor);
  // childs is not sorted again here, so indices keep naming the same tiles until the next
  // Initialise.
  tile->SlotIndex = SlotIndex;
}

}  // namespace sprout
