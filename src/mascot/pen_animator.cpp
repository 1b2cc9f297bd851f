/*
 * Runs the mascot's face as one coroutine at a time. PlayFace with a type picks a face, and
 * PlayFace with a face stops the running sequence and starts ShowFace on the new one. ShowFace
 * rebuilds the child sprites in the face and arm slots, adds a PenBlink, then alternates between
 * the main expression and variants, setting the animator's lean to match. Objects can go away
 * while it waits, so it checks its references again before using them.
 */
#include "mascot/pen_animator.h"

#include "mascot/pen_blink.h"
#include "mascot/test_keys.h"
#include "platform/animator.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/random.h"
#include "platform/sprite_renderer.h"

namespace sprout {

namespace {
constexpr int kFaceOrder = 2, kArmOrder = -1;

// Removes every child of `parent` at once.
void RemoveChildren(GameObject* parent) {
  if (!parent) return;
  // The list is copied first, because destroying a child at once can change the parent's own list
  // during the loop.
  const std::vector<Transform*> children = parent->transform().children();
  for (Transform* child : children) parent->engine().DestroyImmediate(&child->gameObject());
}
}  // namespace

void PenAnimator::Start() {
  if (!anim) anim = GetComponent<Animator>();
  Faces.clear();
  for (PenFace* f : gameObject().GetComponentsInChildren<PenFace>(true)) Faces.emplace_back(f);
  PlayFace(PenFaceType::Idle);
}

void PenAnimator::Update() {
  if (!MascotTestKeys::Enabled()) return;
  if (Input::GetKeyDown('a')) PlayFace(PenFaceType::Idle);
  if (Input::GetKeyDown('x')) PlayFace(PenFaceType::Bad);
  if (Input::GetKeyDown('c')) PlayFace(PenFaceType::Good);
}

void PenAnimator::PlayFace(PenFaceType type) {
  // Recorded even when no face is found below, so it can differ from the type of currentFace.
  face = type;
  PenFace* chosen = nullptr;
  if (type == PenFaceType::Idle) {
    // Idle may pick the face already shown, which restarts its sequence.
    for (auto& f : Faces)
      if (f && f->type == PenFaceType::Idle) {
        chosen = f.get();
        break;
      }
  } else {
    // Fixed capacity: a reaction on every drop allocates nothing.
    PenFace* others[16];
    int count = 0;
    // The shown face is left out, so with a single Good face a second Good in a row finds nothing
    // and the running sequence goes on. Matches beyond the sixteenth are not considered.
    for (auto& f : Faces)
      if (f && f->type == type && f.get() != currentFace.get() && count < 16) others[count++] = f;
    if (count > 0) chosen = others[Random::Range(0, count)];
  }
  if (!chosen) return;
  currentFace = chosen;
  PlayFace(chosen);
}

// Called directly, this leaves currentFace and face as they were, so the next random pick still
// excludes the earlier face.
void PenAnimator::PlayFace(PenFace* penFace) {
  // The old sequence may be stopped in the middle of a variant with the lean at 1, so it is reset
  // here. Stopping before starting keeps two loops from writing to the same slots.
  SetLean(0);
  StopSequence(faceSequence_.handle);
  faceSequence_.handle = StartSequence(ShowFace(penFace));
}

// The Ref is taken by value, so the coroutine keeps its own copy across the waits.
Sequence PenAnimator::ShowFace(Ref<PenFace> penFace) {
  if (!penFace || !FaceSlot) co_return;
  RemoveChildren(FaceSlot.get());
  Ref<SpriteRenderer> shown = CreateSpriteRendererChild(FaceSlot->transform(), nullptr, kFaceOrder);
  if (penFace->ShockedSprite) {
    CreateArms(penFace->ShockedArm_R, penFace->ShockedArm_L);
    shown->sprite = penFace->ShockedSprite;
    co_await WaitSeconds(1);
    if (!penFace || !shown) co_return;
  }
  shown->sprite = penFace->StateSprite;
  // The blink sits on the new child, so it goes when the slot is cleared. It is added only after
  // the shocked expression, which therefore never blinks.
  Ref<PenBlink> blink = shown->gameObject().AddComponent<PenBlink>();
  blink->SpriteClosed = penFace->BlinkSprite;
  blink->SpriteOpen = penFace->StateSprite;
  CreateArms(penFace->StateArm_R, penFace->StateArm_L);
  while (penFace && shown && blink) {
    // SpriteOpen must change together with the shown sprite, or the next blink would reopen on the
    // previous expression.
    shown->sprite = blink->SpriteOpen = penFace->StateSprite;
    SetLean(0);
    co_await WaitSeconds(static_cast<float>(Random::Range(3, 10)));
    if (!penFace || !shown || !blink) co_return;
    const auto& variants = penFace->RightSprites;
    // A face without variants just waits again; the wait above still suspends the loop on each
    // pass.
    if (variants.empty()) continue;
    const auto& variant =
        variants[static_cast<std::size_t>(Random::Range(0, static_cast<int>(variants.size())))];
    shown->sprite = blink->SpriteOpen = variant;
    SetLean(1);
    co_await WaitSeconds(static_cast<float>(Random::Range(2, 5)));
    co_await NextFrame();
  }
}

void PenAnimator::SetLean(float lean) {
  if (anim) anim->SetFloat("Lean", lean);
}

// A null sprite still clears the old arm, so no arm from the previous face is left behind.
void PenAnimator::CreateArms(std::shared_ptr<Sprite> rightArm, std::shared_ptr<Sprite> leftArm) {
  if (RightArmSlot) {
    RemoveChildren(RightArmSlot.get());
    CreateSpriteRendererChild(RightArmSlot->transform(), std::move(rightArm), kArmOrder)
        ->transform()
        .SetLocalScale({-1, 1, 1});
  }
  if (LeftArmSlot) {
    RemoveChildren(LeftArmSlot.get());
    CreateSpriteRendererChild(LeftArmSlot->transform(), std::move(leftArm), kArmOrder)
        ->transform()
        .SetLocalScale({1, 1, 1});
  }
}

void PenAnimator::CreateFace(std::shared_ptr<Sprite> sprite) {
  if (!FaceSlot) return;
  RemoveChildren(FaceSlot.get());
  CreateSpriteRendererChild(FaceSlot->transform(), std::move(sprite), kFaceOrder);
}

SpriteRenderer* PenAnimator::CreateSpriteRendererChild(Transform& parent,
                                                       std::shared_ptr<Sprite> sprite,
                                                       int SortinfOrder) {
  GameObject* o = parent.gameObject().engine().CreateObject("Sprite");
  // The part takes its slot's place, scale and turn: the rig is scaled to fit the screen and
  // leans while the part is shown.
  o->transform().SetParent(&parent, false);
  o->transform().SetLocalPosition({0, 0, 0});
  auto* r = o->AddComponent<SpriteRenderer>();
  r->sortingOrder = SortinfOrder;
  r->sprite = std::move(sprite);
  return r;
}

void PenAnimator::Inspect(Inspector& in) {
  Field(in, "FaceSlot", FaceSlot);
  Field(in, "LeftArmSlot", LeftArmSlot);
  Field(in, "RightArmSlot", RightArmSlot);
  Field(in, "Faces", Faces);
  Field(in, "anim", anim);
  Field(in, "currentFace", currentFace);
  Field(in, "face", face);
}

}  // namespace sprout
