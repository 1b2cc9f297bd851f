// A pen rig built in code: a PenAnimator with its slots, an animator, and faces whose
// sprites are named so that a test can tell what is shown.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "mascot/pen_animator.h"
#include "mascot/pen_blink.h"
#include "mascot/test_keys.h"
#include "platform/animator.h"
#include "platform/engine.h"
#include "platform/random.h"
#include "platform/sprite_renderer.h"
#include "platform/texture.h"

namespace sprout::testing {

inline std::shared_ptr<Sprite> Named(const std::string& name) {
  auto s = Sprite::Create(Texture::Create(2, 2, Color::White()));
  s->name = name;
  return s;
}

class RigTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 30.0;
  Engine engine;
  GameObject* pen = nullptr;
  GameObject* faces = nullptr;
  PenAnimator* rig = nullptr;
  Animator* anim = nullptr;

  void SetUp() override {
    Random::InitState(7);
    MascotTestKeys::Enable(false);
    engine.BeginBuild();
    pen = engine.CreateObject("Pen");
    anim = pen->AddComponent<Animator>();
    rig = pen->AddComponent<PenAnimator>();
    rig->FaceSlot = engine.CreateObject("FaceSlot", &pen->transform());
    rig->LeftArmSlot = engine.CreateObject("LeftArmSlot", &pen->transform());
    rig->RightArmSlot = engine.CreateObject("RightArmSlot", &pen->transform());
    rig->anim = anim;
    faces = engine.CreateObject("Faces", &pen->transform());
    faces->SetActive(false);
  }
  void TearDown() override { MascotTestKeys::Enable(false); }

  // A face called `name`: sprites NAME, NAME_blink, NAME_v0.., arms NAME_armL / NAME_armR;
  // with `shocked`, NAME_shocked and arms NAME_shockL / NAME_shockR.
  PenFace* AddFace(const std::string& name, PenFaceType type, int variants = 1,
                   bool shocked = false) {
    auto* f = engine.CreateObject(name, &faces->transform())->AddComponent<PenFace>();
    f->type = type;
    f->StateSprite = Named(name);
    f->BlinkSprite = Named(name + "_blink");
    for (int i = 0; i < variants; ++i)
      f->RightSprites.push_back(Named(name + "_v" + std::to_string(i)));
    f->StateArm_L = Named(name + "_armL");
    f->StateArm_R = Named(name + "_armR");
    if (shocked) {
      f->ShockedSprite = Named(name + "_shocked");
      f->ShockedArm_L = Named(name + "_shockL");
      f->ShockedArm_R = Named(name + "_shockR");
    }
    return f;
  }
  void Build() {
    engine.EndBuild();
    Frames(1);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(kFrame);
  }

 public:
  // The renderer under `slot` (the only child), or null.
  static SpriteRenderer* Part(const Ref<GameObject>& slot) {
    if (!slot || slot->transform().childCount() != 1) return nullptr;
    return slot->transform().GetChild(0)->gameObject().GetComponent<SpriteRenderer>();
  }

 protected:
  SpriteRenderer* FaceSprite() const { return Part(rig->FaceSlot); }
  std::string Shown() const {
    SpriteRenderer* r = FaceSprite();
    return r && r->sprite ? r->sprite->name : "";
  }
  std::string Arm(const Ref<GameObject>& slot) const {
    SpriteRenderer* r = Part(slot);
    return r && r->sprite ? r->sprite->name : "";
  }
};

}  // namespace sprout::testing
