#include "platform/settings_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>

#include "platform/log.h"

namespace sprout {
namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteText(const fs::path& p, std::string_view text) {
  std::ofstream out(p, std::ios::binary);
  out << text;
}

// A fresh folder per test, removed afterwards.
class SettingsStoreTest : public ::testing::Test {
 protected:
  fs::path dir;
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "sprout-settings-XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    dir = tmpl;
    Log::Clear();
  }
  void TearDown() override {
    ::chmod(dir.c_str(), 0700);
    fs::remove_all(dir);
  }
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  std::vector<fs::path> KeptFiles() const {
    std::vector<fs::path> out;
    for (auto& e : fs::directory_iterator(dir))
      if (e.path().filename().string().starts_with("settings.txt.damaged-")) out.push_back(e);
    std::sort(out.begin(), out.end());
    return out;
  }
};

TEST_F(SettingsStoreTest, ValuesSurviveIntoANewStoreOnTheSameFolder) {
  {
    SettingsStore s = SettingsStore::Open(dir);
    s.SetFloat("EffectsVolume", 0.7f);
    s.SetFloat("tiny", 1.17549435e-38f);
    s.SetFloat("negative", -123.456f);
    s.SetInt("DivisionStyle", 1);
    s.SetInt("lowest", std::numeric_limits<int>::min());
    s.SetString("name with spaces", "two words, 100% sure\nand a second line");
    s.SetString("empty", "");
    s.SetInt("gone", 5);
    s.DeleteKey("gone");
    EXPECT_TRUE(s.Flush());
    EXPECT_FALSE(s.dirty());
  }
  SettingsStore s = SettingsStore::Open(dir);
  EXPECT_EQ(s.GetFloat("EffectsVolume", 0), 0.7f);
  EXPECT_EQ(s.GetFloat("tiny", 0), 1.17549435e-38f);
  EXPECT_EQ(s.GetFloat("negative", 0), -123.456f);
  EXPECT_EQ(s.GetInt("DivisionStyle", 0), 1);
  EXPECT_EQ(s.GetInt("lowest", 0), std::numeric_limits<int>::min());
  EXPECT_EQ(s.GetString("name with spaces"), "two words, 100% sure\nand a second line");
  EXPECT_TRUE(s.HasKey("empty"));
  EXPECT_EQ(s.GetString("empty", "default"), "");
  EXPECT_FALSE(s.HasKey("gone"));
  // The write went through a temporary file that no longer exists.
  EXPECT_EQ(Entries(), std::vector<std::string>{"settings.txt"});
  EXPECT_TRUE(Log::TakeRecent().empty());
}

TEST_F(SettingsStoreTest, FirstRunReadsDefaultsAndWritesNothingUntilAChange) {
  SettingsStore s = SettingsStore::Open(dir / "sprout");
  EXPECT_EQ(s.GetFloat("EffectsVolume", 0.7f), 0.7f);
  EXPECT_EQ(s.GetInt("SubstractionsStyle", 3), 3);
  EXPECT_TRUE(s.Flush());
  EXPECT_FALSE(fs::exists(dir / "sprout"));
  s.SetInt("SubstractionsStyle", 1);
  EXPECT_TRUE(s.Flush());  // creates the missing folder
  EXPECT_EQ(SettingsStore::Open(dir / "sprout").GetInt("SubstractionsStyle", 0), 1);
  s.SetInt("SubstractionsStyle", 1);
  EXPECT_FALSE(s.dirty()) << "setting the stored value again must not rewrite the file";
}

TEST_F(SettingsStoreTest, AValueOfAnotherTypeReadsAsTheDefault) {
  WriteText(dir / "settings.txt",
            "# sprout settings 1\nVoiceVolume int 1\nSubstractionsStyle float 1\n");
  SettingsStore s = SettingsStore::Open(dir);
  EXPECT_EQ(s.GetFloat("VoiceVolume", 0.7f), 0.7f);
  EXPECT_EQ(s.GetInt("SubstractionsStyle", 0), 0);
  EXPECT_EQ(s.GetString("VoiceVolume", "x"), "x");
  s.SetFloat("VoiceVolume", 0.25f);  // replaces the int
  EXPECT_EQ(s.GetFloat("VoiceVolume", 0.7f), 0.25f);
  EXPECT_EQ(s.GetInt("VoiceVolume", -1), -1);
  EXPECT_TRUE(Log::TakeRecent().empty()) << "a wrong type is not damage";
}

TEST_F(SettingsStoreTest, ADamagedFileYieldsDefaultsAndIsKeptAside) {
  const std::string cases[] = {
      std::string("\x89PNG\r\n\x1a\n\0\0\0binary", 16),
      "{\"EffectsVolume\": 0.3}\n",
      "# sprout settings 1\nEffectsVolume float loud\n",
      "# sprout settings 1\nEffectsVolume float 0.3",  // cut off before the end of the line
      "# sprout settings 1\nEffectsVolume float 0.3\nDivisionStyle int 99999999999\n",
      "# sprout settings 1\nEffectsVolume double 0.3\n",
      "# sprout settings 1\nEffectsVolume\n",
      "# sprout settings 1\nbad%zkey int 1\n",
      "# sprout settings 2\nEffectsVolume float 0.3\n",
      "",
  };
  for (const std::string& text : cases) {
    SCOPED_TRACE(::testing::PrintToString(text));
    for (auto& e : fs::directory_iterator(dir)) fs::remove(e);
    WriteText(dir / "settings.txt", text);
    Log::TakeRecent();

    SettingsStore s = SettingsStore::Open(dir);
    EXPECT_EQ(s.GetFloat("EffectsVolume", 0.7f), 0.7f);
    EXPECT_EQ(s.GetInt("DivisionStyle", 0), 0);
    auto kept = KeptFiles();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(ReadText(kept[0]), text);
    EXPECT_EQ(Log::TakeRecent().size(), 1u);

    s.SetFloat("EffectsVolume", 0.4f);
    EXPECT_TRUE(s.Flush());
    EXPECT_EQ(ReadText(kept[0]), text);
    EXPECT_EQ(SettingsStore::Open(dir).GetFloat("EffectsVolume", 0), 0.4f);
    EXPECT_TRUE(Log::TakeRecent().empty());
  }
}

TEST_F(SettingsStoreTest, AnEarlierKeptFileIsNeverReplaced) {
  WriteText(dir / "settings.txt", "first damage\n");
  SettingsStore::Open(dir);
  WriteText(dir / "settings.txt", "second damage\n");
  SettingsStore::Open(dir);  // most likely within the same second
  auto kept = KeptFiles();
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_NE(ReadText(kept[0]), ReadText(kept[1]));
  for (auto& k : kept) EXPECT_TRUE(ReadText(k).ends_with("damage\n"));
}

TEST_F(SettingsStoreTest, AnUnwritableFolderKeepsValuesInMemoryAndSaysSoOnce) {
  WriteText(dir / "blocker", "a file where the folder should be");
  SettingsStore s = SettingsStore::Open(dir / "blocker" / "sprout");
  s.SetInt("DivisionStyle", 1);
  EXPECT_FALSE(s.Flush());
  EXPECT_EQ(s.GetInt("DivisionStyle", 0), 1);
  EXPECT_FALSE(s.Flush());
  s.SetFloat("VoiceVolume", 0.2f);
  EXPECT_FALSE(s.Flush());
  EXPECT_EQ(s.GetFloat("VoiceVolume", 0), 0.2f);
  EXPECT_TRUE(s.dirty());
  EXPECT_EQ(Log::TakeRecent().size(), 1u);
}

TEST_F(SettingsStoreTest, ADamagedFileThatCannotBeMovedIsNeverOverwritten) {
  if (::geteuid() == 0) GTEST_SKIP() << "folder permissions do not bind the super-user";
  WriteText(dir / "settings.txt", "not ours\n");
  ::chmod(dir.c_str(), 0500);
  SettingsStore s = SettingsStore::Open(dir);
  EXPECT_EQ(s.GetInt("DivisionStyle", 7), 7);
  ::chmod(dir.c_str(), 0700);  // even once the folder is writable again
  s.SetInt("DivisionStyle", 1);
  EXPECT_FALSE(s.Flush());
  EXPECT_EQ(ReadText(dir / "settings.txt"), "not ours\n");
  EXPECT_EQ(Log::TakeRecent().size(), 1u);
}

// Sets or clears an environment variable for the life of the object.
class EnvOverride {
 public:
  EnvOverride(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    value ? ::setenv(name, value, 1) : ::unsetenv(name);
  }
  ~EnvOverride() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(SettingsStoreDefaultDirectory, UsesXdgConfigHomeOnlyWhenAbsolute) {
  struct Case {
    const char* xdg;
    const char* expected;
  } cases[] = {
      {"/xdg/config", "/xdg/config/sprout"},
      {"relative/config", "/home/child/.config/sprout"},
      {"", "/home/child/.config/sprout"},
      {nullptr, "/home/child/.config/sprout"},
  };
  EnvOverride home("HOME", "/home/child");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.xdg ? c.xdg : "(unset)");
    EnvOverride xdg("XDG_CONFIG_HOME", c.xdg);
    EXPECT_EQ(SettingsStore::DefaultDirectory(), fs::path(c.expected));
  }
}

TEST_F(SettingsStoreTest, TheSharedStoreReopensFromDiskWhenItsFolderIsSet) {
  SetPrefsDirectory(dir);
  Prefs().SetInt("DivisionStyle", 1);
  SetPrefsDirectory(dir);  // flushes, and the next use reads the file again
  EXPECT_EQ(Prefs().GetInt("DivisionStyle", 0), 1);
  EXPECT_EQ(Prefs().directory(), dir);
  SetPrefsDirectory(dir / "other");
  EXPECT_FALSE(Prefs().HasKey("DivisionStyle"));
  SetPrefsDirectory({});
}

}  // namespace
}  // namespace sprout
