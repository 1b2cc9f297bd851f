// Drawing only what changed shows exactly the pixels of drawing everything: real scenes played
// by scripted touches, compared pixel for pixel after every step.
#include "platform/frame_presenter.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/graphics.h"
#include "platform/sdl/sdl_offscreen.h"
#include "platform/sdl/sdl_render_device.h"
#include "platform/sprite_renderer.h"
#include "platform/texture.h"
#include "scenes/scene_catalog.h"

namespace sprout {
namespace {

// A sprite of `t` at `ppu` texels a unit, centred on `at`, drawn `order` in the sorting.
SpriteRenderer* SpriteAt(Engine& engine, const char* name, std::shared_ptr<Texture> t, float ppu,
                         Vec3 at, int order) {
  GameObject* o = engine.CreateObject(name);
  o->transform().SetLocalPosition(at);
  auto* r = o->AddComponent<SpriteRenderer>();
  r->sprite = Sprite::Create(std::move(t), {0.5f, 0.5f}, ppu);
  r->sortingOrder = order;
  return r;
}

constexpr int kW = 480, kH = 300;
constexpr double kFrame = 1.0 / 30.0;

struct Counts {
  int skipped = 0, clipped = 0, whole = 0;
};

class PresenterTest : public ::testing::Test {
 protected:
  PresenterTest() : kept(kW, kH), fresh(kW, kH), presenter(kept.device(), true) {
    RegisterScenes();
    engine.SetScreenSize(kW, kH);
  }

  // Brings the kept surface up to date and compares it with the frame drawn whole.
  void Check(const std::string& when) {
    const bool drew = presenter.Draw(engine);
    counts.skipped += drew ? 0 : 1;
    counts.clipped += drew && !presenter.drewWhole() ? 1 : 0;
    counts.whole += drew && presenter.drewWhole() ? 1 : 0;
    Graphics::Render(engine, fresh.device());
    const std::vector<std::uint8_t> a = kept.Pixels(), b = fresh.Pixels();
    ASSERT_EQ(a.size(), b.size());
    std::size_t differing = 0, first = a.size();
    for (std::size_t i = 0; i < a.size(); i += 4)
      if (a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2] || a[i + 3] != b[i + 3]) {
        ++differing;
        first = std::min(first, i / 4);
      }
    ASSERT_EQ(differing, 0u) << when << ": first at x " << first % kW << ", y " << first / kW;
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(kFrame);
  }

  Engine engine;
  OffscreenTarget kept, fresh;
  FramePresenter presenter;
  Counts counts;
};

// Taps and drags at random points (a fixed seed), checked between steps of a few frames.
void Play(Engine& e, std::uint32_t seed, int steps,
          const std::function<void(const std::string&)>& check) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<float> x(0, kW), y(0, kH);
  std::uniform_int_distribution<int> wait(0, 6), kind(0, 3);
  for (int s = 0; s < steps; ++s) {
    const Vec2 from{x(rng), y(rng)};
    switch (kind(rng)) {
      case 0:  // a tap
        e.input().FingerDown(0, from);
        e.Frame(kFrame);
        e.input().FingerUp(0);
        break;
      case 1: {  // a drag up from the bottom (the rail) to anywhere
        const Vec2 start{from.x, kH * 0.08f}, end{x(rng), y(rng)};
        e.input().FingerDown(0, start);
        for (int k = 1; k <= 8; ++k) {
          e.Frame(kFrame);
          e.input().FingerMove(0, start + (end - start) * (static_cast<float>(k) / 8));
        }
        e.input().FingerUp(0);
        break;
      }
      default:  // nobody touches
        break;
    }
    for (int k = wait(rng); k >= 0; --k) e.Frame(kFrame);
    check("step " + std::to_string(s));
    if (::testing::Test::HasFatalFailure()) return;
  }
}

TEST_F(PresenterTest, PlayedScenesMatchTheWholeDrawAfterEveryStep) {
  struct Case {
    const char* scene;
    std::uint32_t seed;
  };
  for (const Case& c : {Case{"IntroScene_a", 3}, Case{"Add_level1_a", 5}, Case{"BoardDemo_a", 9},
                        Case{"Sub_level4_a", 11}}) {
    SCOPED_TRACE(c.scene);
    ASSERT_TRUE(engine.LoadSceneNow(c.scene));
    Frames(2);
    Check("loaded");
    Play(engine, c.seed, 40, [&](const std::string& when) { Check(when); });
    if (HasFatalFailure()) return;
  }
  // The run went through every path: frames left alone, redrawn in part and redrawn whole.
  EXPECT_GT(counts.clipped, 0);
  EXPECT_GT(counts.whole, 0);
}

TEST_F(PresenterTest, AFrameLikeTheLastIsNotDrawnAndATexelWriteIs) {
  engine.LoadSceneNow("Add_level1_a");
  Frames(60);
  presenter.Draw(engine);
  // A still scene: a sprite whose texture is written to, as a finger tracing a letter does.
  auto texture = Texture::Create(16, 16, Color::White());
  GameObject* o = engine.CreateObject("mask");
  auto* r = o->AddComponent<SpriteRenderer>();
  r->sprite = Sprite::Create(texture, {0.5f, 0.5f}, 16);
  r->sortingOrder = 1000;
  Frames(1);
  EXPECT_TRUE(presenter.Draw(engine));
  texture->SetPixel(3, 3, Color{1, 0, 0, 1});
  Frames(1);
  EXPECT_FALSE(presenter.Draw(engine)) << "written but not applied: nothing shows yet";
  texture->Apply();
  Frames(1);
  EXPECT_TRUE(presenter.Draw(engine));
  EXPECT_FALSE(presenter.drewWhole());
  Check("after the write");
  r->color = Color{1, 1, 1, 0};
  Frames(1);
  Check("made transparent");
  o->SetActive(false);
  Frames(1);
  Check("deactivated");
}

// A patterned texture: every texel differs from its neighbours, so that a sample taken one
// texel off shows.
std::shared_ptr<Texture> Pattern(int w, int h, float alpha) {
  auto t = Texture::Create(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      t->SetPixel(x, y,
                  Color{static_cast<float>(x % 5) / 4, static_cast<float>(y % 3) / 2,
                        static_cast<float>((x + y) % 2), alpha});
  t->Apply();
  return t;
}

// Scripted changes over a backdrop larger than the screen, each drawn through the partial
// path and compared with the whole draw: sprites that move by fractions of a pixel, scale,
// turn, flip, fade, are rewritten, and a change low in the drawing order under one above.
TEST_F(PresenterTest, ScriptedChangesOverABackdropMatchTheWholeDraw) {
  GameObject* cam = engine.CreateObject("camera");
  cam->transform().SetPosition({0, 0, -10});
  auto* camera = cam->AddComponent<Camera>();
  camera->orthographicSize = 1.5f;
  auto sprite = [&](const char* name, std::shared_ptr<Texture> t, float ppu, Vec3 at, int order) {
    return SpriteAt(engine, name, std::move(t), ppu, at, order);
  };
  sprite("backdrop", Pattern(61, 37, 1), 11, {0.1f, 0, 0}, 0);  // past every edge
  SpriteRenderer* low = sprite("low", Pattern(13, 9, 1), 23, {-1.2f, 0.4f, 0}, 1);
  SpriteRenderer* mover = sprite("mover", Pattern(17, 21, 0.8f), 29, {0, 0, 0}, 5);
  SpriteRenderer* other = sprite("other", Pattern(9, 9, 1), 7, {1.3f, -0.6f, 0}, 4);
  auto written = Pattern(8, 8, 1);
  sprite("written", written, 13, {-1.5f, -0.9f, 0}, 3);

  struct Step {
    const char* what;
    std::function<void()> act;
    bool shows = true;  // the frame differs from the one before
  };
  const Step steps[] = {
      {"nudged by a fraction of a pixel",
       [&] {
         mover->transform().SetLocalPosition({0.001f, 0, 0});
       },
       false},
      {"moved",
       [&] {
         mover->transform().SetLocalPosition({0.137f, 0.051f, 0});
       }},
      {"moved over the low one",
       [&] {
         mover->transform().SetLocalPosition({-1.0f, 0.3f, 0});
       }},
      {"the low one moved under it",
       [&] {
         low->transform().SetLocalPosition({-1.1f, 0.45f, 0});
       }},
      {"moved on",
       [&] {
         mover->transform().SetLocalPosition({-0.7f, 0.2f, 0});
       }},
      {"scaled",
       [&] {
         mover->transform().SetLocalScale({1.37f, 0.81f, 1});
       }},
      {"flipped", [&] { mover->flipX = true; }},
      {"turned",
       [&] {
         mover->transform().SetLocalEulerAngles({0, 0, 17});
       }},
      {"faded",
       [&] {
         other->color = Color{1, 1, 1, 0.4f};
       }},
      {"rewritten",
       [&] {
         written->SetPixel(2, 5, Color{1, 0, 0, 1});
         written->Apply();
       }},
      {"half off the screen",
       [&] {
         other->transform().SetLocalPosition({2.4f, -1.4f, 0});
       }},
      {"the low one rewritten under the moving one",
       [&] {
         low->sprite = Sprite::Create(Pattern(13, 9, 0.5f), {0.5f, 0.5f}, 23);
         mover->transform().SetLocalPosition({-0.6f, 0.25f, 0});
       }},
      {"back where it was",
       [&] {
         mover->transform().SetLocalPosition({0.137f, 0.051f, 0});
       }},
  };
  Frames(1);
  Check("first");
  for (const Step& s : steps) {
    s.act();
    Frames(1);
    const int skipped = counts.skipped;
    Check(s.what);
    if (HasFatalFailure()) return;
    EXPECT_EQ(counts.skipped > skipped, !s.shows) << s.what;
  }
  EXPECT_GT(counts.clipped, 8) << "the steps go through the partial path";
}

// A software renderer on a surface in the channel order of the game's window (X's 24-bit
// visual): the copies of scaled sprites and the sprites drawn straight meet other blitters
// there than on an RGBA surface.
class WindowSurface {
 public:
  WindowSurface()
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGB888)),
        renderer_(surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr) {
    if (!renderer_) return;
    device_ = std::make_unique<SdlRenderDevice>(renderer_);
    device_->SetLayerFormat(SDL_PIXELFORMAT_RGB888);
  }
  ~WindowSurface() {
    device_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
  }
  WindowSurface(const WindowSurface&) = delete;
  WindowSurface& operator=(const WindowSurface&) = delete;

  SdlRenderDevice* device() { return device_.get(); }
  // The colour of every pixel, R, G, B (the fourth byte of the format is not shown).
  std::vector<std::uint8_t> Colours() {
    SDL_RenderFlush(renderer_);
    std::vector<std::uint8_t> out;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        Uint32 p;
        std::memcpy(
            &p, static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4,
            4);
        Uint8 r, g, b;
        SDL_GetRGB(p, surface_->format, &r, &g, &b);
        out.insert(out.end(), {r, g, b});
      }
    return out;
  }

 private:
  SDL_Surface* surface_;
  SDL_Renderer* renderer_;
  std::unique_ptr<SdlRenderDevice> device_;
};

// On the window's channel order, a first frame drawn whole (its backdrop scaled to the screen,
// opaque scaled sprites, translucent and tinted ones) and the partial redraws after it show the
// pixels of drawing everything each time.
TEST(PresenterOnTheWindow, RedrawsMatchTheWholeDraw) {
  Engine engine;
  engine.SetScreenSize(kW, kH);
  WindowSurface kept, fresh;
  ASSERT_TRUE(kept.device() && fresh.device()) << SDL_GetError();
  FramePresenter presenter(*kept.device(), true);
  GameObject* cam = engine.CreateObject("camera");
  cam->transform().SetPosition({0, 0, -10});
  cam->AddComponent<Camera>()->orthographicSize = 1.5f;
  auto sprite = [&](const char* name, std::shared_ptr<Texture> t, float ppu, Vec3 at, int order) {
    return SpriteAt(engine, name, std::move(t), ppu, at, order);
  };
  // 41 × 26 texels over 480 × 300 pixels: every edge of the screen, at no whole ratio
  SpriteRenderer* backdrop = sprite("backdrop", Pattern(41, 26, 1), 10, {0, 0, 0}, 0);
  backdrop->transform().SetLocalScale({4.8f / 4.1f, 3.0f / 2.6f, 1});
  SpriteRenderer* low = sprite("low", Pattern(13, 9, 1), 23, {-1.2f, 0.4f, 0}, 1);
  SpriteRenderer* mover = sprite("mover", Pattern(17, 21, 0.8f), 29, {0, 0, 0}, 5);
  SpriteRenderer* tinted = sprite("tinted", Pattern(9, 9, 1), 7, {1.3f, -0.6f, 0}, 4);
  tinted->color = Color{0.9f, 0.6f, 0.3f, 1};
  const std::function<void()> steps[] = {
      [&] {
        mover->transform().SetLocalPosition({0.137f, 0.051f, 0});
      },
      [&] {
        mover->transform().SetLocalPosition({-1.0f, 0.3f, 0});
      },
      [&] {
        low->transform().SetLocalPosition({-1.1f, 0.45f, 0});
      },
      [&] {
        tinted->transform().SetLocalPosition({1.1f, -0.5f, 0});
      },
      [&] {
        mover->transform().SetLocalPosition({1.2f, -0.55f, 0});
      },
  };
  for (std::size_t step = 0; step <= std::size(steps); ++step) {
    if (step > 0) steps[step - 1]();
    engine.Frame(kFrame);
    presenter.Draw(engine);
    Graphics::Render(engine, *fresh.device());
    EXPECT_EQ(presenter.drewWhole(), step == 0) << "step " << step;
    const std::vector<std::uint8_t> a = kept.Colours(), b = fresh.Colours();
    std::size_t differing = 0;
    for (std::size_t i = 0; i < a.size(); ++i) differing += a[i] != b[i] ? 1 : 0;
    ASSERT_EQ(differing, 0u) << "step " << step;
  }
}

// Long random runs of changes to a few sprites over a backdrop, each frame drawn through the
// partial path and compared with the whole draw: moves by fractions of a pixel that round
// either way, scales, turns, flips, fades, texel writes, new sprites, sprites hidden and shown
// again, and the topmost draws vanishing from the end of the list.
TEST_F(PresenterTest, RandomChangesMatchTheWholeDrawAfterEveryFrame) {
  GameObject* cam = engine.CreateObject("camera");
  cam->transform().SetPosition({0, 0, -10});
  cam->AddComponent<Camera>()->orthographicSize = 1.5f;
  GameObject* back = engine.CreateObject("backdrop");
  auto* br = back->AddComponent<SpriteRenderer>();
  br->sprite = Sprite::Create(Pattern(61, 37, 1), {0.5f, 0.5f}, 11);

  std::mt19937 rng(17);
  // Uniform in [a, b), from the generator's bits alone (the same on every library).
  auto uniform = [&](float a, float b) {
    return a + (b - a) * static_cast<float>(rng() >> 8) / static_cast<float>(1u << 24);
  };
  auto pick = [&](std::size_t n) { return static_cast<std::size_t>(rng() % n); };
  std::vector<std::shared_ptr<Texture>> textures;
  for (int k = 0; k < 4; ++k) textures.push_back(Pattern(5 + 4 * k, 13 - 2 * k, k == 2 ? 0.6f : 1));
  std::vector<SpriteRenderer*> sprites;
  auto add = [&] {
    GameObject* o = engine.CreateObject("sprite");
    o->transform().SetLocalPosition({uniform(-2.6f, 2.6f), uniform(-1.7f, 1.7f), 0});
    auto* r = o->AddComponent<SpriteRenderer>();
    r->sprite = Sprite::Create(textures[pick(textures.size())], {uniform(0, 1), uniform(0, 1)},
                               uniform(6, 40));
    r->sortingOrder = 1 + static_cast<int>(pick(20));
    sprites.push_back(r);
  };
  for (int k = 0; k < 10; ++k) add();

  // The sprites drawn last: the highest sorting order among those shown.
  auto topmost = [&] {
    SpriteRenderer* top = nullptr;
    for (SpriteRenderer* r : sprites)
      if (r->gameObject().activeSelf() && (!top || r->sortingOrder >= top->sortingOrder)) top = r;
    return top;
  };
  Frames(1);
  Check("first");
  for (int step = 0; step < 600; ++step) {
    const int changes = 1 + static_cast<int>(pick(3));
    for (int c = 0; c < changes; ++c) {
      SpriteRenderer* r = sprites[pick(sprites.size())];
      Transform& t = r->transform();
      switch (pick(11)) {
        case 0:  // a small move: often under a pixel, rounding one way or the other
        case 1:
          t.SetLocalPosition(t.localPosition() +
                             Vec3{uniform(-0.02f, 0.02f), uniform(-0.02f, 0.02f), 0});
          break;
        case 2:
          t.SetLocalPosition({uniform(-2.8f, 2.8f), uniform(-1.8f, 1.8f), 0});
          break;
        case 3:
          t.SetLocalScale({uniform(0.3f, 2), uniform(0.3f, 2), 1});
          break;
        case 4:
          t.SetLocalEulerAngles({0, 0, uniform(0, 360)});
          break;
        case 5:
          r->flipX = !r->flipX;
          break;
        case 6:
          r->color = Color{1, uniform(0.5f, 1), 1, uniform(0, 1)};
          break;
        case 7: {
          Texture& tex = *textures[pick(textures.size())];
          tex.SetPixel(static_cast<int>(pick(static_cast<std::size_t>(tex.width()))),
                       static_cast<int>(pick(static_cast<std::size_t>(tex.height()))),
                       Color{uniform(0, 1), uniform(0, 1), uniform(0, 1), 1});
          tex.Apply();
          break;
        }
        case 8:  // the last draws of the list vanish, and come back later
          if (SpriteRenderer* top = topmost()) top->gameObject().SetActive(false);
          break;
        case 9:
          r->gameObject().SetActive(true);
          break;
        default:
          if (sprites.size() < 16) add();
          r->sortingOrder = 1 + static_cast<int>(pick(20));
          break;
      }
    }
    Frames(1);
    Check("step " + std::to_string(step));
    if (HasFatalFailure()) return;
  }
  EXPECT_GT(counts.clipped, 300) << "the run goes through the partial path";
}

}  // namespace
}  // namespace sprout
