/*
 * Runs a particle system through an engine at chosen frame times and checks how many particles
 * live, where they are and what is drawn. The fixture builds one system with emission off and
 * starts it with an empty frame; each test then changes the settings it needs and drives the
 * system by Play, Emit or SetParticles. Counts come from particleCount, and details from copies
 * that Live takes. The drawing test swaps the real device for one that records its calls.
 */
#include <cmath>
#include <vector>

#include "platform/camera.h"
#include "platform/engine_fixture.h"
#include "platform/game_object.h"
#include "platform/particle_system.h"
#include "platform/random.h"
#include "platform/render_device.h"

namespace sprout {
namespace {

// A system with no rate and long-lived particles unless a test asks otherwise.
class ParticlesTest : public testing::EngineTest {
 protected:
  GameObject* object = nullptr;
  ParticleSystem* ps = nullptr;
  void SetUp() override {
    // A fixed seed makes the random directions and positions repeat from run to run.
    Random::InitState(7);
    object = engine.CreateObject("fx");
    ps = object->AddComponent<ParticleSystem>();
    ps->rateOverTime = 0;
    ps->startLifetime = 10;
    ps->startSpeed = 1;
    engine.Frame(0);  // starts the system so that every later frame updates it
  }
  // The new system keeps its own default settings, since SetUp changes only those of ps. The empty
  // frame starts it before the test uses it.
  ParticleSystem* AddChildSystem(GameObject& parent, const char* name) {
    GameObject* o = engine.CreateObject(name, &parent.transform());
    auto* child = o->AddComponent<ParticleSystem>();
    engine.Frame(0);
    return child;
  }
  // Returns a copy: editing it changes nothing in the system until it is handed back through
  // SetParticles.
  std::vector<Particle> Live() const {
    std::vector<Particle> out;
    ps->GetParticles(out);
    return out;
  }
};

TEST_F(ParticlesTest, RateOverTimeEmitsThatManyInASecondOfFrames) {
  struct Case {
    int fps;
    float rate;
    int expected;
  };
  // 60 and 50 frames of float frame time fall a hair short of a second.
  for (Case c : {Case{30, 10, 10}, Case{30, 30, 30}, Case{30, 45, 45}, Case{30, 7.5f, 7},
                 Case{30, 0, 0}, Case{60, 10, 10}, Case{60, 100, 100}, Case{50, 3, 3}}) {
    // Clearing here keeps the particles of the case before out of the count. The lifetime of 10 s
    // outlasts each case's single second, so the count equals the number emitted.
    ps->Stop(true, true);
    ps->rateOverTime = c.rate;
    ps->Play();
    // A part of a particle is not emitted: 7.5 a second gives 7 after one second.
    for (int i = 0; i < c.fps; ++i) engine.Frame(1.0 / c.fps);
    EXPECT_EQ(ps->particleCount(), c.expected) << c.rate << " a second at " << c.fps << " fps";
  }
}

TEST_F(ParticlesTest, BurstsFireAtTheirTimeOncePerCycle) {
  struct Case {
    bool loop;
    int frames, expected;
  };
  // Bursts of 5 at 0 s and 3 at 0.51 s in a cycle of one second (30 frames).
  for (Case c : {Case{true, 1, 5}, Case{true, 15, 5}, Case{true, 16, 8}, Case{true, 29, 8},
                 Case{true, 32, 13}, Case{true, 47, 16}, Case{false, 32, 8}, Case{false, 90, 8}}) {
    ps->Stop(true, true);
    ps->duration = 1;
    ps->loop = c.loop;
    // At 30 fps, 15 frames reach 0.5 s and 16 reach 0.533 s, so the second burst shows only in the
    // latter: 5, then 8. With looping, 32 frames (1.067 s) add the next cycle's 5 for 13, and 47
    // frames (1.567 s) add its 3 for 16. Without looping the count stays at 8.
    ps->bursts = {{0, 5}, {0.51f, 3}};
    ps->Play();
    Frames(c.frames);
    EXPECT_EQ(ps->particleCount(), c.expected) << "loop " << c.loop << ", " << c.frames;
  }
}

TEST_F(ParticlesTest, CycleWithoutLoopStopsEmittingAndEndsWhenItsParticlesDie) {
  ps->loop = false;
  ps->duration = 0.5f;
  ps->startLifetime = 0.5f;
  ps->rateOverTime = 20;
  ps->Play();
  // 16 frames are 0.533 s, just past the duration of 0.5 s. Emission is over, but particles born
  // late in the cycle have most of their 0.5 s left. After 16 more frames, at 1.067 s, even the
  // last one born has run out.
  Frames(16);
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_TRUE(ps->isPlaying()) << "its particles still live";
  EXPECT_GT(ps->particleCount(), 0);
  Frames(16);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());
}

TEST_F(ParticlesTest, StopEndsEmissionAndClearsOnlyWhenAsked) {
  struct Case {
    bool clear;
    int countAtStop;
  };
  for (Case c : {Case{false, 15}, Case{true, 0}}) {
    ps->Stop(true, true);
    ps->startLifetime = 0.55f;  // a particle lives 17 frame updates after the one it is born in
    ps->rateOverTime = 30;      // one a frame
    ps->Play();
    Frames(15);
    ASSERT_EQ(ps->particleCount(), 15);
    ps->Stop(true, c.clear);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_EQ(ps->particleCount(), c.countAtStop) << "clear " << c.clear;
    Frames(1);
    EXPECT_EQ(ps->particleCount(), c.countAtStop) << "nothing new, nothing old enough to die";
    // This makes 16 frames since the stop. The particle born in frame 14 has had 17 updates and is
    // gone; the one from frame 15 has had 16, or 0.533 s of its 0.55 s, and dies in the next.
    Frames(15);
    EXPECT_EQ(ps->particleCount(), c.clear ? 0 : 1) << "only the youngest is left";
    Frames(1);
    EXPECT_EQ(ps->particleCount(), 0);
  }
}

TEST_F(ParticlesTest, PlayAndStopReachDescendantsUnlessTold) {
  ParticleSystem* child = AddChildSystem(*object, "child");
  ParticleSystem* grandchild = AddChildSystem(child->gameObject(), "grandchild");
  // The argument says whether descendants are included; the call without it below reaches the
  // child and, through it, the grandchild.
  ps->Play(false);
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_FALSE(child->isPlaying());
  ps->Play();
  EXPECT_TRUE(child->isPlaying());
  EXPECT_TRUE(grandchild->isPlaying());

  // Each system gets particles, so that a count of zero afterwards proves a clear.
  for (ParticleSystem* s : {ps, child, grandchild}) s->Emit(2);
  ps->Stop(false, true);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_TRUE(child->isPlaying());
  // ps has already been stopped by the call above, yet stopping it again must still pass down to
  // its descendants.
  ps->Stop(true, true);
  EXPECT_FALSE(grandchild->isPlaying());
  EXPECT_EQ(grandchild->particleCount(), 0);
}

TEST_F(ParticlesTest, ClearEmptiesButKeepsEmitting) {
  ps->rateOverTime = 30;
  ps->Play();
  Frames(5);
  ps->Clear();
  EXPECT_EQ(ps->particleCount(), 0);
  // At 30 a second one frame adds one particle, so a count of 1 shows that Clear left emission
  // running.
  Frames(1);
  EXPECT_EQ(ps->particleCount(), 1);
}

TEST_F(ParticlesTest, DeadParticlesGoAndTheOthersKeepTheirOrder) {
  std::vector<Particle> in(5);
  // After 0.133 s the lifetimes 0.1, 0.05 and 0.12 have run out, leaving indices 1 and 3. Each
  // particle carries its index in position.x, which shows who survived and in what order.
  const float lifetimes[] = {0.1f, 1, 0.05f, 2, 0.12f};
  for (int i = 0; i < 5; ++i) {
    in[static_cast<std::size_t>(i)].remainingLifetime = lifetimes[i];
    in[static_cast<std::size_t>(i)].position = {static_cast<float>(i), 0, 0};
  }
  ps->SetParticles(in, 5);
  Frames(4);  // 0.133 s
  std::vector<Particle> out = Live();
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].position.x, 1);
  EXPECT_EQ(out[1].position.x, 3);
  EXPECT_NEAR(out[0].remainingLifetime, 1 - 4 * kFrame, 1e-5);
}

TEST_F(ParticlesTest, LifetimeRemovesParticlesWhenItRunsOut) {
  struct Case {
    float lifetime;
    int aliveAfter, deadAfter;  // frames
  };
  // The counts stay a frame away from the exact end (15 frames for 0.5 s, 30 for 1 s), where float
  // rounding could decide either way. A lifetime of 0.02 s is shorter than a frame: the particles
  // exist right after Emit and are gone after one update.
  for (Case c : {Case{0.5f, 14, 16}, Case{1, 29, 31}, Case{0.02f, 0, 1}}) {
    ps->Clear();
    ps->startLifetime = c.lifetime;
    ps->Emit(3);
    Frames(c.aliveAfter);
    EXPECT_EQ(ps->particleCount(), 3) << c.lifetime;
    Frames(c.deadAfter - c.aliveAfter);
    EXPECT_EQ(ps->particleCount(), 0) << c.lifetime;
  }
}

TEST_F(ParticlesTest, SetParticlesSticksAndTheNextFrameMovesOnFromThere) {
  // Emit adds its particles at once, with neither Play nor a frame in between.
  ps->Emit(5);
  std::vector<Particle> buffer = Live();
  ASSERT_EQ(buffer.size(), 5u);
  for (std::size_t i = 0; i < buffer.size(); ++i) {
    buffer[i].position = {static_cast<float>(i), 2, 0};
    buffer[i].velocity = {0, -3, 0};
  }
  // Only the first 3 of the 5 are taken, and they replace what the system held.
  ps->SetParticles(buffer, 3);
  std::vector<Particle> back = Live();
  ASSERT_EQ(back.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(back[i].position, buffer[i].position);

  Frames(1);
  back = Live();
  ASSERT_EQ(back.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(back[i].position.x, static_cast<float>(i));
    EXPECT_NEAR(back[i].position.y, 2 - 3 * kFrame, 1e-6) << "moved by its velocity only";
  }
}

TEST_F(ParticlesTest, SetParticlesTakesNoMoreThanGivenOrAllowed) {
  struct Case {
    int given, count, maxParticles, expected;
  };
  // The result is the smallest of the vector's size, the count and maxParticles, with a negative
  // count taken as zero. So 5 given with a count of 10 makes 5, a count of -1 makes 0, and 8 under
  // a limit of 4 makes 4.
  for (Case c : {Case{5, 10, 1000, 5}, Case{5, -1, 1000, 0}, Case{8, 8, 4, 4}}) {
    ps->maxParticles = c.maxParticles;
    ps->SetParticles(std::vector<Particle>(static_cast<std::size_t>(c.given)), c.count);
    EXPECT_EQ(ps->particleCount(), c.expected);
  }
}

TEST_F(ParticlesTest, EmitStopsAtMaxParticles) {
  ps->maxParticles = 20;
  ps->Emit(15);
  // Only 5 of these fit: 15 + 5 = 20, and the rest are dropped.
  ps->Emit(15);
  EXPECT_EQ(ps->particleCount(), 20);
}

TEST_F(ParticlesTest, NewParticlesTakeTheStartSettingsOfTheirMoment) {
  ps->startColor = Color::Rgb(0xff8000);
  ps->startSize = 0.3f;
  ps->startLifetime = 2;
  ps->Emit(3);
  // Colour is fixed at birth, so this change must reach only the two particles emitted after it,
  // not the three already alive.
  ps->startColor = Color::Rgb(0x0000ff, 0.5f);
  ps->Emit(2);
  std::vector<Particle> out = Live();
  ASSERT_EQ(out.size(), 5u);
  for (std::size_t i = 0; i < out.size(); ++i) {
    EXPECT_EQ(out[i].startColor, i < 3 ? Color::Rgb(0xff8000) : Color::Rgb(0x0000ff, 0.5f));
    EXPECT_EQ(out[i].startSize, 0.3f);
    EXPECT_EQ(out[i].startLifetime, 2);
    EXPECT_EQ(out[i].remainingLifetime, 2);
  }
}

TEST_F(ParticlesTest, ShapesGiveDirectionsAndPositionsOfTheirKind) {
  ps->startSpeed = 2;
  ps->shapeRadius = 0.5f;
  ps->shape = ParticleShape::Circle;
  ps->Emit(200);
  for (const Particle& p : Live()) {
    EXPECT_NEAR(p.velocity.Length(), 2, 1e-4);
    EXPECT_LE(p.position.Length(), 0.5f + 1e-5f);
    // Outward: the velocity points the way of the position.
    EXPECT_GE(Dot(p.velocity, p.position), -1e-5f);
    // The cross product is zero when velocity and position lie on one line. Together with the dot
    // product above, which rules out the opposite direction, this means straight outward.
    EXPECT_NEAR(p.velocity.x * p.position.y - p.velocity.y * p.position.x, 0, 1e-4);
  }
  ps->Clear();
  ps->shape = ParticleShape::Cone;
  ps->shapeAngle = 30;
  ps->Emit(200);
  for (const Particle& p : Live()) {
    // The angle is measured from straight up, and fabs folds left and right together, so
    // shapeAngle limits the spread to 30 degrees on either side.
    float fromUp = std::atan2(std::fabs(p.velocity.x), p.velocity.y) * kRad2Deg;
    EXPECT_LE(fromUp, 30 + 1e-3f);
    EXPECT_EQ(p.position.y, 0);
    EXPECT_LE(std::fabs(p.position.x), 0.5f);
  }
}

TEST_F(ParticlesTest, SimulationSpaceDecidesWhetherParticlesFollowTheObject) {
  struct Case {
    ParticleSimulationSpace space;
    float centreAfterMove;
  };
  for (Case c :
       {Case{ParticleSimulationSpace::Local, 13}, Case{ParticleSimulationSpace::World, 3}}) {
    // Without this the particle of the case before would widen the bounds.
    ps->Clear();
    object->transform().SetPosition({3, 0, 0});
    ps->simulationSpace = c.space;
    ps->shapeRadius = 0;
    ps->startSpeed = 0;
    ps->startSize = 1;
    ps->Emit(1);
    // The object moves by 10 after the particle was born at x 3. A local particle is carried along
    // to 13, a world one stays at 3.
    object->transform().SetPosition({13, 0, 0});
    Rect b = ps->bounds();
    EXPECT_FLOAT_EQ(b.x + b.width / 2, c.centreAfterMove);
    EXPECT_FLOAT_EQ(b.width, 1);
  }
}

TEST_F(ParticlesTest, GravityModifierPullsDownInTheWorld) {
  ps->gravityModifier = 0.5f;
  ps->startSpeed = 0;
  ps->shapeRadius = 0;
  object->transform().SetEulerAngles({0, 0, 90});  // local down is world left-ish; gravity isn't
  ps->Emit(1);
  Frames(30);
  Particle p = Live().at(0);
  // The velocity is kept in the object's turned space, so it has to be turned into world space
  // before comparing. After 30 frames, one second, it is 0.5 * 9.81 = 4.905 downwards.
  Vec3 worldVelocity = object->transform().TransformDirection(p.velocity);
  EXPECT_NEAR(worldVelocity.x, 0, 1e-4);
  EXPECT_NEAR(worldVelocity.y, -0.5f * 9.81f, 1e-3);
}

// Records what a system draws.
class RecordingDevice : public RenderDevice {
 public:
  int created = 0, lastTexture = 0, drawCalls = 0, drawnTexture = -1;
  std::vector<Vertex> vertices;
  std::vector<int> indices;
  // Ids start at 41, so a texture id left at its initial value of 0 or -1 can't pass for a created
  // one.
  int CreateTexture(int, int) override { return lastTexture = 40 + ++created; }
  void UpdateTexture(int, const std::uint8_t*) override {}
  void DestroyTexture(int) override {}
  void Clear(Color) override {}
  void DrawTriangles(int texture, const Vertex* v, int vn, const int* i, int in) override {
    ++drawCalls;
    drawnTexture = texture;
    // Copies the arrays for checks after the call. Each draw replaces the last, so two draws of
    // three particles leave 12 vertices, not 24.
    vertices.assign(v, v + vn);
    indices.assign(i, i + in);
  }
  int width() const override { return 1280; }
  int height() const override { return 800; }
};

TEST_F(ParticlesTest, DrawsOneFadedDotPerParticleInOneCall) {
  static RecordingDevice device;  // one device for the program, as in the game
  auto* camera = engine.CreateObject("camera")->AddComponent<Camera>();
  DrawContext ctx{device, *camera};
  ps->startSize = 0.5f;
  ps->startLifetime = 1;
  ps->startColor = {1, 0.5f, 0.25f, 0.8f};
  ps->startSpeed = 0;
  ps->shapeRadius = 0;
  object->transform().SetPosition({1, -0.5f, 0});
  ps->Emit(3);
  Frames(15);  // half their lifetime
  ps->Draw(ctx);
  ps->Draw(ctx);
  EXPECT_EQ(device.created, 1) << "the dot texture is made once";
  EXPECT_EQ(device.drawCalls, 2);
  EXPECT_EQ(device.drawnTexture, device.lastTexture);
  // Three particles take four corners and two triangles each: 3 * 4 = 12 vertices and 3 * 6 = 18
  // indices.
  ASSERT_EQ(device.vertices.size(), 12u);
  ASSERT_EQ(device.indices.size(), 18u);
  const Vec2 centre = ctx.ToScreen({1, -0.5f, 0});
  // startSize is the full width in world units, so half of it in pixels is the distance from
  // centre to edge.
  const float half = 0.5f * ctx.PixelsPerUnit() / 2;
  const Vertex& first = device.vertices[0];
  const Vertex& third = device.vertices[2];
  EXPECT_NEAR(first.position.x, centre.x - half, 1e-3);
  EXPECT_NEAR(third.position.y, centre.y + half, 1e-3);
  // Only alpha fades, by the share of life left: 0.8 * 0.5 = 0.4. The green channel below keeps
  // its start value.
  EXPECT_NEAR(first.color.a, 0.8f * 0.5f, 1e-4);
  EXPECT_EQ(first.color.g, 0.5f);
  for (int i : device.indices) EXPECT_LT(i, 12);
}

}  // namespace
}  // namespace sprout
