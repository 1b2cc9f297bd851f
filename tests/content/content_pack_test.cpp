// The content pack: its manifest, its file names, and the game reading fonts, pictures and
// clips from it as it would make them from the system.
#include "content/content_pack.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "content/fallback_pictures.h"
#include "content/glyphs.h"
#include "content/pack_writer.h"
#include "content/speech.h"
#include "content/texel_stats.h"
#include "platform/log.h"
#include "platform/sdl/png_file.h"

namespace sprout {
namespace {

namespace fs = std::filesystem;

constexpr const char* kApple = "\xF0\x9F\x8D\x8E";
constexpr const char* kCatAndDog = "\U0001F431\U0001F436";

// Keys that cannot stand in a line or a path as they are.
const std::vector<std::string> kAwkwardKeys = {
    "cat",   "x ray",     "two\nlines", "100%", "../../etc/passwd",
    "/root", "a/b",       "",           kApple, std::string("\xff\x00z", 3),
    "%41",   "tab\there",
};

std::vector<std::string> LinesWith(std::string_view word) {
  std::vector<std::string> out;
  for (const std::string& l : Log::All())
    if (l.find(word) != std::string::npos) out.push_back(l);
  return out;
}

// A folder of its own for each test, and no pack in use afterwards.
class PackTest : public ::testing::Test {
 protected:
  fs::path folder =
      fs::temp_directory_path() / ("sprout-pack-" + std::to_string(::getpid()) + "-" +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
  void SetUp() override {
    fs::create_directories(folder);
    Log::Clear();
  }
  void TearDown() override {
    UseContentPack(std::nullopt);
    fs::remove_all(folder);
  }
  void WriteManifest(const std::string& text) {
    std::ofstream(folder / ContentPack::kManifest, std::ios::binary) << text;
  }
};

TEST(PackManifest, EveryKeyComesBackFromTheManifestItWasWrittenTo) {
  ContentPack pack("dir");
  for (std::size_t i = 0; i < kAwkwardKeys.size(); ++i) {
    const std::string& key = kAwkwardKeys[i];
    pack.AddPicture(key, "pictures/p" + std::to_string(i) + ".png");
    pack.AddClip("en-us+f2-130", key, "speech/c" + std::to_string(i) + ".wav");
    pack.AddClip(key, "hello", "speech/v" + std::to_string(i) + ".wav");
    pack.AddFont(key, i % 2 == 1,
                 FontMatch{"fonts/f" + std::to_string(i) + ".ttf", key, i % 3 == 0});
  }
  const std::string text = pack.Manifest();
  // One line per entry and the header: no key broke a line.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'),
            static_cast<std::ptrdiff_t>(pack.size() + 1));
  std::string error;
  auto back = ContentPack::Parse(text, "dir", error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(back->size(), pack.size());
  for (std::size_t i = 0; i < kAwkwardKeys.size(); ++i) {
    const std::string& key = kAwkwardKeys[i];
    SCOPED_TRACE(::testing::PrintToString(key));
    EXPECT_EQ(back->Picture(key), "dir/pictures/p" + std::to_string(i) + ".png");
    EXPECT_EQ(back->Clip("en-us+f2-130", key), "dir/speech/c" + std::to_string(i) + ".wav");
    EXPECT_EQ(back->Clip(key, "hello"), "dir/speech/v" + std::to_string(i) + ".wav");
    auto font = back->Font(key, i % 2 == 1);
    ASSERT_TRUE(font);
    EXPECT_EQ(font->file, "dir/fonts/f" + std::to_string(i) + ".ttf");
    EXPECT_EQ(font->family, key);
    EXPECT_EQ(font->exact, i % 3 == 0);
    EXPECT_FALSE(back->Font(key, i % 2 == 0));
  }
  EXPECT_EQ(back->Picture("not there"), "");
  EXPECT_EQ(back->Clip("another voice", "cat"), "");
}

TEST(PackManifest, FileNamesMadeFromAnyKeyAreSafeAndDistinct) {
  std::set<std::string> names;
  for (const std::string& key : kAwkwardKeys) {
    const std::string file = PackFileFor("pictures", key, ".png");
    SCOPED_TRACE(file);
    EXPECT_TRUE(SafePackFile(file));
    EXPECT_EQ(file.rfind("pictures/", 0), 0u);
    names.insert(file);
  }
  EXPECT_EQ(names.size(), kAwkwardKeys.size());
}

TEST(PackManifest, OnlyPlainRelativePathsCountAsFilesOfThePack) {
  struct Case {
    const char* file;
    bool safe;
  };
  const Case cases[] = {
      {"pictures/0123abcd.png", true},
      {"a.wav", true},
      {"../a.wav", false},
      {"pictures/../../a", false},
      {"/etc/passwd", false},
      {"./a", false},
      {".hidden", false},
      {"a//b", false},
      {"pictures/", false},
      {"", false},
      {"a b", false},
      {"a\\b", false},
      {"a%2Fb", false},
  };
  for (const Case& c : cases) EXPECT_EQ(SafePackFile(c.file), c.safe) << c.file;
}

TEST_F(PackTest, ADamagedManifestGivesAnEmptyPackAndOneLogLine) {
  const std::string header = "sprout-content-pack " + std::to_string(ContentPack::kVersion) + "\n";
  const std::string good = "picture cat pictures%2Fa.png\n";
  const std::vector<std::string> damaged = {
      "",
      "not a manifest\n" + good,
      "sprout-content-pack 999\n" + good,
      header + good + "picture cat\n",                              // no file
      header + "picture %G1 pictures%2Fa.png\n",                    // broken escape
      header + "picture cat ..%2F..%2Fsecret\n",                    // a path out of the pack
      header + "picture cat %2Fetc%2Fpasswd\n",                     // an absolute path
      header + "sound cat speech%2Fa.wav\n",                        // unknown kind
      header + "font Andika heavy 1 Andika fonts%2Fa.ttf\n",        // unknown weight
      header + "picture two words pictures%2Fa.png\n",              // a field too many
      header + std::string("picture c\0t pictures%2Fa.png\n", 28),  // a raw byte
  };
  for (const std::string& text : damaged) {
    SCOPED_TRACE(::testing::PrintToString(text));
    std::string error;
    EXPECT_FALSE(ContentPack::Parse(text, folder.string(), error));
    EXPECT_FALSE(error.empty());
    WriteManifest(text);
    Log::Clear();
    SetContentPack(folder.string());
    ASSERT_TRUE(ActiveContentPack());
    EXPECT_EQ(ActiveContentPack()->size(), 0u);
    EXPECT_EQ(LinesWith("content pack").size(), 1u);
  }
  std::string error;
  EXPECT_TRUE(ContentPack::Parse(header + good, "", error)) << error;
}

TEST_F(PackTest, AFolderWithoutAManifestIsAnEmptyPack) {
  SetContentPack((folder / "nothing here").string());
  ASSERT_TRUE(ActiveContentPack());
  EXPECT_EQ(ActiveContentPack()->size(), 0u);
  EXPECT_EQ(LinesWith("content pack").size(), 1u);
}

// What the pack lacks stands in as the missing font or voice does: a drawing, silence, and one
// log line however often it is asked for.
TEST_F(PackTest, AKeyMissingFromThePackGivesTheDrawingOrSilence) {
  // A picture listed but whose file is gone counts as missing too.
  WriteManifest("sprout-content-pack " + std::to_string(ContentPack::kVersion) + "\npicture " +
                EscapeField(kCatAndDog) + " pictures%2Fgone.png\n");
  SetContentPack(folder.string());
  Log::Clear();
  for (const char* text : {kApple, kCatAndDog}) {
    SCOPED_TRACE(text);
    for (int size : {40, 97}) {
      ClearGlyphCache();
      auto t = GlyphTexture(text, Font::kEmoji, size);
      auto drawn = FallbackPicture(text, size, GlyphMargin(size));
      ASSERT_TRUE(t);
      ASSERT_TRUE(drawn);
      EXPECT_TRUE(testing::SameTexels(*t, *drawn));
    }
  }
  Speech speech("");
  EXPECT_FALSE(speech.Say("cat"));
  EXPECT_FALSE(speech.Say("cat"));
  EXPECT_FALSE(Speech("").Say("cat"));
  EXPECT_EQ(LinesWith("no picture for").size(), 2u);
  EXPECT_EQ(LinesWith("no clip for").size(), 1u);
  // Without a font in the pack the glyphs have no face either, and say so.
  EXPECT_FALSE(GlyphTexture("a", Font::kRegular, 40));
  EXPECT_EQ(FontPath(Font::kRegular), "");
}

// Changing the pack changes what the game's shared speech says, even for a text said before.
TEST_F(PackTest, TheSharedSpeechFollowsThePackInUse) {
  UseContentPack(ContentPack(folder.string()));
  EXPECT_FALSE(SharedSpeech().Say("dog"));
  UseContentPack(std::nullopt);
  EXPECT_TRUE(SharedSpeech().Say("dog"));
  UseContentPack(ContentPack(folder.string()));
  EXPECT_FALSE(SharedSpeech().Say("dog"));
}

bool WritePicture(const std::string& path, const Texture& t, std::string& error) {
  return WritePng(path, t.rgba(), t.width(), t.height(), t.width() * 4, error);
}

// The pack made on this machine reads back as the same texels and samples the game makes
// from the system's fonts and voice.
TEST_F(PackTest, WhatThePackGivesIsWhatTheSystemMakes) {
  PackContents contents;
  contents.pictures = {kApple, kCatAndDog, "\u2699\ufe0f"};
  contents.spoken = {"cat", "x ray", "b"};
  const fs::path dir = folder / "pack";
  // The game's clips as this machine keeps them, which the pack is made from.
  Speech system((folder / "speech").string()), packed("");
  contents.speech = &system;
  PackReport report;
  std::string error;
  ASSERT_TRUE(WriteContentPack(dir.string(), contents, WritePicture, report, error)) << error;
  EXPECT_TRUE(report.missing.empty()) << report.missing.front();
  EXPECT_EQ(report.pictures, 3);
  EXPECT_EQ(report.clips, 3);

  struct Glyph {
    std::string text;
    Font font;
    int size;
  };
  const std::vector<Glyph> glyphs = {
      {kApple, Font::kEmoji, 40},     {kApple, Font::kEmoji, 109}, {kCatAndDog, Font::kEmoji, 63},
      {"a", Font::kRegular, 48},      {"Gg", Font::kBold, 71},     {"\u0663", Font::kNumerals, 50},
      {"7", Font::kNumeralsBold, 33},
  };
  std::vector<std::shared_ptr<Texture>> native;
  std::vector<std::shared_ptr<AudioClip>> spoken;
  for (const Glyph& g : glyphs) native.push_back(MakeGlyphTexture(g.text, g.font, g.size));
  // What the game says on its next start on this machine.
  Speech nextStart((folder / "speech").string());
  for (const std::string& s : contents.spoken) spoken.push_back(nextStart.Say(s));
  EXPECT_EQ(nextStart.synthesised(), 0);

  SetContentPack(dir.string());
  ASSERT_TRUE(ActiveContentPack());
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    SCOPED_TRACE(glyphs[i].text + " at " + std::to_string(glyphs[i].size));
    auto fromPack = MakeGlyphTexture(glyphs[i].text, glyphs[i].font, glyphs[i].size);
    ASSERT_TRUE(native[i]);
    ASSERT_TRUE(fromPack);
    EXPECT_TRUE(testing::SameTexels(*fromPack, *native[i]));
  }
  for (std::size_t i = 0; i < contents.spoken.size(); ++i) {
    SCOPED_TRACE(contents.spoken[i]);
    auto clip = packed.Say(contents.spoken[i]);
    ASSERT_TRUE(spoken[i]);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->sampleRate(), spoken[i]->sampleRate());
    ASSERT_EQ(clip->samples().size(), spoken[i]->samples().size());
    // 16-bit files: each sample within half a step of the one made.
    for (std::size_t k = 0; k < clip->samples().size(); ++k)
      ASSERT_NEAR(clip->samples()[k], spoken[i]->samples()[k], 1.0f / 32768.0f) << k;
  }
  EXPECT_EQ(LinesWith("content pack").size(), 0u);
  // A voice of other settings finds nothing of this one's in the pack.
  EXPECT_FALSE(Speech("", SpeechVoice{"en-us+f2", 170, 55, 65}).Say("cat"));
}

TEST(PackResampling, ALowerRateKeepsTheLengthAndTheLevel) {
  struct Case {
    int from, to;
  };
  for (const Case c : {Case{22050, 16000}, Case{22050, 11025}, Case{48000, 22050}}) {
    SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
    AudioBuffer in{c.from, 1, {}};
    // A steady level, then a low tone.
    for (int i = 0; i < c.from; ++i)
      in.samples.push_back(
          i < c.from / 2 ? 0.5f
                         : 0.8f * std::sin(2.0f * 3.14159265f * 200.0f * static_cast<float>(i) /
                                           static_cast<float>(c.from)));
    const AudioBuffer out = Resampled(in, c.to);
    EXPECT_EQ(out.sampleRate, c.to);
    EXPECT_NEAR(out.frames(), c.to, 1);
    for (int i = 1; i < c.to / 2 - 1; ++i)
      ASSERT_NEAR(out.samples[static_cast<std::size_t>(i)], 0.5f, 1e-5f) << i;
    float peak = 0;
    for (int i = c.to / 2 + 2; i < out.frames(); ++i)
      peak = std::max(peak, std::fabs(out.samples[static_cast<std::size_t>(i)]));
    EXPECT_NEAR(peak, 0.8f, 0.01f);
  }
}

}  // namespace
}  // namespace sprout
