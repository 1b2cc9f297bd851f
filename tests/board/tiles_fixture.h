// A small exercise board built in code, driven through the real input path.
//
// A 1600 x 800 pixel screen sees world x in [-8, 8] and y in [-4, 4] (100 pixels a world unit).
// The board has a digit set of plain coloured sprites, two answer slots at (-2, 1) and (2, 1)
// under a slot manager, and on request either a number rail at y = -2 under a copying tile owner,
// or loose word tiles under a tile owner that drags the tiles themselves.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/digits.h"
#include "board/draggable_letter.h"
#include "board/draggable_letters_manager.h"
#include "board/draggable_letters_slider.h"
#include "board/effects_volume.h"
#include "board/letter_slot.h"
#include "board/letter_slots_manager.h"
#include "platform/audio.h"
#include "platform/audio_clip.h"
#include "platform/audio_source.h"
#include "platform/camera.h"
#include "platform/engine_fixture.h"
#include "platform/game_object.h"
#include "platform/physics2d.h"
#include "platform/renderer.h"
#include "platform/rigidbody2d.h"
#include "platform/sprite.h"
#include "platform/sprite_renderer.h"
#include "platform/texture.h"

namespace sprout::testing {

class TilesTest : public EngineTest {
 public:
  static constexpr float kRailY = -2;

 protected:
  Camera* camera = nullptr;
  Digits* digits = nullptr;
  LetterSlotsManager* slotsManager = nullptr;
  std::vector<LetterSlot*> slots;
  DraggableLettersManager* board = nullptr;
  DraggableLettersSlider* rail = nullptr;
  Rigidbody2D* railBody = nullptr;
  GameObject* tileTemplate = nullptr;
  std::vector<DraggableLetter*> looseTiles;
  std::shared_ptr<AudioClip> take = Clip("take"), release = Clip("release"), tick = Clip("tick");

  void SetUp() override {
    Audio().Reset();
    engine.SetScreenSize(1600, 800);
    engine.BeginBuild();
    GameObject* cam = engine.CreateObject("Main Camera");
    cam->transform().SetPosition({0, 0, -10});
    camera = cam->AddComponent<Camera>();
    camera->orthographicSize = 4;
    digits = engine.CreateObject("Digits")->AddComponent<Digits>();
    for (int i = 0; i < 14; ++i) digits->DigitsSprites.push_back(Square(std::to_string(i), 10));
    GameObject* slotsObject = engine.CreateObject("Slots");
    slotsManager = slotsObject->AddComponent<LetterSlotsManager>();
    for (int i = 0; i < 2; ++i) {
      GameObject* o = engine.CreateObject("Slot " + std::to_string(i), &slotsObject->transform());
      o->transform().SetPosition({i == 0 ? -2.0f : 2.0f, 1, 0});
      auto* slot = o->AddComponent<LetterSlot>();
      slot->Index = i;
      slot->NumberValue = i + 5;  // slot 0 wants a 5, slot 1 a 6
      o->AddComponent<AudioSource>();
      slot->Aud_popToIdle = Clip("slot open");
      slot->Aud_popToCorrect = Clip("slot right");
      slot->Aud_popToError = Clip("slot wrong");
      slots.push_back(slot);
    }
    engine.EndBuild();
  }
  void TearDown() override { SetBoardEffectsVolume(nullptr); }

  static std::shared_ptr<AudioClip> Clip(const std::string& name) {
    return AudioClip::FromSamples(name, 48000, 1, std::vector<float>(4800, 0.1f));
  }
  // A square sprite one world unit wide for `pixelsPerUnit` pixels.
  static std::shared_ptr<Sprite> Square(const std::string& name, int pixels) {
    auto sprite = Sprite::Create(Texture::Create(pixels, pixels, Color::White(), name),
                                 {0.5f, 0.5f}, static_cast<float>(pixels));
    sprite->name = name;
    return sprite;
  }
  // A tile object: sprite, 1 x 1 box collider, sorting group at the resting order 2.
  GameObject* Tile(const std::string& name, Transform* parent) {
    GameObject* o = engine.CreateObject(name, parent);
    o->AddComponent<DraggableLetter>();
    o->AddComponent<SpriteRenderer>()->sprite = Square("tile", 10);
    o->AddComponent<BoxCollider2D>();
    o->AddComponent<SortingGroup>()->sortingOrder = 2;
    return o;
  }
  DraggableLettersManager* Owner(const std::string& name, bool generateCopy) {
    GameObject* o = engine.CreateObject(name);
    auto* owner = o->AddComponent<DraggableLettersManager>();
    owner->GenerateCopy = generateCopy;
    owner->DraggableTakeClip = take;
    owner->DraggableReleaseClip = release;
    return owner;
  }

  // The number rail for [start, end], built, started and with slot 0 open.
  void BuildRail(int start, int end, float mass = 1, float damping = 0) {
    engine.BeginBuild();
    tileTemplate = Tile("Tile template", nullptr);
    tileTemplate->SetActive(false);
    board = Owner("Board", true);
    GameObject* r = engine.CreateObject("Rail", &board->transform());
    r->transform().SetPosition({0, kRailY, 0});
    rail = r->AddComponent<DraggableLettersSlider>();  // before the body: a fling lands in one step
    railBody = r->AddComponent<Rigidbody2D>();
    railBody->mass = mass;
    railBody->linearDamping = damping;
    railBody->freezePositionY = true;
    r->AddComponent<BoxCollider2D>()->size = {400, 1};
    r->AddComponent<SpriteRenderer>();
    r->AddComponent<AudioSource>();
    rail->clipRailSlide = tick;
    rail->StartNumber = start;
    rail->EndNumber = end;
    rail->DraggableLetterPrefab = tileTemplate->GetComponent<DraggableLetter>();
    engine.EndBuild();
    Frames(1);
    rail->Initialise();
    Settle();
  }
  // Word tiles under an owner that drags the tiles themselves, one per position.
  void BuildLooseTiles(const std::vector<Vec3>& at) {
    engine.BeginBuild();
    board = Owner("Words", false);
    for (std::size_t i = 0; i < at.size(); ++i) {
      GameObject* o = Tile("Word tile " + std::to_string(i), &board->transform());
      o->transform().SetPosition(at[i]);
      looseTiles.push_back(o->GetComponent<DraggableLetter>());
    }
    engine.EndBuild();
    Settle();
    board->Initialise();  // as the slot manager's Initialise does for every exercise
  }
  // Long enough for everything to start and for slot 0's opening pop to end.
  void Settle() { Frames(20); }

  DraggableLetter* RailTile(int n) const {
    Transform* t = rail->transform().Find("DraggableLetter " + std::to_string(n));
    return t ? t->gameObject().GetComponent<DraggableLetter>() : nullptr;
  }
  std::vector<DraggableLetter*> Copies() const {
    std::vector<DraggableLetter*> out;
    for (Transform* ch : board->transform().children())
      if (ch->gameObject().name.starts_with("copy "))
        out.push_back(ch->gameObject().GetComponent<DraggableLetter>());
    return out;
  }
  int PlaysOf(const std::string& clip) const {
    int n = 0;
    for (const PlayRecord& p : Audio().plays()) n += p.clip == clip;
    return n;
  }
  static int GroupOrder(const DraggableLetter* l) {
    return l->gameObject().GetComponent<SortingGroup>()->sortingOrder;
  }

  // Raw finger events at world points, each followed by one frame.
  Vec2 Px(Vec3 world) const { return camera->WorldToScreenPoint(world).xy(); }
  void Down(int finger, Vec3 at) {
    engine.input().FingerDown(finger, Px(at));
    Frames(1);
  }
  void MoveTo(int finger, Vec3 at) {
    engine.input().FingerMove(finger, Px(at));
    Frames(1);
  }
  // The finger lifts, or with `cancelled` its touch is taken away (the window lost, a browser's
  // gesture).
  void Up(int finger, bool cancelled = false) {
    engine.input().FingerUp(finger, cancelled);
    Frames(1);
  }
  // A last movement and the lift in the same frame: the release carries that movement.
  void MoveAndUp(int finger, Vec3 at) {
    engine.input().FingerMove(finger, Px(at));
    engine.input().FingerUp(finger);
    Frames(1);
  }
};

}  // namespace sprout::testing
