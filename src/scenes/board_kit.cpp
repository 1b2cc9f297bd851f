#include "scenes/board_kit.h"

#include <algorithm>
#include <cmath>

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
#include "layout/view_follower.h"
#include "platform/audio_source.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/particle_system.h"
#include "platform/physics2d.h"
#include "platform/rigidbody2d.h"
#include "platform/sprite_renderer.h"
#include "scenes/numeral_pictures.h"
#include "scenes/scene_camera.h"
#include "scenes/scene_catalog.h"

namespace sprout {

namespace {
constexpr float kRailY = -1.28f;     // the rail's line, near the bottom edge
constexpr float kTileSize = 0.56f;   // a rail tile as the child sees it
constexpr float kArrowSize = 0.56f;  // the arrow buttons, as big as a tile
// Drawing orders inside the board layer: glow, box, digits, marks, sparkles.
constexpr int kGlowOrder = 3, kBoxOrder = 4, kMarkOrder = 7, kBurstOrder = 8;
constexpr float kBackdropZ = 5;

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
  pixelsPerUnit = ScenePixelsPerUnit(e, cam->orthographicSize);
  // Soft art: a third of the screen's resolution is plenty, and quick to make. It covers what
  // the camera sees, on every shape the screen takes.
  GameObject* back = e.CreateObject("Background");
  SpriteRenderer* backdrop = Draw(back, nullptr, SortingLayer::Background, 0);
  auto* follower = back->AddComponent<ViewFollower>();
  follower->refit = [backdrop = Ref<SpriteRenderer>(backdrop)](const Camera& c, const Rect& view) {
    if (!backdrop) return;
    const float ppu = ScenePixelsPerUnit(c.engine(), c.orthographicSize) / 3;
    backdrop->sprite = ArtSprite("board_background", view.width * 1.1f, view.height * 1.02f, ppu);
    backdrop->transform().SetPosition(
        {view.x + view.width / 2, view.y + view.height / 2, kBackdropZ});
  };
  follower->Follow();

  GameObject* digitSet = e.CreateObject("Digits");
  digits = digitSet->AddComponent<Digits>();
  digits->DigitsSprites = MakeDigitSprites(pixelsPerUnit * kDigitTexelsPerPixel, ChosenNumerals());
  // On a screen of another size the digits are drawn afresh at its resolution, in place, so
  // that every number already shown (operands, answers, tiles) turns as sharp as a fresh start
  // shows it.
  auto* sharpen = digitSet->AddComponent<ViewFollower>();
  sharpen->BuiltFor(cam->ViewRect());
  sharpen->refit = [set = Ref<Digits>(digits), built = pixelsPerUnit](const Camera& c,
                                                                      const Rect&) mutable {
    const float ppu = ScenePixelsPerUnit(c.engine(), c.orthographicSize);
    if (!set || std::abs(ppu - built) <= built * 1e-3f) return;
    built = ppu;
    const auto fresh = MakeDigitSprites(ppu * kDigitTexelsPerPixel, ChosenNumerals());
    for (std::size_t i = 0; i < fresh.size() && i < set->DigitsSprites.size(); ++i) {
      Sprite* old = set->DigitsSprites[i].get();
      if (!old || !fresh[i]) continue;
      old->texture = fresh[i]->texture;
      old->rect = fresh[i]->rect;
      old->pivot = fresh[i]->pivot;
      old->pixelsPerUnit = fresh[i]->pixelsPerUnit;
    }
  };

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

float BoardKit::CarryScale(float size, bool withPlus) const {
  // At scale 1: the widest digit and the "+" side by side, as the slot lays them out.
  const std::shared_ptr<Sprite> plus =
      digits && withPlus ? digits->At(DigitSprite::CarryPlus) : nullptr;
  const std::shared_ptr<Sprite> eight = digits ? digits->At(8) : nullptr;
  const float height = eight ? eight->bounds().height : kDigitHeight;
  const float width =
      DigitWidth(1) + (plus ? plus->bounds().width + LetterSlot::kCarryPlusGap * height : 0);
  // The air: a twentieth of the inside on either hand, a tenth above and below.
  const float inside = size * kBoxInside;
  return std::min(inside * 0.9f / width, inside * 0.8f / height);
}

float BoardKit::SignWidth(const std::string& text, float height) const {
  auto sprite = SignSprite(text, height);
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
  slot->Carryscale = CarryScale(shape.carrySize, shape.carryPlus);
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

std::shared_ptr<Sprite> BoardKit::SignSprite(const std::string& text, float height) const {
  // A sign may be a number (the demonstration board writes some as signs).
  const Numerals n = ChosenNumerals();
  return GlyphSprite(WriteNumerals(text, n), FontForNumerals(text, Font::kRegular, n),
                     static_cast<int>(height * pixelsPerUnit), pixelsPerUnit);
}

GameObject* BoardKit::Sign(Transform* parent, const std::string& text, Vec3 at, float height) {
  GameObject* o = engine.CreateObject("Sign " + text, parent);
  o->transform().SetPosition(at);
  Draw(o, SignSprite(text, height), SortingLayer::Board, kBoxOrder, BoardColors::Ink);
  return o;
}

GameObject* BoardKit::Rule(Transform* parent, float x0, float x1, float y) {
  GameObject* o = engine.CreateObject("Rule", parent);
  o->transform().SetPosition({(x0 + x1) / 2, y, 0});
  // A 1 x 1 unit white square, stretched into a line with round-enough ends at this thickness.
  auto sprite = Sprite::Create(Texture::Create(4, 4, Color::White(), "rule"), {0.5f, 0.5f}, 4);
  Draw(o, sprite, SortingLayer::Board, kBoxOrder, BoardColors::Ink);
  o->transform().SetLocalScale({x1 - x0, 2 * kRuleHalfWidth, 1});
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

// Lays the rail out along the bottom of `view`: the strip across the whole width, the tiles'
// spacing and window and the arrows at its ends (and what one arrow tap moves).
void LayOutRail(const Rect& view, SpriteRenderer& strip, Transform& owner,
                DraggableLettersSlider& rail, DraggableLettersSliderMoveButton* arrows[2]) {
  const float half = view.width / 2, centre = view.x + half;
  const RailFit fit =
      FitRail(half - kArrowInset - kArrowSize / 2 - kArrowClearance - kTileSize / 2);
  const float arrowX = fit.reach + kTileSize / 2 + kArrowClearance + kArrowSize / 2;
  // The board is laid out for a bottom edge at -kSceneHalfHeight; the rail keeps to the edge.
  const float lift = view.y + kSceneHalfHeight;
  if (!strip.sprite || std::abs(strip.sprite->bounds().width - (2 * half + 0.2f)) > 1e-3f)
    strip.sprite = ArtSprite("rail", 2 * half + 0.2f, 0.78f,
                             ScenePixelsPerUnit(strip.engine(), view.height / 2));
  owner.SetPosition({centre, lift, 0});
  rail.windowMax = centre + arrowX - kArrowSize / 2 - kArrowClearance;
  rail.windowMin = 2 * centre - rail.windowMax;
  if (rail.offset != fit.spacing) rail.Respace(fit.spacing);
  for (int i = 0; i < 2; ++i) {
    const float side = i == 0 ? -1.0f : 1.0f;
    arrows[i]->transform().SetPosition({centre + side * arrowX, lift + kRailY, -0.1f});
    // Three tiles a tap; the left arrow brings smaller numbers in.
    arrows[i]->move = -side * 3 * rail.offset;
  }
}
}  // namespace

void BoardKit::FitContentOnTallScreens(float minReach) {
  if (auto* fit = camera->GetComponent<SceneCameraFit>()) {
    fit->fitContent = true;
    fit->minReach = minReach;
  }
}

DraggableLettersSlider* BoardKit::Rail(int start, int end) {
  Engine& e = engine;
  // The strip the tiles lie on does not move; the tiles slide along it. It spans the screen.
  // It keeps to the bottom of the screen, under everything else on the board.
  GameObject* strip = e.CreateObject("RailStrip");
  auto* bottom = strip->AddComponent<AspectRatioBottomCenterPlacer>();
  bottom->OffsetBottom = kRailY + kSceneHalfHeight;
  SpriteRenderer* stripArt = Draw(strip, nullptr, SortingLayer::Board, -1);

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
  railObject->transform().SetLocalPosition({0, kRailY, 0});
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
  rail->fadeWidth = kArrowClearance;

  DraggableLettersSliderMoveButton* arrows[2] = {};
  for (int i = 0; i < 2; ++i) {
    GameObject* b = e.CreateObject(i == 0 ? "ArrowLeft" : "ArrowRight");
    Draw(b, ArtOrBlank(i == 0 ? "arrow_left" : "arrow_right", kArrowSize, kArrowSize),
         SortingLayer::Ui, 0);
    b->AddComponent<CircleCollider2D>()->radius = kArrowSize * 0.55f;
    arrows[i] = b->AddComponent<DraggableLettersSliderMoveButton>();
    arrows[i]->slider = rail;
  }
  // Laid out now for the view the scene is built for, and again whenever the view changes.
  auto* follower = ownerObject->AddComponent<ViewFollower>();
  follower->refit =
      [stripArt = Ref<SpriteRenderer>(stripArt), owner = Ref<Transform>(&ownerObject->transform()),
       rail = Ref<DraggableLettersSlider>(rail),
       left = Ref<DraggableLettersSliderMoveButton>(arrows[0]),
       right = Ref<DraggableLettersSliderMoveButton>(arrows[1])](const Camera&, const Rect& view) {
        if (!stripArt || !owner || !rail || !left || !right) return;
        DraggableLettersSliderMoveButton* ends[2] = {left.get(), right.get()};
        LayOutRail(view, *stripArt, *owner, *rail, ends);
      };
  follower->Follow();
  bottom->Place();
  return rail;
}

}  // namespace sprout
