/*
 * Pins down how a single letter slot behaves: its pops between statuses, the digits and carry it
 * draws, its focus pulse and its presses, plus two small layout helpers. Most tests build one slot
 * through the fixture, request a change, step the engine by an exact number of frames and then
 * compare state. The frame counts carry the meaning: a request takes hold on the next frame, and a
 * pop lasts half a second, 15 frames. Objects are created before Build, and recorded sounds are
 * drained before a request so that only its own sound is counted.
 */
#include "board/letter_slot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "board/board_fixture.h"
#include "board/single_double.h"
#include "board/slot_double_updator.h"
#include "platform/time.h"

namespace sprout {
namespace {

using testing::BoardTest;

// Tests that need other parents or digits assign the slot themselves before Build; the helpers
// below read it without a null check.
class LetterSlotTest : public BoardTest {
 protected:
  // Stays null until MakeSlot or the test body sets it.
  LetterSlot* slot = nullptr;
  // A lone slot (no manager opens it) at (1, 0), expecting 12.
  void MakeSlot(SlotOptions o = {}) {
    // The slot must exist before Build runs, so options are passed here rather than changed
    // afterwards.
    slot = AddLooseSlot({1, 0, 0}, 12, o);
    Build();
  }
  Transform& Sprites() { return *slot->SpritesParent; }
  // Index 1 is the second box's mark, present only with a double box; `at` throws rather than
  // reading past the end.
  SpriteRenderer* Mark(std::size_t i = 0) { return slot->ExlamtionPoint.at(i).get(); }
};

// The three pop requests, as plain functions for tables of cases.
void Open(LetterSlot& s) {
  s.PopToIdle();
}
void Right(LetterSlot& s) {
  s.PopToCorect();
}
void Wrong(LetterSlot& s) {
  s.PopToError();
}

// Compares each axis on its own, so a failure names the axis that is off.
void ExpectNear(Vec3 a, Vec3 b, float tolerance = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

// --- Pops ----------------------------------------------------------------------------------------

TEST_F(LetterSlotTest, StatusChangesOnlyWhenThePopEnds) {
  // One slot serves the whole table; each case sets its own starting status, so the order of the
  // cases does not matter.
  MakeSlot();
  struct Case {
    const char* name;
    LetterBorderStatus from;
    void (*request)(LetterSlot&);
    LetterBorderStatus to;
    const char* clip;
  };
  const Case cases[] = {
      {"open", LetterBorderStatus::Disabled, Open, LetterBorderStatus::Idle, "pop_idle"},
      {"right", LetterBorderStatus::Idle, Right, LetterBorderStatus::Correct, "pop_correct"},
      {"wrong", LetterBorderStatus::Idle, Wrong, LetterBorderStatus::Error, "pop_error"},
      {"wrong again", LetterBorderStatus::Error, Wrong, LetterBorderStatus::Error, "pop_error"},
  };
  // A rest scale other than one shows that a pop returns to the recorded scale and not merely to
  // one. It must be set before SetOriginalScale, which records it.
  slot->transform().SetLocalScale({2, 2, 2});
  slot->SetOriginalScale();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    slot->ApplyStatus(c.from, nullptr);
    // Throws away sounds already recorded, so the count below covers this request alone.
    Audio().TakePlays();
    c.request(*slot);
    auto plays = Audio().TakePlays();
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].clip, c.clip);
    // The request is pending at once, though the status still reads as before.
    EXPECT_TRUE(slot->StatusPending());
    Frames(15);  // one frame of delay, then 14 of the 15 frames of half a second
    EXPECT_EQ(slot->Status(), c.from);
    EXPECT_TRUE(slot->StatusPending());
    // The expected answer comes from the status the pop started from, not the one it leads to. The
    // comparison leans on the declared order of the enum's values.
    EXPECT_EQ(slot->CanAcceptDrop(), c.from <= LetterBorderStatus::Error);
    // Makes 17 frames since the request: one of delay, the 15 of the pop, and one more on which
    // the end is certain to have been seen.
    Frames(2);
    EXPECT_EQ(slot->Status(), c.to);
    EXPECT_FALSE(slot->StatusPending());
    EXPECT_EQ(slot->transform().localScale(), (Vec3{2, 2, 2}));
  }
}

TEST_F(LetterSlotTest, PopSwellsAlongItsCurveAndColoursTheLook) {
  MakeSlot();
  slot->transform().SetLocalScale({2, 2, 2});
  slot->SetOriginalScale();
  ParticleSystem* burst = slot->PopParticlesEffect[0].get();
  SpriteRenderer* box = slot->spr[0].get();
  SpriteRenderer* highlight = slot->HighLightSprite[0].get();
  // Gives the box the disabled colour, so the change to the idle colour on the next frame can be
  // told apart.
  slot->ForceDisabled();
  slot->PopToIdle();
  EXPECT_EQ(box->color, kDisabled);  // nothing changes before the next frame
  EXPECT_FALSE(burst->isPlaying());
  Frames(1);
  EXPECT_EQ(box->color, kIdle);
  EXPECT_EQ(highlight->color, kIdleHighlight);
  EXPECT_TRUE(burst->isPlaying());
  EXPECT_EQ(burst->startColor, kIdleHighlight);
  Frames(7);  // the curve is read at 7/15 of the pop, before the frame time is added
  // The first frame reads the curve at 0, so the eighth reads it at 7/15: 1 + 0.2 * 7/15 is about
  // 1.093, times the rest scale of 2 gives about 2.187.
  ExpectNear(slot->transform().localScale(), Vec3::One() * (2 * (1 + 0.2f * 7.0f / 15.0f)));
  Frames(10);
  EXPECT_EQ(slot->Status(), LetterBorderStatus::Idle);
  // The highlight has faded to transparent by the end, while the box keeps its new colour.
  EXPECT_EQ(highlight->color, (Color{1, 1, 1, 0}));
  EXPECT_EQ(box->color, kIdle);

  // A look without transition particles leaves them alone.
  burst->Stop(true, true);
  // Must be switched off before the request; the burst was stopped just above, so any playing seen
  // later would come from this pop.
  correctLook->EmittTransitionParticles = false;
  slot->PopToCorect();
  Frames(2);
  EXPECT_FALSE(burst->isPlaying());
  EXPECT_EQ(box->color, kCorrect);
}

TEST_F(LetterSlotTest, ARequestDuringAPopForAnotherStatusReplacesThePop) {
  // A right answer given while a wrong one still pops must end green; a repeated request leaves
  // the running pop alone (a wrong one pops the error again).
  struct Case {
    const char* name;
    LetterBorderStatus from;
    void (*first)(LetterSlot&);
    void (*second)(LetterSlot&);
    const char* clip;
    LetterBorderStatus to;
    // A replaced pop starts over and needs the full 17 frames. A pop left running has already had
    // 3 of them, so 14 remain.
    int framesToSettle;  // after the second request
  };
  const Case cases[] = {
      {"right during the error pop", LetterBorderStatus::Idle, Wrong, Right, "pop_correct",
       LetterBorderStatus::Correct, 17},
      {"right during the opening", LetterBorderStatus::Disabled, Open, Right, "pop_correct",
       LetterBorderStatus::Correct, 17},
      {"wrong during the opening", LetterBorderStatus::Disabled, Open, Wrong, "pop_error",
       LetterBorderStatus::Error, 17},
      {"wrong again during the error pop", LetterBorderStatus::Idle, Wrong, Wrong, "pop_error",
       LetterBorderStatus::Error, 17},
      {"opened again while opening", LetterBorderStatus::Disabled, Open, Open, "pop_idle",
       LetterBorderStatus::Idle, 14},
  };
  MakeSlot();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    slot->ApplyStatus(c.from, nullptr);
    c.first(*slot);
    // Far enough in for the first pop to be running, well short of its end.
    Frames(3);
    Audio().TakePlays();
    c.second(*slot);
    const auto plays = Audio().TakePlays();
    // The request is heard even when it leaves the running pop alone, as in the last case.
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].clip, c.clip);
    // The mark follows the request at once, while the status still waits for the pop; the same
    // check after settling shows that the end of the pop does not bring it back.
    EXPECT_EQ(Mark()->enabled(), c.to != LetterBorderStatus::Correct);
    Frames(c.framesToSettle);
    EXPECT_FALSE(slot->StatusPending());
    EXPECT_EQ(slot->Status(), c.to);
    EXPECT_EQ(Mark()->enabled(), c.to != LetterBorderStatus::Correct);
  }
}

TEST_F(LetterSlotTest, OpeningAnOpenSlotOnlyReplaysTheSound) {
  MakeSlot();
  slot->ApplyStatus(LetterBorderStatus::Idle, idleLook.get());
  Audio().TakePlays();
  slot->PopToIdle();
  EXPECT_EQ(Audio().TakePlays().size(), 1u);
  // Nothing pending right after the request means that no pop was started.
  EXPECT_FALSE(slot->StatusPending());
  Frames(1);
  EXPECT_EQ(slot->spr[0]->color, kIdle);
}

TEST_F(LetterSlotTest, ImmediateChangeWinsOverARunningPop) {
  MakeSlot();
  slot->ApplyStatus(LetterBorderStatus::Idle, idleLook.get());
  slot->PopToCorect();
  Frames(3);
  slot->ForceDisabled();
  // Longer than the 17 frames a pop needs, so a pop that had survived would have turned the slot
  // correct by now.
  Frames(20);
  EXPECT_EQ(slot->Status(), LetterBorderStatus::Disabled);
  EXPECT_EQ(slot->spr[0]->color, kDisabled);
  // Takes effect without a frame passing, and a slot already answered correctly refuses further
  // drops.
  slot->ForceCorrect();
  EXPECT_EQ(slot->Status(), LetterBorderStatus::Correct);
  EXPECT_FALSE(slot->CanAcceptDrop());
}

TEST_F(LetterSlotTest, PopSoundsPlayWithTheirVolumeAndPitch) {
  struct Case {
    void (*request)(LetterSlot&);
    int index;
    float effects;
    const char* clip;
    float volume, pitch;
  };
  // The right sound rises by 0.06 in pitch per index, so index 7 gives 1 + 7 * 0.06 = 1.42. Volume
  // is the clip's own level times the effects setting: opening plays at 0.5, so a setting of 0.4
  // gives 0.2.
  const Case cases[] = {
      {Right, 0, 1, "pop_correct", 1, 1},
      {Right, 1, 1, "pop_correct", 1, 1.06f},
      {Right, 7, 0.5f, "pop_correct", 0.5f, 1.42f},
      {Wrong, 7, 1, "pop_error", 1, 1},  // no pitch left over
      {Open, 3, 1, "pop_idle", 0.5f, 1},
      {Open, 3, 0.4f, "pop_idle", 0.2f, 1},
  };
  MakeSlot();
  // Static, so that the lambda below can read it without a capture and a later call would still
  // find it alive.
  static float effects = 1;
  SetBoardEffectsVolume([] { return effects; });
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.clip) + " index " + std::to_string(c.index));
    effects = c.effects;
    slot->Index = c.index;
    // Ends the last case's pop and closes the slot, so the opening cases do not meet a slot that
    // is already open.
    slot->ForceDisabled();
    Audio().TakePlays();
    c.request(*slot);
    auto plays = Audio().TakePlays();
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].clip, c.clip);
    EXPECT_FLOAT_EQ(plays[0].volume, c.volume);
    EXPECT_FLOAT_EQ(plays[0].pitch, c.pitch);
  }
}

TEST_F(LetterSlotTest, ExclamationMarksShowOnSlotsStillWaiting) {
  MakeSlot();
  struct Case {
    bool used;
    LetterBorderStatus stat;
    bool shown;
  };
  const Case cases[] = {
      {true, LetterBorderStatus::Idle, true},     {true, LetterBorderStatus::Error, true},
      {true, LetterBorderStatus::Disabled, true}, {true, LetterBorderStatus::Correct, false},
      {false, LetterBorderStatus::Idle, false},   {false, LetterBorderStatus::Disabled, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(EnumName(c.stat) + (c.used ? " used" : " unused"));
    slot->ShowExlamtionPoint = c.used;
    // Set to the opposite of what is expected, so the check passes only if the call really writes
    // the mark.
    Mark()->SetEnabled(!c.shown);
    slot->ApplayExc(c.stat);
    EXPECT_EQ(Mark()->enabled(), c.shown);
  }
}

// --- Initialise ----------------------------------------------------------------------------------

TEST_F(LetterSlotTest, InitialiseClearsTheSlotAndKeepsTheFirstRestScale) {
  MakeSlot({.carryBox = true});
  slot->transform().SetLocalScale({1.5f, 1.5f, 1.5f});
  // This first call records 1.5 as the rest scale; the second, made at scale 3, must restore 1.5
  // rather than record 3.
  slot->Initialise();
  // Splits 12, leaving one digit in the slot and one in the carry box for the second call to
  // clear.
  slot->GenerateDigitSplit(false);
  ASSERT_EQ(slot->carryPosition->childCount(), 1);
  ASSERT_EQ(Sprites().childCount(), 1);
  slot->HighLightSprite[0]->color = Color::White();
  slot->transform().SetLocalScale({3, 3, 3});
  slot->Initialise();
  EXPECT_EQ(slot->originalScale, (Vec3{1.5f, 1.5f, 1.5f}));
  EXPECT_EQ(slot->transform().localScale(), (Vec3{1.5f, 1.5f, 1.5f}));
  EXPECT_EQ(slot->Status(), LetterBorderStatus::Disabled);
  EXPECT_EQ(slot->spr[0]->color, kDisabled);
  EXPECT_EQ(slot->HighLightSprite[0]->color, (Color{1, 1, 1, 0}));
  EXPECT_EQ(slot->carryPosition->childCount(), 0);
  EXPECT_EQ(Sprites().childCount(), 0);
  // A disabled slot still counts as waiting, so its mark shows.
  EXPECT_TRUE(Mark()->enabled());
}

TEST_F(LetterSlotTest, DuplicateRemovesItselfAtItsFirstInitialise) {
  MakeSlot();
  slot->isDuplicate = true;
  // The raw pointer dangles once the slot is gone; the Ref turns false instead and can be tested.
  Ref<LetterSlot> ref(slot);
  slot->Initialise();
  Frames(1);
  EXPECT_FALSE(ref);
}

// --- Digits
// ----------------------------------------------------------------------------------------

TEST_F(LetterSlotTest, GenerateDigitDrawsOneOrTwoDigitsInTheDigitLook) {
  MakeSlot();
  slot->DigitFillColor = Color{0.2f, 0.3f, 0.4f, 1};
  slot->DigitMaterial = Material::Create("digit ink");
  struct Shown {
    std::string sprite;
    float x;
  };
  struct Case {
    int value;
    std::vector<Shown> shown;
  };
  // Units come first, to the right, and tens second, to the left: 12 gives d2 at 0.2 and d1 at
  // -0.2. A lone digit sits in the centre, and 0 still draws one.
  const Case cases[] = {
      {7, {{"d7", 0}}},
      {0, {{"d0", 0}}},
      {12, {{"d2", 0.2f}, {"d1", -0.2f}}},
      {10, {{"d0", 0.2f}, {"d1", -0.2f}}},
      {99, {{"d9", 0.2f}, {"d9", -0.2f}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    slot->NumberValue = c.value;
    slot->GenerateDigit();
    // The exact count also shows that each call removes the digits of the call before.
    ASSERT_EQ(Sprites().childCount(), static_cast<int>(c.shown.size()));
    for (std::size_t i = 0; i < c.shown.size(); ++i) {
      Transform* d = Sprites().GetChild(static_cast<int>(i));
      auto* r = d->gameObject().GetComponent<SpriteRenderer>();
      EXPECT_EQ(r->sprite->name, c.shown[i].sprite);
      EXPECT_FLOAT_EQ(d->localPosition().x, c.shown[i].x);
      EXPECT_EQ(d->localScale(), (Vec3{0.8f, 0.8f, 0.8f}));
      EXPECT_EQ(r->color, slot->DigitFillColor);
      EXPECT_EQ(r->material, slot->DigitMaterial);
      EXPECT_EQ(r->sortingOrder, kBoxOrder + 1);
    }
  }
}

TEST_F(LetterSlotTest, SplitSendsTheTensToTheCarryBoxInAGlide) {
  MakeSlot({.carryBox = true});
  const Vec3 start = slot->transform().position();
  // Compared in world space, since the carry digit starts at the slot but is a child of the carry
  // box.
  const Vec3 target = slot->carryPosition->position();
  slot->GenerateDigitSplit(false);
  EXPECT_EQ(ShownSprites(Sprites()), (std::vector<std::string>{"d2"}));
  EXPECT_EQ(Sprites().GetChild(0)->localPosition(), Vec3{});
  ASSERT_EQ(slot->carryPosition->childCount(), 1);
  Transform* carry = slot->carryPosition->GetChild(0);
  EXPECT_EQ(ShownSprites(*carry), (std::vector<std::string>{"d1"}));
  EXPECT_EQ(carry->gameObject().GetComponent<SpriteRenderer>()->sortingOrder, kBoxOrder + 1);
  // The first step runs at once with the last frame's time: 1/12 of the 0.4 s glide.
  ExpectNear(carry->position(), start + (target - start) / 12.0f);
  // With the step taken at the request this makes 6 of 12 steps.
  Frames(5);  // half way
  ExpectNear(carry->position(), start + (target - start) * 0.5f);
  // Half way between the digits' usual scale of 0.8 and the carry's final 0.6.
  EXPECT_NEAR(carry->localScale().x, 0.7f, 1e-4f);
  Frames(8);
  ExpectNear(carry->position(), target, 1e-5f);
  EXPECT_FLOAT_EQ(carry->localScale().x, 0.6f);
  // Further frames must not carry the digit past its target.
  Frames(3);
  ExpectNear(carry->position(), target, 1e-5f);

  slot->ClearCarry();
  EXPECT_EQ(slot->carryPosition->childCount(), 0);
}

TEST_F(LetterSlotTest, CarryWithPlusShowsThePlusSignToItsLeftThePairCentredOnTheBox) {
  MakeSlot({.carryBox = true});
  slot->GenerateDigitSplit(true);
  Transform* carry = slot->carryPosition->GetChild(0);
  ASSERT_EQ(carry->childCount(), 1);
  Transform* plus = carry->GetChild(0);
  auto* r = plus->gameObject().GetComponent<SpriteRenderer>();
  // Entry 13 of the digit sprites is the plus sign.
  EXPECT_EQ(r->sprite->name, "d13");
  EXPECT_EQ(r->sortingOrder, kBoxOrder + 1);
  // The sign is a child of the carry digit and takes its shrinking from it, so its own scale stays
  // one.
  EXPECT_EQ(plus->localScale(), Vec3::One());
  // The glide takes 12 frames; bounds measured earlier would be at the wrong scale and place.
  Frames(15);  // come to rest
  // The sprites are 0.4 x 0.6 units, drawn at the carry's final scale of 0.6: the "+" stands
  // a tenth of the digit's height clear of it, level with it, and the two are centred on the box.
  const Rect d = carry->gameObject().GetComponent<SpriteRenderer>()->bounds(), p = r->bounds();
  // The gap is 0.1 * 0.6 high * 0.6 scale = 0.036 units.
  EXPECT_NEAR(d.x - (p.x + p.width), 0.1f * 0.6f * 0.6f, 1e-4f);
  EXPECT_NEAR(p.y, d.y, 1e-5f);
  // The middle between the sign's left edge and the digit's right edge; with both 0.24 wide the
  // pair spans 0.516 units.
  EXPECT_NEAR((p.x + d.x + d.width) / 2, slot->carryPosition->position().x, 1e-4f);
  EXPECT_NEAR(d.y + d.height / 2, slot->carryPosition->position().y, 1e-4f);
}

TEST_F(LetterSlotTest, SplitOfOneDigitDrawsOnlyTheUnits) {
  MakeSlot({.carryBox = true});
  slot->NumberValue = 7;
  // A plus is asked for, but without tens there is no carry digit for it to hang on.
  slot->GenerateDigitSplit(true);
  EXPECT_EQ(ShownSprites(Sprites()), (std::vector<std::string>{"d7"}));
  EXPECT_EQ(slot->carryPosition->childCount(), 0);
}

TEST_F(LetterSlotTest, SplitIntoAShownDoubleBoxDrawsTheTensThereInsteadOfCarrying) {
  MakeSlot({.doubleBox = true, .carryBox = true});
  slot->GenerateDigitSplit(false);
  ASSERT_EQ(ShownSprites(Sprites()), (std::vector<std::string>{"d2", "d1"}));
  Transform* tens = Sprites().GetChild(1);
  ExpectNear(tens->position(), slot->spr[1]->transform().position());
  // Two above the order used for the units, which stays at one above the box.
  EXPECT_EQ(tens->gameObject().GetComponent<SpriteRenderer>()->sortingOrder, kBoxOrder + 3);
  EXPECT_EQ(slot->carryPosition->childCount(), 0);

  // With the second box hidden the tens go to the carry box.
  slot->ActivateDouble(false);
  for (auto* o :
       {&slot->spr[1]->gameObject(), &slot->ExlamtionPoint[1]->gameObject(),
        &slot->HighLightSprite[1]->gameObject(), &slot->PopParticlesEffect[1]->gameObject()})
    EXPECT_FALSE(o->activeSelf());
  EXPECT_TRUE(slot->spr[0]->gameObject().activeSelf());
  slot->GenerateDigitSplit(false);
  EXPECT_EQ(ShownSprites(Sprites()), (std::vector<std::string>{"d2"}));
  // The same call as before now picks the carry box, so the choice is made anew at each split from
  // what is shown.
  EXPECT_EQ(slot->carryPosition->childCount(), 1);
  slot->ActivateDouble(true);
  EXPECT_TRUE(slot->spr[1]->gameObject().activeSelf());
}

TEST_F(LetterSlotTest, ClearCarryWithoutACarryBoxDoesNothing) {
  MakeSlot();
  // Without a second box or a carry box the tens are simply not drawn: 12 shows only its 2.
  slot->GenerateDigitSplit(true);
  slot->ClearCarry();
  EXPECT_EQ(ShownSprites(Sprites()), (std::vector<std::string>{"d2"}));
}

TEST_F(LetterSlotTest, SpritesShowInTheBoxAndAreReadBack) {
  MakeSlot();
  // An empty box reads back as null.
  EXPECT_EQ(slot->GetSprite(), nullptr);
  auto picture = digits->DigitsSprites[5];
  slot->GenerateSprite(picture);
  EXPECT_EQ(slot->GetSprite(), picture);
  EXPECT_EQ(Sprites().GetChild(0)->localScale().x, 0.8f);

  auto material = Material::Create("sign");
  slot->GenerateSprite(digits->DigitsSprites[13], material, 0.5f, Color{1, 0, 0, 1});
  // The new picture replaces the last one instead of lying on top of it.
  ASSERT_EQ(Sprites().childCount(), 1);
  auto* r = Sprites().GetChild(0)->gameObject().GetComponent<SpriteRenderer>();
  EXPECT_EQ(slot->GetSprite(), digits->DigitsSprites[13]);
  EXPECT_EQ(r->material, material);
  EXPECT_EQ(r->color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(r->sortingOrder, kBoxOrder + 1);
  EXPECT_EQ(Sprites().GetChild(0)->localScale().x, 0.5f);
}

// --- Focus
// -----------------------------------------------------------------------------------------

TEST_F(LetterSlotTest, FocusPulsesTheDigitsFromTheNextFrame) {
  MakeSlot();
  Sprites().SetLocalScale({2, 2, 2});
  slot->Focus(false, 0.15f);  // never focused: the scale still resets
  EXPECT_EQ(Sprites().localScale(), Vec3::One());

  slot->Focus(true, 0.15f);
  EXPECT_EQ(Sprites().localScale(), Vec3::One());
  float low = 10, high = 0;
  // 45 frames are 1.5 s, more than the sine's period of 2 * pi / 5, about 1.26 s, so both extremes
  // are passed.
  for (int i = 0; i < 45; ++i) {
    Frames(1);
    // The phase comes from the engine's clock, not from the moment focus began, so the expected
    // value is worked out after the frame has run.
    const float expected = 1.2f + 0.15f * std::sin(5 * Time::time());
    ASSERT_NEAR(Sprites().localScale().x, expected, 1e-5f);
    low = std::min(low, Sprites().localScale().x);
    high = std::max(high, Sprites().localScale().x);
  }
  EXPECT_LT(low, 1.07f);  // breathes between 1.05 and 1.35
  EXPECT_GT(high, 1.33f);

  slot->Focus(false, 0.15f);
  // Shows that the pulse has really stopped and does not write the scale again.
  Frames(3);
  EXPECT_EQ(Sprites().localScale(), Vec3::One());
}

// --- Presses
// ---------------------------------------------------------------------------------------

class PressRecorder : public Component, public LetterSlotPressReceiver {
  SPROUT_COMPONENT(PressRecorder)
 public:
  // In order of arrival, repeats included, so a second report of one press would show.
  std::vector<LetterSlot*> pressed;
  void OnPress(LetterSlot* s) override { pressed.push_back(s); }
};

TEST_F(LetterSlotTest, PressOnTheSlotIsHandedToAParentThatTakesPresses) {
  auto* recorder = engine.CreateObject("Guess")->AddComponent<PressRecorder>();
  // The receiver has to be the slot's parent, which is where the slot looks for someone to hand
  // the press to.
  slot = AddSlot(0, {1, 0, 0}, 3, {.parent = &recorder->transform()});
  Build();
  // Screen and world differ by 100 pixels per unit around (400, 400), so 300 maps to -1 and 500 to
  // 1.
  engine.input().FingerDown(0, {300, 300});  // world (-1, -1): beside the slot
  Frames(1);
  // The finger must lift first, so that the next touch counts as a fresh press.
  engine.input().FingerUp(0);
  Frames(2);
  EXPECT_TRUE(recorder->pressed.empty());
  engine.input().FingerDown(0, {500, 400});  // world (1, 0)
  Frames(1);
  EXPECT_EQ(recorder->pressed, (std::vector<LetterSlot*>{slot}));
  Frames(2);  // a held finger is not a new press
  EXPECT_EQ(recorder->pressed.size(), 1u);
}

// --- Layout helpers
// --------------------------------------------------------------------------------

TEST_F(LetterSlotTest, SingleDoubleSwitchesBetweenTheTwoLayouts) {
  auto* layout = engine.CreateObject("Layout")->AddComponent<SingleDouble>();
  GameObject* single = engine.CreateObject("Single");
  GameObject* wide = engine.CreateObject("Wide");
  layout->Singles.push_back(&single->transform());
  layout->Doubles.push_back(&wide->transform());
  Build();
  // Both directions are checked on both objects, since one call has to hide one layout and show
  // the other.
  layout->ActivateDouble(true);
  EXPECT_FALSE(single->activeSelf());
  EXPECT_TRUE(wide->activeSelf());
  layout->ActivateDouble(false);
  EXPECT_TRUE(single->activeSelf());
  EXPECT_FALSE(wide->activeSelf());
}

TEST_F(LetterSlotTest, SlotDoubleUpdatorFollowsTheNumberOfDigits) {
  slot = AddLooseSlot({0, 0, 0}, 9);
  GameObject* label = engine.CreateObject("Label");
  label->transform().SetLocalPosition({5, 5, 0});
  auto* updator = label->AddComponent<SlotDoubleUpdator>();
  updator->LocalPositionSingle = {1, 0, 0};
  updator->LocalPositionDouble = {2, 0, 0};
  Build();
  // The label's own position is remembered during Build, before any update moves it.
  EXPECT_EQ(updator->LocalOrifinalPosition, (Vec3{5, 5, 0}));
  // Must leave the label alone while no slot is assigned.
  updator->SlotUpdate();  // no slot yet
  EXPECT_EQ(label->transform().localPosition(), (Vec3{5, 5, 0}));
  updator->slot = slot;
  // One and two digits alternate, so each update has to move the label: 9 puts it at 1, 10 at 2, 0
  // counts as one digit and brings it back to 1.
  for (auto [value, x] : {std::pair{9, 1.0f}, {10, 2.0f}, {0, 1.0f}, {42, 2.0f}}) {
    slot->NumberValue = value;
    updator->SlotUpdate();
    EXPECT_EQ(label->transform().localPosition().x, x) << value;
  }
}

}  // namespace
}  // namespace sprout
