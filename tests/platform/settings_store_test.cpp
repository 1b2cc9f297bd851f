/*
 * Tests a store that keeps typed values in memory and saves them to settings.txt in a folder of
 * its own. A typical test prepares that file, opens a store, changes values, calls Flush, and then
 * judges the result through a second store or the bytes on disk. RecordingOps stands between the
 * store and the system calls, to check their order and to make chosen ones fail. The log is shared
 * by the whole program and taking its messages empties it, so tests drain it just before the step
 * whose messages they count.
 */
#include "platform/settings_store.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>

#include "platform/log.h"

namespace sprout {
namespace {

namespace fs = std::filesystem;

// A file that does not exist reads as an empty string, so a comparison with expected text fails
// instead of stopping the test. Binary mode keeps the bytes exact.
std::string ReadText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces whatever the file held. The stream closes on return, so a store opened next sees the
// whole text.
void WriteText(const fs::path& p, std::string_view text) {
  std::ofstream out(p, std::ios::binary);
  out << text;
}

// A fresh folder per test, removed afterwards.
class SettingsStoreTest : public ::testing::Test {
 protected:
  fs::path dir;
  void SetUp() override {
    // mkdtemp replaces the six X's in place, so it needs a writable buffer and not a literal;
    // afterwards the string holds the real folder name.
    std::string tmpl = (fs::temp_directory_path() / "sprout-settings-XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    dir = tmpl;
    // Messages left by an earlier test would spoil the counts taken in this one.
    Log::Clear();
  }
  // Access is restored first, since entries cannot be removed from a folder that its owner may not
  // write to.
  void TearDown() override {
    ::chmod(dir.c_str(), 0700);
    fs::remove_all(dir);
  }
  // The names are sorted because a folder is listed in no fixed order, which lets tests compare
  // the whole list or pick an entry by its position.
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  // Finds only the copies set aside as damaged; files set aside as unreadable have another prefix
  // and are not listed.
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
    // This is the smallest normal float. It is compared for exact equality after the reload, so
    // the text must carry enough digits to give back the same bits.
    s.SetFloat("tiny", 1.17549435e-38f);
    s.SetFloat("negative", -123.456f);
    s.SetInt("DivisionStyle", 1);
    s.SetInt("lowest", std::numeric_limits<int>::min());
    // Spaces separate the fields of a line, a line break ends it and a percent sign starts an
    // escape, so this value survives only if all three are escaped.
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
  // A stored empty string is a value, so the default must not take its place.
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
  // With no change pending Flush succeeds without touching the disk, so merely running the program
  // does not create the folder.
  EXPECT_TRUE(s.Flush());
  EXPECT_FALSE(fs::exists(dir / "sprout"));
  EXPECT_EQ(s.writes(), 0u);
  s.SetInt("SubstractionsStyle", 1);
  EXPECT_TRUE(s.Flush());  // creates the missing folder
  EXPECT_EQ(s.writes(), 1u);
  EXPECT_EQ(SettingsStore::Open(dir / "sprout").GetInt("SubstractionsStyle", 0), 1);
  s.SetInt("SubstractionsStyle", 1);
  EXPECT_FALSE(s.dirty()) << "setting the stored value again must not rewrite the file";
  EXPECT_TRUE(s.Flush());
  EXPECT_EQ(s.writes(), 1u);
}

TEST_F(SettingsStoreTest, AValueOfAnotherTypeReadsAsTheDefault) {
  // Each line holds a key, a type and a value, below a first line that names the format and its
  // version.
  WriteText(dir / "settings.txt",
            "# sprout settings 1\nVoiceVolume int 1\nSubstractionsStyle float 1\n");
  SettingsStore s = SettingsStore::Open(dir);
  EXPECT_EQ(s.GetFloat("VoiceVolume", 0.7f), 0.7f);
  EXPECT_EQ(s.GetInt("SubstractionsStyle", 0), 0);
  EXPECT_EQ(s.GetString("VoiceVolume", "x"), "x");
  s.SetFloat("VoiceVolume", 0.25f);  // replaces the int
  EXPECT_EQ(s.GetFloat("VoiceVolume", 0.7f), 0.25f);
  // The key holds a float now, so the int getter falls back to its default. The last type set
  // decides.
  EXPECT_EQ(s.GetInt("VoiceVolume", -1), -1);
  EXPECT_TRUE(Log::TakeRecent().empty()) << "a wrong type is not damage";
}

TEST_F(SettingsStoreTest, AFileThatIsNotASettingsFileYieldsDefaultsAndIsKeptAside) {
  // The first text contains zero bytes, so its length is passed along; built from the bare
  // literal, the string would end at the first of them. The third differs from a good file only in
  // the version number.
  const std::string cases[] = {
      std::string("\x89PNG\r\n\x1a\n\0\0\0binary", 16),
      "{\"EffectsVolume\": 0.3}\n",
      "# sprout settings 2\nEffectsVolume float 0.3\n",
      "",
      std::string(2 << 20, '#'),  // far too large
  };
  for (const std::string& text : cases) {
    // Cut to 40 characters, because the last case is 2 MB long and would flood the report.
    SCOPED_TRACE(::testing::PrintToString(text.substr(0, 40)));
    for (auto& e : fs::directory_iterator(dir)) fs::remove(e);
    WriteText(dir / "settings.txt", text);
    Log::TakeRecent();

    SettingsStore s = SettingsStore::Open(dir);
    EXPECT_EQ(s.GetFloat("EffectsVolume", 0.7f), 0.7f);
    auto kept = KeptFiles();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(ReadText(kept[0]), text);
    // The file was moved aside and not copied, so its name is free for the next save.
    EXPECT_FALSE(fs::exists(dir / "settings.txt"));
    EXPECT_EQ(Log::TakeRecent().size(), 1u);

    // Saving afterwards must start a clean file and leave the one set aside untouched, and the
    // next opening has nothing more to report.
    s.SetFloat("EffectsVolume", 0.4f);
    EXPECT_TRUE(s.Flush());
    EXPECT_EQ(ReadText(kept[0]), text);
    EXPECT_EQ(SettingsStore::Open(dir).GetFloat("EffectsVolume", 0), 0.4f);
    EXPECT_TRUE(Log::TakeRecent().empty());
  }
}

TEST_F(SettingsStoreTest, ADamagedLineIsSkippedAndEveryGoodValueKept) {
  struct Case {
    const char* line;
    const char* reason;
  } cases[] = {
      {"EffectsVolume float loud", "line 3: bad float value 'loud'"},
      {"EffectsVolume int 99999999999", "line 3: bad int value '99999999999'"},
      {"EffectsVolume double 0.3", "line 3: unknown type 'double'"},
      {"EffectsVolume", "line 3: expected 'key type value'"},
      {"bad%zkey int 1", "line 3: bad key"},
      {"EffectsVolume string 50%", "line 3: bad string value '50%'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    for (auto& e : fs::directory_iterator(dir)) fs::remove(e);
    const std::string text = std::string("# sprout settings 1\nVoiceVolume float 0.25\n") + c.line +
                             "\nDivisionStyle int 1\n";
    WriteText(dir / "settings.txt", text);
    Log::TakeRecent();

    SettingsStore s = SettingsStore::Open(dir);
    EXPECT_EQ(s.GetFloat("VoiceVolume", 0.7f), 0.25f);
    EXPECT_EQ(s.GetInt("DivisionStyle", 0), 1);
    EXPECT_EQ(s.GetFloat("EffectsVolume", 0.7f), 0.7f);
    auto log = Log::TakeRecent();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find(c.reason), std::string::npos) << log[0];
    auto kept = KeptFiles();
    ASSERT_EQ(kept.size(), 1u);
    // The copy holds the whole original and not just the bad line, so nothing a person might want
    // to rescue is lost.
    EXPECT_EQ(ReadText(kept[0]), text);

    // The file is written again without the damaged line, so the next run reads it cleanly.
    EXPECT_TRUE(s.dirty());
    EXPECT_TRUE(s.Flush());
    SettingsStore again = SettingsStore::Open(dir);
    EXPECT_EQ(again.GetFloat("VoiceVolume", 0.7f), 0.25f);
    EXPECT_EQ(again.GetInt("DivisionStyle", 0), 1);
    EXPECT_TRUE(Log::TakeRecent().empty());
    EXPECT_EQ(KeptFiles().size(), 1u);
  }
}

TEST_F(SettingsStoreTest, AByteOrderMarkALostLastLineBreakAndWindowsLineEndsAreAccepted) {
  const char* cases[] = {
      "\xEF\xBB\xBF# sprout settings 1\nEffectsVolume float 0.3\nDivisionStyle int 1\n",
      "# sprout settings 1\nEffectsVolume float 0.3\nDivisionStyle int 1",
      "# sprout settings 1\r\nEffectsVolume float 0.3\r\nDivisionStyle int 1\r\n",
  };
  // Each text replaces the one before. No clearing is needed between the cases, since none of them
  // may leave a second file behind.
  for (const char* text : cases) {
    SCOPED_TRACE(::testing::PrintToString(std::string(text)));
    WriteText(dir / "settings.txt", text);
    SettingsStore s = SettingsStore::Open(dir);
    EXPECT_EQ(s.GetFloat("EffectsVolume", 0.7f), 0.3f);
    EXPECT_EQ(s.GetInt("DivisionStyle", 0), 1);
    // These variations are not damage: a clean store means that the file is not rewritten just to
    // tidy it.
    EXPECT_FALSE(s.dirty());
    EXPECT_TRUE(Log::TakeRecent().empty());
    EXPECT_EQ(Entries(), std::vector<std::string>{"settings.txt"});
  }
}

TEST_F(SettingsStoreTest, AnEarlierKeptFileIsNeverReplaced) {
  WriteText(dir / "settings.txt", "first damage\n");
  SettingsStore::Open(dir);
  WriteText(dir / "settings.txt", "second damage\n");
  SettingsStore::Open(dir);  // most likely within the same second
  auto kept = KeptFiles();
  ASSERT_EQ(kept.size(), 2u);
  // Only the difference is checked, not which file comes first, since the order depends on how the
  // kept files are named.
  EXPECT_NE(ReadText(kept[0]), ReadText(kept[1]));
  for (auto& k : kept) EXPECT_TRUE(ReadText(k).ends_with("damage\n"));
}

TEST_F(SettingsStoreTest, AnUnwritableFolderKeepsValuesInMemoryAndSaysSoOnce) {
  // A regular file in the place of a parent folder makes creating the folder fail for every user,
  // while missing permissions would not stop the super-user.
  WriteText(dir / "blocker", "a file where the folder should be");
  SettingsStore s = SettingsStore::Open(dir / "blocker" / "sprout");
  s.SetInt("DivisionStyle", 1);
  EXPECT_FALSE(s.Flush());
  EXPECT_EQ(s.GetInt("DivisionStyle", 0), 1);
  EXPECT_FALSE(s.Flush());
  s.SetFloat("VoiceVolume", 0.2f);
  // Each Flush tries again and reports failure, but the log must hold just one message after all
  // three, so that a lasting fault does not flood it.
  EXPECT_FALSE(s.Flush());
  EXPECT_EQ(s.GetFloat("VoiceVolume", 0), 0.2f);
  EXPECT_TRUE(s.dirty());
  EXPECT_EQ(Log::TakeRecent().size(), 1u);
}

// The real calls, each recorded as "<call> <file>" with the file named by its role (file, tmp,
// dir, damaged, unreadable). The call named by `failAt` fails with `failErrno` instead (a write
// that fails first writes half of its bytes, as a full disk does). `beforeEach` runs before
// every call: a crash at that moment leaves the disk as it is then.
class RecordingOps : public SettingsFileOps {
 public:
  // The folder is remembered so that Role can tell a call on the folder itself from a call on a
  // file within it.
  explicit RecordingOps(fs::path d) : dir_(std::move(d)) {}
  std::vector<std::string> calls;
  // Both are compared with the recorded text, such as "fsync tmp". Empty matches no call, and a
  // call that is set keeps failing until the string is cleared.
  std::string failAt, failAlso;  // the calls that fail
  int failErrno = EIO;
  std::function<void()> beforeEach;

  // The later calls get only a descriptor, so the role of each opened path is stored under its
  // number. The system hands out closed numbers again, and each new opening then overwrites the
  // old role.
  int Open(const char* path, int flags, unsigned mode) override {
    const std::string role = Role(path);
    if (Fails("open " + role)) return -1;
    int fd = SettingsFileOps::Open(path, flags, mode);
    if (fd >= 0) roles_[fd] = role;
    return fd;
  }
  int Fstat(int fd, struct stat* st) override {
    return Fails("fstat " + roles_[fd]) ? -1 : SettingsFileOps::Fstat(fd, st);
  }
  long Read(int fd, void* buf, std::size_t n) override {
    return Fails("read " + roles_[fd]) ? -1 : SettingsFileOps::Read(fd, buf, n);
  }
  long Write(int fd, const void* buf, std::size_t n) override {
    if (!Fails("write " + roles_[fd])) return SettingsFileOps::Write(fd, buf, n);
    // Half of the bytes really reach the file, so a store that took this file for complete would
    // be caught. errno is set after the real write, which could otherwise change it.
    SettingsFileOps::Write(fd, buf, n / 2);
    errno = failErrno;
    return -1;
  }
  int Fsync(int fd) override {
    return Fails("fsync " + roles_[fd]) ? -1 : SettingsFileOps::Fsync(fd);
  }
  // The real close runs even when a failure is reported. Skipping it would leak the descriptor,
  // and for the folder it would also keep the lock held.
  int Close(int fd) override {
    const bool fail = Fails("close " + roles_[fd]);
    SettingsFileOps::Close(fd);  // the descriptor is gone either way
    return fail ? -1 : 0;
  }
  // The text names both roles, as in "rename tmp file", so a test can fail one kind of rename and
  // let the others through.
  int Rename(const char* from, const char* to) override {
    return Fails("rename " + Role(from) + " " + Role(to)) ? -1 : SettingsFileOps::Rename(from, to);
  }
  int Unlink(const char* path) override {
    return Fails("unlink " + Role(path)) ? -1 : SettingsFileOps::Unlink(path);
  }
  int Flock(int fd, int operation) override {
    return Fails("flock " + roles_[fd]) ? -1 : SettingsFileOps::Flock(fd, operation);
  }

 private:
  // Temporary and kept files end in a suffix that varies, so they are known by their prefix, which
  // keeps the recorded lists the same from run to run. Anything unexpected shows under its own
  // name.
  std::string Role(const fs::path& p) const {
    if (p == dir_) return "dir";
    const std::string name = p.filename().string();
    if (name == "settings.txt") return "file";
    for (const char* role : {"tmp", "damaged", "unreadable"})
      if (name.starts_with(std::string("settings.txt.") + role + "-")) return role;
    return name;
  }
  // The call is recorded before the hook runs, so the hook finds it as calls.back() while the disk
  // is still as it was before that call.
  bool Fails(const std::string& call) {
    calls.push_back(call);
    if (beforeEach) beforeEach();
    if (call != failAt && call != failAlso) return false;
    errno = failErrno;
    return true;
  }
  fs::path dir_;
  std::map<int, std::string> roles_;
};

// The two texts differ in one value only. They are compared byte for byte with what the store
// writes, so their key order and number format must be the store's own.
constexpr const char* kOld = "# sprout settings 1\nDivisionStyle int 0\nEffectsVolume float 0.5\n";
constexpr const char* kNew = "# sprout settings 1\nDivisionStyle int 1\nEffectsVolume float 0.5\n";

TEST_F(SettingsStoreTest, AWriteGoesThroughASyncedTemporaryFileAndASyncedFolder) {
  WriteText(dir / "settings.txt", kOld);
  // Declared before the store and so destroyed after it, since the store goes on using this object
  // whenever it flushes.
  RecordingOps ops(dir);
  SettingsStore s = SettingsStore::Open(dir, &ops);
  // Opening only reads: no lock is taken and nothing is written when the folder holds no
  // leftovers. Two reads are expected, as the end of the file shows only when a read returns
  // nothing.
  EXPECT_EQ(ops.calls, (std::vector<std::string>{"open file", "fstat file", "read file",
                                                 "read file", "close file"}));
  ops.calls.clear();
  // Whenever the program might die, the file holds the old values or the new ones, whole.
  int checks = 0;
  ops.beforeEach = [&] {
    const std::string now = ReadText(dir / "settings.txt");
    EXPECT_TRUE(now == kOld || now == kNew) << "after " << ops.calls.back() << ": " << now;
    ++checks;
  };
  // The order of the calls carries the guarantee. The temporary file is synced before the rename,
  // so the name never leads to data that has not reached the disk, and the folder is synced after
  // it, so that the rename itself lasts.
  s.SetInt("DivisionStyle", 1);
  ASSERT_TRUE(s.Flush());
  // Under the folder's lock the file is read again, so that what another game wrote meanwhile
  // is kept.
  EXPECT_EQ(ops.calls, (std::vector<std::string>{"open dir", "flock dir", "open file", "fstat file",
                                                 "read file", "read file", "close file", "open tmp",
                                                 "write tmp", "fsync tmp", "close tmp",
                                                 "rename tmp file", "fsync dir", "close dir"}));
  // One check for each of the 14 calls listed above, which proves that the hook ran before every
  // one of them.
  EXPECT_EQ(checks, 14);
  EXPECT_EQ(ReadText(dir / "settings.txt"), kNew);
  EXPECT_EQ(Entries(), std::vector<std::string>{"settings.txt"});
}

// Up to and including the rename a failure leaves the old file. A failing folder sync comes after
// the rename, so the new text is already in place, yet Flush still reports failure because the
// change may not last.
TEST_F(SettingsStoreTest, AWriteThatFailsAtAnyStepLeavesTheOldFileOrTheNewOneWhole) {
  struct Case {
    const char* step;
    const char* left;  // what settings.txt holds afterwards
  } cases[] = {
      {"open dir", kOld},  {"flock dir", kOld}, {"open tmp", kOld},        {"write tmp", kOld},
      {"fsync tmp", kOld}, {"close tmp", kOld}, {"rename tmp file", kOld}, {"fsync dir", kNew},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    for (auto& e : fs::directory_iterator(dir)) fs::remove(e);
    WriteText(dir / "settings.txt", kOld);
    RecordingOps ops(dir);
    SettingsStore s = SettingsStore::Open(dir, &ops);
    // Set after the opening, so the fault strikes the save and not the first read.
    ops.failAt = c.step;
    Log::TakeRecent();

    s.SetInt("DivisionStyle", 1);
    EXPECT_FALSE(s.Flush());
    // Makes sure the step was reached; a misspelt or vanished step would otherwise never be
    // noticed.
    EXPECT_NE(std::find(ops.calls.begin(), ops.calls.end(), c.step), ops.calls.end());
    EXPECT_EQ(ReadText(dir / "settings.txt"), c.left);
    EXPECT_EQ(Entries(), std::vector<std::string>{"settings.txt"}) << "no temporary file left";
    EXPECT_EQ(Log::TakeRecent().size(), 1u);
    EXPECT_TRUE(s.dirty());

    // The next change is written in full once the fault has passed.
    ops.failAt.clear();
    // Only the volume changes here, but the int whose save failed must reach the disk with it, so
    // a failed Flush may not forget its pending changes.
    s.SetFloat("EffectsVolume", 0.25f);
    EXPECT_TRUE(s.Flush());
    SettingsStore after = SettingsStore::Open(dir);
    EXPECT_EQ(after.GetInt("DivisionStyle", 0), 1);
    EXPECT_EQ(after.GetFloat("EffectsVolume", 0), 0.25f);
  }
}

// A file that is not ours is moved aside as a whole, while one with a damaged line is copied, so
// the failing steps differ: a rename in the first case, creating or syncing the copy in the
// others.
TEST_F(SettingsStoreTest, ADamagedFileThatCannotBeKeptAsideIsNeverOverwritten) {
  struct Case {
    const char* text;
    const char* step;  // the call that fails
  } cases[] = {
      {"not ours\n", "rename file damaged"},
      {"# sprout settings 1\nDivisionStyle int x\n", "open damaged"},
      {"# sprout settings 1\nDivisionStyle int x\n", "fsync damaged"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    for (auto& e : fs::directory_iterator(dir)) fs::remove(e);
    WriteText(dir / "settings.txt", c.text);
    RecordingOps ops(dir);
    ops.failAt = c.step;
    ops.failErrno = EACCES;
    Log::TakeRecent();
    SettingsStore s = SettingsStore::Open(dir, &ops);
    EXPECT_EQ(s.GetInt("DivisionStyle", 7), 7);
    ops.failAt.clear();  // even once the folder is writable again
    s.SetInt("DivisionStyle", 1);
    // The store refuses to save for as long as the original exists nowhere else, even though the
    // calls would work again by now.
    EXPECT_FALSE(s.Flush());
    EXPECT_EQ(ReadText(dir / "settings.txt"), c.text);
    // A copy that could not be synced is removed, as it may be incomplete.
    EXPECT_EQ(Entries(), std::vector<std::string>{"settings.txt"});
    EXPECT_EQ(Log::TakeRecent().size(), 1u);
  }
}

TEST_F(SettingsStoreTest, AnUnreadableFileIsLeftInPlaceUntilAValueChanges) {
  WriteText(dir / "settings.txt", kNew);
  RecordingOps ops(dir);
  ops.failAt = "open file";
  ops.failErrno = EACCES;  // injected: permissions do not bind the super-user that CI runs as
  SettingsStore s = SettingsStore::Open(dir, &ops);
  EXPECT_EQ(s.GetInt("DivisionStyle", 0), 0);
  auto log = Log::TakeRecent();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find("Permission denied"), std::string::npos) << log[0];

  // Without a change nothing is written: a passing fault loses nothing.
  ops.calls.clear();
  EXPECT_TRUE(s.Flush());
  // With no change pending, Flush returns before it even opens the folder.
  EXPECT_TRUE(ops.calls.empty());
  EXPECT_EQ(Entries(), std::vector<std::string>{"settings.txt"});
  EXPECT_EQ(ReadText(dir / "settings.txt"), kNew);

  // A real change is saved, and the file that could not be read is kept beside it.
  s.SetFloat("VoiceVolume", 0.2f);
  EXPECT_TRUE(s.Flush());
  // The fault is still set during the save, so reading the file again under the lock fails too and
  // the file is renamed. In the sorted list the plain name comes first, being a prefix of the
  // other, so names[1] is the one set aside.
  auto names = Entries();
  ASSERT_EQ(names.size(), 2u);
  EXPECT_TRUE(names[1].starts_with("settings.txt.unreadable-")) << names[1];
  EXPECT_EQ(ReadText(dir / names[1]), kNew);
  EXPECT_EQ(Log::TakeRecent().size(), 1u);
  // An opening that can read the kept file takes its values back.
  SettingsStore later = SettingsStore::Open(dir);
  EXPECT_EQ(later.GetFloat("VoiceVolume", 0), 0.2f);
  EXPECT_EQ(later.GetInt("DivisionStyle", 0), 1);
}

TEST_F(SettingsStoreTest, OnceItsFileIsWrittenTheStoreNoLongerTreatsItAsUnreadable) {
  WriteText(dir / "settings.txt", kOld);
  RecordingOps ops(dir);
  ops.failAt = "open file";
  ops.failErrno = EACCES;
  SettingsStore s = SettingsStore::Open(dir, &ops);
  ops.failAt.clear();  // the fault passes
  s.SetInt("DivisionStyle", 1);
  // The file can be read again by now, so this save can replace it. The state from the opening
  // must end here, or the next save would set a good file aside.
  ASSERT_TRUE(s.Flush());
  const auto afterFirst = Entries();
  Log::TakeRecent();

  s.SetFloat("VoiceVolume", 0.2f);
  ASSERT_TRUE(s.Flush());
  EXPECT_EQ(Entries(), afterFirst) << "the file just written is not set aside again";
  EXPECT_TRUE(Log::TakeRecent().empty());
  SettingsStore again = SettingsStore::Open(dir);
  EXPECT_EQ(again.GetInt("DivisionStyle", 0), 1);
  EXPECT_EQ(again.GetFloat("VoiceVolume", 0), 0.2f);
}

TEST_F(SettingsStoreTest, AnUnreadableFileThatCannotBeKeptAsideIsNotReplaced) {
  WriteText(dir / "settings.txt", kOld);
  RecordingOps ops(dir);
  ops.failAt = "open file";
  ops.failErrno = EACCES;
  SettingsStore s = SettingsStore::Open(dir, &ops);
  // Two faults at once: the file can neither be read nor renamed. With no way to preserve it, the
  // save must give up and leave it as it is.
  ops.failAlso = "rename file unreadable";
  Log::TakeRecent();
  s.SetInt("DivisionStyle", 1);
  EXPECT_FALSE(s.Flush());
  EXPECT_EQ(s.GetInt("DivisionStyle", 0), 1) << "kept in memory for this run";
  EXPECT_EQ(ReadText(dir / "settings.txt"), kOld);
  EXPECT_EQ(Entries(), std::vector<std::string>{"settings.txt"});
  EXPECT_EQ(Log::TakeRecent().size(), 1u);
}

TEST_F(SettingsStoreTest, TwoStoresOnOneFolderKeepEachOthersChanges) {
  WriteText(dir / "settings.txt", kOld);
  // Both stores are opened before either one writes, so each starts with the same values and knows
  // nothing of the other's changes.
  SettingsStore sums = SettingsStore::Open(dir);
  SettingsStore subtractions = SettingsStore::Open(dir);
  sums.SetInt("progress.Add_level1", 30);
  sums.AddInt("progress.Both", 2);
  ASSERT_TRUE(sums.Flush());
  subtractions.SetInt("progress.Sub_level1", 30);
  // Counts are saved as differences. The file holds 2 by now and this store adds its 3, which
  // gives 5; writing its own total would have left 3.
  subtractions.AddInt("progress.Both", 3);
  subtractions.DeleteKey("EffectsVolume");
  ASSERT_TRUE(subtractions.Flush());
  // The later writer now sees what the other one wrote.
  EXPECT_EQ(subtractions.GetInt("progress.Add_level1"), 30);
  // This store still had EffectsVolume from its opening. Only its own changes go on top of what
  // the file holds now, so the deleted key stays deleted.
  sums.SetInt("DivisionStyle", 1);
  ASSERT_TRUE(sums.Flush());

  SettingsStore after = SettingsStore::Open(dir);
  EXPECT_EQ(after.GetInt("progress.Add_level1"), 30);
  EXPECT_EQ(after.GetInt("progress.Sub_level1"), 30);
  EXPECT_EQ(after.GetInt("progress.Both"), 5);
  EXPECT_EQ(after.GetInt("DivisionStyle"), 1);
  EXPECT_FALSE(after.HasKey("EffectsVolume")) << "a key deleted by one is not brought back";
}

// Two games that finish exercises at the same moments: each write reads the file again under
// the folder's lock, so no count of either is lost.
TEST_F(SettingsStoreTest, TwoProcessesCountingAtOnceLoseNothing) {
  constexpr int kEach = 30;
  // Flushes after every step, to give the two processes as many chances as possible to overlap. It
  // returns a plain result because a failed expectation in the child would not reach the parent's
  // report.
  auto count = [&](const char* own) {
    SettingsStore s = SettingsStore::Open(dir);
    for (int i = 0; i < kEach; ++i) {
      s.AddInt(own, 1);
      s.AddInt("progress.Both", 1);
      if (!s.Flush()) return false;
    }
    return true;
  };
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // _exit skips the rest of the test in the child. A normal return would run TearDown there and
  // remove the folder while the parent is still using it.
  if (child == 0) ::_exit(count("progress.Sub_level1") ? 0 : 1);
  EXPECT_TRUE(count("progress.Add_level1"));
  int status = -1;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

  SettingsStore after = SettingsStore::Open(dir);
  EXPECT_EQ(after.GetInt("progress.Add_level1"), kEach);
  EXPECT_EQ(after.GetInt("progress.Sub_level1"), kEach);
  EXPECT_EQ(after.GetInt("progress.Both"), 2 * kEach);
}

TEST_F(SettingsStoreTest, CountsStopAtTheLargestNumberAndTheSmallest) {
  constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
  struct Case {
    // A plain sum would overflow in the first three cases. The last one shows that a count at its
    // limit can still go down.
    int stored, add, expected;
  } cases[] = {
      {kMax, 1, kMax}, {kMax - 1, 5, kMax}, {kMin, -1, kMin}, {2, 3, 5}, {kMax, -1, kMax - 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    {
      // A first store puts the number on disk, so the addition below starts from a value read from
      // the file.
      SettingsStore s = SettingsStore::Open(dir);
      s.SetInt("count", c.stored);
      ASSERT_TRUE(s.Flush());
    }
    SettingsStore s = SettingsStore::Open(dir);
    s.AddInt("count", c.add);
    EXPECT_EQ(s.GetInt("count"), c.expected);
    EXPECT_TRUE(s.Flush());
    // The addition is applied to memory and again to the value read back during Flush, so the
    // limit has to hold on both paths.
    EXPECT_EQ(SettingsStore::Open(dir).GetInt("count"), c.expected);
  }
}

TEST_F(SettingsStoreTest, AFileUnreadableAtTheStartIsReadAgainWhenAValueIsSaved) {
  const char* text = "# sprout settings 1\nEffectsVolume float 0.5\nprogress.Add_level1 int 25\n";
  WriteText(dir / "settings.txt", text);
  RecordingOps ops(dir);
  ops.failAt = "open file";
  ops.failErrno = EACCES;
  SettingsStore s = SettingsStore::Open(dir, &ops);
  EXPECT_EQ(s.GetInt("progress.Add_level1"), 0);
  ops.failAt.clear();  // the fault passes before the first exercise is finished
  // In memory the count goes from 0 to 1. The save then reads 25 from the file and adds the 1 to
  // it, which makes 26; writing the value from memory would have lost the 25.
  s.AddInt("progress.Add_level1", 1);
  ASSERT_TRUE(s.Flush());
  EXPECT_EQ(s.GetInt("progress.Add_level1"), 26) << "the stars come back";
  EXPECT_EQ(s.GetFloat("EffectsVolume"), 0.5f);
  // The file was read after all, so there was no reason to set it aside.
  EXPECT_EQ(Entries(), std::vector<std::string>{"settings.txt"});
  EXPECT_EQ(SettingsStore::Open(dir).GetInt("progress.Add_level1"), 26);
}

// A file that could not be read when a value had to be saved is kept aside; once it can be
// read, its values come back: its counts add to the ones counted since, its other values fill
// in what the newer file does not hold. It is taken back once only.
TEST_F(SettingsStoreTest, AFileKeptAsideUnreadableIsTakenBackWhenItCanBeRead) {
  // Tells the store which keys are counts. When a kept file is taken back, those are added up,
  // while for other keys the newer file wins.
  CountKeysStartingWith("progress.");
  const char* text =
      "# sprout settings 1\nDivisionStyle int 1\nEffectsVolume float 0.5\n"
      "progress.Add_level1 int 25\nprogress.Sub_level1 int 3\n";
  WriteText(dir / "settings.txt", text);
  {
    RecordingOps ops(dir);
    ops.failAt = "open file";
    ops.failErrno = EACCES;
    SettingsStore s = SettingsStore::Open(dir, &ops);
    s.AddInt("progress.Add_level1", 1);
    s.SetInt("DivisionStyle", 0);  // a newer choice
    ASSERT_TRUE(s.Flush());
  }
  // The new settings.txt and the old file beside it, which stayed unreadable for the whole life of
  // the first store.
  ASSERT_EQ(Entries().size(), 2u);
  Log::TakeRecent();

  SettingsStore s = SettingsStore::Open(dir);
  // 25 from the kept file plus the 1 counted since. The next key exists in the kept file only, and
  // DivisionStyle stays 0 because the newer file holds it.
  EXPECT_EQ(s.GetInt("progress.Add_level1"), 26);
  EXPECT_EQ(s.GetInt("progress.Sub_level1"), 3);
  EXPECT_EQ(s.GetFloat("EffectsVolume"), 0.5f);
  EXPECT_EQ(s.GetInt("DivisionStyle", 7), 0);
  EXPECT_EQ(Log::TakeRecent().size(), 1u);
  ASSERT_TRUE(s.Flush());
  // Opened twice more to show that the 25 is not added again, which would give 51.
  for (int again = 0; again < 2; ++again) {
    SettingsStore later = SettingsStore::Open(dir);
    EXPECT_EQ(later.GetInt("progress.Add_level1"), 26);
    EXPECT_EQ(later.GetInt("progress.Sub_level1"), 3);
    EXPECT_FALSE(later.dirty());
  }
  for (const std::string& name : Entries())
    EXPECT_FALSE(name.starts_with("settings.txt.unreadable-")) << name;
  EXPECT_EQ(Entries().size(), 2u) << "the copy is kept under another name, not removed";
}

TEST_F(SettingsStoreTest, TemporaryFilesOfAKilledWriteAreRemovedAtTheNextOpen) {
  WriteText(dir / "settings.txt", kOld);
  WriteText(dir / "settings.txt.tmp-4242", "# sprout settings 1\nhalf a fi");
  WriteText(dir / "settings.txt.tmp-1", "");
  {
    // Not while another game holds the lock: that one may be writing it right now.
    const int held = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    // A flock belongs to the opening it was made through, so this one shuts out the store although
    // both are in the same process. The store must not wait for it: this thread holds the lock and
    // would never get to release it.
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    SettingsStore::Open(dir);
    EXPECT_EQ(Entries().size(), 3u);
    ::close(held);
  }
  // The lock went with its descriptor, so this opening may clear both leftovers. It leaves
  // settings.txt itself byte for byte as it was.
  SettingsStore s = SettingsStore::Open(dir);
  EXPECT_EQ(Entries(), std::vector<std::string>{"settings.txt"});
  EXPECT_EQ(s.GetInt("DivisionStyle", 7), 0);
  EXPECT_EQ(ReadText(dir / "settings.txt"), kOld);
}

TEST_F(SettingsStoreTest, AValueOfAnotherTypeIsKeptInACopyBeforeItIsReplaced) {
  const char* text = "# sprout settings 1\nEffectsVolume int 1\nVoiceVolume float 0.3\n";
  WriteText(dir / "settings.txt", text);
  SettingsStore s = SettingsStore::Open(dir);
  s.SetFloat("VoiceVolume", 0.4f);  // the same type: no copy for this one
  ASSERT_TRUE(s.Flush());
  EXPECT_TRUE(KeptFiles().empty());
  // Replacing an int with a float destroys a value that something else may have meant, so the file
  // is copied before the save.
  s.SetFloat("EffectsVolume", 0.7f);
  ASSERT_TRUE(s.Flush());
  auto kept = KeptFiles();
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_NE(ReadText(kept[0]).find("EffectsVolume int 1\n"), std::string::npos);
  EXPECT_EQ(SettingsStore::Open(dir).GetFloat("EffectsVolume"), 0.7f);
  EXPECT_EQ(Log::TakeRecent().size(), 1u);
}

TEST_F(SettingsStoreTest, TheLogShowsTheFilesBytesEscaped) {
  // Lengths are given where a zero byte or a run of escapes makes the end unclear. The last
  // literal is in two pieces because the digits after \x9b would otherwise be read as part of the
  // escape.
  const std::string hostile[] = {
      std::string("EffectsVolume float \x1b[2J\x1b]0;owned\a", 34),
      std::string("EffectsVolume float 0.5\0", 24),
      std::string("EffectsVolume \x9b"
                  "31m 1"),
  };
  for (const std::string& line : hostile) {
    SCOPED_TRACE(::testing::PrintToString(line));
    for (auto& e : fs::directory_iterator(dir)) fs::remove(e);
    WriteText(dir / "settings.txt", "# sprout settings 1\n" + line + "\n");
    Log::TakeRecent();
    SettingsStore::Open(dir);
    auto log = Log::TakeRecent();
    ASSERT_EQ(log.size(), 1u);
    // Only printable ASCII may appear, as a terminal that shows the log could obey the raw bytes.
    // The unsigned type compares bytes above 0x7f by their real value.
    for (unsigned char c : log[0]) EXPECT_TRUE(c >= 0x20 && c < 0x7f) << log[0];
    EXPECT_NE(log[0].find("\\x"), std::string::npos) << log[0];
  }
}

// Writes a settings text into the pipe after a long while unless told to stop: a store that
// blocks on the pipe then reads it and fails the test instead of hanging it.
class PipeUnblocker {
 public:
  explicit PipeUnblocker(const fs::path& pipe)
      : thread_([this, pipe] {
          std::unique_lock lock(m_);
          // Returns true as soon as the destructor sets done_, and false after ten seconds, when a
          // store stuck on the pipe has to be released.
          if (cv_.wait_for(lock, std::chrono::seconds(10), [this] { return done_; })) return;
          // Without O_NONBLOCK, opening a pipe that has no reader would block this thread as well,
          // and the destructor would then wait for it forever.
          int fd = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
          if (fd < 0) return;
          // This text sets DivisionStyle to 1 where the test expects 0, so a store that did read
          // the pipe is found out.
          std::string_view text = kNew;
          [[maybe_unused]] auto n = ::write(fd, text.data(), text.size());
          ::close(fd);
        }) {}
  ~PipeUnblocker() {
    {
      // The flag changes under the mutex, so the thread cannot miss the wake-up between testing it
      // and going to sleep. The join has to follow, because destroying a running std::thread ends
      // the program.
      std::lock_guard lock(m_);
      done_ = true;
    }
    cv_.notify_all();
    thread_.join();
  }

 private:
  std::mutex m_;
  std::condition_variable cv_;
  bool done_ = false;
  // Must stay the last member: members are built in the order of their declaration, and the thread
  // uses the three above as soon as it starts.
  std::thread thread_;
};

TEST_F(SettingsStoreTest, OnlyARegularFileIsReadAndSomethingElseInItsPlaceIsLeftAlone) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> make;
    const char* reason;
  } cases[] = {
      {"pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
       "not a regular file"},
      {"device", [](const fs::path& p) { fs::create_symlink("/dev/null", p); },
       "not a regular file"},
      {"folder", [](const fs::path& p) { fs::create_directory(p); }, "a folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (auto& e : fs::directory_iterator(dir)) fs::remove_all(e);
    const fs::path file = dir / "settings.txt";
    c.make(file);
    // Looks at the entry itself and not at what a link points to, so the device case compares as a
    // link. The same check at the end shows that nothing was replaced.
    const auto type = fs::symlink_status(file).type();
    Log::TakeRecent();
    {
      // Started before the store opens, since that opening is what could block, and destroyed
      // after the store.
      PipeUnblocker guard(file);
      SettingsStore s = SettingsStore::Open(dir);
      EXPECT_EQ(s.GetInt("DivisionStyle", 0), 0);
      // Nothing was changed, so there is nothing to save and Flush succeeds.
      EXPECT_TRUE(s.Flush());
    }
    auto log = Log::TakeRecent();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find(c.reason), std::string::npos) << log[0];
    EXPECT_EQ(Entries(), std::vector<std::string>{"settings.txt"});
    EXPECT_EQ(fs::symlink_status(file).type(), type);
  }
}

// Sets or clears an environment variable for the life of the object.
class EnvOverride {
 public:
  // The old value is copied because setenv may invalidate the pointer that getenv returned. The
  // name is kept as a pointer only, so it must outlive the object, as a literal does. A null value
  // clears the variable.
  EnvOverride(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    value ? ::setenv(name, value, 1) : ::unsetenv(name);
  }
  ~EnvOverride() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

 private:
  const char* name_;
  // Empty when the variable was not set before, which differs from being set to an empty string:
  // the destructor then clears it again.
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
    // Lives for one round of the loop, so each case starts from the original environment, while
    // HOME stays replaced throughout.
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
  // The shared store outlives this test, so it is turned away from the folder before TearDown
  // removes it.
  SetPrefsDirectory({});
}

}  // namespace
}  // namespace sprout
