// Small self-running decorations: shapes drifting in a box, turning stars and rays, background
// pieces that scroll and wrap round, a camera circling a target, a group raised and put back.
#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/sprite_renderer.h"

namespace sprout {

// Drifts in world space, bouncing at random off the walls of a box.
class BoxFloater : public Component {
  SPROUT_COMPONENT(BoxFloater)
 public:
  void Inspect(Inspector& in) override;
  // Reflect off a wall with normal `reflect`, turn by up to 45° either way, rescale at random.
  void UpdateDirection(Vec3 reflect);

  float xMin = -2, xMax = 2, yMin = -2, yMax = 2, Speed = 0.2f;
  Vec3 direction{};

 protected:
  void Start() override;
  void Update() override;
};

// Turns every object below it about its own z at 50° a second.
class StarRoator : public Component {
  SPROUT_COMPONENT(StarRoator)
 public:
  void Inspect(Inspector& in) override;
  std::vector<Ref<GameObject>> childs;

 protected:
  void Start() override;
  void Update() override;
};

// Fans its sprites (rays) evenly round its centre and turns them.
class RotatedBackground : public Component {
  SPROUT_COMPONENT(RotatedBackground)
 public:
  void Inspect(Inspector& in) override;
  float rotationSpeed = 180;  // degrees per second
  std::vector<Ref<SpriteRenderer>> childs;

 protected:
  void Start() override;
  void Update() override;
};

// Scrolls its direct children along `direction`; one that passes minX comes back at maxX.
class BGSpawner : public Component {
  SPROUT_COMPONENT(BGSpawner)
 public:
  void Inspect(Inspector& in) override;
  float Speed = 0.2f, minX = -2, maxX = 2;
  std::vector<Ref<GameObject>> childs;
  Vec3 direction{-1, 0, 0};

 protected:
  void Start() override;
  void Update() override;
};

// Circles the origin at `radius`, `vel` radians a second, looking at `target` when set.
class CameraLookAt : public Component {
  SPROUT_COMPONENT(CameraLookAt)
 public:
  void Inspect(Inspector& in) override;
  Ref<GameObject> target;
  float radius = 10, vel = 5;

 protected:
  void Update() override;
};

// Raises a group of objects over half a second, one object a frame, and puts them back.
class ToRaise : public Component {
  SPROUT_COMPONENT(ToRaise)
 public:
  void Inspect(Inspector& in) override;
  void Raise(float f);
  void ResetToOrigin();

  int index = 0;  // kept for authoring
  std::vector<Ref<GameObject>> toRaiseTransforms;
  std::vector<Vec3> originalPositions;
  Ref<GameObject> targetY;  // optional: raise to its height instead of by f
  std::vector<Vec3> currentPositions;

 protected:
  void Start() override;

 private:
  Sequence Raising(float f);
};

// Switches its local position between two authored ones.
class PositionUpdator : public Component {
  SPROUT_COMPONENT(PositionUpdator)
 public:
  void Inspect(Inspector& in) override;
  void UpdatePosition(bool b);
  Vec3 LocalPositionFrom{}, LocalPositionTo{};
  int x = 0;  // kept for authoring
};

}  // namespace sprout
