#include "arithmetic/fixed_number_copies.h"

#include "platform/engine.h"
#include "platform/game_object.h"

namespace sprout {
namespace {

// A copy of `templ` showing `value` at the world position of `box`.
FixedNumber* CopyAt(FixedNumber& templ, Transform* parent, const std::string& name, float scale,
                    const SpriteRenderer& box, int value) {
  GameObject* o = templ.engine().Instantiate(templ.gameObject(), parent);
  o->name = name + "_0";
  o->transform().SetPosition(box.transform().position());
  o->transform().SetLocalScale(Vec3::One() * scale);
  auto* n = o->GetComponent<FixedNumber>();
  n->number = value;
  n->Initialize(nullptr);
  return n;
}

}  // namespace

std::vector<FixedNumber*> InstantiateFixedNumber(LetterSlot& slot, FixedNumber& templ,
                                                 Transform* parent, std::string name, float scale) {
  std::vector<FixedNumber*> out;
  if (slot.spr.empty() || !slot.spr[0]) return out;
  out.push_back(CopyAt(templ, parent, name, scale, *slot.spr[0], slot.NumberValue % 10));
  // Both copies carry the same name: the steps that use them tell them apart by list position.
  if (slot.spr.size() == 2 && slot.spr[1] && slot.NumberValue > 9)
    out.push_back(CopyAt(templ, parent, name, scale, *slot.spr[1], slot.NumberValue / 10));
  return out;
}

}  // namespace sprout
