// How far a child has come: the exercises finished in each level and in each letter or word game
// (per letter case and word list), kept in the settings store under keys of their own
// ("progress.SCENE", "progress.SCENE.CASE.LIST"), and the stars a menu balloon shows for them.
// Nothing is ever taken away.
#pragma once

#include <string>
#include <string_view>

#include "board/letter_slots_manager.h"
#include "platform/component.h"
#include "platform/event.h"

namespace sprout {

namespace Progress {
// The key of a scene (its base name, without the layout suffix or the French division's "_2")
// opened with the two mode values a menu balloon hands over.
std::string Key(std::string_view scene, int settingVal1 = 0, int settingVal2 = 0);
// Exercises finished under `key`.
int Finished(std::string_view key);
// One more finished under `key`, written to the settings file at once.
void AddFinished(std::string_view key);
// The stars for `finished` exercises: one from 3, two from 10, three from 25.
int Stars(int finished);
}  // namespace Progress

// Counts the finished exercises of the scene it is in: every completed board of the scene's
// slot manager, and every call of Record (the tracers and the guessing games).
class ProgressCounter : public Component {
  SPROUT_COMPONENT(ProgressCounter)
 public:
  ProgressCounter() = default;
  // Copies the fields; the copy listens to nothing until it starts.
  ProgressCounter(const ProgressCounter& o) : Component(o), key(o.key) {}

  // One exercise finished in the scene of `from` (nothing when the scene has no counter).
  static void Record(const Component& from);
  void Inspect(Inspector& in) override;

  std::string key;  // set at start from the scene's name and the mode values in force

 protected:
  void Start() override;

 private:
  Connection complete_;
};

}  // namespace sprout
