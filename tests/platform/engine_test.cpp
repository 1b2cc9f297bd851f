/*
 * Checks object lifecycle callbacks, destruction, cloning, scene loading, transforms and event
 * subscriptions by driving a real engine and comparing what it leaves behind. Lifecycle components
 * append "object.callback" strings through a global pointer to a vector owned by the fixture, so
 * one exact comparison covers both which callbacks ran and their order. Most scene and destruction
 * tests act, check, step whole frames and check again, which separates immediate effects from
 * those deferred to the end of a frame. The transform and event tests don't use that recorder.
 */
#include <string>
#include <vector>

#include "platform/engine_fixture.h"
#include "platform/event.h"
#include "platform/game_object.h"

namespace sprout {
namespace {

// Set only between SetUp and TearDown of EngineLifecycleTest; null the rest of the time, which
// Note tolerates.
std::vector<std::string>* g_calls = nullptr;

// Writes every lifecycle call it gets, tagged with its object's name.
class Lifecycle : public Component {
  SPROUT_COMPONENT(Lifecycle)
 public:
  Ref<GameObject> buddy;
  Ref<Lifecycle> buddyComponent;
  int value = 0;
  void Inspect(Inspector& in) override {
    Field(in, "buddy", buddy);
    Field(in, "buddyComponent", buddyComponent);
    Field(in, "value", value);
  }

 protected:
  void Note(const char* what) {
    if (g_calls) g_calls->push_back(gameObject().name + "." + what);
  }
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
};

class EngineLifecycleTest : public testing::EngineTest {
 protected:
  std::vector<std::string> calls;
  void SetUp() override { g_calls = &calls; }
  // The calls vector belongs to the derived fixture, so it dies before the base fixture's engine.
  // Clearing the pointer here keeps any callback run during engine teardown from writing to a
  // destroyed vector.
  void TearDown() override { g_calls = nullptr; }
};

TEST_F(EngineLifecycleTest, StartRunsForEveryObjectOfALoadedSceneBeforeAnyUpdate) {
  Engine::RegisterScene("LifecycleScene", [](Engine& e) {
    e.CreateObject("a")->AddComponent<Lifecycle>();
    e.CreateObject("b")->AddComponent<Lifecycle>();
  });
  ASSERT_TRUE(engine.LoadSceneNow("LifecycleScene"));
  Frames(1);
  // Awake and OnEnable run as a pair while each component is added, so a finishes both before b
  // exists. Start and Update belong to the frame, and each goes over all objects before the next
  // begins.
  EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable",
                                             "a.Start", "b.Start", "a.Update", "b.Update"}));
}

TEST_F(EngineLifecycleTest, InactiveObjectWakesOnFirstActivation) {
  GameObject* o = engine.CreateObject("o");
  o->SetActive(false);
  // Adding to an inactive object defers even Awake, so the log stays empty although a whole frame
  // passes.
  o->AddComponent<Lifecycle>();
  Frames(1);
  EXPECT_TRUE(calls.empty());
  o->SetActive(true);
  Frames(1);
  o->SetActive(false);
  EXPECT_EQ(calls, (std::vector<std::string>{"o.Awake", "o.OnEnable", "o.Start", "o.Update",
                                             "o.OnDisable"}));
}

TEST_F(EngineLifecycleTest, DestroyWaitsForTheEndOfTheFrameDestroyImmediateDoesNot) {
  GameObject* later = engine.CreateObject("later");
  GameObject* now = engine.CreateObject("now");
  // Raw pointers would dangle after destruction; a Ref tests false once its object is gone.
  Ref<GameObject> laterRef = later, nowRef = now;
  engine.Destroy(later);
  EXPECT_TRUE(laterRef);  // still there until the frame ends
  engine.DestroyImmediate(now);
  EXPECT_FALSE(nowRef);
  Frames(1);
  EXPECT_FALSE(laterRef);
  EXPECT_EQ(engine.objectCount(), 0u);
}

TEST_F(EngineLifecycleTest, DestroyingAParentDestroysItsChildren) {
  GameObject* p = engine.CreateObject("p");
  GameObject* c = engine.CreateObject("c", &p->transform());
  c->AddComponent<Lifecycle>();
  Ref<GameObject> cref = c;
  engine.DestroyImmediate(p);
  EXPECT_FALSE(cref);
  // No frame ran, so there is no Start. The child still gets OnDisable before OnDestroy, though
  // only its parent was named.
  EXPECT_EQ(calls,
            (std::vector<std::string>{"c.Awake", "c.OnEnable", "c.OnDisable", "c.OnDestroy"}));
}

// The original has references pointing both into and out of its own tree. In the copy, inward ones
// must lead to the copied child, while the outward one must still lead to the shared outside
// object.
TEST_F(EngineLifecycleTest, InstantiateRepointsReferencesInsideTheCopiedTree) {
  GameObject* outside = engine.CreateObject("outside");
  GameObject* root = engine.CreateObject("root");
  GameObject* child = engine.CreateObject("child", &root->transform());
  auto* rc = root->AddComponent<Lifecycle>();
  auto* cc = child->AddComponent<Lifecycle>();
  rc->buddy = child;
  rc->buddyComponent = cc;
  cc->buddy = outside;
  cc->value = 7;
  GameObject* copy = engine.Instantiate(*root);
  auto* rc2 = copy->GetComponent<Lifecycle>();
  ASSERT_NE(rc2, nullptr);
  GameObject* child2 = &copy->transform().GetChild(0)->gameObject();
  EXPECT_EQ(rc2->buddy.get(), child2);
  EXPECT_EQ(rc2->buddyComponent.get(), child2->GetComponent<Lifecycle>());
  EXPECT_EQ(child2->GetComponent<Lifecycle>()->buddy.get(), outside);
  EXPECT_EQ(child2->GetComponent<Lifecycle>()->value, 7);
}

TEST_F(EngineLifecycleTest, SceneLoadReplacesObjectsButKeepsSurvivors) {
  Engine::RegisterScene("First", [](Engine& e) { e.CreateObject("first"); });
  Engine::RegisterScene("Second", [](Engine& e) { e.CreateObject("second"); });
  engine.LoadSceneNow("First");
  GameObject* keeper = engine.CreateObject("keeper");
  engine.DontDestroyOnLoad(keeper);
  EXPECT_TRUE(engine.LoadScene("Second"));
  EXPECT_NE(engine.FindByPath("first"), nullptr);  // switches at the end of the frame
  Frames(1);
  EXPECT_EQ(engine.FindByPath("first"), nullptr);
  EXPECT_NE(engine.FindByPath("second"), nullptr);
  // Comparing pointers shows that the very same object survived, not a new one with the same name.
  EXPECT_EQ(engine.FindByPath("keeper"), keeper);
  EXPECT_FALSE(engine.LoadScene("NoSuchScene"));
}

// The frame right after the request leaves the load pending; the second one finishes it.
TEST_F(EngineLifecycleTest, AsyncLoadCompletesAtTheEndOfTheNextFrame) {
  Engine::RegisterScene("AsyncTarget", [](Engine& e) { e.CreateObject("target"); });
  auto op = engine.LoadSceneAsync("AsyncTarget");
  Frames(1);
  EXPECT_FALSE(op->isDone);
  Frames(1);
  EXPECT_TRUE(op->isDone);
  EXPECT_NE(engine.FindByPath("target"), nullptr);
}

TEST_F(EngineLifecycleTest, ADirectLoadCancelsTheLoadsQueuedBeforeIt) {
  Engine::RegisterScene("Queued", [](Engine& e) { e.CreateObject("queued"); });
  Engine::RegisterScene("Direct", [](Engine& e) { e.CreateObject("direct"); });
  auto op = engine.LoadSceneAsync("Queued");
  EXPECT_TRUE(engine.LoadScene("Queued"));
  ASSERT_TRUE(engine.LoadSceneNow("Direct"));
  // An async load needs two frames, so four give both queued loads ample time to appear if they
  // had not been cancelled.
  Frames(4);
  EXPECT_NE(engine.FindByPath("direct"), nullptr);
  EXPECT_EQ(engine.FindByPath("queued"), nullptr);
  EXPECT_FALSE(op->isDone);
  EXPECT_TRUE(op->failed);
  // A load asked for after the direct one still happens.
  engine.LoadSceneAsync("Queued");
  Frames(2);
  EXPECT_NE(engine.FindByPath("queued"), nullptr);
}

TEST(TransformTest, WorldAndLocalThroughParents) {
  Engine engine;
  GameObject* p = engine.CreateObject("p");
  p->transform().SetLocalPosition({1, 2, 0});
  p->transform().SetLocalScale({2, 2, 1});
  p->transform().SetLocalEulerAngles({0, 0, 90});
  GameObject* c = engine.CreateObject("c", &p->transform());
  c->transform().SetLocalPosition({1, 0, 0});
  // Scale, then rotation, then translation: local (1,0,0) doubles to (2,0,0), turns by 90 degrees
  // to (0,2,0), and moves by (1,2,0) to (1,4,0).
  Vec3 w = c->transform().position();
  EXPECT_NEAR(w.x, 1, 1e-5);
  EXPECT_NEAR(w.y, 4, 1e-5);
  // The inverse path: (3,2,0) less the parent's (1,2,0) is (2,0,0), turned back by 90 degrees is
  // (0,-2,0), and halved is (0,-1,0).
  c->transform().SetPosition({3, 2, 0});
  EXPECT_NEAR(c->transform().localPosition().x, 0, 1e-5);
  EXPECT_NEAR(c->transform().localPosition().y, -1, 1e-5);
  EXPECT_NEAR(c->transform().eulerAngles().z, 90, 1e-3);
  // Re-parenting to the root keeps the world values.
  c->transform().SetParent(nullptr);
  EXPECT_NEAR(c->transform().position().x, 3, 1e-5);
  // The child's own scale was 1; it takes on the parent's factor of 2 to look the same without it.
  EXPECT_NEAR(c->transform().localScale().x, 2, 1e-5);
  EXPECT_EQ(engine.FindByPath("c"), c);
}

TEST(EventTest, SubscribersRunInOrderAndMayUnsubscribeWhileRaised) {
  Event<int> ev;
  std::vector<std::string> seen;
  Connection second;
  Connection first = ev.Subscribe([&](int v) {
    seen.push_back("first" + std::to_string(v));
    second.Disconnect();  // removes a later subscriber during the raise
  });
  second = ev.Subscribe([&](int v) { seen.push_back("second" + std::to_string(v)); });
  // The lambda captures the variable by reference, so by the time of the raise it holds the
  // finished connection.
  Connection third = ev.Subscribe([&](int v) {
    seen.push_back("third" + std::to_string(v));
    third.Disconnect();  // removes itself
  });
  ev(1);
  ev(2);
  EXPECT_EQ(seen, (std::vector<std::string>{"first1", "third1", "first2"}));
  {
    // Leaving the block destroys the connection, which unsubscribes; the next raise must not reach
    // it.
    Connection scoped = ev.Subscribe([&](int) { seen.push_back("scoped"); });
  }
  ev(3);
  EXPECT_EQ(seen.back(), "first3");
}

TEST(EventTest, ASubscriberAddedWhileRaisedIsCalledFromTheNextRaiseOn) {
  Event<int> ev;
  std::vector<std::string> seen;
  // Holds the new connections beyond the callback, since a Connection unsubscribes when destroyed.
  std::vector<Connection> added;
  Connection adder = ev.Subscribe([&](int v) {
    seen.push_back("adder" + std::to_string(v));
    if (v == 1)
      added.push_back(ev.Subscribe([&](int w) { seen.push_back("added" + std::to_string(w)); }));
    if (v == 3) {
      // Added, then raised again from inside: the inner raise is a next raise, the outer is not.
      added.push_back(ev.Subscribe([&](int w) { seen.push_back("nested" + std::to_string(w)); }));
      ev(4);
    }
  });
  ev(1);
  EXPECT_EQ(seen, (std::vector<std::string>{"adder1"}));
  ev(2);
  EXPECT_EQ(seen, (std::vector<std::string>{"adder1", "adder2", "added2"}));
  seen.clear();
  ev(3);
  // The inner raise of 4 reaches all three subscribers before the outer raise resumes with added3.
  // There is no nested3, because that subscriber joined after the outer raise began.
  EXPECT_EQ(seen, (std::vector<std::string>{"adder3", "adder4", "added4", "nested4", "added3"}));
}

}  // namespace
}  // namespace sprout
