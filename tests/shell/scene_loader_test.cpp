// The cloud transition, frame by frame at 1/30 s.
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/engine_fixture.h"
#include "platform/game_object.h"
#include "platform/sprite_renderer.h"
#include "shell/scene_loader.h"

namespace sprout {
namespace {

class SceneLoaderTest : public testing::EngineTest {
 protected:
  SceneLoader* loader = nullptr;
  SpriteRenderer* backdrop = nullptr;
  SpriteRenderer *right = nullptr, *left = nullptr, *middle = nullptr;

  static void SetUpTestSuite() {
    Engine::RegisterScene("Next_a", [](Engine& e) { e.CreateObject("Arrived"); });
    Engine::RegisterScene("Other_a", [](Engine& e) { e.CreateObject("Arrived"); });
    Engine::RegisterScene("Direct_a", [](Engine& e) { e.CreateObject("Direct"); });
  }
  void SetUp() override {
    GameObject* root = engine.CreateObject("SceneLoader");
    loader = root->AddComponent<SceneLoader>();
    GameObject* back = engine.CreateObject("Backdrop", &root->transform());
    backdrop = back->AddComponent<SpriteRenderer>();
    backdrop->color = {0.2f, 0.4f, 0.6f, 1};
    GameObject* clouds = engine.CreateObject("Clouds", &root->transform());
    right = Cloud(clouds->transform(), {1.5f, 0.5f, 0});
    left = Cloud(clouds->transform(), {-1, -0.5f, 0});
    middle = Cloud(clouds->transform(), {0, 0, 0});
    loader->Background = backdrop;
    loader->CloudsParent = &clouds->transform();
    Frames(1);
  }
  SpriteRenderer* Cloud(Transform& parent, Vec3 at) {
    GameObject* o = engine.CreateObject("Cloud", &parent);
    o->transform().SetLocalPosition(at);
    return o->AddComponent<SpriteRenderer>();
  }
  static Vec3 Home(Vec3 local) { return local + Vec3{0, 0, -0.2f}; }
};

TEST_F(SceneLoaderTest, WaitsParkedOutOfSight) {
  EXPECT_EQ(loader->transform().position(), Vec3(0, 10, -0.2f));
  EXPECT_FALSE(backdrop->gameObject().activeSelf());
  EXPECT_FALSE(loader->CloudsParent->gameObject().activeSelf());
}

TEST_F(SceneLoaderTest, CloudsSlideInFromTheirSidesWhileTheBackdropFadesInThenTheSceneLoads) {
  loader->LoadSceneAsync("Next");
  EXPECT_EQ(loader->transform().position(), Vec3(0, 0, -0.2f));
  EXPECT_TRUE(backdrop->gameObject().activeInHierarchy());
  // The first step: each cloud two units out on its own side (x = 0 counts as left).
  EXPECT_EQ(right->transform().position(), Home({3.5f, 0.5f, 0}));
  EXPECT_EQ(left->transform().position(), Home({-3, -0.5f, 0}));
  EXPECT_EQ(middle->transform().position(), Home({-2, 0, 0}));
  EXPECT_NEAR(backdrop->color.a, 1 / 30.0f, 1e-5f);
  EXPECT_FLOAT_EQ(backdrop->color.b, 0.6f);

  Frames(15);  // half a second: halfway home (the backdrop a step ahead of the clouds)
  EXPECT_NEAR(right->transform().position().x, 2.5f, 1e-3f);
  EXPECT_NEAR(middle->transform().position().x, -1, 1e-3f);
  EXPECT_NEAR(backdrop->color.a, 16 / 30.0f, 1e-3f);
  EXPECT_EQ(loader->op, nullptr);

  Frames(15);  // a second: the backdrop is opaque and the load is under way
  EXPECT_FLOAT_EQ(backdrop->color.a, 1);
  ASSERT_NE(loader->op, nullptr);
  EXPECT_EQ(loader->op->sceneName, "Next_a");
  // The clouds now bob near their homes until the scene arrives.
  EXPECT_NEAR(right->transform().position().x, 1.5f, 0.1f);
  Frames(3);
  EXPECT_NE(engine.FindByPath("Arrived"), nullptr);
}

TEST_F(SceneLoaderTest, TwoRequestsInARowBothRunToTheirLoads) {
  loader->LoadSceneAsync("Next");
  loader->LoadSceneAsync("Other");
  Frames(30);
  // Both transitions reached their load in the same frame; the later one's handle is kept.
  ASSERT_NE(loader->op, nullptr);
  EXPECT_EQ(loader->op->sceneName, "Other_a");
  Frames(3);
  EXPECT_TRUE(engine.activeSceneName() == "Next_a" || engine.activeSceneName() == "Other_a");
}

TEST_F(SceneLoaderTest, AnUnknownSceneLeavesTheCloudsBobbing) {
  loader->LoadSceneAsync("Nowhere");
  Frames(90);
  ASSERT_NE(loader->op, nullptr);
  EXPECT_TRUE(loader->op->failed);
  EXPECT_NE(engine.FindByPath("SceneLoader"), nullptr) << "the menu stays";
  EXPECT_NEAR(right->transform().position().x, 1.5f, 0.01f);
  EXPECT_NEAR(right->transform().position().y, 0.5f, 0.06f);
}

// The console (or a test) puts a scene in place while the clouds wait for theirs: the child stays
// in the scene put in place, whichever moment of the transition it came at.
TEST_F(SceneLoaderTest, ASceneLoadedDirectlyIsNotReplacedByTheTransitionsLoad) {
  for (int at : {10, 28, 29, 30, 31}) {
    SCOPED_TRACE(at);
    engine.LoadSceneNow("Other_a");
    GameObject* root = engine.CreateObject("SceneLoader");
    auto* l = root->AddComponent<SceneLoader>();
    Frames(1);
    l->LoadSceneAsync("Next");
    Frames(at);
    engine.LoadSceneNow("Direct_a");
    Frames(60);
    EXPECT_EQ(engine.activeSceneName(), "Direct_a");
    EXPECT_NE(engine.FindByPath("Direct"), nullptr);
  }
}

}  // namespace
}  // namespace sprout
