// An operand number built in code: a digit set of named sprites ("d0" … "d13"), a picture list,
// and one FixedNumber with a digit holder, a picture holder, a picture generator and a collider.
//
// The number sits at kAt under a root scaled by 2, so that world and local units differ; its
// holders sit off its centre, so that digits placed relative to a holder instead of the number
// land in the wrong place. A renderer on the root gives the number a sorting order to build on.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "arithmetic/fixed_number.h"
#include "board/digits.h"
#include "platform/engine_fixture.h"
#include "platform/game_object.h"
#include "platform/physics2d.h"
#include "platform/sprite_renderer.h"
#include "platform/texture.h"
#include "words/number_sprite_generator.h"
#include "words/sprites_list.h"

namespace sprout::testing {

class NumberTest : public EngineTest {
 protected:
  static constexpr Vec3 kAt{1.5f, -0.5f, 0};  // world position of the number
  static constexpr int kRootOrder = 7;        // sorting order of the renderer above the number

  Digits* digitSet = nullptr;
  SpritesList* pictures = nullptr;
  FixedNumber* num = nullptr;
  Transform* digitsHolder = nullptr;
  Transform* picturesHolder = nullptr;
  std::shared_ptr<Sprite> apple;

  // Builds the scene; `digitSprites` is the size of the digit set.
  void Build(int digitSprites = 14, bool withPictureList = true) {
    engine.BeginBuild();
    digitSet = engine.CreateObject("Digits")->AddComponent<Digits>();
    digitSet->material = Material::Create("digits");
    for (int i = 0; i < digitSprites; ++i) digitSet->DigitsSprites.push_back(NamedSprite(i));
    apple = Sprite::Create(Texture::Create(10, 10, Color::White()));
    apple->name = "apple";
    if (withPictureList) {
      pictures = engine.CreateObject("Pictures")->AddComponent<SpritesList>();
      pictures->sprites.push_back(apple);
    }
    GameObject* root = engine.CreateObject("Board");
    root->transform().SetLocalScale({2, 2, 2});
    root->AddComponent<SpriteRenderer>()->sortingOrder = kRootOrder;
    GameObject* n = engine.CreateObject("Number", &root->transform());
    n->transform().SetPosition(kAt);
    num = n->AddComponent<FixedNumber>();
    n->AddComponent<NumberSpriteGenerator>();
    n->AddComponent<BoxCollider2D>();
    digitsHolder = &engine.CreateObject("DigitsHolder", &n->transform())->transform();
    digitsHolder->SetLocalPosition({0.3f, 0.1f, 0});
    picturesHolder = &engine.CreateObject("PicturesHolder", &n->transform())->transform();
    picturesHolder->SetLocalPosition({0, -1, 0});
    num->DigitsParents = digitsHolder;
    num->SpritesParents = picturesHolder;
    engine.EndBuild();
  }

  // Sets `number` and initialises without pictures.
  void Show(int number) {
    num->number = number;
    num->Initialize(nullptr);
  }

  // The renderers under `holder`, in child order.
  static std::vector<SpriteRenderer*> Drawn(const Transform& holder) {
    std::vector<SpriteRenderer*> out;
    for (Transform* c : holder.children())
      if (auto* r = c->gameObject().GetComponent<SpriteRenderer>()) out.push_back(r);
    return out;
  }
  static std::string Name(const SpriteRenderer* r) {
    return r && r->sprite ? r->sprite->name : std::string("(none)");
  }

 private:
  static std::shared_ptr<Sprite> NamedSprite(int i) {
    auto s = Sprite::Create(Texture::Create(4, 6, Color::White()));
    s->name = "d" + std::to_string(i);
    return s;
  }
};

}  // namespace sprout::testing
