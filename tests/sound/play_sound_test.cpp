// The clip sequence player: the clips in order with their pauses, restarts, and taps.
#include "sound/play_sound.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/audio_clip.h"
#include "platform/audio_source.h"
#include "platform/camera.h"
#include "platform/engine_fixture.h"
#include "platform/game_object.h"
#include "platform/physics2d.h"
#include "shell/game_settings.h"

namespace sprout::testing {
namespace {

// The object stands at the origin with a collider of radius 0.5, and the camera looks on from z =
// -10, so a touch at the screen point of the origin lands on it.
class PlaySoundTest : public EngineTest {
 protected:
  PlaySound* player = nullptr;
  AudioSource* source = nullptr;
  // The lengths matter for the timings below: "cat" lasts 0.5 s and "k" lasts 0.2 s.
  std::shared_ptr<AudioClip> cat = Clip("cat", 0.5f), sound = Clip("k", 0.2f);
  // The effects volume is shared by the whole program, so TearDown puts the old value back for the
  // tests that follow.
  float saved_ = 0;

  void SetUp() override {
    Audio().Reset();
    saved_ = GameSettings::EffectsVolume;
    GameSettings::EffectsVolume = 0.6f;
    GameObject* cam = engine.CreateObject("MainCamera");
    cam->AddComponent<Camera>();
    cam->transform().SetPosition({0, 0, -10});
    GameObject* o = engine.CreateObject("Word");
    source = o->AddComponent<AudioSource>();
    o->AddComponent<CircleCollider2D>()->radius = 0.5f;
    player = o->AddComponent<PlaySound>();
    Frames(1);
    player->Initialise();
  }
  void TearDown() override { GameSettings::EffectsVolume = saved_; }

  // The sample count sets the length: 0.5 s needs 24000 samples.
  static std::shared_ptr<AudioClip> Clip(const std::string& name, float seconds) {
    return AudioClip::FromSamples(
        name, 48000, 1, std::vector<float>(static_cast<std::size_t>(48000 * seconds), 0.1f));
  }
  // Lists the clips from the log in the order they started, including those cut short.
  std::vector<std::string> Played() const {
    std::vector<std::string> names;
    for (const PlayRecord& p : Audio().plays()) names.push_back(p.clip);
    return names;
  }
  // The finger stays down for one frame. The release is only queued here, with no frame run after
  // it, so a caller can check what that single frame did.
  void Tap() {
    engine.input().FingerDown(0, Camera::main()->WorldToScreenPoint({0, 0, 0}).xy());
    Frames(1);
    engine.input().FingerUp(0);
  }
};

TEST_F(PlaySoundTest, InitialiseReadiesTheSource) {
  // Each field is first set to something other than what Initialise should leave, so an untouched
  // field fails the test.
  source->loop = true;
  source->pitch = 2;
  source->playOnAwake = true;
  player->Initialise();
  EXPECT_FALSE(source->loop);
  EXPECT_FLOAT_EQ(source->pitch, 1);
  EXPECT_FLOAT_EQ(source->volume, 0.6f);
  EXPECT_FALSE(source->playOnAwake);
}

TEST_F(PlaySoundTest, SpeaksTheClipsInOrderWithTheirPausesThenStops) {
  player->Sounds = {cat, nullptr, sound};
  const double calledAt = engine.time();
  player->GOPlaySound(0.3f);
  // Nine frames are 0.3 s, one short of the 0.333 s needed. The two that follow bring it to
  // eleven, past the start of "cat".
  Frames(9);  // one frame and 0.3 s are not over yet
  EXPECT_TRUE(Played().empty());
  Frames(2);
  ASSERT_EQ(Played(), std::vector<std::string>{"cat"});
  const double catAt = Audio().plays()[0].time;
  EXPECT_NEAR(catAt - calledAt, kFrame + 0.3, kFrame + 1e-6);
  EXPECT_FLOAT_EQ(Audio().plays()[0].volume, 0.6f);
  Frames(30);
  ASSERT_EQ(Played(), (std::vector<std::string>{"cat", "k"}));
  // The absent clip is skipped without a pause of its own.
  EXPECT_NEAR(Audio().plays()[1].time - catAt, 0.5 + 0.1, kFrame + 1e-6);
  // By now 41 frames, about 1.37 s, have passed. "k" starts near 0.93 s and ends near 1.13 s, so
  // the sequence is over.
  EXPECT_FALSE(player->speaking());
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(PlaySoundTest, OnlyTheLastOfTwoRequestsRuns) {
  player->Sounds = {cat, sound};
  player->GOPlaySound(0);
  player->GOPlaySound(0);
  // Two seconds are enough for a first request that was still alive to add its own clips to the
  // list.
  Frames(60);
  EXPECT_EQ(Played(), (std::vector<std::string>{"cat", "k"}));
}

TEST_F(PlaySoundTest, ATapWhileSpeakingStartsAgainFromTheFirstClip) {
  player->Sounds = {cat, sound};
  player->GOPlaySound(0);
  // With no delay "k" starts about 0.63 s after the call and sounds until about 0.83 s; 20 frames
  // are 0.67 s.
  Frames(20);  // "k" sounds now
  ASSERT_EQ(Played(), (std::vector<std::string>{"cat", "k"}));
  Tap();  // the press is seen in this frame, the first clip comes a frame later
  EXPECT_EQ(Played().size(), 2u);
  Frames(1);
  EXPECT_EQ(Played(), (std::vector<std::string>{"cat", "k", "cat"}));
  Frames(30);
  EXPECT_EQ(Played(), (std::vector<std::string>{"cat", "k", "cat", "k"}));
}

TEST_F(PlaySoundTest, StopCancelsTheRestAndSilencesTheSource) {
  player->Sounds = {cat, sound};
  player->GOPlaySound(0);
  // A tenth of a second lies well inside "cat", so the stop comes in the middle of a clip with
  // another still waiting.
  Frames(3);
  ASSERT_TRUE(source->isPlaying());
  player->Stop();
  EXPECT_FALSE(source->isPlaying());
  Frames(30);
  EXPECT_EQ(Played(), std::vector<std::string>{"cat"});
}

TEST_F(PlaySoundTest, NothingToSayStopsTheSourceAtOnce) {
  player->Sounds = {nullptr};
  // The source is set playing by hand, so that the test can tell a source that was stopped from
  // one that never started.
  source->clip = cat;
  source->Play();
  player->GOPlaySound(0);
  Frames(2);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_FALSE(player->speaking());
}

}  // namespace
}  // namespace sprout::testing
