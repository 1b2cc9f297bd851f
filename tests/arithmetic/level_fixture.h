// A minimal arithmetic board built in code for one level: a camera, a digit set of named sprites
// ("d0" … "d13"), the exercise controller with its operand numbers as children, a slot manager
// with slots numbered 0, 1, … without gaps, and on request a number rail, the effect player, the
// fireworks, a picture list and the single/double layout switch.
//
// A 3200 x 800 pixel screen sees world x in [-16, 16] and y in [-4, 4] (100 pixels a world unit),
// so that a rail of 0 to 18 fits on it. Slot k sits at (4 − 2k, 1): the units column on the right;
// every slot but the last has a carry box above the next column. The operand numbers are created
// in descending `index` order, so a controller that lists them in creation order shows it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "arithmetic/fixed_number.h"
#include "arithmetic/letter_game_manager.h"
#include "arithmetic/level_catalogue.h"
#include "arithmetic/number_game_type.h"
#include "board/digits.h"
#include "board/draggable_letter.h"
#include "board/draggable_letters_manager.h"
#include "board/draggable_letters_slider.h"
#include "board/effects_volume.h"
#include "board/letter_slot.h"
#include "board/letter_slots_manager.h"
#include "board/single_double.h"
#include "platform/audio.h"
#include "platform/audio_clip.h"
#include "platform/audio_source.h"
#include "platform/camera.h"
#include "platform/engine_fixture.h"
#include "platform/game_object.h"
#include "platform/particle_system.h"
#include "platform/physics2d.h"
#include "platform/renderer.h"
#include "platform/rigidbody2d.h"
#include "platform/sprite.h"
#include "platform/sprite_renderer.h"
#include "platform/texture.h"
#include "shell/game_settings.h"
#include "sound/fire_works.h"
#include "sound/sound_effects.h"
#include "words/number_sprite_generator.h"
#include "words/sprites_list.h"

namespace sprout::testing {

// What a level's board holds: operand numbers, answer slots, and whether the last slot has a
// double box.
struct LevelLayout {
  int numbers = 2;
  int slots = 1;
  bool lastDouble = false;
};

// The board of the level's row in the level table; a level without a board yet gets two
// operands and one slot.
inline LevelLayout LayoutOf(NumberGameType type) {
  const BoardShape& board = LevelOf(type).board;
  if (board.kind == BoardKind::None) return {};
  return {board.operands(), board.slots(), board.lastDouble};
}

// What else the board carries.
struct LevelBoardOptions {
  bool rail = true;
  bool soundEffects = true;
  bool fireWorks = true;
  bool pictures = false;  // a SpritesList of two pictures
};

class LevelTest : public EngineTest {
 public:
  static constexpr float kRailY = -2;
  static Vec3 SlotAt(int k) { return {4.0f - 2.0f * static_cast<float>(k), 1, 0}; }

 protected:
  Camera* camera = nullptr;
  Digits* digits = nullptr;
  LetterGameManager* game = nullptr;
  std::vector<FixedNumber*> numbers;  // by index
  LetterSlotsManager* slotsManager = nullptr;
  std::vector<LetterSlot*> slots;  // by Index
  DraggableLettersManager* tileOwner = nullptr;
  DraggableLettersSlider* rail = nullptr;
  SoundEffects* effects = nullptr;
  FireWorks* fireworks = nullptr;
  SpritesList* pictures = nullptr;
  SingleDouble* layout = nullptr;
  GameObject* singleLayout = nullptr;
  GameObject* doubleLayout = nullptr;
  std::shared_ptr<AudioClip> cheer = Clip("cheer"), trail = Clip("trail"),
                             crackle = Clip("crackle");

  void SetUp() override {
    Audio().Reset();
    SetBoardEffectsVolume(nullptr);
    savedEffectsVolume_ = GameSettings::EffectsVolume;
    GameSettings::EffectsVolume = 0.7f;
  }
  void TearDown() override {
    SetBoardEffectsVolume(nullptr);
    GameSettings::EffectsVolume = savedEffectsVolume_;
  }

  // Builds the board of `type` without ending the build: a test may still change fields.
  void BeginLevel(NumberGameType type, LevelBoardOptions o = {}) {
    const LevelLayout l = LayoutOf(type);
    engine.SetScreenSize(3200, 800);
    engine.BeginBuild();
    GameObject* cam = engine.CreateObject("Main Camera");
    cam->transform().SetPosition({0, 0, -10});
    camera = cam->AddComponent<Camera>();
    camera->orthographicSize = 4;
    digits = engine.CreateObject("Digits")->AddComponent<Digits>();
    for (int i = 0; i < 14; ++i) digits->DigitsSprites.push_back(Square("d" + std::to_string(i)));

    GameObject* controller = engine.CreateObject("Game");
    game = controller->AddComponent<LetterGameManager>();
    game->Type = type;
    layout = controller->AddComponent<SingleDouble>();
    singleLayout = engine.CreateObject("Single", &controller->transform());
    doubleLayout = engine.CreateObject("Double", &controller->transform());
    layout->Singles.push_back(&singleLayout->transform());
    layout->Doubles.push_back(&doubleLayout->transform());
    numbers.assign(static_cast<std::size_t>(l.numbers), nullptr);
    for (int k = l.numbers - 1; k >= 0; --k) numbers[static_cast<std::size_t>(k)] = Number(k);

    GameObject* slotsObject = engine.CreateObject("Slots");
    slotsManager = slotsObject->AddComponent<LetterSlotsManager>();
    slots.clear();
    for (int k = 0; k < l.slots; ++k)
      slots.push_back(AddSlot(*slotsObject, k, k + 1 < l.slots, l.lastDouble && k + 1 == l.slots));

    tileOwner = engine.CreateObject("Tiles")->AddComponent<DraggableLettersManager>();
    tileOwner->GenerateCopy = true;
    if (o.rail) AddRail();
    if (o.soundEffects) {
      GameObject* e = engine.CreateObject("Effects");
      e->AddComponent<AudioSource>();
      effects = e->AddComponent<SoundEffects>();
      effects->CompleteCheering = cheer;
    }
    if (o.fireWorks) {
      GameObject* f = engine.CreateObject("FireWorks");
      f->AddComponent<ParticleSystem>()->rateOverTime = 30;
      f->AddComponent<AudioSource>();
      fireworks = f->AddComponent<FireWorks>();
      fireworks->TrailSounds = trail;
      fireworks->Explosions = crackle;
    }
    if (o.pictures) {
      pictures = engine.CreateObject("Pictures")->AddComponent<SpritesList>();
      pictures->sprites = {Square("apple"), Square("pear")};
    }
  }

  // Ends the build and runs until the first exercise is on the board and slot 0 is open.
  void EndLevel() {
    engine.EndBuild();
    Settle();
  }
  void BuildLevel(NumberGameType type, LevelBoardOptions o = {}) {
    BeginLevel(type, o);
    EndLevel();
  }

  // Removes every object, so that the next BeginLevel starts a new scene visit.
  void ClearScene() {
    const std::vector<Transform*> roots = engine.roots();
    for (Transform* t : roots) engine.DestroyImmediate(&t->gameObject());
    rail = nullptr;
    effects = nullptr;
    fireworks = nullptr;
    pictures = nullptr;
    hand_ = nullptr;
  }

  // Puts `c` on the board as the only exercise of the list (levels with a list).
  void Show(couple c) {
    game->couples = {c};
    game->coupleGenerated = true;
    game->coupleIndex = 0;
    game->GoNext();
    Settle();
  }

  // Long enough for the controller's two-frame wait, the rail's rebuild and a slot's pop.
  void Settle() { Frames(25); }

  // A loose digit or relation tile (not on the rail) showing `picture` on its first child.
  DraggableLetter* Tile(int value, std::shared_ptr<Sprite> picture = nullptr) {
    if (!hand_) hand_ = engine.CreateObject("Hand");
    GameObject* o = engine.CreateObject("Tile " + std::to_string(value), &hand_->transform());
    o->transform().SetPosition({0, -3.5f, 0});
    auto* tile = o->AddComponent<DraggableLetter>();
    tile->NumberValue = value;
    GameObject* face = engine.CreateObject("Face", &o->transform());
    face->AddComponent<SpriteRenderer>()->sprite = picture ? picture : Square("tile");
    return tile;
  }
  // Drops a loose tile of `value` on slot `k` through the slot manager, then lets the pops end.
  void Drop(int k, int value, std::shared_ptr<Sprite> picture = nullptr) {
    slotsManager->OnDrop(slots[static_cast<std::size_t>(k)], Tile(value, std::move(picture)),
                         false);
    Settle();
  }
  // Answers every slot with its expected value, units first.
  void SolveAll() {
    for (std::size_t k = 0; k < slots.size(); ++k) Drop(static_cast<int>(k), slots[k]->NumberValue);
  }

  DraggableLetter* RailTile(int n) const {
    Transform* t = rail->transform().Find("DraggableLetter " + std::to_string(n));
    return t ? t->gameObject().GetComponent<DraggableLetter>() : nullptr;
  }
  // Pulls a copy of rail tile `n` upward with a real finger and lets go over slot `k`.
  void DragRailTile(int n, int k) {
    DraggableLetter* tile = RailTile(n);
    ASSERT_NE(tile, nullptr) << "no rail tile " << n;
    const Vec3 at = tile->transform().position();
    ASSERT_LT(std::abs(at.x), 15.5f) << "rail tile " << n << " is off screen";
    Down(0, at);
    MoveTo(0, at + Vec3{0, 0.3f, 0});
    MoveTo(0, SlotAt(k) + Vec3{0, 0.15f, 0});
    MoveTo(0, SlotAt(k));
    Up(0);
    Settle();
  }

  // Sprite names shown below `t`, depth first.
  static std::vector<std::string> ShownSprites(Transform& t) {
    std::vector<std::string> names;
    for (auto* r : t.gameObject().GetComponentsInChildren<SpriteRenderer>())
      if (r->sprite) names.push_back(r->sprite->name);
    return names;
  }
  // The digits slot k shows in its box.
  std::vector<std::string> SlotShows(int k) const {
    return ShownSprites(*slots[static_cast<std::size_t>(k)]->SpritesParent);
  }
  // The numbers on the board, operand 0 first.
  std::vector<int> Operands() const {
    std::vector<int> out;
    for (FixedNumber* n : numbers) out.push_back(n->number);
    return out;
  }
  std::vector<int> Expected() const {
    std::vector<int> out;
    for (LetterSlot* s : slots) out.push_back(s->NumberValue);
    return out;
  }
  static int PlaysOf(const std::string& clip) {
    int n = 0;
    for (const PlayRecord& p : Audio().plays()) n += p.clip == clip;
    return n;
  }

  static std::shared_ptr<AudioClip> Clip(const std::string& name) {
    return AudioClip::FromSamples(name, 48000, 1, std::vector<float>(4800, 0.1f));
  }
  static std::shared_ptr<Sprite> Square(const std::string& name) {
    auto sprite = Sprite::Create(Texture::Create(10, 10, Color::White(), name), {0.5f, 0.5f}, 10);
    sprite->name = name;
    return sprite;
  }

  Vec2 Px(Vec3 world) const { return camera->WorldToScreenPoint(world).xy(); }
  void Down(int finger, Vec3 at) {
    engine.input().FingerDown(finger, Px(at));
    Frames(1);
  }
  void MoveTo(int finger, Vec3 at) {
    engine.input().FingerMove(finger, Px(at));
    Frames(1);
  }
  void Up(int finger) {
    engine.input().FingerUp(finger);
    Frames(1);
  }

 private:
  FixedNumber* Number(int k) {
    GameObject* o =
        engine.CreateObject("Number " + std::to_string(k), &game->gameObject().transform());
    o->transform().SetPosition({-6 + 0.8f * static_cast<float>(k), 3, 0});
    auto* n = o->AddComponent<FixedNumber>();
    n->index = k;
    n->number = -1;
    o->AddComponent<NumberSpriteGenerator>();
    n->DigitsParents = &engine.CreateObject("Digits", &o->transform())->transform();
    n->SpritesParents = &engine.CreateObject("Pictures", &o->transform())->transform();
    return n;
  }

  LetterSlot* AddSlot(GameObject& parent, int k, bool carryBox, bool doubleBox) {
    GameObject* o = engine.CreateObject("Slot " + std::to_string(k), &parent.transform());
    o->transform().SetPosition(SlotAt(k));
    auto* slot = o->AddComponent<LetterSlot>();
    slot->Index = k;
    auto* box = o->AddComponent<SpriteRenderer>();
    box->sortingOrder = 4;
    slot->spr.push_back(box);
    o->AddComponent<BoxCollider2D>()->size = {0.8f, 0.8f};
    o->AddComponent<AudioSource>();
    slot->SpritesParent = &engine.CreateObject("SpritesParent", &o->transform())->transform();
    slot->Aud_popToIdle = Clip("slot open");
    slot->Aud_popToCorrect = Clip("slot right");
    slot->Aud_popToError = Clip("slot wrong");
    if (doubleBox) {
      GameObject* tens = engine.CreateObject("TensBox", &o->transform());
      tens->transform().SetLocalPosition({-0.5f, 0, 0});
      slot->spr.push_back(tens->AddComponent<SpriteRenderer>());
    }
    if (carryBox) {
      GameObject* carry = engine.CreateObject("Carry " + std::to_string(k));
      carry->transform().SetPosition(SlotAt(k + 1) + Vec3{0, 1.2f, 0});
      slot->carryPosition = &carry->transform();
    }
    return slot;
  }

  void AddRail() {
    GameObject* tileTemplate = engine.CreateObject("Tile template");
    tileTemplate->AddComponent<DraggableLetter>();
    tileTemplate->AddComponent<SpriteRenderer>()->sprite = Square("tile");
    tileTemplate->AddComponent<BoxCollider2D>();
    tileTemplate->AddComponent<SortingGroup>()->sortingOrder = 2;
    tileTemplate->SetActive(false);
    GameObject* r = engine.CreateObject("Rail", &tileOwner->transform());
    r->transform().SetPosition({0, kRailY, 0});
    rail = r->AddComponent<DraggableLettersSlider>();
    auto* body = r->AddComponent<Rigidbody2D>();
    body->freezePositionY = true;
    r->AddComponent<BoxCollider2D>()->size = {400, 1};
    r->AddComponent<SpriteRenderer>();
    r->AddComponent<AudioSource>();
    rail->DraggableLetterPrefab = tileTemplate->GetComponent<DraggableLetter>();
  }

  GameObject* hand_ = nullptr;
  float savedEffectsVolume_ = 0;
};

}  // namespace sprout::testing
