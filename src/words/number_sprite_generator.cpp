/*
 * Builds a group of equal pictures for counting and lets them grow into view. The public
 * GenerateSprites clears the parent and starts Grow, which creates the pictures at zero size in
 * the compact pattern or in rows, then scales them up frame by frame. `sprites` is shared by these
 * steps: it is emptied on each request, filled while building and read on every frame of the
 * growth.
 */
#include "words/number_sprite_generator.h"

#include <algorithm>
#include <span>
#include <string>
#include <utility>

#include "board/utils.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/time.h"

namespace sprout {
namespace {

// A picture's place in the compact pattern, in units of the distance D: (x, y) × D.
struct Offset {
  float x, y;
};

constexpr float k1_4 = 1.0f / 4, k1_3 = 1.0f / 3, k1_2 = 1.0f / 2, k2_3 = 2.0f / 3, k3_4 = 3.0f / 4;

// 7 is two rows of three with the seventh between the left and middle columns at mid-height;
// 9 is two rows of four with the ninth between the first two columns, and 10 adds the tenth
// between the last two.
constexpr Offset kPattern1[] = {{0, 0}};
// The pair is centred: at distance 1 the pictures stand at x = 0.25 and -0.25.
constexpr Offset kPattern2[] = {{k1_4, 0}, {-k1_4, 0}};
constexpr Offset kPattern3[] = {{k1_3, 0}, {0, k1_3}, {-k1_3, 0}};
constexpr Offset kPattern4[] = {{k1_4, k1_4}, {-k1_4, k1_4}, {-k1_4, -k1_4}, {k1_4, -k1_4}};
constexpr Offset kPattern5[] = {{k1_3, k1_3}, {-k1_3, k1_3}, {-k1_3, -k1_3}, {k1_3, -k1_3}, {0, 0}};
constexpr Offset kPattern6[] = {{k1_2, k1_3}, {-k1_2, k1_3},  {0, k1_3},
                                {0, -k1_3},   {-k1_2, -k1_3}, {k1_2, -k1_3}};
constexpr Offset kPattern7[] = {{k2_3, k1_3}, {-k2_3, k1_3},  {0, k1_3},    {0, -k1_3},
                                {-k1_3, 0},   {-k2_3, -k1_3}, {k2_3, -k1_3}};
constexpr Offset kPattern8[] = {{-k3_4, k1_3}, {-k3_4, -k1_3}, {-k1_4, k1_3}, {-k1_4, -k1_3},
                                {k1_4, k1_3},  {k1_4, -k1_3},  {k3_4, k1_3},  {k3_4, -k1_3}};
// The order matters here: the tenth picture has to stay last, because 9 is made by dropping the
// last entry.
constexpr Offset kPattern10[] = {{-1, k1_3}, {-1, -k1_3},  {-k1_3, k1_3}, {-k1_3, -k1_3},
                                 {-k2_3, 0}, {k1_3, k1_3}, {k1_3, -k1_3}, {1, k1_3},
                                 {1, -k1_3}, {k2_3, 0}};

// The offsets of `number` in creation order; empty outside 1..10. 9 is 10 without its last.
std::span<const Offset> Pattern(int number) {
  switch (number) {
    case 1:
      return kPattern1;
    case 2:
      return kPattern2;
    case 3:
      return kPattern3;
    case 4:
      return kPattern4;
    case 5:
      return kPattern5;
    case 6:
      return kPattern6;
    case 7:
      return kPattern7;
    case 8:
      return kPattern8;
    case 9:
      // The span only points into the constant array, which lives as long as the program, so
      // returning it is valid.
      return std::span<const Offset>(kPattern10).first(9);
    case 10:
      return kPattern10;
    default:
      return {};
  }
}

}  // namespace

void NumberSpriteGenerator::GenerateSprites(int number, std::shared_ptr<Sprite> s,
                                            Transform* parent, float distance, bool horizontal,
                                            float scale, float timeToSprout) {
  // Without a parent the request is dropped before anything is cleared, so earlier pictures stay.
  if (!parent) return;
  Utils::ClearChilds(*parent);
  // The list is emptied together with the parent's children, since its entries belong to those
  // pictures and Grow appends the new ones.
  sprites.clear();
  // A grow still running from an earlier request is left alone: it scales what `sprites` holds.
  StartSequence(Grow(number, std::move(s), Ref<Transform>(parent), distance, horizontal, scale,
                     timeToSprout));
}

Sequence NumberSpriteGenerator::Grow(int number, std::shared_ptr<Sprite> s, Ref<Transform> parent,
                                     float distance, bool horizontal, float scale,
                                     float timeToSprout) {
  if (parent) {
    if (horizontal)
      GenerateSpritesHorizontal(number, s, *parent, distance);
    else
      GenerateSprites(number, s, *parent, distance);
  }
  co_await NextFrame();
  float t = 0;
  // Nothing was built, for example for number 0, so there is nothing to grow.
  if (sprites.empty()) co_return;
  while (t < timeToSprout) {
    t += Time::deltaTime();
    // With scale 1 and 0.4 s, frames of 0.1 s give about 0.25, 0.5, 0.75 and 1. The cap stops a
    // long last frame from overshooting. A time of zero or less never enters the loop, so there is
    // no division by zero.
    const float k = scale * std::min(t / timeToSprout, 1.0f);
    for (auto& r : sprites)
      if (r) r->transform().SetLocalScale(Vec3::One() * k);
    co_await NextFrame();
  }
  // Sets the exact final size, and is the only step that makes the pictures visible when the time
  // is zero.
  for (auto& r : sprites)
    if (r) r->transform().SetLocalScale(Vec3::One() * scale);
}

void NumberSpriteGenerator::GenerateSprites(int number, std::shared_ptr<Sprite> sprite,
                                            Transform& SpritesParents, float Spritedistance) {
  const Vec3 p = SpritesParents.position();
  for (Offset o : Pattern(number)) {
    // Offsets are added in world space, so the parent's own scale and rotation do not alter the
    // spacing. At distance 3, number 3 gives (1, 0), (0, 1) and (-1, 0) from the parent's
    // position.
    const Vec3 at = p + Vec3{o.x * Spritedistance, o.y * Spritedistance, 0};
    sprites.push_back(GenerateSprite(at, sprite, SpritesParents));
  }
}

void NumberSpriteGenerator::GenerateSpritesHorizontal(int number, std::shared_ptr<Sprite> sprite,
                                                      Transform& parent, float distance) {
  const Vec3 p = parent.position();
  const float a = distance / 2;
  // Up to five pictures form one row that starts at the parent and runs right, not centred on it:
  // at distance 2, three stand at x = 0, 1 and 2. Zero or less creates none.
  if (number <= 5) {
    for (int k = 0; k < number; ++k)
      sprites.push_back(GenerateSprite(p + Vec3{static_cast<float>(k) * a, 0, 0}, sprite, parent));
    return;
  }
  for (int k = 0; k < 5; ++k)
    sprites.push_back(
        GenerateSprite(p + Vec3{static_cast<float>(k) * a, distance / 4, 0}, sprite, parent));
  // The rest goes into a lower row from the same left edge. For 7 at distance 2, five pictures
  // stand at y = 0.5 and two at y = -0.5. Above 10 this row becomes longer than the upper one.
  for (int k = 0; k < number - 5; ++k)
    sprites.push_back(
        GenerateSprite(p + Vec3{static_cast<float>(k) * a, -distance / 4, 0}, sprite, parent));
}

SpriteRenderer* NumberSpriteGenerator::GenerateSprite(Vec3 position, std::shared_ptr<Sprite> sprite,
                                                      Transform& SpritesParents) {
  GameObject* o =
      engine().CreateObject(sprite ? sprite->name : std::string("Picture"), &SpritesParents);
  auto* r = o->AddComponent<SpriteRenderer>();
  // The sprite is moved away only here, after its name has been read for the object.
  r->sprite = std::move(sprite);
  o->transform().SetPosition(position);
  // Starts at zero size, so the picture stays unseen until Grow scales it up.
  o->transform().SetLocalScale({0, 0, 0});
  return r;
}

void NumberSpriteGenerator::Inspect(Inspector& in) {
  Field(in, "sprites", sprites);
}

}  // namespace sprout
