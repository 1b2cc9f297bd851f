// Menu balloons. A page balloon sends its page away and brings another one in; a scene balloon
// inflates, wobbles and rises while its title pulses, pops with a sound, hands its two mode
// values to GameSettings and opens its scene (through the cloud transition when asked to).
#pragma once

#include <memory>
#include <string>

#include "layout/floater.h"
#include "platform/audio_clip.h"
#include "platform/audio_source.h"
#include "platform/component.h"
#include "platform/physics2d.h"
#include "platform/sequence.h"
#include "platform/transform.h"

namespace sprout {

class SceneLoader;

// What every balloon of a page has: whether a press on it is acted on.
class Ballon : public Component {
 public:
  // Hold the balloon still / let it float again; nothing in the base.
  virtual void FixFloating() {}
  virtual void RestartFloating() {}

  bool AllowClick = true;

 protected:
  Ballon() = default;
  Ballon(const Ballon&) = default;
};

class BallonMenu : public Ballon {
  SPROUT_COMPONENT(BallonMenu)
 public:
  void Inspect(Inspector& in) override;
  // Forwarded to the balloon's own bobbing, when it has one.
  void FixFloating() override;
  void RestartFloating() override;

  std::shared_ptr<AudioClip> InflateSound, PopSound;
  Ref<AudioSource> audioSource;  // its own, found when it starts
  Ref<Collider2D> _collider2D;   // its own, found when it starts
  Ref<Floater> floater;          // its own bobbing, found when it starts (may be absent)
  // Scene balloon: base name of the scene to open. Page balloon: name of the target page.
  std::string SceneName;
  bool PopPage = false;                  // a page balloon
  Ref<Transform> Baloon;                 // the visual: scaled, moved, animated, emptied on the pop
  Ref<SceneLoader> sceneLoader;          // the scene's, found when it starts (may be absent)
  Ref<Transform> Title;                  // optional label that pulses while the balloon inflates
  bool UseSceneLoader = false;           // open the scene through the cloud transition
  int settingVal1 = 0, settingVal2 = 0;  // handed to GameSettings when the scene opens
  bool checkDivisionStyle = false;       // the scene has a French division variant ("_2")
  bool isPopped = false;

  // The base name this balloon opens now: SceneName, with "_2" under the French division style.
  std::string TargetScene() const;

 protected:
  void Start() override;
  void Update() override;

 private:
  void SwitchPage();
  Sequence Animation();
};

}  // namespace sprout
