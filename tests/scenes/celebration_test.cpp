// The celebration of a solved exercise on a real board: fireworks over it, the next button
// inviting the press until the next exercise is dealt, and the music lowered under the work.
#include "scenes/celebration.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "autoplay/scene_fixture.h"
#include "content/theme_music.h"
#include "platform/audio_source.h"
#include "shell/game_settings.h"
#include "shell/next_previous_buttons.h"
#include "sound/fire_works.h"
#include "sound/firework_show.h"
#include "sound/next_button_pulse.h"
#include "sound/theme_music.h"

namespace sprout::testing {
namespace {

// Steps a loaded scene frame by frame and checks what the celebration and the music do around a
// solved exercise. One test lets an automatic player solve and move on twice while it samples the
// next button's scale; the other two start at the start scene and follow the tune from its
// rendering through scene changes. Frames advance only through the fixture's calls, so each check
// depends on how many steps came before it.
class CelebrationTest : public SceneTest {};

TEST_F(CelebrationTest, TheNextButtonPulsesFromTheCheerUntilTheNextExercise) {
  Load("Add_level1_a", 3);
  auto* pulse = engine.FindObjectOfType<NextButtonPulse>();
  ASSERT_NE(pulse, nullptr);
  ASSERT_NE(pulse->GetComponent<GoNextButton>(), nullptr) << "on the next button";
  auto* fireworks = engine.FindObjectOfType<FireWorks>();
  auto* show = engine.FindObjectOfType<FireworkShow>();
  ASSERT_NE(fireworks, nullptr);
  ASSERT_NE(show, nullptr);
  Transform& button = pulse->transform();
  // Taken before the first exercise is solved, so every later bound is relative to the unpulsed
  // size: at a rest scale of 1, the peak must lie between 1.08 and 1.25.
  const Vec3 rest = button.localScale();

  auto player = Player({.seed = 5});
  // The second round shows that the pulse can start again after the next exercise has stopped it.
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE(k);
    for (int i = 0; i < 30; ++i) {
      Step();
      EXPECT_EQ(button.localScale().x, rest.x) << "still while the child works";
    }
    ASSERT_TRUE(player->SolveExercise()) << player->report().reason;
    EXPECT_TRUE(pulse->pulsing);
    // These starting extremes make the first sampled scale replace both values.
    float smallest = INFINITY, largest = 0;
    for (int i = 0; i < 45; ++i) {
      Step();
      smallest = std::min(smallest, button.localScale().x);
      largest = std::max(largest, button.localScale().x);
    }
    EXPECT_GE(smallest, rest.x - 1e-6f) << "never smaller than the button";
    EXPECT_GT(largest, rest.x * 1.08f) << "a swell a child notices";
    EXPECT_LT(largest, rest.x * 1.25f) << "and a gentle one";
    EXPECT_GT(show->burstCount(), 0);
    ASSERT_TRUE(player->NextExercise()) << player->report().reason;
    // One frame passes before the checks, which then demand the exact rest scale, not a nearly
    // finished swell.
    Step();
    EXPECT_FALSE(pulse->pulsing);
    EXPECT_EQ(button.localScale().x, rest.x);
    EXPECT_TRUE(fireworks->Stopped);
    EXPECT_EQ(fireworks->particleEffects->particleCount(), 0);
  }
}

// The menu's first frame is shown without waiting for the tune, which is rendered after it.
TEST_F(CelebrationTest, TheTuneIsRenderedOnlyOnceTheMenuIsOnScreen) {
  Load("Start_a", 3);
  ASSERT_EQ(engine.activeSceneName(), "IntroScene_a");
  ASSERT_EQ(engine.frameCount(), 2u) << "the start scene's frame and the menu's first";
  // Must be read before any further step, since the very next one is expected to move the progress
  // above zero.
  EXPECT_EQ(ThemeMusicMix().progress(), 0.0f);
  Step();
  EXPECT_GT(ThemeMusicMix().progress(), 0.0f) << "from the menu's second frame on";
}

TEST_F(CelebrationTest, TheMusicFromTheStartSceneGoesOnLoweredUnderAnExercise) {
  Load("Start_a", 3);  // opens the intro at once
  ThemeMusic* music = ThemeMusic::instance.get();
  ASSERT_NE(music, nullptr);
  auto* source = music->GetComponent<AudioSource>();
  // The limit of 600 steps turns a tune that never starts into a failed assertion instead of an
  // endless loop.
  for (int i = 0; i < 600 && !source->isPlaying(); ++i) Step();
  ASSERT_TRUE(source->isPlaying()) << "the tune is rendered within the first frames";
  ASSERT_NE(source->clip, nullptr);
  EXPECT_EQ(source->clip->name, "theme_music");
  EXPECT_TRUE(source->loop);
  EXPECT_EQ(engine.targetFrameRate, 30);

  ASSERT_TRUE(engine.LoadScene("Add_level1_a"));
  for (int i = 0; i < 5; ++i) Step();
  // The same pointer as before the scene change: the music object outlived its scene and was not
  // replaced.
  EXPECT_EQ(ThemeMusic::instance.get(), music);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->volume, GameSettings::VoiceVolume * music->LowVolume, 1e-6);
  int plays = 0;
  // Each matching record adds 1, so a restart on entering the exercise would make the count 2.
  for (const PlayRecord& p : Audio().plays()) plays += p.clip == "theme_music";
  EXPECT_EQ(plays, 1) << "never restarted";

  ASSERT_TRUE(engine.LoadScene("IntroScene_a"));  // back to the menu: the music comes back up
  for (int i = 0; i < 5; ++i) Step();
  EXPECT_NEAR(source->volume, GameSettings::VoiceVolume, 1e-6);
}

}  // namespace
}  // namespace sprout::testing
