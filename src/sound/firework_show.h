// The picture of the fireworks: rockets that rise from the bottom of the board with a glowing
// trail, burst into rings of sparks of two bright colours that stream trails of their own, slow
// down, droop and crackle into glitter before they die.
//
// It draws through the particle system on its own object and follows it: rockets go up while
// that system is emitting (FireWorks.Play) and the show stops launching, and drops what is in
// flight, as soon as it is not (FireWorks.Stop). The first rocket bursts `riseTime` after the
// start, with the crackle of the sound.
#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/particle_system.h"
#include "platform/random.h"

namespace sprout {

class FireworkShow : public Component {
  SPROUT_COMPONENT(FireworkShow)
 public:
  FireworkShow() = default;
  // Copies the fields; the copy has nothing in flight.
  FireworkShow(const FireworkShow& o);

  // Rockets in the air and sparks still burning.
  int rocketCount() const { return static_cast<int>(rockets_.size()); }
  int sparkCount() const { return static_cast<int>(sparks_.size()); }
  int burstCount() const { return bursts_; }

  void Inspect(Inspector& in) override;

  Rect sky{-2.4f, -1.6f, 4.8f, 3.2f};  // world area: launches along its bottom, bursts above
  std::vector<Color> colors;           // the palette; two of them to each burst
  float launchInterval = 0.5f;         // mean seconds from one launch to the next
  float riseTime = 0.8f;               // seconds from launch to burst
  int sparksPerBurst = 40;
  float burstSpeed = 2.6f;  // units per second as a burst flies apart
  float drag = 2.4f;        // how fast the sparks slow down, per second
  float sparkLife = 1.5f;   // seconds a spark burns
  float sparkSize = 0.1f;
  float trailLife = 0.3f;  // seconds a trail dot glows

 protected:
  void Start() override;
  void Update() override;

 private:
  struct Head {
    Vec3 position, velocity;
    float age = 0, life = 0, crackleAt = 0;
    Color color;
  };
  void Launch();
  void Burst(const Head& rocket, Color accent);
  void Dot(Vec3 at, Vec3 velocity, float size, float life, Color color);
  void Fly(Head& h, float dt, float slowing, float fall);

  Ref<ParticleSystem> particles_;
  std::vector<Head> rockets_, sparks_;
  std::vector<Color> accents_;  // the second colour of each rocket's burst
  std::vector<Particle> buffer_;
  Rng rng_;
  float untilLaunch_ = 0;
  int launches_ = 0, bursts_ = 0;
};

// The fireworks' colours: bright and deep enough to stand out on the board's paper.
std::vector<Color> FireworkColors();

}  // namespace sprout
