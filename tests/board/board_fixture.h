// A small exercise board built in code: a camera, a digit set of generated sprites, answer slots
// with their looks and sounds, a slot manager, a tile owner and tiles.
//
// The camera sees world x and y in [-4, 4] on an 800 x 800 screen (100 pixels a world unit).
// Slots are children of the manager's object; tiles are children of the tile owner.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/digits.h"
#include "board/draggable_letter.h"
#include "board/draggable_letters_manager.h"
#include "board/effects_volume.h"
#include "board/letter_slot.h"
#include "board/letter_slot_status_details.h"
#include "board/letter_slots_manager.h"
#include "mascot/pen_animator.h"
#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/engine_fixture.h"
#include "platform/game_object.h"
#include "platform/physics2d.h"
#include "platform/sprite_renderer.h"
#include "platform/texture.h"

namespace sprout::testing {

// How a fixture slot is built.
struct BoardSlotOptions {
  bool doubleBox = false;       // a second box for the tens, 0.5 to the left
  bool carryBox = false;        // a carry box 1 above the slot
  Transform* parent = nullptr;  // null: under the board (the manager takes it)
};

class BoardTest : public EngineTest {
 protected:
  static constexpr int kBoxOrder = 4;  // sorting order of every slot's main box
  // Look colours per status, told apart by their red component.
  static constexpr Color kIdle{0.1f, 1, 1, 1}, kError{0.2f, 1, 1, 1}, kCorrect{0.3f, 1, 1, 1},
      kDisabled{0.4f, 1, 1, 1};
  static constexpr Color kIdleHighlight{0.6f, 0, 0, 1}, kErrorHighlight{0.7f, 0, 0, 1},
      kCorrectHighlight{0.8f, 0, 0, 1};

  using SlotOptions = BoardSlotOptions;

  GameObject* board = nullptr;  // the manager's object, parent of the slots
  LetterSlotsManager* manager = nullptr;
  DraggableLettersManager* tiles = nullptr;
  Digits* digits = nullptr;
  PenAnimator* pen = nullptr;
  Ref<LetterSlotStatusDetails> idleLook, errorLook, correctLook, disabledLook;
  std::shared_ptr<AudioClip> idleClip, correctClip, errorClip;

  void SetUp() override {
    Audio().Reset();
    SetBoardEffectsVolume(nullptr);
    engine.SetScreenSize(800, 800);
    engine.BeginBuild();
    GameObject* cam = engine.CreateObject("Main Camera");
    cam->transform().SetPosition({0, 0, -10});
    cam->AddComponent<Camera>()->orthographicSize = 4;
    digits = engine.CreateObject("Digits")->AddComponent<Digits>();
    for (int i = 0; i < 14; ++i) {
      // 40 x 60 texels at 100 a unit: 0.4 x 0.6 world units at scale 1.
      auto sprite = Sprite::Create(Texture::Create(40, 60, Color::White()));
      sprite->name = "d" + std::to_string(i);
      digits->DigitsSprites.push_back(sprite);
    }
    GameObject* looks = engine.CreateObject("Looks");
    idleLook = Look(*looks, kIdle, kIdleHighlight);
    errorLook = Look(*looks, kError, kErrorHighlight);
    correctLook = Look(*looks, kCorrect, kCorrectHighlight);
    disabledLook = Look(*looks, kDisabled, Color::White());
    idleClip = Clip("pop_idle");
    correctClip = Clip("pop_correct");
    errorClip = Clip("pop_error");
    board = engine.CreateObject("Board");
    manager = board->AddComponent<LetterSlotsManager>();
    tiles = engine.CreateObject("Tiles")->AddComponent<DraggableLettersManager>();
  }
  void TearDown() override { SetBoardEffectsVolume(nullptr); }

  // A slot that no manager takes: a root "Loose" object is its parent.
  LetterSlot* AddLooseSlot(Vec3 at, int value, SlotOptions o = {}) {
    if (!loose_) loose_ = engine.CreateObject("Loose");
    o.parent = &loose_->transform();
    return AddSlot(0, at, value, o);
  }

  // Adds the mascot's face animator (before Start).
  void AddPen() { pen = engine.CreateObject("Pen")->AddComponent<PenAnimator>(); }

  // A slot at `at` under the board, with a box, a mark, a highlight, a particle system, a
  // collider, a sound source and a SpritesParent child.
  LetterSlot* AddSlot(int index, Vec3 at, int value, SlotOptions o = {}) {
    GameObject* obj = engine.CreateObject("Slot" + std::to_string(index),
                                          o.parent ? o.parent : &board->transform());
    obj->transform().SetPosition(at);
    auto* slot = obj->AddComponent<LetterSlot>();
    slot->Index = index;
    slot->NumberValue = value;
    auto* box = obj->AddComponent<SpriteRenderer>();
    box->sortingOrder = kBoxOrder;
    slot->spr.push_back(box);
    obj->AddComponent<BoxCollider2D>()->size = {0.8f, 0.8f};
    obj->AddComponent<AudioSource>();
    engine.CreateObject("SpritesParent", &obj->transform());
    slot->ExlamtionPoint.push_back(Child(*obj, "Mark")->AddComponent<SpriteRenderer>());
    slot->HighLightSprite.push_back(Child(*obj, "Highlight")->AddComponent<SpriteRenderer>());
    slot->PopParticlesEffect.push_back(Child(*obj, "Burst")->AddComponent<ParticleSystem>());
    if (o.doubleBox) {
      GameObject* tens = Child(*obj, "TensBox");
      tens->transform().SetLocalPosition({-0.5f, 0, 0});
      auto* r = tens->AddComponent<SpriteRenderer>();
      r->sortingOrder = kBoxOrder + 2;
      slot->spr.push_back(r);
      slot->ExlamtionPoint.push_back(Child(*obj, "Mark2")->AddComponent<SpriteRenderer>());
      slot->HighLightSprite.push_back(Child(*obj, "Highlight2")->AddComponent<SpriteRenderer>());
      slot->PopParticlesEffect.push_back(Child(*obj, "Burst2")->AddComponent<ParticleSystem>());
    }
    if (o.carryBox) {
      GameObject* carry = engine.CreateObject("CarryBox" + std::to_string(index));
      carry->transform().SetPosition(at + Vec3{0, 1, 0});
      slot->carryPosition = &carry->transform();
    }
    slot->IdleStatusDetails = idleLook;
    slot->ErrorStatusDetails = errorLook;
    slot->CorrectStatusDetails = correctLook;
    slot->DisabledStatusDetails = disabledLook;
    slot->Aud_popToIdle = idleClip;
    slot->Aud_popToCorrect = correctClip;
    slot->Aud_popToError = errorClip;
    slot->PopToCurveScale = AnimationCurve::Linear(0, 0, 1, 1);
    return slot;
  }

  // A digit tile (SlotIndex -1) showing `value`, under the tile owner at `at`.
  DraggableLetter* AddTile(int value, Vec3 at = {0, -3, 0}, int slotIndex = -1,
                           std::vector<int> more = {}) {
    GameObject* obj =
        engine.CreateObject("Tile" + std::to_string(tileCount_++), &tiles->transform());
    obj->transform().SetPosition(at);
    obj->AddComponent<SpriteRenderer>();
    obj->AddComponent<BoxCollider2D>();
    auto* tile = obj->AddComponent<DraggableLetter>();
    tile->NumberValue = value;
    tile->SlotIndex = slotIndex;
    tile->SlotIndexes = std::move(more);
    return tile;
  }

  // Ends the build and runs one frame, so that every component has started.
  void Build() {
    engine.EndBuild();
    Frames(1);
  }
  // Frames until no slot pop is running (at most two seconds).
  void SettlePops() {
    for (int i = 0; i < 60; ++i) {
      bool pending = false;
      for (auto& s : manager->slots) pending = pending || (s && s->StatusPending());
      if (!pending) return;
      Frames(1);
    }
  }
  // The clip names played so far, in order.
  static std::vector<std::string> PlayedClips() {
    std::vector<std::string> names;
    for (const PlayRecord& p : Audio().plays()) names.push_back(p.clip);
    return names;
  }
  // The sprite names shown below `t`, depth first.
  static std::vector<std::string> ShownSprites(Transform& t) {
    std::vector<std::string> names;
    for (auto* r : t.gameObject().GetComponentsInChildren<SpriteRenderer>())
      if (r->sprite) names.push_back(r->sprite->name);
    return names;
  }

 private:
  Ref<LetterSlotStatusDetails> Look(GameObject& parent, Color border, Color highlight) {
    auto* d =
        engine.CreateObject("Look", &parent.transform())->AddComponent<LetterSlotStatusDetails>();
    d->colorHSV = border;
    d->HighLightColor = highlight;
    return d;
  }
  std::shared_ptr<AudioClip> Clip(const char* name) {
    return AudioClip::FromSamples(name, 48000, 1, std::vector<float>(4800, 0.1f));
  }
  GameObject* Child(GameObject& parent, const char* name) {
    return engine.CreateObject(name, &parent.transform());
  }
  int tileCount_ = 0;
  GameObject* loose_ = nullptr;
};

}  // namespace sprout::testing
