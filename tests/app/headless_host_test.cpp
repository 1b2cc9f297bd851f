// The game without a display: frames at the fixed frame time, pictures drawn offscreen at the
// screen's size, and nothing of SDL's video started (this suite does not even link the
// window's code).
#include "app/headless_host.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/game_object.h"

namespace sprout {
namespace {

namespace fs = std::filesystem;

// Width and height from a PNG file's header; zero when it is no PNG.
std::pair<std::uint32_t, std::uint32_t> PngSize(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), {});
  static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (b.size() < 24 || !std::equal(kSignature, kSignature + 8, b.begin())) return {0, 0};
  auto word = [&](int at) {
    return std::uint32_t{b[at]} << 24 | std::uint32_t{b[at + 1]} << 16 |
           std::uint32_t{b[at + 2]} << 8 | std::uint32_t{b[at + 3]};
  };
  return {word(16), word(20)};
}

TEST(HeadlessHost, PicturesAreTakenAtTheScreensSizeWithoutSdlVideo) {
  Engine engine;
  Engine::RegisterScene("HeadlessHostTest_a",
                        [](Engine& e) { e.CreateObject("Camera")->AddComponent<Camera>(); });
  HeadlessHost host(engine, 64, 48);
  engine.SetBackend(&host.backend());
  engine.LoadSceneNow("HeadlessHostTest_a");
  host.AdvanceFrame();
  EXPECT_NEAR(engine.time(), host.frameTime(), 1e-12);

  const fs::path dir =
      fs::path(::testing::TempDir()) / ("headless-host-" + std::to_string(getpid()));
  fs::create_directories(dir);
  struct Case {
    int width, height;  // 0: as the host was made
  };
  for (Case c : {Case{0, 0}, Case{100, 30}, Case{30, 100}}) {
    std::string error;
    if (c.width) {
      ASSERT_TRUE(host.Resize(c.width, c.height, error)) << error;
      host.AdvanceFrame();
    }
    const fs::path file = dir / ("shot-" + std::to_string(c.width) + ".png");
    ASSERT_TRUE(host.Screenshot(file.string(), error)) << error;
    const auto expected = c.width ? std::pair<std::uint32_t, std::uint32_t>(c.width, c.height)
                                  : std::pair<std::uint32_t, std::uint32_t>(64, 48);
    EXPECT_EQ(PngSize(file), expected) << c.width << "x" << c.height;
    EXPECT_EQ(engine.screenWidth(), static_cast<int>(expected.first));
  }
  EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
  engine.SetBackend(nullptr);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace sprout
