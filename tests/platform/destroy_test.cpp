// Destroying at once while the destroyed object's own code is still on the stack: everything
// game code can see changes at once, the storage stays until the end of the frame. These cases
// read freed memory when storage is freed at once; AddressSanitizer reports them.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine_fixture.h"
#include "platform/game_object.h"
#include "platform/physics2d.h"
#include "platform/renderer.h"
#include "platform/sprite_renderer.h"

namespace sprout {
namespace {

// What a component saw of itself and of the scene right after destroying its own object. It
// outlives the component.
struct Witness {
  std::vector<std::string> calls;
  std::string nameAfter;
  int valueAfter = 0;
  bool refNull = false, enabled = true, found = true, underParent = true, hit = true, drawn = true;
};
Witness* g_witness = nullptr;

// Destroys its own object at once, from its Update or from a sequence, then looks at itself.
class Dissolving : public Component {
  SPROUT_COMPONENT(Dissolving)
 public:
  int value = 42;
  bool fromSequence = false;

 protected:
  void Start() override {
    if (fromSequence) StartSequence(Dissolve());
  }
  void Update() override {
    if (!fromSequence) DestroySelfAndLook();
  }
  void OnDestroy() override { g_witness->calls.push_back("OnDestroy"); }

  void DestroySelfAndLook() {
    Ref<GameObject> self = &gameObject();
    Transform* parent = transform().parent();
    Engine& e = engine();
    e.DestroyImmediate(&gameObject());
    g_witness->calls.push_back("after");
    Witness& w = *g_witness;
    w.nameAfter = gameObject().name;
    w.valueAfter = value;
    w.refNull = !self;
    w.enabled = isActiveAndEnabled();
    w.found = e.FindObjectOfType<Dissolving>() != nullptr ||
              parent->gameObject().GetComponentInChildren<Dissolving>() != nullptr;
    w.underParent = parent->childCount() != 0;
    w.hit = Physics2D::OverlapPoint({5, 5}) != nullptr;
    const auto& drawn = Renderer::All();
    w.drawn = std::any_of(drawn.begin(), drawn.end(),
                          [&](Renderer* r) { return &r->gameObject() == self.get(); });
  }
  Sequence Dissolve() {
    co_await NextFrame();
    DestroySelfAndLook();
    co_await NextFrame();
    g_witness->calls.push_back("resumed");
  }
};

struct SelfCase {
  const char* name;
  bool fromSequence;
};

class DestroySelfTest : public testing::EngineTest, public ::testing::WithParamInterface<SelfCase> {
 protected:
  Witness witness;
  void SetUp() override { g_witness = &witness; }
  void TearDown() override { g_witness = nullptr; }
};

TEST_P(DestroySelfTest, TheObjectIsGoneForTheGameButReadableUntilTheFrameEnds) {
  GameObject* parent = engine.CreateObject("parent");
  GameObject* o = engine.CreateObject("doomed", &parent->transform());
  o->transform().SetPosition({5, 5, 0});
  o->AddComponent<SpriteRenderer>();
  o->AddComponent<BoxCollider2D>();
  o->AddComponent<Dissolving>()->fromSequence = GetParam().fromSequence;
  std::size_t before = engine.objectCount();
  Frames(4);

  EXPECT_EQ(witness.calls, (std::vector<std::string>{"OnDestroy", "after"}));
  EXPECT_EQ(witness.nameAfter, "doomed");
  EXPECT_EQ(witness.valueAfter, 42);
  EXPECT_TRUE(witness.refNull);
  EXPECT_FALSE(witness.enabled);
  EXPECT_FALSE(witness.found);
  EXPECT_FALSE(witness.underParent);
  EXPECT_FALSE(witness.hit);
  EXPECT_FALSE(witness.drawn);
  EXPECT_EQ(engine.objectCount(), before - 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, DestroySelfTest,
                         ::testing::Values(SelfCase{"FromItsUpdate", false},
                                           SelfCase{"FromItsSequence", true}),
                         [](const auto& p) { return std::string(p.param.name); });

// After destroying its own object, keeps working on it as careless code would.
class Lingering : public Component {
  SPROUT_COMPONENT(Lingering)
 public:
  Transform* home = nullptr;  // a live object elsewhere in the scene

 protected:
  void Update() override {
    engine().DestroyImmediate(&gameObject());
    GameObject& self = gameObject();
    self.SetActive(false);
    self.SetActive(true);
    self.transform().SetParent(home);
    engine().CreateObject("spark", &self.transform())->AddComponent<SpriteRenderer>();
    self.AddComponent<BoxCollider2D>();
    engine().CreateObject("orphan")->transform().SetParent(&self.transform());
  }
};

TEST(DestroyedObjectTest, NothingDoneToItAfterwardsBringsItBackIntoTheScene) {
  Engine engine;
  GameObject* home = engine.CreateObject("home");
  engine.CreateObject("lingering")->AddComponent<Lingering>()->home = &home->transform();
  engine.Frame(1.0 / 30.0);
  EXPECT_EQ(home->transform().childCount(), 0);
  EXPECT_EQ(engine.FindByPath("lingering"), nullptr);
  EXPECT_EQ(engine.FindObjectOfType<SpriteRenderer>(), nullptr);
  EXPECT_TRUE(Renderer::All().empty());
  EXPECT_TRUE(Collider2D::All().empty());
  EXPECT_NE(engine.FindByPath("orphan"), nullptr) << "a live object stays where it was";
  engine.Frame(1.0 / 30.0);  // the dead object is freed; the scene must not point into it
  EXPECT_EQ(engine.objectCount(), 2u);
  EXPECT_EQ(engine.roots().size(), 2u);
}

int g_awakes = 0, g_starts = 0;

// Counts its Awake and Start calls.
class Counted : public Component {
  SPROUT_COMPONENT(Counted)
 protected:
  void Awake() override { ++g_awakes; }
  void Start() override { ++g_starts; }
};

// Destroys `victim` at once from its Awake or its Start.
class Destroyer : public Component {
  SPROUT_COMPONENT(Destroyer)
 public:
  Ref<GameObject> victim;
  bool inAwake = false;
  void Inspect(Inspector& in) override {
    Field(in, "victim", victim);
    Field(in, "inAwake", inAwake);
  }

 protected:
  void Awake() override {
    if (inAwake && victim) engine().DestroyImmediate(victim.get());
  }
  void Start() override {
    if (!inAwake && victim) engine().DestroyImmediate(victim.get());
  }
};

// A destroyer made before its victim, so that both wait in the same pass.
struct Pair {
  Destroyer* destroyer;
  GameObject* victim;
};
Pair MakePair(Engine& e, bool inAwake, Transform* parent = nullptr) {
  auto* d = e.CreateObject("destroyer", parent)->AddComponent<Destroyer>();
  d->inAwake = inAwake;
  GameObject* v = e.CreateObject("victim", parent);
  v->AddComponent<Counted>();
  d->victim = v;
  return {d, v};
}

class DestroyInPassTest : public testing::EngineTest {
 protected:
  void SetUp() override { g_awakes = g_starts = 0; }
};

TEST_F(DestroyInPassTest, AStartThatDestroysAnObjectWaitingInTheSameStartPass) {
  Ref<GameObject> victim = MakePair(engine, false).victim;
  Frames(2);
  EXPECT_FALSE(victim);
  EXPECT_EQ(g_awakes, 1);
  EXPECT_EQ(g_starts, 0);
  EXPECT_TRUE(engine.AllStarted());
}

TEST_F(DestroyInPassTest, AnAwakeThatDestroysAnObjectWaitingInTheSameSceneBuild) {
  Engine::RegisterScene("DestroyInAwake", [](Engine& e) { MakePair(e, true); });
  ASSERT_TRUE(engine.LoadSceneNow("DestroyInAwake"));
  EXPECT_EQ(engine.FindByPath("victim"), nullptr);
  EXPECT_NE(engine.FindByPath("destroyer"), nullptr);
  Frames(2);
  EXPECT_EQ(g_awakes, 0);
  EXPECT_EQ(g_starts, 0);
}

TEST_F(DestroyInPassTest, AnAwakeThatDestroysAnObjectWaitingInTheSameInstantiate) {
  GameObject* original = engine.CreateObject("template");
  Pair p = MakePair(engine, true, &original->transform());  // victim set after the Awake ran
  GameObject* copy = engine.Instantiate(*original);
  EXPECT_EQ(copy->transform().childCount(), 1);
  EXPECT_EQ(copy->transform().Find("victim"), nullptr);
  EXPECT_NE(original->transform().Find("victim"), nullptr) << "the template keeps its own";
  EXPECT_EQ(p.destroyer->victim.get(), p.victim);
  EXPECT_EQ(g_awakes, 1);
  Frames(2);
  EXPECT_EQ(g_starts, 1);
}

TEST_F(DestroyInPassTest, StorageIsFreedAtTheEndOfTheFrame) {
  // Destroyed between frames: gone for the game at once, freed by the next frame's end.
  GameObject* o = engine.CreateObject("o");
  Ref<GameObject> ref = o;
  std::weak_ptr<detail::LifeBlock> life = o->Life();
  engine.DestroyImmediate(o);
  EXPECT_FALSE(ref);
  EXPECT_EQ(engine.objectCount(), 0u);
  EXPECT_EQ(life.lock()->target, o) << "the storage is still there";
  Frames(1);
  EXPECT_EQ(life.lock()->target, nullptr) << "freed at the end of the frame";
}

}  // namespace
}  // namespace sprout
