// sprout-pack: the pack it makes holds what the game shows and says, under safe names.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "content/content_pack.h"
#include "content/speech.h"
#include "words/word_lists.h"

namespace sprout {
namespace {

namespace fs = std::filesystem;

#ifdef SPROUT_PACK_BINARY
TEST(PackMaker, ThePackHoldsEveryLetterAndWordWithItsPictureAndClip) {
  const fs::path dir =
      fs::temp_directory_path() / ("sprout-pack-maker-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  const std::string cmd = std::string(SPROUT_PACK_BINARY) + " " + (dir / "pack").string() +
                          " --icons " + (dir / "icons").string() + " > " + (dir.string() + ".out") +
                          " 2>&1";
  const int raw = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << cmd;
  const ContentPack pack = ContentPack::Read((dir / "pack").string());
  ASSERT_GT(pack.size(), 0u);

  const std::string voice = SharedSpeech().voiceTag();
  for (const LetterLine& l : LoadLetterLines()) {
    SCOPED_TRACE(l.word);
    EXPECT_NE(pack.Picture(l.picture), "");
    EXPECT_NE(pack.Clip(voice, std::string(1, l.letter)), "");
    EXPECT_NE(pack.Clip(voice, l.word), "");
  }
  for (int list : {1, 2})
    for (const WordLine& w : LoadWordLines(list)) {
      SCOPED_TRACE(w.word);
      EXPECT_NE(pack.Picture(w.picture), "");
      EXPECT_NE(pack.Clip(voice, w.word), "");
    }
  // The buttons every board shows: home, previous and next.
  for (const char* button : {"\xF0\x9F\x8F\xA0", "\xF0\x9F\x91\x88", "\xF0\x9F\x91\x89"})
    EXPECT_NE(pack.Picture(button), "") << button;
  EXPECT_TRUE(pack.Font("Andika", false));
  EXPECT_TRUE(pack.Font("Andika", true));

  // The home screen's icons: PNG files of the sizes their names give (the size stands in the
  // header's first chunk, big-endian).
  for (int size : {192, 512}) {
    std::ifstream png(dir / "icons" / ("icon-" + std::to_string(size) + ".png"), std::ios::binary);
    std::string head(24, '\0');
    ASSERT_TRUE(png.read(head.data(), 24)) << size;
    EXPECT_EQ(head.substr(1, 3), "PNG");
    auto word = [&](int at) {
      return (static_cast<unsigned char>(head[at]) << 24) |
             (static_cast<unsigned char>(head[at + 1]) << 16) |
             (static_cast<unsigned char>(head[at + 2]) << 8) |
             static_cast<unsigned char>(head[at + 3]);
    };
    EXPECT_EQ(word(16), size);
    EXPECT_EQ(word(20), size);
  }

  // Every file is named safely and listed; nothing else lies in the folder.
  std::stringstream manifest;
  manifest << std::ifstream(dir / "pack" / ContentPack::kManifest).rdbuf();
  for (const auto& entry : fs::recursive_directory_iterator(dir / "pack")) {
    const std::string file = fs::relative(entry.path(), dir / "pack").string();
    if (!entry.is_regular_file() || file == ContentPack::kManifest) continue;
    EXPECT_TRUE(SafePackFile(file)) << file;
    EXPECT_NE(manifest.str().find(" " + EscapeField(file) + "\n"), std::string::npos) << file;
  }
  fs::remove_all(dir);
  fs::remove(dir.string() + ".out");
}
#endif

}  // namespace
}  // namespace sprout
