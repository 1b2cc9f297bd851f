// The music player: one for the run, across scene loads, at the music volume, lowered per scene.
#include "sound/theme_music.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/audio_clip.h"
#include "platform/audio_source.h"
#include "platform/engine_fixture.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/settings_store.h"
#include "shell/game_settings.h"
#include "sound/theme_music_volume.h"

namespace sprout::testing {
namespace {

// A scene of its own for each builder below, so that loads can be told apart.
GameObject* AddPlayer(Engine& e, const std::string& clip) {
  GameObject* o = e.CreateObject("Music");
  auto* source = o->AddComponent<AudioSource>();
  source->clip = AudioClip::FromSamples(clip, 48000, 1, std::vector<float>(48000, 0.1f));
  source->loop = true;
  source->playOnAwake = true;
  o->AddComponent<ThemeMusic>();
  return o;
}

void MusicScene(Engine& e) {
  AddPlayer(e, "first_tune");
}
void SecondMusicScene(Engine& e) {
  AddPlayer(e, "second_tune");
}
void QuietScene(Engine& e) {
  e.CreateObject("Volume")->AddComponent<ThemeMusicVolume>()->Lower = true;
}
void LoudScene(Engine& e) {
  e.CreateObject("Volume")->AddComponent<ThemeMusicVolume>();
}
void PlainScene(Engine& e) {
  e.CreateObject("Nothing");
}

class ThemeMusicTest : public EngineTest {
 protected:
  void SetUp() override {
    Audio().Reset();
    Engine::RegisterScene("MusicTest_a", MusicScene);
    Engine::RegisterScene("MusicTest2_a", SecondMusicScene);
    Engine::RegisterScene("QuietTest_a", QuietScene);
    Engine::RegisterScene("LoudTest_a", LoudScene);
    Engine::RegisterScene("PlainTest_a", PlainScene);
    Prefs().SetFloat("VoiceVolume", 0.5f);
    GameSettings::VoiceVolume = 0.1f;  // the value before the first read
  }
  void TearDown() override {
    Prefs().SetFloat("VoiceVolume", 0.7f);
    GameSettings::ReadSettings();
  }
  // Loads a scene as a menu does: at the end of a frame.
  void Load(const std::string& name) {
    ASSERT_TRUE(engine.LoadScene(name));
    Frames(3);
  }
  AudioSource* Source() const {
    ThemeMusic* m = ThemeMusic::instance.get();
    return m ? m->GetComponent<AudioSource>() : nullptr;
  }
  int Plays(const std::string& clip) const {
    int n = 0;
    for (const PlayRecord& p : Audio().plays()) n += p.clip == clip;
    return n;
  }
};

TEST_F(ThemeMusicTest, ReadsTheSettingsSetsTheFrameRateAndPlaysAtTheMusicVolume) {
  engine.targetFrameRate = 60;
  ASSERT_TRUE(engine.LoadSceneNow("MusicTest_a"));
  EXPECT_FLOAT_EQ(GameSettings::VoiceVolume, 0.5f) << "read when created";
  Frames(1);
  EXPECT_EQ(engine.targetFrameRate, 30);
  ThemeMusic* music = ThemeMusic::instance.get();
  ASSERT_NE(music, nullptr);
  EXPECT_FLOAT_EQ(music->volume, 0.5f);
  ASSERT_NE(Source(), nullptr);
  EXPECT_FLOAT_EQ(Source()->volume, 0.5f);
  EXPECT_TRUE(Source()->isPlaying());
}

TEST_F(ThemeMusicTest, TheFirstPlayerSurvivesLoadsAndALaterOneGoesAway) {
  ASSERT_TRUE(engine.LoadSceneNow("MusicTest_a"));
  Frames(2);
  ThemeMusic* first = ThemeMusic::instance.get();
  ASSERT_NE(first, nullptr);
  Load("PlainTest_a");
  EXPECT_EQ(ThemeMusic::instance.get(), first);
  EXPECT_EQ(engine.FindObjectsOfType<ThemeMusic>().size(), 1u);
  Load("MusicTest2_a");  // brings a second player
  EXPECT_EQ(ThemeMusic::instance.get(), first);
  EXPECT_EQ(engine.FindObjectsOfType<ThemeMusic>().size(), 1u);
  Load("MusicTest_a");  // and the start scene again
  EXPECT_EQ(engine.FindObjectsOfType<ThemeMusic>().size(), 1u);
  EXPECT_TRUE(Source()->isPlaying());
  // The first tune plays on from where it was: the newcomers were silenced as they came.
  EXPECT_EQ(Audio().playingCount(), 1);
  ASSERT_FALSE(Audio().plays().empty());
  EXPECT_EQ(Audio().plays()[0].clip, "first_tune");
  EXPECT_EQ(Plays("second_tune"), 1);
}

TEST_F(ThemeMusicTest, TheSliderWhileLoweredAndTheReset) {
  ASSERT_TRUE(engine.LoadSceneNow("MusicTest_a"));
  Frames(1);
  ThemeMusic* music = ThemeMusic::instance.get();
  ASSERT_NE(music, nullptr);
  struct Case {
    const char* step;
    float voice;  // the slider's value, raised with updateVoiceVolume; < 0 leaves it
    int call;     // 0 none, 1 LowerVolume, 2 ResetVolume
    float expected;
  };
  const Case cases[] = {
      {"lowered", -1, 1, 0.1f}, {"slider to 0.5", 0.5f, 0, 0.1f}, {"slider to 1", 1.0f, 0, 0.2f},
      {"reset", -1, 2, 1.0f},   {"slider to 0.3", 0.3f, 0, 0.3f}, {"lowered again", -1, 1, 0.06f},
  };
  Log::TakeRecent();
  for (const Case& c : cases) {
    if (c.voice >= 0) {
      GameSettings::SetVoiceVolume(c.voice);
      GameSettings::UpdateVoiceVolume();
    }
    if (c.call == 1) music->LowerVolume();
    if (c.call == 2) music->ResetVolume();
    EXPECT_NEAR(Source()->volume, c.expected, 1e-6) << c.step;
    Frames(1);
    EXPECT_NEAR(Source()->volume, c.expected, 1e-6) << c.step << ", a frame later";
  }
  bool marked = false;
  for (const std::string& line : Log::TakeRecent())
    marked = marked || line.find("AAAAAAAAAAAAAAA") != std::string::npos;
  EXPECT_TRUE(marked);
}

TEST_F(ThemeMusicTest, EachSceneDecidesOneFrameInWhetherTheMusicIsLowered) {
  ASSERT_TRUE(engine.LoadSceneNow("MusicTest_a"));
  Frames(1);
  ASSERT_TRUE(engine.LoadScene("QuietTest_a"));
  Frames(2);  // the load, then the scene's first frame
  EXPECT_NEAR(Source()->volume, 0.5f, 1e-6) << "not before the frame has passed";
  Frames(1);
  EXPECT_NEAR(Source()->volume, 0.1f, 1e-6);
  EXPECT_TRUE(ThemeMusic::instance->lower);
  Load("PlainTest_a");  // a scene that does not say keeps the music as it is
  EXPECT_NEAR(Source()->volume, 0.1f, 1e-6);
  Load("LoudTest_a");
  EXPECT_NEAR(Source()->volume, 0.5f, 1e-6);
  EXPECT_FALSE(ThemeMusic::instance->lower);
}

TEST_F(ThemeMusicTest, WithoutAMusicPlayerTheVolumeComponentDoesNothing) {
  ASSERT_TRUE(engine.LoadSceneNow("QuietTest_a"));
  Frames(5);
  auto* v = engine.FindObjectOfType<ThemeMusicVolume>();
  ASSERT_NE(v, nullptr);
  EXPECT_FALSE(v->themeMusic);
  EXPECT_EQ(ThemeMusic::instance.get(), nullptr);
}

}  // namespace
}  // namespace sprout::testing
