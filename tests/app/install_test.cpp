// `cmake --install` into a folder of its own: the game, its assets, the desktop entry and the
// icon land where a desktop looks for them, and the installed game runs from any folder.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace sprout {
namespace {

namespace fs = std::filesystem;

// A missing file gives an empty string, so the checks that look for text in it fail instead of
// throwing.
std::string Read(const fs::path& p) {
  std::stringstream s;
  s << std::ifstream(p).rdbuf();
  return s.str();
}

// Runs `cmd` through the shell; its status, and what it wrote to standard output and error.
struct Ran {
  int status = -1;
  std::string out;
};
// The redirection belongs to the last command of an `&&` chain and is opened after any `cd` before
// it, so `outFile` has to be an absolute path.
Ran Shell(const std::string& cmd, const fs::path& outFile) {
  const int raw = std::system((cmd + " > " + outFile.string() + " 2>&1").c_str());
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, Read(outFile)};
}

// Installs afresh for each test into a temporary prefix named after the process.
class Installed : public ::testing::Test {
 protected:
  void SetUp() override {
    prefix = fs::temp_directory_path() / ("sprout-install-" + std::to_string(::getpid()));
    fs::remove_all(prefix);
    fs::create_directories(prefix);
    // Copies what is already in the build folder and builds nothing, so the build must be complete
    // before these tests run.
    const Ran r = Shell(std::string(CMAKE_COMMAND) + " --install " + SPROUT_BUILD_DIR +
                            " --prefix " + prefix.string(),
                        prefix / "install.log");
    // A fatal failure in SetUp skips the test body, so a failed install is reported once, with its
    // log.
    ASSERT_EQ(r.status, 0) << r.out;
  }
  void TearDown() override { fs::remove_all(prefix); }
  fs::path prefix;
};

TEST_F(Installed, PutsTheGameItsAssetsTheDesktopEntryAndTheIconInTheirPlaces) {
  const std::string id = SPROUT_PACKAGE_ID;
  EXPECT_TRUE(fs::is_regular_file(prefix / "bin" / "sprout"));
  const fs::path assets = prefix / "share" / "sprout" / "assets";
  // One file from each of three asset folders serves as a sample.
  for (const char* f : {"art/tile.svg", "letters/strokes.txt", "words/words1.txt"})
    EXPECT_TRUE(fs::is_regular_file(assets / f)) << f;
  EXPECT_FALSE(fs::exists(assets / "desktop")) << "the desktop files are installed on their own";

  const std::string entry = Read(prefix / "share" / "applications" / (id + ".desktop"));
  EXPECT_NE(entry.find("[Desktop Entry]"), std::string::npos);
  // The line breaks on both sides make this match the whole line: the command is the bare program
  // name, with no path or options.
  EXPECT_NE(entry.find("\nExec=sprout\n"), std::string::npos) << entry;
  EXPECT_NE(entry.find("\nIcon=" + id + "\n"), std::string::npos) << entry;
  EXPECT_NE(entry.find("Categories=Education;"), std::string::npos) << entry;
  // The entry names its icon by id alone, so the file has to carry the same id and lie in the icon
  // theme's folder.
  const fs::path icon =
      prefix / "share" / "icons" / "hicolor" / "scalable" / "apps" / (id + ".svg");
  EXPECT_NE(Read(icon).find("<svg"), std::string::npos);
}

TEST_F(Installed, RunsFromAnyFolderOnItsOwnAssets) {
  const fs::path game = prefix / "bin" / "sprout";
  // Starting from the root folder means assets cannot be found by a path relative to where the
  // tests run.
  const Ran version = Shell("cd / && " + game.string() + " --version", prefix / "version.txt");
  ASSERT_EQ(version.status, 0) << version.out;
  // The reported folder must lie under the prefix; assets found in the source or build folder
  // would make the run below prove little.
  EXPECT_NE(version.out.find("assets: " + (prefix / "share" / "sprout" / "assets").string()),
            std::string::npos)
      << version.out;

  // Loads three different scenes and runs a few frames of each, so their assets are needed from
  // the installed copy.
  std::ofstream(prefix / "script.txt") << "scene IntroScene\nframes 5\nscene LetterTracing\n"
                                          "frames 5\nscene Add_level1\nframes 5\n";
  fs::create_directories(prefix / "config");
  const Ran played = Shell("cd / && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + game.string() +
                               " --headless --script " + (prefix / "script.txt").string() +
                               " --config-dir " + (prefix / "config").string(),
                           prefix / "played.txt");
  EXPECT_EQ(played.status, 0) << played.out;
  // Standard output and error are in one file here, so a complaint on either is caught even when
  // the status is 0.
  EXPECT_EQ(played.out.find("cannot"), std::string::npos) << played.out;
}

}  // namespace
}  // namespace sprout
