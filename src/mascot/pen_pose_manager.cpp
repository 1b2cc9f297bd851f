/*
 * Collects the poses below its object at start, hides them all and applies an Idle one. Later
 * requests gather the poses of the asked type and pass a random one to the body.
 */
#include "mascot/pen_pose_manager.h"

#include "mascot/test_keys.h"
#include "platform/input.h"
#include "platform/random.h"

namespace sprout {

void PenPoseManager::Start() {
  body = GetComponentInChildren<PenBody>();
  poses.clear();
  for (PenPose* p : gameObject().GetComponentsInChildren<PenPose>(true)) poses.emplace_back(p);
  // Must come before ApplyPose: afterwards it would switch off the chosen pose's object too.
  DisableAllPoses();
  ApplyPose(PenPoseType::Idle);
}

void PenPoseManager::Update() {
  if (!MascotTestKeys::Enabled()) return;
  // Tested before the pose keys, so a key pressed while Space is held leaves `count` at 1 until
  // the next frame clears it.
  if (Input::GetKey(' ')) count = 0;
  static constexpr struct {
    int key;
    PenPoseType type;
  } kKeys[] = {{'a', PenPoseType::Angry},   {'h', PenPoseType::Happy},  {'e', PenPoseType::Excited},
               {'s', PenPoseType::Chocked}, {'c', PenPoseType::Curios}, {'q', PenPoseType::Sad}};
  for (const auto& k : kKeys)
    if (Input::GetKeyDown(k.key)) {
      ApplyPose(k.type);
      // Counts the request, even when ApplyPose found no pose of that type.
      ++count;
    }
}

void PenPoseManager::ApplyPose(PenPoseType type) {
  // Room for 16 candidates; further poses of the type are left out of the draw.
  PenPose* matching[16];
  int n = 0;
  for (auto& p : poses)
    if (p && p->type == type && n < 16) matching[n++] = p;
  if (n == 0 || !body) return;
  body->ApplyPose(matching[Random::Range(0, n)]);
}

void PenPoseManager::DisableAllPoses() {
  for (auto& p : poses)
    if (p) p->gameObject().SetActive(false);
}

void PenPoseManager::Inspect(Inspector& in) {
  Field(in, "poses", poses);
  Field(in, "body", body);
  Field(in, "count", count);
}

}  // namespace sprout
