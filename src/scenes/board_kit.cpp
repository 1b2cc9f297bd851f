#include "scenes/board_kit.h"

#include <algorithm>

#include "arithmetic/fixed_number.h"
#include "board/digits.h"
#include "board/draggable_letter.h"
#include "board/draggable_letters_manager.h"
#include "board/draggable_letters_slider.h"
#include "board/draggable_letters_slider_move_button.h"
#include "board/letter_slot.h"
#include "board/letter_slot_status_details.h"
#include "content/art.h"
#include "content/board_sounds.h"
#include "content/digit_sprites.h"
#include "content/glyphs.h"
#include "layout/edge_placers.h"
#include "platform/audio_source.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/particle_system.h"
#include "platform/physics2d.h"
#include "platform/rigidbody2d.h"
#include "platform/sprite_renderer.h"
#include "scenes/scene_catalog.h"

namespace sprout {

namespace {
constexpr float kRailY = -1.28f;     // the rail's line, near the bottom edge
constexpr float kTileSize = 0.56f;   // a rail tile as the child sees it
constexpr float kArrowSize = 0.56f;  // the arrow buttons, as big as a tile
// Drawing orders inside the board layer: glow, box, digits, marks, sparkles.
constexpr int kGlowOrder = 3, kBoxOrder = 4, kMarkOrder = 7, kBurstOrder = 8;

SpriteRenderer* Draw(GameObject* o, std::shared_ptr<Sprite> s, int layer, int order,
                     Color c = Color::White()) {
  auto* r = o->AddComponent<SpriteRenderer>();
  r->sprite = std::move(s);
  r->sortingLayer = layer;
  r->sortingOrder = order;
  r->color = c;
  return r;
}

LetterSlotStatusDetails* Look(Engine& e, Transform& parent, const char* name, Color border,
                              Color highlight, bool particles) {
  auto* d = e.CreateObject(name, &parent)->AddComponent<LetterSlotStatusDetails>();
  d->colorHSV = border;
  d->HighLightColor = highlight;
  d->EmittTransitionParticles = particles;
  return d;
}

// The sparkles of a pop: one short burst in the look's highlight colour.
ParticleSystem* Burst(Engine& e, Transform& parent) {
  GameObject* o = e.CreateObject("Burst", &parent);
  auto* p = o->AddComponent<ParticleSystem>();
  p->loop = false;
  p->duration = 0.5f;
  p->rateOverTime = 0;
  p->bursts = {ParticleBurst{0, 16}};
  p->startLifetime = 0.55f;
  p->startSpeed = 1.4f;
  p->startSize = 0.1f;
  p->shapeRadius = 0.25f;
  p->sortingLayer = SortingLayer::Board;
  p->sortingOrder = kBurstOrder;
  return p;
}
}  // namespace

BoardKit::BoardKit(Engine& e) : engine(e) {
  Camera* cam = camera = AddSceneCamera(e);
  pixelsPerUnit = PixelsPerUnitForScreen(e.screenHeight(), cam->orthographicSize);
  // Soft art: a third of the screen's resolution is plenty, and quick to make.
  GameObject* back = e.CreateObject("Background");
  const Vec3 middle = cam->transform().position();
  back->transform().SetPosition({middle.x, middle.y, 5});
  Draw(back,
       ArtSprite("board_background", cam->halfWidth() * 2 * 1.1f, cam->orthographicSize * 2 * 1.02f,
                 pixelsPerUnit / 3),
       SortingLayer::Background, 0);

  digits = e.CreateObject("Digits")->AddComponent<Digits>();
  digits->DigitsSprites = MakeDigitSprites(pixelsPerUnit * kDigitTexelsPerPixel);

  Transform& looks = e.CreateObject("SlotLooks")->transform();
  idleLook = Look(e, looks, "Idle", BoardColors::Open, Color::Rgb(0xfff2a8), true);
  errorLook = Look(e, looks, "Error", BoardColors::Wrong, Color::Rgb(0xffb3b3), true);
  correctLook = Look(e, looks, "Correct", BoardColors::Right, Color::Rgb(0xd4ffb8), true);
  disabledLook = Look(e, looks, "Disabled", BoardColors::Waiting, Color::Clear(), false);
}

std::shared_ptr<Sprite> BoardKit::ArtOrBlank(const char* name, float w, float h) {
  return ArtSprite(name, w, h, pixelsPerUnit);
}

LetterSlot* BoardKit::Slot(Transform& parent, int index, Vec3 at, bool tensBox,
                           const Vec3* carryAt) {
  SlotShape shape;
  shape.tensBox = tensBox;
  shape.carryAt = carryAt;
  return Slot(parent, index, at, shape);
}

float BoardKit::DigitWidth(float scale) const {
  float widest = 0;
  for (int d = 0; d <= 9 && digits; ++d)
    if (auto sprite = digits->At(d)) widest = std::max(widest, sprite->bounds().width);
  // Without the font, about the width of a digit of the board's typeface.
  if (widest <= 0) widest = kDigitHeight * 0.62f;
  return widest * scale;
}

float BoardKit::SignWidth(const std::string& text, float height) const {
  auto sprite =
      GlyphSprite(text, Font::kRegular, static_cast<int>(height * pixelsPerUnit), pixelsPerUnit);
  return sprite ? sprite->bounds().width : height * 0.5f;
}

LetterSlot* BoardKit::Slot(Transform& parent, int index, Vec3 at, const SlotShape& shape) {
  const bool tensBox = shape.tensBox;
  const Vec3* carryAt = shape.carryAt;
  const bool wide = shape.digits > 1 && !tensBox;
  const float width = wide ? kWideSlotWidth : kSlotSize;
  GameObject* o = engine.CreateObject("Slot" + std::to_string(index), &parent);
  o->transform().SetPosition(at);
  auto* slot = o->AddComponent<LetterSlot>();
  slot->Index = index;
  auto box = wide ? ArtOrBlank("slot_box_double", width, kSlotSize)
                  : ArtOrBlank("slot_box", kSlotSize, kSlotSize);
  auto glow = ArtOrBlank("slot_highlight", width + kSlotSize * 0.45f, kSlotSize * 1.45f);
  auto mark = ArtOrBlank("exclamation", 0.24f, 0.24f);
  // One box (and its glow, mark and sparkles) at local x.
  auto addBox = [&](float x, const char* suffix) {
    GameObject* b =
        x == 0 ? o : engine.CreateObject(std::string("TensBox") + suffix, &o->transform());
    if (b != o) b->transform().SetLocalPosition({x, 0, 0});
    slot->spr.push_back(Draw(b, box, SortingLayer::Board, kBoxOrder));
    GameObject* g = engine.CreateObject(std::string("Glow") + suffix, &o->transform());
    g->transform().SetLocalPosition({x, 0, 0});
    slot->HighLightSprite.push_back(Draw(g, glow, SortingLayer::Board, kGlowOrder, Color::Clear()));
    GameObject* m = engine.CreateObject(std::string("Mark") + suffix, &o->transform());
    m->transform().SetLocalPosition({x + width / 2 - kSlotSize * 0.08f, kSlotSize * 0.42f, 0});
    slot->ExlamtionPoint.push_back(Draw(m, mark, SortingLayer::Board, kMarkOrder));
    ParticleSystem* p = Burst(engine, o->transform());
    p->transform().SetLocalPosition({x, 0, 0});
    slot->PopParticlesEffect.push_back(p);
  };
  addBox(0, "");
  if (tensBox) addBox(-kSlotSize * 1.08f, "2");
  auto* collider = o->AddComponent<BoxCollider2D>();
  collider->size = {width, kSlotSize};
  slot->audioSource = o->AddComponent<AudioSource>();
  engine.CreateObject("SpritesParent", &o->transform());
  if (carryAt) {
    GameObject* c = engine.CreateObject("CarryBox" + std::to_string(index), &parent);
    c->transform().SetPosition(*carryAt);
    Draw(c, ArtOrBlank("slot_box", shape.carrySize, shape.carrySize), SortingLayer::Board,
         kBoxOrder - 2,
         Color{BoardColors::Waiting.r, BoardColors::Waiting.g, BoardColors::Waiting.b, 0.8f});
    slot->carryPosition = &c->transform();
  }
  slot->IdleStatusDetails = idleLook;
  slot->ErrorStatusDetails = errorLook;
  slot->CorrectStatusDetails = correctLook;
  slot->DisabledStatusDetails = disabledLook;
  slot->Aud_popToIdle = BoardSound("slot_open");
  slot->Aud_popToCorrect = BoardSound("slot_correct");
  slot->Aud_popToError = BoardSound("slot_error");
  // A quick swell that settles back to the rest size.
  slot->PopToCurveScale = AnimationCurve({{0, 0, 0, 4}, {0.3f, 1, 0, 0}, {1, 0, -1.5f, 0}});
  slot->DigitFillColor = BoardColors::Ink;
  slot->DigitScale = kSlotDigitScale;
  // Two digits side by side stay apart and inside a wide box.
  slot->DigitDistance = DigitHalfPitch(kSlotDigitScale);
  // A carried ten comes to rest a little smaller than its box.
  slot->Carryscale = std::min(slot->Carryscale, shape.carrySize * 0.8f / kDigitHeight);
  slot->digits = digits;
  return slot;
}

FixedNumber* BoardKit::Operand(Transform& parent, int index, Vec3 at, int number,
                               float columnWidth) {
  GameObject* o = engine.CreateObject("Number" + std::to_string(index), &parent);
  o->transform().SetPosition(at);
  auto* n = o->AddComponent<FixedNumber>();
  n->index = index;
  n->number = number;
  n->digitColor = BoardColors::Ink;
  n->DigitScale = 0.85f;
  n->DigitDistance = columnWidth / 2;
  n->DrawSprites = false;
  n->DigitsParents = &engine.CreateObject("Digits", &o->transform())->transform();
  n->SpritesParents = &engine.CreateObject("Pictures", &o->transform())->transform();
  n->digits = digits;
  return n;
}

GameObject* BoardKit::Sign(Transform* parent, const std::string& text, Vec3 at, float height) {
  GameObject* o = engine.CreateObject("Sign " + text, parent);
  o->transform().SetPosition(at);
  Draw(o,
       GlyphSprite(text, Font::kRegular, static_cast<int>(height * pixelsPerUnit), pixelsPerUnit),
       SortingLayer::Board, kBoxOrder, BoardColors::Ink);
  return o;
}

GameObject* BoardKit::Rule(Transform* parent, float x0, float x1, float y) {
  GameObject* o = engine.CreateObject("Rule", parent);
  o->transform().SetPosition({(x0 + x1) / 2, y, 0});
  // A 1 x 1 unit white square, stretched into a line with round-enough ends at this thickness.
  auto sprite = Sprite::Create(Texture::Create(4, 4, Color::White(), "rule"), {0.5f, 0.5f}, 4);
  Draw(o, sprite, SortingLayer::Board, kBoxOrder, BoardColors::Ink);
  o->transform().SetLocalScale({x1 - x0, 0.045f, 1});
  return o;
}

namespace {
// The rail's arrows sit at the ends of the plank, their centres this far in from the screen's
// edges; the tiles show only between the arrows, with this much room left before each, across
// which a tile sliding toward an arrow fades out.
constexpr float kArrowInset = 0.32f;
constexpr float kArrowClearance = 0.1f;
// The tile art is drawn 1 x 1 at scale 1 and fills as much of its square as the box art does.
constexpr float kTileArtSize = 1;

// How the rail's tiles lie at rest: `spacing` between neighbours and `reach`, the centre of the
// outermost tile that shows whole on either side of the middle. The tiles are 1.1 to 1.3 tiles
// apart and, at rest and after every arrow tap, fill the strip between the arrows: when no
// spacing puts a tile exactly at the farthest reach the screen allows, the strip (and the
// arrows with it) draws in to the last tile.
struct RailFit {
  float spacing, reach;
};
RailFit FitRail(float farthest) {
  const int perSide = std::max(1, static_cast<int>(farthest / (kTileSize * 1.1f)));
  const float spacing = std::min(farthest / static_cast<float>(perSide), kTileSize * 1.3f);
  return {spacing, spacing * static_cast<float>(perSide)};
}
}  // namespace

DraggableLettersSlider* BoardKit::Rail(int start, int end) {
  Engine& e = engine;
  // The visible half width: on screens narrower than the board's own width the camera shows
  // more height, never less width.
  const float half = camera->halfWidth();
  const RailFit fit =
      FitRail(half - kArrowInset - kArrowSize / 2 - kArrowClearance - kTileSize / 2);
  const float arrowX = fit.reach + kTileSize / 2 + kArrowClearance + kArrowSize / 2;
  // The strip the tiles lie on does not move; the tiles slide along it. It spans the screen.
  // It keeps to the bottom of the screen, under everything else on the board.
  GameObject* strip = e.CreateObject("RailStrip");
  auto* bottom = strip->AddComponent<AspectRatioBottomCenterPlacer>();
  bottom->OffsetBottom = kRailY + kSceneHalfHeight;
  bottom->Place();
  Draw(strip, ArtOrBlank("rail", 2 * half + 0.2f, 0.78f), SortingLayer::Board, -1);

  GameObject* templates = e.CreateObject("Templates");
  templates->SetActive(false);
  GameObject* tile = e.CreateObject("Tile", &templates->transform());
  tile->AddComponent<DraggableLetter>();
  // The red channel follows the number along the rail: teal for small ones, peach for large.
  // Inside the tile's sorting group the art and its digits share the default layer.
  Draw(tile, ArtOrBlank("tile", 1, 1), SortingLayer::Default, 1, Color{0, 0.8f, 0.62f, 1});
  tile->AddComponent<BoxCollider2D>()->size = {1, 1};
  auto* group = tile->AddComponent<SortingGroup>();
  group->sortingLayer = SortingLayer::Tiles;
  group->sortingOrder = 2;

  GameObject* ownerObject = e.CreateObject("Tiles");
  auto* owner = ownerObject->AddComponent<DraggableLettersManager>();
  owner->GenerateCopy = true;
  owner->aus = ownerObject->AddComponent<AudioSource>();
  owner->DraggableTakeClip = BoardSound("pick_up");
  owner->DraggableReleaseClip = BoardSound("release");
  // A tile sitting on a slot covers the box and no more.
  owner->SnappingScale = kSlotSize / kTileArtSize;

  GameObject* railObject = e.CreateObject("Rail", &ownerObject->transform());
  railObject->transform().SetPosition({0, kRailY, 0});
  auto* rail = railObject->AddComponent<DraggableLettersSlider>();
  auto* body = railObject->AddComponent<Rigidbody2D>();
  body->freezePositionY = true;
  body->freezeRotation = true;
  // A thrown rail slows as a phone's lists do, so it goes as far as the finger threw it.
  body->linearDamping = 2.0f;
  railObject->AddComponent<BoxCollider2D>()->size = {60, 0.78f};
  rail->aus = railObject->AddComponent<AudioSource>();
  rail->rbd = body;
  rail->clipRailSlide = BoardSound("rail_tick");
  rail->StartNumber = start;
  rail->EndNumber = end;
  rail->numberScale = kTileSize;
  rail->DigitFillColor = BoardColors::Ink;
  rail->DigitScale = 1.05f;
  rail->digits = digits;
  rail->DraggableLetterPrefab = tile->GetComponent<DraggableLetter>();
  rail->windowMax = arrowX - kArrowSize / 2 - kArrowClearance;
  rail->windowMin = -rail->windowMax;
  rail->fadeWidth = kArrowClearance;
  rail->offset = fit.spacing;

  for (int side = -1; side <= 1; side += 2) {
    GameObject* b = e.CreateObject(side < 0 ? "ArrowLeft" : "ArrowRight");
    b->transform().SetPosition({static_cast<float>(side) * arrowX, kRailY, -0.1f});
    Draw(b, ArtOrBlank(side < 0 ? "arrow_left" : "arrow_right", kArrowSize, kArrowSize),
         SortingLayer::Ui, 0);
    b->AddComponent<CircleCollider2D>()->radius = kArrowSize * 0.55f;
    auto* button = b->AddComponent<DraggableLettersSliderMoveButton>();
    button->slider = rail;
    // Three tiles a tap; the left arrow brings smaller numbers in.
    button->move = static_cast<float>(-side) * 3 * rail->offset;
  }
  return rail;
}

}  // namespace sprout
