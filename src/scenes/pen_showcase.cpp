/*
 * Shows two pens that step through their looks when tapped, one through poses and the other
 * through moods. BuildPenShowcase places both rigs and a caption by the camera's view and gives
 * them to the showcase component. The rig builders turn the rows of two tables into child objects.
 * Each tap then advances an enum value, and the new value goes out to the rig and the caption.
 */
#include "scenes/pen_showcase.h"

#include <memory>
#include <string>

#include "content/text_label.h"
#include "layout/debug_text.h"
#include "mascot/pen_blink.h"
#include "mascot/pen_body.h"
#include "mascot/pen_pose_manager.h"
#include "platform/animator.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/physics2d.h"
#include "platform/sprite_renderer.h"
#include "platform/touch.h"
#include "scenes/board_kit.h"
#include "scenes/pen_art.h"
#include "scenes/rebuild_on_resize.h"

namespace sprout {

namespace {
using namespace pen_art;

// Taps wrap at these counts, which relies on the enum values running from 0 without gaps. A new
// pose or mood needs its count raised as well as a table row.
constexpr int kPoseTypes = 7, kMoods = 4;
constexpr float kScale = 1.65f;       // both pens, larger than beside a board
constexpr float kLeanDegrees = 6.0f;  // "lean" 1 tips the posing pen this far

struct PoseArt {
  PenPoseType type;
  const char* face;
  const char* blink;  // null: none drawn
  const char* leftArm;
  const char* rightArm;  // null: the body mirrors the left arm
  float lean;
};
// Show finds a lean by type, so the rows may stand in any order; a type without a row would keep
// the lean of the pose before it.
constexpr PoseArt kPoses[] = {
    {PenPoseType::Idle, "idle", "idle_blink", "rest", "rest", 0},
    {PenPoseType::Angry, "grumpy", "grumpy_blink", "down", "down", 0},
    {PenPoseType::Happy, "happy", "happy_blink", "up", "up", 0},
    {PenPoseType::Sad, "oops", "oops_blink", "down", nullptr, 0.5f},
    {PenPoseType::Chocked, "wow", nullptr, "shrug", "shrug", 0},
    {PenPoseType::Curios, "hmm", "hmm_blink", "shrug", "rest", 1},
    {PenPoseType::Excited, "star", "star_blink", "wave", "up", -0.5f},
};

struct MoodArt {
  Mood mood;
  const char* face;
  const char* blink;
  const char* arms;
};
constexpr MoodArt kMoodArt[] = {
    {Mood::idle, "idle", "idle_blink", "rest"},
    {Mood::amazed, "wow", nullptr, "up"},
    {Mood::angry, "grumpy", "grumpy_blink", "down"},
    {Mood::happy, "star", "star_blink", "wave"},
};

struct Maker {
  Engine& e;
  float ppu;

  // The parameter is written with the class keyword because this method's own name hides the type
  // inside Maker.
  SpriteRenderer* Sprite(const char* name, Transform& parent, std::shared_ptr<class Sprite> s,
                         int order, Vec3 at = {}) {
    GameObject* o = e.CreateObject(name, &parent);
    o->transform().SetLocalPosition(at);
    auto* r = o->AddComponent<SpriteRenderer>();
    r->sprite = std::move(s);
    r->sortingLayer = SortingLayer::Board;
    r->sortingOrder = order;
    return r;
  }
  // A face sprite that blinks when it has a drawing with closed eyes.
  SpriteRenderer* Face(Transform& parent, const char* face, const char* blink, Vec3 at = {}) {
    SpriteRenderer* r = Sprite("Face", parent, pen_art::Face(face, ppu), 2, at);
    if (blink) {
      auto* b = r->gameObject().AddComponent<PenBlink>();
      b->SpriteOpen = r->sprite;
      b->SpriteClosed = pen_art::Face(blink, ppu);
    }
    return r;
  }
  // An arm; `mirror` makes it a right arm.
  GameObject* Arm(Transform& parent, const char* arm, bool mirror, Vec3 at = {}) {
    // Order -1 puts arms behind the body at 0, while faces at 2 lie in front of it.
    SpriteRenderer* r =
        Sprite(mirror ? "ArmRight" : "ArmLeft", parent, pen_art::Arm(arm, ppu), -1, at);
    // The shoulder is at the centre of the square drawing, so flipping x turns the arm over about
    // its joint and its position needs no correction.
    r->transform().SetLocalScale({mirror ? -1.0f : 1.0f, 1, 1});
    return &r->gameObject();
  }
  GameObject* Root(const char* name, Vec3 foot) {
    GameObject* o = e.CreateObject(name);
    o->transform().SetPosition(foot);
    o->transform().SetLocalScale({kScale, kScale, 1});
    auto* box = o->AddComponent<BoxCollider2D>();
    // Wide enough for the arms: from the shoulder at 0.2 an arm drawing reaches 0.2 + 0.46 / 2 =
    // 0.43 sideways, within the half width of 0.5.
    box->size = {kBodyWidth * 2, kBodyHeight * 1.1f};
    box->offset = {0, kBodyHeight / 2};
    return o;
  }
};

// The posing pen: a body with mounts, and the poses beside it, each a face and its arms.
PenPoseManager* BuildPoseRig(Maker& m, Vec3 foot) {
  GameObject* root = m.Root("PoseRig", foot);
  auto* manager = root->AddComponent<PenPoseManager>();
  GameObject* bodyObject = m.e.CreateObject("Body", &root->transform());
  auto* body = bodyObject->AddComponent<PenBody>();
  auto* anim = bodyObject->AddComponent<Animator>();
  anim->SetFloat("lean", 0);
  Ref<Transform> tilt = &bodyObject->transform();
  anim->AddState(
      "Lean",
      [tilt](Animator& a, float) {
        // Curios, with lean 1, gives a z angle of -6 degrees; Excited, with -0.5, gives +3.
        if (tilt) tilt->SetLocalEulerAngles({0, 0, -kLeanDegrees * a.GetFloat("lean")});
      },
      1, true);
  m.Sprite("BodyArt", bodyObject->transform(), Body(m.ppu), 0, {0, kBodyHeight / 2, 0});
  auto mount = [&](const char* name, float x, float y) {
    GameObject* o = m.e.CreateObject(name, &bodyObject->transform());
    o->transform().SetLocalPosition({x, y, 0});
    return o;
  };
  // The mounts are children of the body, so what hangs from them tips with it. The pose parts
  // below are made without offsets, unlike those of the mood rig, which get their places directly.
  body->FaceMount = mount("FaceMount", 0, kFaceY);
  body->LeftArmMount = mount("LeftArmMount", -kShoulderX, kShoulderY);
  body->RightArmMount = mount("RightArmMount", kShoulderX, kShoulderY);

  for (const PoseArt& p : kPoses) {
    GameObject* o = m.e.CreateObject(std::string("Pose ") + EnumName(p.type), &root->transform());
    auto* pose = o->AddComponent<PenPose>();
    pose->type = p.type;
    SpriteRenderer* face = m.Face(o->transform(), p.face, p.blink);
    pose->Face = face->gameObject().AddComponent<PenFace>();
    pose->Face->StateSprite = face->sprite;
    pose->ArmLeft = m.Arm(o->transform(), p.leftArm, false)->AddComponent<PenArm>();
    if (p.rightArm)
      pose->ArmRight = m.Arm(o->transform(), p.rightArm, true)->AddComponent<PenArm>();
  }
  return manager;
}

// The pen of moods: one group of a face and two arms per mood, on the body.
Pen* BuildMoodRig(Maker& m, Vec3 foot) {
  GameObject* root = m.Root("MoodRig", foot);
  auto* pen = root->AddComponent<Pen>();
  m.Sprite("BodyArt", root->transform(), Body(m.ppu), 0, {0, kBodyHeight / 2, 0});
  for (const MoodArt& a : kMoodArt) {
    GameObject* group =
        m.e.CreateObject(std::string("Mood ") + EnumName(a.mood), &root->transform());
    m.Face(group->transform(), a.face, a.blink, {0, kFaceY, 0});
    m.Arm(group->transform(), a.arms, false, {-kShoulderX, kShoulderY, 0});
    m.Arm(group->transform(), a.arms, true, {kShoulderX, kShoulderY, 0});
    // Indexed by the Mood value, so this order must match the enum's numbering, and a further mood
    // needs an entry here to keep the index in range. The lists are named for faces but receive
    // the whole group, arms included.
    std::vector<Ref<GameObject>>* faces[] = {&pen->idleFaces, &pen->amazedFaces, &pen->angryFaces,
                                             &pen->happyFaces};
    faces[static_cast<int>(a.mood)]->emplace_back(group);
  }
  return pen;
}
}  // namespace

void PenShowcase::Inspect(Inspector& in) {
  Field(in, "poses", poses);
  Field(in, "moods", moods);
  Field(in, "poseTarget", poseTarget);
  Field(in, "moodTarget", moodTarget);
  Field(in, "caption", caption);
  Field(in, "pose", pose);
  Field(in, "mood", mood);
  Field(in, "taps", taps);
}

void PenShowcase::Start() {
  // Sets the starting mood, lean and caption; ApplyPose is called only when a tap changes the
  // pose.
  Show();
}

void PenShowcase::Update() {
  Touch t;
  if (poseTarget && Touches::BeganOn(poseTarget, t)) {
    pose = static_cast<PenPoseType>((static_cast<int>(pose) + 1) % kPoseTypes);
    ++taps;
    // Show passes on the lean and the name but not the pose itself, so the manager is told here.
    if (poses) poses->ApplyPose(pose);
    Show();
  }
  if (moodTarget && Touches::BeganOn(moodTarget, t)) {
    // From the last mood, (3 + 1) % 4 = 0 returns to the first. Show hands the mood to the pen, so
    // no further call is needed.
    mood = static_cast<Mood>((static_cast<int>(mood) + 1) % kMoods);
    ++taps;
    Show();
  }
}

void PenShowcase::Show() {
  if (moods) moods->mood = mood;
  if (poses && poses->body) {
    for (const PoseArt& p : kPoses)
      if (p.type == pose) poses->body->lean = p.lean;
  }
  if (caption) caption->SetText("pose " + EnumName(pose) + "    mood " + EnumName(mood));
}

void BuildPenShowcase(Engine& engine) {
  BoardKit kit(engine);
  // The rig roots are enlarged by kScale, so their art is asked for at that much more pixel
  // density to stay sharp.
  Maker m{engine, kit.pixelsPerUnit * kScale};
  const Camera* cam = kit.camera;
  // The two rigs and the caption are laid out for this screen.
  kit.camera->gameObject().AddComponent<RebuildOnResize>();
  const Vec3 c = cam->transform().position();
  // orthographicSize is half the height of the view, so this is its lower edge.
  const float bottom = c.y - cam->orthographicSize;
  // The caption first, so that its label is taken before the showcase first names a pose.
  GameObject* text = engine.CreateObject("Caption");
  text->transform().SetPosition({c.x, c.y + cam->orthographicSize - 0.3f, 0});
  auto* label = text->AddComponent<TextLabel>();
  label->alignment = TextAlignment::Center;
  label->lineHeight = 0.22f;
  // The caption has no scaled root above it, so it uses the plain density, not the Maker's.
  label->pixelHeight = static_cast<int>(0.22f * kit.pixelsPerUnit);
  auto* caption = text->AddComponent<DebugText>();
  auto* show = engine.CreateObject("Showcase")->AddComponent<PenShowcase>();
  // The feet stand 2.4 apart and each tap box is 1.0 * 1.65 = 1.65 wide, so the boxes don't
  // overlap and one touch can't change both pens.
  show->poses = BuildPoseRig(m, {c.x - 1.2f, bottom + 0.35f, 0});
  show->moods = BuildMoodRig(m, {c.x + 1.2f, bottom + 0.35f, 0});
  // Each manager sits on its rig's root, beside the box that Root added, so the lookup finds the
  // tap area there.
  show->poseTarget = show->poses->GetComponent<Collider2D>();
  show->moodTarget = show->moods->GetComponent<Collider2D>();

  show->caption = caption;
}

}  // namespace sprout
