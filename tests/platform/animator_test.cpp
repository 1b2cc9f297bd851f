/*
 * Drives an animator state machine through engine frames and checks its parameters, transitions,
 * timing and inspection. The fixture builds one small graph of states whose callbacks record their
 * calls; tests set parameters, run frames, then read the state name, the normalised time or those
 * recordings. Parameter changes act through transitions taken during a frame, while Play and a
 * write through Inspect switch the state at once. A frame lasts 1/30 s, so expected times are
 * frame count times speed, divided by the state's length.
 */
#include <string>
#include <vector>

#include "platform/animator.h"
#include "platform/engine_fixture.h"
#include "platform/game_object.h"
#include "platform/log.h"

namespace sprout {
namespace {

// A slot that pops (scale 1 -> 1.2 -> 1 over 10 frames) on a trigger and rests in idle, plus
// an inflated state held by a bool and a hurry state entered on a float (and left to pop on
// the "wave" trigger).
class AnimatorTest : public testing::EngineTest {
 protected:
  Animator* anim = nullptr;
  // The state callbacks capture the fixture and write to idleFrames and popTimes, so both count
  // evaluations, not state entries.
  int idleFrames = 0;
  std::vector<float> popTimes;

  // A third of a second is ten frames of 1/30 s, so each frame moves the pop on by 0.1 at speed 1.
  static constexpr float kPopLength = 1 / 3.0f;

  void SetUp() override {
    anim = engine.CreateObject("slot")->AddComponent<Animator>();
    anim->AddState("idle", [this](Animator&, float) { ++idleFrames; });
    // The curve is at 1 at both ends and peaks at 1.2 at time 0.5, which is the fifth of the ten
    // frames.
    AnimationCurve pop{{0, 1, 0, 0}, {0.5f, 1.2f, 0, 0}, {1, 1, 0, 0}};
    auto scale = Animator::ScaleClip(pop);
    anim->AddState(
        "pop",
        [this, scale](Animator& a, float t) {
          popTimes.push_back(t);
          scale(a, t);
        },
        kPopLength);
    anim->AddState("inflated", {}, 1, true);
    anim->AddState("hurry");
    anim->AddTransition("", "pop", AnimatorCondition::Trigger, "pop");
    anim->AddTransition("pop", "idle", AnimatorCondition::End);
    anim->AddTransition("idle", "inflated", AnimatorCondition::If, "inflate");
    anim->AddTransition("inflated", "idle", AnimatorCondition::IfNot, "inflate");
    anim->AddTransition("idle", "hurry", AnimatorCondition::Greater, "pace", 2);
    anim->AddTransition("hurry", "idle", AnimatorCondition::Less, "pace", 1);
    anim->AddTransition("hurry", "pop", AnimatorCondition::Trigger, "wave");
    // A frame of zero length gets the first evaluation over without moving time on, so a later
    // Frames(4) reads exactly four frames of idle time.
    engine.Frame(0);
    idleFrames = 0;  // the empty first frame evaluated idle once
  }
  float scale() const { return anim->transform().localScale().x; }
  std::string state() const { return std::string(anim->currentStateName()); }
};

TEST_F(AnimatorTest, ParametersKeepTheirTypeAndMissingOnesReadAsDefaults) {
  EXPECT_EQ(anim->GetFloat("missing"), 0);
  EXPECT_FALSE(anim->GetBool("missing"));
  EXPECT_FALSE(anim->GetTrigger("missing"));
  EXPECT_FALSE(anim->HasParameter("missing"));

  anim->SetFloat("pace", 1.5f);
  anim->SetBool("inflate", true);
  anim->SetTrigger("pop");
  EXPECT_EQ(anim->GetFloat("pace"), 1.5f);
  EXPECT_TRUE(anim->GetBool("inflate"));
  EXPECT_TRUE(anim->GetTrigger("pop"));

  // Empties the log first, so the count at the end covers just the two mismatched writes.
  Log::TakeRecent();
  anim->SetBool("pace", true);  // a float stays a float
  anim->SetFloat("pop", 3);
  EXPECT_EQ(anim->GetFloat("pace"), 1.5f);
  EXPECT_FALSE(anim->GetBool("pace"));
  EXPECT_TRUE(anim->GetTrigger("pop"));
  EXPECT_EQ(anim->GetFloat("pop"), 0);
  EXPECT_EQ(Log::TakeRecent().size(), 2u) << "each mismatch is reported";
}

TEST_F(AnimatorTest, StartsInTheFirstStateAndEvaluatesItEveryFrame) {
  EXPECT_EQ(state(), "idle");
  Frames(4);
  EXPECT_EQ(idleFrames, 4);
  // Idle was added without a length, and 4 frames read as 4/30, so its default length is one
  // second.
  EXPECT_NEAR(anim->normalizedTime(), 4 * kFrame, 1e-5);
}

TEST_F(AnimatorTest, TriggerStaysSetUntilATransitionConsumesIt) {
  anim->SetTrigger("wave");  // only the hurry state listens to it
  Frames(3);
  EXPECT_TRUE(anim->GetTrigger("wave"));
  EXPECT_EQ(state(), "idle");
  // Moves on to hurry because of pace, not wave. The trigger therefore survives this transition,
  // and hurry reacts to it only in the following frame: one frame takes one transition here.
  anim->SetFloat("pace", 3);
  Frames(1);
  EXPECT_EQ(state(), "hurry");
  EXPECT_TRUE(anim->GetTrigger("wave"));
  Frames(1);
  EXPECT_EQ(state(), "pop");
  EXPECT_FALSE(anim->GetTrigger("wave")) << "consumed by the transition it caused";
}

TEST_F(AnimatorTest, ResetTriggerCancelsIt) {
  anim->SetTrigger("pop");
  anim->ResetTrigger("pop");
  Frames(2);
  EXPECT_EQ(state(), "idle");
  EXPECT_TRUE(popTimes.empty());
}

// The expected time is frames x 0.1 x speed: 5 frames at speed 2 give 1, 10 at speed 0.5 give 0.5.
// The pop is still evaluated at exactly 1, and the End transition follows one frame later, hence
// 10 frames in pop but 11 in idle.
TEST_F(AnimatorTest, PopRunsAlongItsCurveAtTheAnimatorSpeedThenReturns) {
  struct Case {
    float speed;
    int frames;
    const char* state;
    float time;  // normalised, in the pop state
  };
  for (Case c : {Case{1, 1, "pop", 0.1f}, Case{1, 5, "pop", 0.5f}, Case{1, 10, "pop", 1},
                 Case{1, 11, "idle", 0}, Case{0.5f, 10, "pop", 0.5f}, Case{2, 5, "pop", 1},
                 Case{2, 6, "idle", 0}}) {
    // The previous case may have stopped in the middle of a pop, so each one starts again from
    // idle.
    anim->Play("idle");
    anim->speed = c.speed;
    popTimes.clear();
    anim->SetTrigger("pop");
    Frames(c.frames);
    EXPECT_EQ(state(), c.state) << c.speed << " x " << c.frames;
    EXPECT_FALSE(anim->GetTrigger("pop"));
    if (state() == "pop") {
      // One evaluation per frame, with none on entry, so the count equals the frames run.
      ASSERT_EQ(popTimes.size(), static_cast<std::size_t>(c.frames));
      EXPECT_NEAR(popTimes.back(), c.time, 1e-4);
      EXPECT_NEAR(popTimes.front(), 0.1f * c.speed, 1e-4) << "the first frame moves on already";
    }
  }
}

TEST_F(AnimatorTest, ScaleClipFollowsTheCurve) {
  anim->SetTrigger("pop");
  Frames(5);
  EXPECT_NEAR(scale(), 1.2f, 1e-4) << "the peak half way";
  Frames(5);
  EXPECT_NEAR(scale(), 1, 1e-4) << "back to rest at the end";
  EXPECT_EQ(anim->transform().localScale().z, anim->transform().localScale().x);
}

// Four frames bring the pop to 0.4. The second trigger takes it from pop into pop again, so the
// next frame reads 0.1 instead of 0.5.
TEST_F(AnimatorTest, ATriggerRestartsTheStateItIsIn) {
  anim->SetTrigger("pop");
  Frames(4);
  anim->SetTrigger("pop");
  Frames(1);
  EXPECT_EQ(state(), "pop");
  EXPECT_NEAR(anim->normalizedTime(), 0.1f, 1e-4);
}

TEST_F(AnimatorTest, BoolHoldsAStateWithoutReenteringIt) {
  anim->SetBool("inflate", true);
  Frames(1);
  EXPECT_EQ(state(), "inflated");
  Frames(45);
  EXPECT_EQ(state(), "inflated");
  // 46 frames are 1.533 s in a state one second long. Had the bool, still true, entered the state
  // again each frame, the time would have stayed at 1/30.
  EXPECT_NEAR(anim->normalizedTime(), 46 * kFrame, 1e-4) << "a looping state counts on past 1";
  anim->SetBool("inflate", false);
  Frames(1);
  EXPECT_EQ(state(), "idle");
}

// Both comparisons are strict: a pace of exactly 2 stays idle and exactly 1 stays in hurry. A pace
// of 1.5 appears twice with different results, since it leaves whichever state is current.
TEST_F(AnimatorTest, FloatConditionsCompareWithTheirThreshold) {
  struct Step {
    float pace;
    const char* state;
  };
  // Greater than 2 to hurry, less than 1 back to idle: the gap keeps it steady in between.
  for (Step s : {Step{2, "idle"}, Step{2.5f, "hurry"}, Step{1.5f, "hurry"}, Step{1, "hurry"},
                 Step{0.5f, "idle"}, Step{1.5f, "idle"}}) {
    anim->SetFloat("pace", s.pace);
    Frames(1);
    EXPECT_EQ(state(), s.state) << "pace " << s.pace;
  }
}

TEST_F(AnimatorTest, PlayEntersAKnownStateAtTimeZero) {
  Frames(3);
  EXPECT_TRUE(anim->Play("hurry"));
  EXPECT_EQ(state(), "hurry");
  EXPECT_EQ(anim->normalizedTime(), 0);
  // The log is emptied again so that the single entry expected below comes from the unknown name,
  // which must leave the current state alone.
  Log::TakeRecent();
  EXPECT_FALSE(anim->Play("nowhere"));
  EXPECT_EQ(state(), "hurry");
  EXPECT_EQ(Log::TakeRecent().size(), 1u);
}

// Prints fields as "name=value" and can write one bool or string on the way.
struct ConsoleInspector : NullInspector {
  using NullInspector::Value;
  // A field whose name equals writeName is overwritten through its reference before it is printed:
  // a bool becomes true, a string becomes writeText. Floats are only printed.
  std::string out, writeName, writeText;
  void Value(std::string_view n, bool& v) override {
    if (n == writeName) v = true;
    out += std::string(n) + "=" + (v ? "true" : "false") + " ";
  }
  void Value(std::string_view n, float& v) override {
    // std::to_string gives six decimals, so four characters turn 1.500000 into 1.50. That suits
    // only values from 0 up to 10.
    out += std::string(n) + "=" + std::to_string(v).substr(0, 4) + " ";
  }
  void Value(std::string_view n, std::string& v) override {
    if (n == writeName) v = writeText;
    out += std::string(n) + "=" + v + " ";
  }
  bool BeginRecord(std::string_view n) override {
    out += std::string(n) + "{ ";
    return true;
  }
  void EndRecord() override { out += "}"; }
};

TEST_F(AnimatorTest, InspectListsParametersByNameAndWritesReachThem) {
  anim->SetFloat("pace", 1.5f);
  anim->SetBool("inflate", false);
  anim->SetTrigger("pop");
  // No frame runs before the inspection, so the pop trigger is still set. Parameters appear in the
  // order they were set above; wave is named by a transition but was not set, and is not listed.
  ConsoleInspector print;
  anim->Inspect(print);
  EXPECT_EQ(print.out,
            "speed=1.00 currentState=idle normalizedTime=0.00 "
            "parameters{ pace=1.50 inflate=false pop=true }");

  ConsoleInspector setBool;
  setBool.writeName = "inflate";
  anim->Inspect(setBool);
  EXPECT_TRUE(anim->GetBool("inflate"));

  ConsoleInspector play;
  play.writeName = "currentState";
  play.writeText = "hurry";
  // Writing the state name acts like Play: the state has changed when Inspect returns, without a
  // frame.
  anim->Inspect(play);
  EXPECT_EQ(state(), "hurry");
}

}  // namespace
}  // namespace sprout
