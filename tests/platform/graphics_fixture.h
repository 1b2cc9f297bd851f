// A scene drawn headless into a 200 × 200 offscreen target. The camera sees world x and y in
// [-1, 1], so one world unit is 100 pixels and a sprite at 100 pixels per unit maps one texel
// to one pixel. World (0, 0) is pixel (100, 100); pixel y grows downwards.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/camera.h"
#include "platform/engine_fixture.h"
#include "platform/graphics.h"
#include "platform/sdl/sdl_offscreen.h"
#include "platform/sprite_renderer.h"

namespace sprout::testing {

inline constexpr Color kBackground{0.2f, 0.2f, 0.2f, 1};
inline constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

// Colours compared to within about two steps of a byte.
inline ::testing::AssertionResult Near(Color got, Color want, float tolerance = 0.01f) {
  auto off = [&](float a, float b) { return std::fabs(a - b) > tolerance; };
  if (off(got.r, want.r) || off(got.g, want.g) || off(got.b, want.b) || off(got.a, want.a))
    return ::testing::AssertionFailure()
           << "got (" << got.r << ", " << got.g << ", " << got.b << ", " << got.a << "), want ("
           << want.r << ", " << want.g << ", " << want.b << ", " << want.a << ")";
  return ::testing::AssertionSuccess();
}

// Names parameterised cases after their `name` member.
struct CaseName {
  template <class P>
  std::string operator()(const ::testing::TestParamInfo<P>& p) const {
    return p.param.name;
  }
};

class GraphicsTest : public EngineTest {
 protected:
  static constexpr int kSize = 200;
  OffscreenTarget target{kSize, kSize};
  Camera* camera = nullptr;

  void SetUp() override {
    ASSERT_TRUE(target.ok()) << target.error();
    engine.SetScreenSize(kSize, kSize);
    GameObject* cam = engine.CreateObject("camera");
    cam->transform().SetPosition({0, 0, -10});
    camera = cam->AddComponent<Camera>();
    camera->orthographicSize = 1;
    camera->backgroundColor = kBackground;
  }

  // A solid sprite of `w` × `h` texels (pivot at its centre) at a local position.
  SpriteRenderer* AddSprite(const std::string& name, Color c, Vec3 position, int w = 20, int h = 20,
                            Transform* parent = nullptr) {
    GameObject* o = engine.CreateObject(name, parent);
    o->transform().SetLocalPosition(position);
    auto* r = o->AddComponent<SpriteRenderer>();
    r->sprite = Sprite::Create(Texture::Create(w, h, c, name));
    return r;
  }

  void Draw() { Graphics::Render(engine, target.device()); }
  // The pixel showing world point (x, y).
  Color At(float x, float y) {
    return target.ReadPixel(static_cast<int>(std::floor(100 + x * 100)),
                            static_cast<int>(std::floor(100 - y * 100)));
  }
};

}  // namespace sprout::testing
