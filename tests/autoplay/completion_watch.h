// How a scene's controller reports each finished exercise, watched from outside: the completion
// event it raises (the slot manager's OnGameComplete, the tracer's or the guessing game's
// Completed), the cheer its effect player plays, the fireworks it starts, and a clean log.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "autoplay/scene_fixture.h"
#include "board/letter_slots_manager.h"
#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/event.h"
#include "sound/fire_works.h"
#include "sound/sound_effects.h"
#include "tracing/letter_tracer.h"
#include "words/guess_game.h"

namespace sprout::testing {

class CompletionWatch {
 public:
  // Subscribes to the completion event of the scene's controller. A `celebrated` scene must
  // have an effect player with a cheer and fireworks.
  CompletionWatch(Engine& engine, bool celebrated) : celebrated_(celebrated) {
    auto count = [this] { ++completions_; };
    if (auto* slots = engine.FindObjectOfType<LetterSlotsManager>())
      connections_.push_back(slots->OnGameComplete.Subscribe([count](int) { count(); }));
    if (auto* tracer = engine.FindObjectOfType<LetterTracer>())
      connections_.push_back(tracer->Completed.Subscribe(count));
    if (auto* guess = engine.FindObjectOfType<GuessGame>())
      connections_.push_back(guess->Completed.Subscribe(count));
    effects_ = engine.FindObjectOfType<SoundEffects>();
    fireworks_ = engine.FindObjectOfType<FireWorks>();
  }

  // The scene has one controller that reports completions, and what it celebrates with.
  void ExpectReady() const {
    EXPECT_EQ(connections_.size(), 1u) << "completion events found in the scene";
    if (!celebrated_) return;
    ASSERT_TRUE(effects_ && effects_->CompleteCheering) << "no effect player with a cheer";
    ASSERT_TRUE(fireworks_ && fireworks_->TrailSounds) << "no fireworks with a launch sound";
  }

  // After the `k`-th finished exercise: the k-th completion event, the k-th cheer (and the
  // effect player's source playing it now), the fireworks launched for the k-th time and still
  // going, and nothing in the log but the lines the game writes on purpose.
  void ExpectCompleted(int k) const {
    EXPECT_EQ(completions_, k) << "completion events";
    if (celebrated_ && effects_ && fireworks_) {
      const auto& cheer = effects_->CompleteCheering;
      EXPECT_EQ(Plays(cheer->name), k) << "cheers";
      EXPECT_TRUE(effects_->aus && effects_->aus->clip == cheer && effects_->aus->isPlaying())
          << "the effect player is not playing the cheer";
      EXPECT_EQ(Plays(fireworks_->TrailSounds->name), k) << "fireworks launched";
      ASSERT_TRUE(fireworks_->particleEffects);
      EXPECT_TRUE(fireworks_->particleEffects->isPlaying() && !fireworks_->Stopped)
          << "the fireworks are not going";
    }
    EXPECT_EQ(UnexpectedLog(), "");
  }

 private:
  static int Plays(const std::string& clip) {
    int n = 0;
    for (const PlayRecord& p : Audio().plays()) n += p.clip == clip;
    return n;
  }

  bool celebrated_;
  int completions_ = 0;
  std::vector<Connection> connections_;
  Ref<SoundEffects> effects_;
  Ref<FireWorks> fireworks_;
};

}  // namespace sprout::testing
