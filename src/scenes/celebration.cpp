/*
 * Builds the objects that celebrate a solved exercise and keeps no state of its own. The cheering
 * and the fireworks each get an object with an audio source beside the component that holds their
 * clips. The next button is looked up rather than created, so it has to exist before the call.
 */
#include "scenes/celebration.h"

#include "content/board_sounds.h"
#include "content/celebration_sounds.h"
#include "platform/audio_source.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/particle_system.h"
#include "shell/next_previous_buttons.h"
#include "sound/fire_works.h"
#include "sound/firework_show.h"
#include "sound/next_button_pulse.h"
#include "sound/sound_effects.h"
#include "sound/theme_music_volume.h"

namespace sprout {

void AddCelebration(BoardKit& kit) {
  Engine& e = kit.engine;
  GameObject* cheer = e.CreateObject("SoundEffects");
  cheer->AddComponent<AudioSource>();
  auto* effects = cheer->AddComponent<SoundEffects>();
  effects->CompleteCheering = CelebrationSound("cheer");
  effects->Correct = BoardSound("slot_correct");

  // The fireworks fill what the camera sees: rockets rise from its bottom edge.
  const Camera* cam = kit.camera;
  // Without a camera the view is taken as centred on the origin, with the fixed half extents
  // below.
  const Vec3 centre = cam ? cam->transform().position() : Vec3{0, 0, 0};
  const float halfWidth = cam ? cam->halfWidth() : 2.69f;
  const float halfHeight = cam ? cam->orthographicSize : 1.68f;
  GameObject* sky = e.CreateObject("FireWorks");
  sky->transform().SetPosition({0, 0, -0.5f});
  auto* sparks = sky->AddComponent<ParticleSystem>();
  sparks->simulationSpace = ParticleSimulationSpace::World;
  sparks->rateOverTime = 0;  // the show puts every dot in itself
  sparks->gravityModifier = 0.03f;
  sparks->sortingLayer = SortingLayer::Overlay;
  auto* show = sky->AddComponent<FireworkShow>();
  // Lower left corner, then full size, hence the doubling: the fallback values give {-2.69, -1.68,
  // 5.38, 3.36}.
  show->sky = {centre.x - halfWidth, centre.y - halfHeight, 2 * halfWidth, 2 * halfHeight};
  sky->AddComponent<AudioSource>();
  auto* fireworks = sky->AddComponent<FireWorks>();
  fireworks->TrailSounds = CelebrationSound("firework_trail");
  fireworks->Explosions = CelebrationSound("firework_pop");

  // The music steps back while the child works.
  e.CreateObject("MusicVolume")->AddComponent<ThemeMusicVolume>()->Lower = true;

  // A scene with no next button gets no pulse, and the rest still works.
  if (auto* next = e.FindObjectOfType<GoNextButton>(true))
    next->gameObject().AddComponent<NextButtonPulse>();
}

}  // namespace sprout
