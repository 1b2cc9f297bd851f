/*
 * Checks how SVG drawings become textures and sprites: their size, their colour, and when and how
 * often they are rasterised. The first tests use the program's own drawings, while the later ones
 * point the assets folder at a temporary one holding a small red circle. On top of that, a decoder
 * that counts its calls and a private cache folder tell a fresh rasterisation from a drawing read
 * back from disk. The art cache, the worker count, the decoder and the environment are shared by
 * the whole process, so the fixtures set them in order and put them back afterwards.
 */
#include "content/art.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "content/art_work.h"
#include "content/asset_paths.h"
#include "content/texel_stats.h"
#include "platform/decoder.h"
#include "platform/log.h"

namespace sprout {
namespace {

struct ArtCase {
  const char* name;
  int width, height;
  bool tinted;  // drawn in greys so that the board's colour decides its look
};

class BoardArt : public ::testing::TestWithParam<ArtCase> {};

TEST_P(BoardArt, RasterisesAtTheAskedSizeWithVisiblePixels) {
  const ArtCase& c = GetParam();
  auto t = ArtTexture(c.name, c.width, c.height);
  ASSERT_TRUE(t) << c.name;
  EXPECT_EQ(t->width(), c.width);
  EXPECT_EQ(t->height(), c.height);
  const int texels = c.width * c.height;
  // More than a twentieth of the texels must count as ink, so a 140x140 drawing needs over 980 of
  // its 19600.
  EXPECT_GT(testing::CountInk(*t, 0.05f), texels / 20) << c.name;
  if (!c.tinted) return;
  int coloured = 0;
  for (int i = 0; i < texels; ++i) {
    const std::uint8_t* p = t->rgba() + i * 4;
    // Texels with alpha below 26 of 255, about a tenth, are too faint to judge. The others pass as
    // grey while neighbouring channels differ by at most 3 levels.
    if (p[3] < 26) continue;
    if (std::abs(p[0] - p[1]) > 3 || std::abs(p[1] - p[2]) > 3) ++coloured;
  }
  EXPECT_EQ(coloured, 0) << c.name << " has colour of its own";
}

INSTANTIATE_TEST_SUITE_P(
    Assets, BoardArt,
    ::testing::Values(ArtCase{"slot_box", 140, 140, true},
                      ArtCase{"slot_box_double", 270, 140, true},
                      ArtCase{"slot_highlight", 180, 180, true}, ArtCase{"tile", 96, 96, true},
                      ArtCase{"sparkle", 32, 32, true}, ArtCase{"exclamation", 64, 64, false},
                      ArtCase{"rail", 400, 80, false}, ArtCase{"arrow_left", 120, 120, false},
                      ArtCase{"arrow_right", 120, 120, false},
                      ArtCase{"board_background", 320, 200, false}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(ArtSprite, CoversTheAskedWorldSizeAtTheAskedResolution) {
  struct Case {
    float w, h, ppu;
  };
  // The last case does not divide evenly: 1.4 × 238.1 = 333.34 gives 333 texels, and 0.7 × 238.1 =
  // 166.67 gives 167.
  for (const Case& c :
       {Case{0.7f, 0.7f, 640.0f}, Case{0.7f, 0.7f, 100.0f}, Case{1.4f, 0.7f, 238.1f}}) {
    auto s = ArtSprite(c.w > c.h ? "slot_box_double" : "slot_box", c.w, c.h, c.ppu);
    ASSERT_TRUE(s);
    Rect b = s->bounds();
    // Rounding to whole texels moves a side by at most half a texel, which is 0.5 / ppu in world
    // units.
    EXPECT_NEAR(b.width, c.w, 0.5f / c.ppu + 1e-4f);
    EXPECT_EQ(s->texture->width(), static_cast<int>(std::lround(c.w * c.ppu)));
    EXPECT_NEAR(b.height, c.h, 0.5f / c.ppu + 1e-4f);
    // The left edge lies half a width below zero, so the sprite is centred on its origin.
    EXPECT_NEAR(b.x, -b.width / 2, 1e-4f);
    EXPECT_EQ(s->texture->height(), static_cast<int>(std::lround(c.h * c.ppu)));
  }
}

// The height gives 3.36 × 100 = 336 texels, and the width follows from the drawing's 1.6 to 1
// shape, about 5.38 units.
TEST(ArtSprite, AZeroSizeKeepsTheDrawingsAspect) {
  auto s = ArtSprite("board_background", 0, 3.36f, 100);
  ASSERT_TRUE(s);
  EXPECT_NEAR(s->bounds().width, 3.36f * 1.6f, 0.02f);
  EXPECT_EQ(s->texture->height(), 336);
}

TEST(ArtSprite, IsCachedForTheSameSize) {
  auto a = ArtSprite("tile", 0.6f, 0.6f, 200);
  ASSERT_TRUE(a);
  EXPECT_EQ(ArtSprite("tile", 0.6f, 0.6f, 200)->texture, a->texture);
  // At 300 texels per unit the same tile needs 180 texels a side instead of 120, so it cannot
  // share the texture.
  EXPECT_NE(ArtSprite("tile", 0.6f, 0.6f, 300)->texture, a->texture);
}

TEST(ArtSprite, MissingOrUnsizedDrawingsLogOnceAndGiveNull) {
  Log::TakeRecent();
  EXPECT_FALSE(ArtSprite("no_such_drawing", 1, 1, 100));
  EXPECT_FALSE(ArtSprite("no_such_drawing", 1, 1, 100));
  EXPECT_FALSE(ArtTexture("no_such_drawing", 10, 10));
  // The three requests for the unknown name share one log line, even though they come through two
  // functions.
  EXPECT_EQ(Log::TakeRecent().size(), 1u);
  // These requests name an existing drawing but give no size at all, an excessive width, or zero
  // texels per unit.
  EXPECT_FALSE(ArtTexture("tile", 0, 0));
  EXPECT_FALSE(ArtTexture("tile", 100000, 10));
  EXPECT_FALSE(ArtSprite("tile", 1, 1, 0));
  EXPECT_FALSE(Log::TakeRecent().empty());
}

// Points SPROUT_ASSETS at a folder of its own for one test.
class AssetsOverride : public ::testing::Test {
 protected:
  void SetUp() override {
    // One folder per process: ctest runs these cases side by side.
    dir_ = std::filesystem::path(::testing::TempDir()) /
           ("sprout-assets-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_ / "art");
    // The temporary stream closes at the end of the statement, so the drawing is fully written
    // before a test asks for it.
    std::ofstream(dir_ / "art" / "dot.svg")
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\">"
           "<circle cx=\"5\" cy=\"5\" r=\"4\" fill=\"#ff0000\"/></svg>";
    ::setenv("SPROUT_ASSETS", dir_.c_str(), 1);
  }
  void TearDown() override {
    ::unsetenv("SPROUT_ASSETS");
    std::filesystem::remove_all(dir_);
  }
  std::filesystem::path dir_;
};

TEST_F(AssetsOverride, TheEnvironmentChoosesTheAssetsFolder) {
  EXPECT_EQ(AssetsDir(), dir_.string());
  auto t = ArtTexture("dot", 20, 20);
  ASSERT_TRUE(t);
  // Pixel (10, 10) is the middle of the 20x20 texture, well inside the red circle.
  EXPECT_GT(t->GetPixel(10, 10).r, 0.9f);
  EXPECT_GT(t->GetPixel(10, 10).a, 0.9f);
  ::unsetenv("SPROUT_ASSETS");
  // The variable is looked up again on this call, so removing it brings back the usual folder,
  // which holds the real tile drawing.
  EXPECT_NE(AssetsDir(), dir_.string());
  EXPECT_TRUE(std::filesystem::exists(AssetsDir() + "/art/tile.svg"));
}

// Counts the rasterisations behind the installed decoder.
class CountingDecoder final : public Decoder {
 public:
  // The wrapped decoder is held by reference and must outlive this one.
  explicit CountingDecoder(Decoder& inner) : inner_(inner) {}
  std::shared_ptr<Texture> LoadImage(const std::string& path, std::string& error) override {
    return inner_.LoadImage(path, error);
  }
  std::shared_ptr<Texture> LoadSvg(const std::string& path, int w, int h,
                                   std::string& error) override {
    ++rasterised;
    return inner_.LoadSvg(path, w, h, error);
  }
  std::shared_ptr<Texture> LoadSvgText(const std::string& svg, const std::string& name, int w,
                                       int h, std::string& error) override {
    // The count rises before the refusal, so a refused attempt counts as a rasterisation too.
    ++rasterised;
    if (refuse) {
      error = "refused";
      return nullptr;
    }
    return inner_.LoadSvgText(svg, name, w, h, error);
  }
  std::unique_ptr<FontFace> OpenFont(const std::string& path, int pixels,
                                     std::string& error) override {
    return inner_.OpenFont(path, pixels, error);
  }
  // Counted on the worker threads too.
  std::atomic<int> rasterised = 0;
  // Atomic because a test sets it on its own thread while a worker may read it.
  std::atomic<bool> refuse = false;

 private:
  Decoder& inner_;
};

// A drawing of its own, a cache folder of its own, and a decoder that counts.
class ArtMaking : public AssetsOverride {
 protected:
  void SetUp() override {
    // The base goes first because it creates `dir_`, which the cache path is built from.
    AssetsOverride::SetUp();
    cache_ = dir_ / "cache";
    ::setenv("XDG_CACHE_HOME", cache_.c_str(), 1);
    // The current decoder is wrapped and remembered before the counting one replaces it;
    // afterwards `CurrentDecoder()` would return the wrapper itself.
    counting_ = std::make_unique<CountingDecoder>(*CurrentDecoder());
    previous_ = CurrentDecoder();
    SetDecoder(counting_.get());
    // Drawings cached by earlier tests are forgotten, since they would be served without reaching
    // the counter.
    ClearArtCache();
    workers_ = ArtWorkers();
  }
  void TearDown() override {
    ClearArtCache();
    SetArtWorkers(workers_);
    // The earlier decoder returns while `counting_` still exists, so the installed pointer never
    // refers to a destroyed object.
    SetDecoder(previous_);
    ::unsetenv("XDG_CACHE_HOME");
    // The base comes last: it deletes `dir_`, and the cache folder lies inside it.
    AssetsOverride::TearDown();
  }
  // Counts the entries in the cache folder. A folder that does not exist yet sets `ec`, which ends
  // the loop at once and gives 0.
  int kept() const {
    std::error_code ec;
    int n = 0;
    for (auto it = std::filesystem::directory_iterator(cache_ / "sprout" / "art", ec);
         !ec && it != std::filesystem::directory_iterator(); ++it)
      ++n;
    return n;
  }
  std::filesystem::path cache_;
  std::unique_ptr<CountingDecoder> counting_;
  Decoder* previous_ = nullptr;
  int workers_ = 0;
};

TEST_F(ArtMaking, AnotherAspectIsStretchedInOnePassAtTheDrawnSize) {
  struct Case {
    int w, h;
  };
  // The drawing is square, so 40x20 and 33x17 squeeze its height, 20x40 its width, and 30x30 keeps
  // its shape.
  for (const Case& c : {Case{40, 20}, Case{20, 40}, Case{30, 30}, Case{33, 17}}) {
    counting_->rasterised = 0;
    auto t = ArtTexture("dot", c.w, c.h);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->width(), c.w);
    EXPECT_EQ(t->height(), c.h);
    // The circle (radius 0.4 of the drawing) stretched with it: red at 0.15 of either side.
    EXPECT_GT(t->GetPixel(c.w * 15 / 100 + 1, c.h / 2).r, 0.8f) << c.w << "x" << c.h;
    EXPECT_GT(t->GetPixel(c.w / 2, c.h * 15 / 100 + 1).a, 0.8f) << c.w << "x" << c.h;
    // The corner lies outside the stretched circle and must stay transparent.
    EXPECT_LT(t->GetPixel(0, 0).a, 0.1f);
    // One call per size means the stretching happens within the rasterisation, with no second pass
    // at another size.
    EXPECT_EQ(counting_->rasterised, 1) << c.w << "x" << c.h;
  }
}

TEST_F(ArtMaking, ADrawingMadeOnceIsReadBackFromTheCacheFolderUntilItChanges) {
  auto first = ArtTexture("dot", 40, 20);
  ASSERT_TRUE(first);
  // Waits for outstanding work, so that the file is in place before it is counted.
  FinishArtWork();
  EXPECT_EQ(kept(), 1);
  ClearArtCache();  // as a new start
  counting_->rasterised = 0;
  auto again = ArtTexture("dot", 40, 20);
  ASSERT_TRUE(again);
  ASSERT_EQ(again->width(), 40);
  // All 40 × 20 × 4 = 3200 bytes must match, so the cache file loses nothing.
  EXPECT_EQ(std::memcmp(first->rgba(), again->rgba(), 40 * 20 * 4), 0);
  // With the memory cache cleared, a count of 0 shows that the texels came from disk.
  EXPECT_EQ(counting_->rasterised, 0);

  // Same name and size but new content: an answer from the old file would still be red, and its
  // corner would be clear.
  std::ofstream(dir_ / "art" / "dot.svg")
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\">"
         "<rect width=\"10\" height=\"10\" fill=\"#0000ff\"/></svg>";
  ClearArtCache();
  auto edited = ArtTexture("dot", 40, 20);
  ASSERT_TRUE(edited);
  EXPECT_GT(edited->GetPixel(0, 0).b, 0.9f);
  EXPECT_EQ(counting_->rasterised, 1);
  // The edited drawing gets a file of its own and the old one stays beside it.
  EXPECT_EQ(kept(), 2);
}

// A drawing asked for by one side is kept too: a later start reads it back.
TEST_F(ArtMaking, ADrawingAskedForByOneSideIsKeptAtItsOwnAspect) {
  // One side is 0 in each pair, so `w + h` is the side asked for; the square drawing makes the
  // other side equal to it.
  for (auto [w, h] : {std::pair{40, 0}, std::pair{0, 30}}) {
    SCOPED_TRACE(w + h);
    // Both the files and the memory cache are emptied, so the second pair starts from nothing as
    // the first did.
    std::filesystem::remove_all(cache_);
    ClearArtCache();
    counting_->rasterised = 0;
    auto first = ArtTexture("dot", w, h);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->width(), w + h);
    EXPECT_EQ(first->height(), w + h);
    EXPECT_GT(first->GetPixel((w + h) / 2, (w + h) / 2).r, 0.9f);
    EXPECT_EQ(kept(), 1);
    ClearArtCache();
    auto again = ArtTexture("dot", w, h);
    ASSERT_TRUE(again);
    EXPECT_GT(again->GetPixel((w + h) / 2, (w + h) / 2).r, 0.9f);
    // Still 1 after both requests: the first was rasterised and the second was read back.
    EXPECT_EQ(counting_->rasterised, 1);
  }
}

// Without workers a drawing is made at the first use of its texels; with them it is made
// meanwhile, and the first use waits for it. Either way its size is known at once.
TEST_F(ArtMaking, ADrawingIsMadeMeanwhileOrAtTheFirstUseOfItsTexels) {
  for (int workers : {0, 2}) {
    SCOPED_TRACE(workers);
    SetArtWorkers(workers);
    ClearArtCache();
    std::filesystem::remove_all(cache_);
    counting_->rasterised = 0;
    auto t = ArtTexture("dot", 40, 20);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->width(), 40);
    EXPECT_EQ(t->height(), 20);
    if (workers == 0) {
      // Without workers only the size is settled so far; nothing has been rasterised or saved.
      EXPECT_TRUE(t->pending());
      EXPECT_EQ(counting_->rasterised, 0);
      EXPECT_EQ(kept(), 0);
    } else {
      FinishArtWork();  // nothing asked for the texels
      EXPECT_EQ(counting_->rasterised, 1);
      EXPECT_EQ(kept(), 1);
    }
    // Reading a texel makes a pending drawing on the spot; with workers it is already made.
    EXPECT_GT(t->GetPixel(20, 10).r, 0.9f);
    EXPECT_FALSE(t->pending());
    // Both ways end with one rasterisation and one file, so the first use does not repeat a
    // worker's job.
    EXPECT_EQ(counting_->rasterised, 1);
    EXPECT_EQ(kept(), 1);
  }
}

// Each new screen size makes every drawing afresh: the folder keeps within its bound by
// dropping the drawings used least recently (a drawing read back counts as used).
TEST_F(ArtMaking, TheCacheFolderKeepsWithinItsBoundDroppingTheLeastRecentlyUsed) {
  const std::uintmax_t one = 12 + 40 * 20 * 4;  // a 40x20 drawing and its header
  // The bound is 3 × 3212 + 100 = 9736 bytes. The drawings of widths 40, 39 and 38 take 9396, and
  // one more of width 37 adds 2972, which is too much.
  SetArtCacheBound(3 * one + 100);
  SetArtWorkers(2);
  // A failed assertion inside the lambda leaves only the lambda, and the test goes on.
  auto make = [&](int w) {
    ASSERT_TRUE(ArtTexture("dot", w, 20));
    FinishArtWork();
    ClearArtCache();  // as a new start
    // File times are kept to a few milliseconds: one step at a time.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
  };
  auto keptSizes = [&] {
    std::string sizes;
    std::uintmax_t total = 0;
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(cache_ / "sprout" / "art")) {
      names.push_back(e.path().filename().string());
      total += e.file_size();
    }
    std::sort(names.begin(), names.end());
    // The size is cut out of the file name, from the fifth character, past "dot-", up to the next
    // hyphen. Sorting the names first makes the order predictable.
    for (const std::string& n : names) sizes += n.substr(4, n.find('-', 4) - 4) + " ";
    EXPECT_LE(total, 3 * one + 100);
    return sizes;
  };
  make(40);
  make(39);
  make(38);
  EXPECT_EQ(keptSizes(), "38x20 39x20 40x20 ");
  counting_->rasterised = 0;
  // Width 40 is the oldest file, but reading it back renews it. Width 37 therefore pushes out 39,
  // and width 36 then pushes out 38.
  make(40);  // read back: now the most recently used
  make(37);
  EXPECT_EQ(keptSizes(), "37x20 38x20 40x20 ");
  make(36);
  EXPECT_EQ(keptSizes(), "36x20 37x20 40x20 ");
  // Only widths 37 and 36 were rasterised; 40 came from its file.
  EXPECT_EQ(counting_->rasterised, 2);
  // The bound outlasts the fixture and `TearDown` does not reset it, so it is restored here for
  // the tests that follow.
  SetArtCacheBound(kArtCacheBound);
}

// No screen is larger than 8K (7680x4320): a drawing asked larger, by both sides or by one side
// and its aspect, is a wrong unit somewhere and is refused before anything is made.
TEST_F(ArtMaking, ADrawingLargerThanAnyScreenIsRefused) {
  SetArtWorkers(0);
  std::ofstream(dir_ / "art" / "wide.svg")
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"10\">"
         "<rect width=\"20\" height=\"10\" fill=\"#ff0000\"/></svg>";
  const struct {
    const char* name;
    int w, h;
  } cases[] = {{"dot", 8000, 8000},
               {"dot", 16384, 16384},
               {"wide", 0, 4096},
               {"dot", 9000, 10},
               {"wide", 0, 4200}};
  // For "wide" the missing side follows from the 2 to 1 shape: a height of 4096 means a width of
  // 8192, beyond 7680. For 9000x10 the width alone is too large.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.w) + "x" + std::to_string(c.h));
    Log::TakeRecent();
    EXPECT_FALSE(ArtTexture(c.name, c.w, c.h));
    EXPECT_EQ(Log::TakeRecent().size(), 1u);
  }
  EXPECT_TRUE(ArtTexture("wide", 0, 2160));  // 4320x2160 fits a screen
  FinishArtWork();
  // The accepted drawing leaves no file either: there are no workers and nothing read its texels,
  // so it was never made.
  EXPECT_EQ(kept(), 0);
}

TEST_F(ArtMaking, ADrawingDroppedBeforeItIsMadeIsNeverMade) {
  SetArtWorkers(0);
  auto t = ArtTexture("dot", 40, 20);
  ASSERT_TRUE(t);
  ClearArtCache();
  // With the cache cleared and the test's own pointer gone, nobody is left to ask for the texels,
  // and finishing the work must not make the drawing.
  t.reset();
  FinishArtWork();
  EXPECT_EQ(counting_->rasterised, 0);
  EXPECT_EQ(kept(), 0);
}

TEST_F(ArtMaking, ADrawingTheDecoderRefusesStaysClearAndIsLoggedWhenUsed) {
  counting_->refuse = true;
  Log::TakeRecent();
  auto t = ArtTexture("dot", 40, 20);
  // The request still succeeds, because the refusal concerns the texels and not the texture
  // object.
  ASSERT_TRUE(t);
  // Counting the ink is the first use of the texels; even with a threshold of 0, nothing may show.
  EXPECT_EQ(testing::CountInk(*t, 0.0f), 0);
  const auto lines = Log::TakeRecent();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("refused"), std::string::npos) << lines[0];
  // A failed drawing is not saved, so no blank file can be read back later.
  EXPECT_EQ(kept(), 0);
}

}  // namespace
}  // namespace sprout
