/*
 * Opens SDL audio output against an AudioSystem, both directly and in the background, and checks
 * when the output is attached and what happens if no device opens. The environment variable
 * chooses between SDL's dummy driver and a name that matches no driver. A background open attaches
 * only when Poll is called, so those tests poll in a loop first. Where even the dummy driver
 * fails, the tests that need it are skipped.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <string>

#include "platform/audio.h"
#include "platform/audio_test_clips.h"
#include "platform/log.h"
#include "platform/sdl/sdl_audio.h"

namespace sprout {
namespace {

// SDL reads the driver name when its audio part starts; each test sets it first.
class SdlAudioTest : public ::testing::Test {
 protected:
  // The variable belongs to the whole process, so the bad driver name must not carry over to later
  // tests.
  void TearDown() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
};

TEST_F(SdlAudioTest, TheDummyDriverOpensPlaysAndCloses) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  AudioSystem audio;
  SdlAudioOutput out;
  if (!out.Open(audio)) GTEST_SKIP() << "no SDL audio here: " << out.error();
  EXPECT_TRUE(out.isOpen());
  EXPECT_EQ(audio.output(), &out);
  EXPECT_GT(out.sampleRate(), 0);
  EXPECT_EQ(out.channels(), SdlAudioOutput::kChannels);
  EXPECT_EQ(audio.sampleRate(), out.sampleRate());
  // Changes from this thread while the device's thread mixes.
  auto clip = testing::Sine(440, 0.2);
  VoiceId v = audio.Play(clip, 0.5f, 1.0f, true);
  // Pitch runs from 1.0 to 1.9 on one voice while others start and stop, so the voice list keeps
  // changing under the mixing thread.
  for (int i = 0; i < 200; ++i) {
    audio.SetPitch(v, 1.0f + static_cast<float>(i % 10) / 10.0f);
    audio.Stop(audio.Play(clip, 0.1f));
  }
  SDL_Delay(30);
  EXPECT_TRUE(audio.IsPlaying(v));
  out.Close();
  EXPECT_FALSE(out.isOpen());
  EXPECT_EQ(audio.output(), nullptr);
  EXPECT_TRUE(audio.IsPlaying(v));  // carries on headless
  out.Close();                      // again: harmless
}

TEST_F(SdlAudioTest, WithoutADeviceTheGameRunsSilentAndSaysSoOnce) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  // The log is shared by the whole program, so it is emptied before lines are counted.
  Log::Clear();
  AudioSystem audio;
  EXPECT_EQ(StartSdlAudio(audio), nullptr);
  // The second failure must return null as well but add no second line to the log.
  EXPECT_EQ(StartSdlAudio(audio), nullptr);
  EXPECT_EQ(audio.output(), nullptr);
  int said = 0;
  for (const std::string& line : Log::All())
    if (line.starts_with("Sound is off")) ++said;
  EXPECT_EQ(said, 1);
  // Silent, but the system still plays and records.
  VoiceId v = audio.Play(testing::Constant(0.5f, 100));
  EXPECT_TRUE(audio.IsPlaying(v));
  EXPECT_EQ(audio.plays().size(), 1u);
}

// Polls as the frame loop does, until the opening thread has finished.
bool PollUntilSettled(SdlAudioOutput& out, AudioSystem& audio) {
  // Waits for about a second at most (500 * 2 ms). False can mean either that opening failed or
  // that time ran out.
  for (int i = 0; i < 500; ++i) {
    if (out.Poll(audio)) return true;
    SDL_Delay(2);
  }
  return false;
}

TEST_F(SdlAudioTest, OpenedInTheBackgroundTheDeviceJoinsAtAPollOnly) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  AudioSystem audio;
  SdlAudioOutput out;
  out.OpenInBackground();
  EXPECT_EQ(audio.output(), nullptr) << "attached on the polling thread, not the opening one";
  if (!PollUntilSettled(out, audio)) GTEST_SKIP() << "no SDL audio here: " << out.error();
  EXPECT_EQ(audio.output(), &out);
  EXPECT_GT(out.sampleRate(), 0);
  out.OpenInBackground();  // once only
  // Once attached, Poll keeps returning true, also after the repeated request to open.
  EXPECT_TRUE(out.Poll(audio));
  out.Close();
  EXPECT_EQ(audio.output(), nullptr);
}

TEST_F(SdlAudioTest, WithoutADeviceTheBackgroundOpenSaysSoOnceAndLeavesTheSystemSilent) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  Log::Clear();
  AudioSystem audio;
  {
    SdlAudioOutput out;
    out.OpenInBackground();
    // A failed open never makes Poll return true, so this goes through all 500 polls, and the
    // message must still be logged only once.
    EXPECT_FALSE(PollUntilSettled(out, audio));
    EXPECT_FALSE(out.Poll(audio));
    EXPECT_EQ(audio.output(), nullptr);
  }
  {
    // Leaving the block destroys the output without any poll, so nothing may be attached to the
    // system afterwards.
    SdlAudioOutput out;  // dropped while it may still be opening
    out.OpenInBackground();
  }
  EXPECT_EQ(audio.output(), nullptr);
  int said = 0;
  for (const std::string& line : Log::All())
    if (line.starts_with("Sound is off")) ++said;
  EXPECT_EQ(said, 1);
}

}  // namespace
}  // namespace sprout
