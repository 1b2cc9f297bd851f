/*
 * Builds separate scene objects for the effect sounds, the fireworks and the music level, then
 * adds a pulse to a next button that already exists. The fireworks object carries its particle
 * system, show, view follower and sound together. Show and follower start from the same view
 * rectangle, and the follower's callback later overwrites the show's copy.
 */
#include "scenes/celebration.h"

#include "content/board_sounds.h"
#include "content/celebration_sounds.h"
#include "layout/view_follower.h"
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
  GameObject* sky = e.CreateObject("FireWorks");
  sky->transform().SetPosition({0, 0, -0.5f});
  auto* sparks = sky->AddComponent<ParticleSystem>();
  sparks->simulationSpace = ParticleSimulationSpace::World;
  sparks->rateOverTime = 0;  // the show puts every dot in itself
  sparks->gravityModifier = 0.03f;
  sparks->sortingLayer = SortingLayer::Overlay;
  auto* show = sky->AddComponent<FireworkShow>();
  // Without a camera the show gets a fixed area centred on the origin: -2.69 + 5.38 = 2.69 and
  // -1.68 + 3.36 = 1.68.
  show->sky = kit.camera ? kit.camera->ViewRect() : Rect{-2.69f, -1.68f, 5.38f, 3.36f};
  auto* follower = sky->AddComponent<ViewFollower>();
  follower->BuiltFor(show->sky);
  // The callback tests its Ref first, so a refit that finds the show gone does nothing.
  follower->refit = [show = Ref<FireworkShow>(show)](const Camera&, const Rect& view) {
    if (show) show->sky = view;
  };
  sky->AddComponent<AudioSource>();
  auto* fireworks = sky->AddComponent<FireWorks>();
  fireworks->TrailSounds = CelebrationSound("firework_trail");
  fireworks->Explosions = CelebrationSound("firework_pop");

  // The music steps back while the child works.
  e.CreateObject("MusicVolume")->AddComponent<ThemeMusicVolume>()->Lower = true;

  // The search runs once, so a button made later gets no pulse; finding none is not an error.
  if (auto* next = e.FindObjectOfType<GoNextButton>(true))
    next->gameObject().AddComponent<NextButtonPulse>();
}

}  // namespace sprout
