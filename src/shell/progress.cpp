#include "shell/progress.h"

#include "platform/engine.h"
#include "platform/settings_store.h"
#include "shell/game_settings.h"

namespace sprout {

namespace {

constexpr std::string_view kPrefix = "progress.";

// A copy of the settings file kept aside while it could not be read holds counts that the ones
// counted since come on top of.
[[maybe_unused]] const bool kCounted = (CountKeysStartingWith(std::string(kPrefix)), true);

bool EndsWith(std::string_view s, std::string_view tail) {
  return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

}  // namespace

// The layout suffix comes off first because it stands last: "X_2_a" gives "progress.X". Modes 1
// and 0 add ".1.0", while 0 and 0 add nothing.
std::string Progress::Key(std::string_view scene, int settingVal1, int settingVal2) {
  if (EndsWith(scene, "_a")) scene.remove_suffix(2);
  if (EndsWith(scene, "_2")) scene.remove_suffix(2);  // the French layout of a division level
  std::string key = std::string(kPrefix) + std::string(scene);
  if (settingVal1 != 0 || settingVal2 != 0)
    key += "." + std::to_string(settingVal1) + "." + std::to_string(settingVal2);
  return key;
}

// A negative stored count reads as 0, so the next AddFinished writes 1.
int Progress::Finished(std::string_view key) {
  return std::max(0, Prefs().GetInt(key, 0));
}

void Progress::AddFinished(std::string_view key) {
  // Added at the write to what the file holds then, so another game on the same folder loses
  // nothing; a count held below zero by a hand-edited file starts again from none.
  if (Prefs().GetInt(key, 0) < 0)
    Prefs().SetInt(key, 1);
  else
    Prefs().AddInt(key, 1);
  Prefs().Flush();
}

int Progress::Stars(int finished) {
  return finished >= 25 ? 3 : finished >= 10 ? 2 : finished >= 3 ? 1 : 0;
}

void ProgressCounter::Start() {
  key = Progress::Key(engine().activeSceneName(), GameSettings::settingVal1,
                      GameSettings::settingVal2);
  if (auto* slots = engine().FindObjectOfType<LetterSlotsManager>())
    complete_ = slots->OnGameComplete.Subscribe([this](int) { Progress::AddFinished(key); });
}

void ProgressCounter::Record(const Component& from) {
  if (auto* counter = from.engine().FindObjectOfType<ProgressCounter>())
    if (!counter->key.empty()) Progress::AddFinished(counter->key);
}

void ProgressCounter::Inspect(Inspector& in) {
  Field(in, "key", key);
}

}  // namespace sprout
