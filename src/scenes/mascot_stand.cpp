#include "scenes/mascot_stand.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "content/art.h"
#include "mascot/pen_animator.h"
#include "mascot/pen_eye.h"
#include "mascot/pen_face.h"
#include "mascot/pen_gaze.h"
#include "mascot/pen_hop.h"
#include "mascot/pen_stand.h"
#include "platform/animator.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/sprite_mask.h"
#include "platform/sprite_renderer.h"
#include "platform/time.h"
#include "scenes/board_kit.h"
#include "scenes/pen_art.h"

namespace sprout {

namespace {
using namespace pen_art;

constexpr float kLeanDegrees = 7.0f;  // "Lean" 1 tips the body this far toward the board
constexpr float kLeanRate = 3.0f;     // how quickly the body follows "Lean", per second

struct Art {
  const BoardKit& kit;
  std::map<std::string, std::shared_ptr<Sprite>> faces;  // one sprite per expression
  std::shared_ptr<Sprite> Face(const std::string& name) {
    auto& s = faces[name];
    if (!s) s = pen_art::Face(name, kit.pixelsPerUnit);
    return s;
  }
  std::shared_ptr<Sprite> Arm(const std::string& name) const {
    return pen_art::Arm(name, kit.pixelsPerUnit);
  }
};

struct FaceArt {
  const char* name;  // pen_face_NAME, NAME_blink and the variant
  PenFaceType type;
  const char* variant;
  const char* shocked;  // null: none
  const char* shockedArms;
  const char* leftArm;
  const char* rightArm;
};

// The idle face first: PlayFace(Idle) takes the first one.
constexpr FaceArt kFaces[] = {
    {"idle", PenFaceType::Idle, "idle_look", nullptr, nullptr, "rest", "rest"},
    {"happy", PenFaceType::Good, "happy_laugh", nullptr, nullptr, "up", "up"},
    {"star", PenFaceType::Good, "star_wink", "wow", "up", "wave", "up"},
    {"oops", PenFaceType::Bad, "oops_aside", nullptr, nullptr, "shrug", "shrug"},
    {"hmm", PenFaceType::Bad, "hmm_try", "oh", "shrug", "down", "rest"},
};

void AddFace(Engine& e, Transform& holder, Art& art, const FaceArt& f) {
  auto* face = e.CreateObject(std::string("Face ") + f.name, &holder)->AddComponent<PenFace>();
  face->type = f.type;
  face->StateSprite = art.Face(f.name);
  face->BlinkSprite = art.Face(std::string(f.name) + "_blink");
  face->RightSprites = {art.Face(f.variant)};
  if (f.shocked) {
    face->ShockedSprite = art.Face(f.shocked);
    face->ShockedArm_L = face->ShockedArm_R = art.Arm(f.shockedArms);
  }
  face->StateArm_L = art.Arm(f.leftArm);
  face->StateArm_R = art.Arm(f.rightArm);
}

// The faces' own eyes, in pen_face_*.svg pixels (y down): whites of 12 x 15 around (40, 40) and
// (80, 40) with pupils of 9 x 12. The rig's eyes that follow a finger sit over them.
constexpr float kFacePixel = kFaceWidth / 120;
constexpr float kEyeX = 20 * kFacePixel, kEyeY = 8 * kFacePixel;
constexpr float kPupilTravel = 0.02f;  // world units at scale 1, about 6 face pixels

struct LookArt {
  const char* face;
  Vec2 size;    // its whites (and pupils) relative to 12 x 15, large enough to hide its pupils
  Vec2 restPx;  // its pupils' offset from the middle of the whites
};

// The expressions with open, round eyes.
constexpr LookArt kLooks[] = {
    {"idle", {1, 1}, {0, 0}},
    {"idle_look", {13 / 12.0f, 1}, {4, 2}},
    {"happy", {13 / 12.0f, 16 / 15.0f}, {0, 0}},
    {"wow", {14 / 12.0f, 17 / 15.0f}, {0, 0}},
    {"oops", {1, 1}, {0, 3}},
    {"oops_aside", {13 / 12.0f, 17 / 15.0f}, {-4, 5}},
    {"hmm", {1, 16 / 15.0f}, {3, -4}},
    {"hmm_try", {1, 1}, {0, 0}},
    {"oh", {11 / 12.0f, 14 / 15.0f}, {0, 0}},
};

// Two eyes over the face: a white that is also the mask of its pupil, so a pupil looking far
// aside is cut by the white's edge.
void AddEyes(Engine& e, GameObject& body, GameObject& pen, Art& art, GameObject& faceSlot) {
  GameObject* eyes = e.CreateObject("Eyes", &body.transform());
  eyes->transform().SetLocalPosition({0, kFaceY, 0});
  auto* gaze = pen.AddComponent<PenGaze>();
  gaze->FaceSlot = &faceSlot;
  gaze->eyesRoot = eyes;
  gaze->range = kPupilTravel;
  const float ppu = art.kit.pixelsPerUnit;
  auto white = ArtSprite("pen_eye_white", 24 * kFacePixel, 30 * kFacePixel, ppu);
  auto pupil = ArtSprite("pen_pupil", 18 * kFacePixel, 24 * kFacePixel, ppu);
  for (const float side : {-1.0f, 1.0f}) {
    GameObject* eye = e.CreateObject(side < 0 ? "EyeLeft" : "EyeRight", &eyes->transform());
    eye->transform().SetLocalPosition({side * kEyeX, kEyeY, 0});
    auto* w = eye->AddComponent<SpriteRenderer>();
    w->sprite = white;
    w->sortingOrder = 3;
    auto* mask = eye->AddComponent<SpriteMask>();
    mask->sprite = white;
    mask->backSortingOrder = 3;
    mask->frontSortingOrder = 4;
    GameObject* p = e.CreateObject("Pupil", &eye->transform());
    auto* pr = p->AddComponent<SpriteRenderer>();
    pr->sprite = pupil;
    pr->sortingOrder = 4;
    pr->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
    auto* pe = eye->AddComponent<PenEye>();
    pe->pupil = p;
    pe->pupilRange = kPupilTravel;
    gaze->eyes.emplace_back(pe);
  }
  const float travelPx = kPupilTravel / kFacePixel;
  for (const LookArt& l : kLooks)
    gaze->looks.push_back(
        {art.Face(l.face), l.size, {l.restPx.x / travelPx, -l.restPx.y / travelPx}});
}

// The body follows "Lean" smoothly, tipping toward the middle of the screen.
struct LeanState {
  Ref<Transform> body, root;
  float now = 0;
};

void LeanClip(const std::shared_ptr<LeanState>& s, Animator& anim) {
  if (!s->body) return;
  const float target = anim.GetFloat("Lean");
  if (s->now == target) return;
  const float step = kLeanRate * Time::deltaTime();
  s->now =
      std::abs(target - s->now) <= step ? target : s->now + std::copysign(step, target - s->now);
  const Camera* cam = Camera::main();
  const float middle = cam ? cam->transform().position().x : 0;
  const float toward = s->root && s->root->position().x > middle ? 1.0f : -1.0f;
  // An ease in and out of the tip, so the body settles softly.
  const float eased = s->now * s->now * (3 - 2 * s->now);
  s->body->SetLocalEulerAngles({0, 0, toward * kLeanDegrees * eased});
}
}  // namespace

GameObject* AddMascot(BoardKit& kit) {
  Engine& e = kit.engine;
  Art art{kit, {}};
  GameObject* root = e.CreateObject("Mascot");
  // In front of the backdrop, behind the board's layers; it has no collider, so every touch
  // goes to the board.
  root->transform().SetPosition({0, -1.68f, -0.05f});
  root->AddComponent<PenStand>();

  GameObject* pen = e.CreateObject("Pen", &root->transform());
  auto* animator = pen->AddComponent<Animator>();
  auto* rig = pen->AddComponent<PenAnimator>();
  GameObject* body = e.CreateObject("Body", &pen->transform());

  auto lean = std::make_shared<LeanState>();
  lean->body = &body->transform();
  lean->root = &root->transform();
  animator->SetFloat("Lean", 0);
  animator->AddState(
      "Stand", [lean](Animator& a, float) { LeanClip(lean, a); }, 1, true);

  GameObject* drawing = e.CreateObject("BodyArt", &body->transform());
  drawing->transform().SetLocalPosition({0, kBodyHeight / 2, 0});
  drawing->AddComponent<SpriteRenderer>()->sprite = pen_art::Body(kit.pixelsPerUnit);

  auto slot = [&](const char* name, float x, float y) {
    GameObject* o = e.CreateObject(name, &body->transform());
    o->transform().SetLocalPosition({x, y, 0});
    return o;
  };
  rig->FaceSlot = slot("FaceSlot", 0, kFaceY);
  rig->LeftArmSlot = slot("LeftArmSlot", -kShoulderX, kShoulderY);
  rig->RightArmSlot = slot("RightArmSlot", kShoulderX, kShoulderY);
  rig->anim = animator;
  auto* hop = pen->AddComponent<PenHop>();
  hop->rig = rig;
  hop->body = body;

  GameObject* faces = e.CreateObject("Faces", &pen->transform());
  faces->SetActive(false);
  for (const FaceArt& f : kFaces) AddFace(e, faces->transform(), art, f);
  AddEyes(e, *body, *pen, art, *rig->FaceSlot);
  return root;
}

}  // namespace sprout
