// Counting pictures: shows a number as that many copies of one picture, laid out either in a
// fixed compact pattern for 1 to 10 (like the pips of a die or a domino) or in rows of five.
// The pictures appear at scale 0 and grow together to full size.
#pragma once

#include <memory>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/sequence.h"
#include "platform/sprite.h"
#include "platform/sprite_renderer.h"
#include "platform/transform.h"

namespace sprout {

class NumberSpriteGenerator : public Component {
  SPROUT_COMPONENT(NumberSpriteGenerator)
 public:
  // Replaces the children of `parent` by `number` pictures of `s`, `distance` apart, in rows of
  // five when `horizontal` (else the compact pattern), growing to `scale` over `timeToSprout` s.
  void GenerateSprites(int number, std::shared_ptr<Sprite> s, Transform* parent, float distance,
                       bool horizontal, float scale, float timeToSprout);

  void Inspect(Inspector& in) override;

  std::vector<Ref<SpriteRenderer>> sprites;  // the pictures of the last request, creation order

 private:
  Sequence Grow(int number, std::shared_ptr<Sprite> s, Ref<Transform> parent, float distance,
                bool horizontal, float scale, float timeToSprout);
  // The compact pattern for 1 to 10 around the parent; nothing for other numbers.
  void GenerateSprites(int number, std::shared_ptr<Sprite> sprite, Transform& SpritesParents,
                       float Spritedistance);
  // One or two rows of five, starting at the parent and growing to the right.
  void GenerateSpritesHorizontal(int number, std::shared_ptr<Sprite> sprite, Transform& parent,
                                 float distance);
  // One picture under `SpritesParents` at world `position`, at local scale 0.
  SpriteRenderer* GenerateSprite(Vec3 position, std::shared_ptr<Sprite> sprite,
                                 Transform& SpritesParents);
};

}  // namespace sprout
