// The stages of written division as the child sees them: which numbers pulse, which step groups
// are shown, where the plain numbers of finished slots stand and where the brought-down digits
// come to rest, after every answer of a worked example.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "columns/divide_4_handler.h"
#include "columns/divide_5_handler.h"
#include "columns/divide_6_handler.h"
#include "columns/divide_7_handler.h"
#include "columns/divide_board.h"

namespace sprout {
namespace {

using T = NumberGameType;
using ::testing::ElementsAre;

class DivideSteps6 : public testing::DivisionBoard {};

// 1476 ÷ 12 in the US layout, answered patiently.
TEST_F(DivideSteps6, FollowsEveryStageOf1476By12) {
  Load(T::Div_Level6);
  Divide6Handler* h = Deal<Divide6Handler>(123, 12);
  ASSERT_NE(h, nullptr);
  // The divisor and the first partial dividend 14 pulse; no step group yet.
  EXPECT_EQ(h->divisor_1->number * 10 + h->divisor_0->number, 12);
  EXPECT_EQ(std::vector<int>({h->dividend_3->number, h->dividend_2->number, h->dividend_1->number,
                              h->dividend_0->number}),
            std::vector<int>({1, 4, 7, 6}));
  EXPECT_TRUE(Pulsing(h->divisor_0) && Pulsing(h->divisor_1));
  EXPECT_TRUE(Pulsing(h->dividend_3) && Pulsing(h->dividend_2));
  EXPECT_FALSE(Pulsing(h->dividend_1) || Pulsing(h->dividend_0));
  for (Transform* g : {h->Step1Parent.get(), h->Step2Parent.get(), h->Step3Parent.get(),
                       h->Step4Parent.get(), h->Step5Parent.get()})
    EXPECT_FALSE(Shown(g));
  EXPECT_EQ(Slot(0)->NumberValue, 1);
  EXPECT_EQ(Slot(3)->NumberValue, 2);
  EXPECT_EQ(Slot(6)->NumberValue, 3);

  Answer();  // 1
  Seconds(1);
  EXPECT_TRUE(Shown(h->Step1Parent));
  EXPECT_TRUE(Pulsing(h->quotion_2.get()));
  EXPECT_FALSE(Pulsing(h->dividend_3) || Pulsing(h->dividend_2));
  EXPECT_TRUE(Pulsing(h->divisor_0));
  EXPECT_EQ(Slot(1)->NumberValue, 12);
  EXPECT_TRUE(DoubleShown(Slot(1)));

  Answer();  // 12
  Frames(1);
  EXPECT_TRUE(Shown(h->Step2Parent) && Shown(h->Step3Parent));
  EXPECT_EQ(Slot(2)->NumberValue, 2);
  EXPECT_FALSE(DoubleShown(Slot(2)));
  EXPECT_TRUE(Shown(Slot(1)));  // still a slot until its step runs
  Seconds(0.8);
  EXPECT_FALSE(Shown(Slot(1)));
  EXPECT_EQ(Numbers(h->FixedNumber_1), std::vector<int>({2, 1}));
  for (auto& n : h->FixedNumber_1) EXPECT_TRUE(Pulsing(n));
  EXPECT_TRUE(Pulsing(h->dividend_3) && Pulsing(h->dividend_2));
  EXPECT_FALSE(Pulsing(h->divisor_0) || Pulsing(h->divisor_1) || Pulsing(h->dividend_1));
  EXPECT_FALSE(Pulsing(h->quotion_2.get()));
  const float productRow = h->FixedNumber_1[0]->transform().position().y;
  EXPECT_FLOAT_EQ(productRow, Slot(1)->transform().position().y);

  Answer();  // 2
  Seconds(0.5);
  EXPECT_TRUE(Shown(Slot(2)));
  EXPECT_EQ(h->FixedNumber_3.get(), nullptr);
  Seconds(0.9);  // the step (0.7 s) and the glides (0.5 s) are over
  EXPECT_FALSE(Shown(Slot(2)));
  for (auto& n : h->FixedNumber_1) EXPECT_FALSE(n->gameObject().activeSelf());
  ASSERT_EQ(Numbers(h->FixedNumber_2), std::vector<int>({2}));
  ASSERT_NE(h->FixedNumber_3.get(), nullptr);
  EXPECT_EQ(h->FixedNumber_3->number, 7);
  EXPECT_EQ(h->FixedNumber_3->gameObject().name, "FixedNumber_3");
  // 2 and the brought-down 7 side by side in the first product's row, the 7 under its column.
  const Vec3 two = h->FixedNumber_2[0]->transform().position();
  const Vec3 seven = h->FixedNumber_3->transform().position();
  EXPECT_FLOAT_EQ(two.y, productRow);
  EXPECT_FLOAT_EQ(seven.y, productRow);
  EXPECT_FLOAT_EQ(seven.x, h->dividend_1->transform().position().x);
  EXPECT_NEAR(two.x, h->dividend_2->transform().position().x, 1e-4f);
  EXPECT_FLOAT_EQ(h->dividend_1->transform().position().y,
                  h->dividend_3->transform().position().y);  // the original stays
  EXPECT_FALSE(Shown(h->Step1Parent) || Shown(h->Step2Parent) || Shown(h->Step3Parent));
  EXPECT_TRUE(Pulsing(h->divisor_0) && Pulsing(h->divisor_1));
  EXPECT_TRUE(Pulsing(h->FixedNumber_3) && Pulsing(h->FixedNumber_2[0]));
  EXPECT_FALSE(Pulsing(h->dividend_3) || Pulsing(h->dividend_2) || Pulsing(h->dividend_1));

  Answer();  // 2
  Seconds(1);
  EXPECT_TRUE(Pulsing(h->quotion_1.get()));
  EXPECT_FALSE(Pulsing(h->FixedNumber_3) || Pulsing(h->FixedNumber_2[0]));
  EXPECT_TRUE(Shown(h->Step4Parent));
  EXPECT_EQ(Slot(4)->NumberValue, 24);
  EXPECT_TRUE(DoubleShown(Slot(4)));

  Answer();  // 24
  Frames(1);
  EXPECT_EQ(Slot(5)->NumberValue, 3);
  EXPECT_FALSE(DoubleShown(Slot(5)));
  EXPECT_TRUE(Shown(h->Step5Parent));
  Seconds(0.8);
  EXPECT_EQ(Numbers(h->FixedNumber_4), std::vector<int>({4, 2}));
  EXPECT_FALSE(Pulsing(h->quotion_1.get()));
  EXPECT_TRUE(Pulsing(h->FixedNumber_3) && Pulsing(h->FixedNumber_2[0]) &&
              Pulsing(h->FixedNumber_4[1]));
  EXPECT_FALSE(Pulsing(h->divisor_0));

  Answer();  // 3
  Seconds(1.4);
  ASSERT_EQ(Numbers(h->FixedNumber_6), std::vector<int>({3}));
  ASSERT_NE(h->FixedNumber_5.get(), nullptr);
  EXPECT_EQ(h->FixedNumber_5->number, 6);
  EXPECT_FLOAT_EQ(h->FixedNumber_5->transform().position().y, Slot(5)->transform().position().y);
  EXPECT_FLOAT_EQ(h->FixedNumber_5->transform().position().x,
                  h->dividend_0->transform().position().x);
  EXPECT_FALSE(Pulsing(h->FixedNumber_3) || Pulsing(h->FixedNumber_4[0]));
  EXPECT_TRUE(Pulsing(h->FixedNumber_6[0]) && Pulsing(h->FixedNumber_5) && Pulsing(h->divisor_1));

  Answer();  // 3
  Seconds(0.7);
  EXPECT_FALSE(Pulsing(h->FixedNumber_6[0]) || Pulsing(h->FixedNumber_5) || Pulsing(h->divisor_0) ||
               Pulsing(h->divisor_1));
  EXPECT_TRUE(Shown(Slot(6)));
  EXPECT_EQ(Slot(6)->Status(), LetterBorderStatus::Correct);
}

// 9637 ÷ 23: the second remainder 20 fills both boxes of its slot; 7 comes down beside it.
TEST_F(DivideSteps6, TheSecondRemainderOf9637By23TakesItsDoubleBox) {
  Load(T::Div_Level6, true);
  Divide6Handler* h = Deal<Divide6Handler>(419, 23);
  ASSERT_NE(h, nullptr);
  for (int k = 0; k < 5; ++k) {
    Answer();
    Seconds(1.4);
  }
  EXPECT_EQ(Slot(5)->NumberValue, 20);
  EXPECT_TRUE(DoubleShown(Slot(5)));
  Answer();
  Frames(1);
  EXPECT_EQ(DigitsShown(Slot(5)), 2);
  Seconds(1.4);
  EXPECT_EQ(Numbers(h->FixedNumber_6), std::vector<int>({0, 2}));
  ASSERT_NE(h->FixedNumber_5.get(), nullptr);
  EXPECT_EQ(h->FixedNumber_5->number, 7);
  EXPECT_FLOAT_EQ(h->FixedNumber_5->transform().position().y,
                  h->FixedNumber_6[0]->transform().position().y);
  EXPECT_GT(h->FixedNumber_5->transform().position().x,
            h->FixedNumber_6[0]->transform().position().x);
  EXPECT_EQ(Slot(6)->NumberValue, 9);
}

class DivideSteps7 : public testing::DivisionBoard {};

// 984 ÷ 4: the first partial dividend is the single digit 9.
TEST_F(DivideSteps7, TheFirstPartialOf984By4IsOneDigit) {
  Load(T::Div_Level7);
  Divide7Handler* h = Deal<Divide7Handler>(246, 4);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->divisor->number, 4);
  EXPECT_TRUE(Pulsing(h->divisor) && Pulsing(h->dividend_2));
  EXPECT_FALSE(Pulsing(h->dividend_1) || Pulsing(h->dividend_0));
  EXPECT_EQ(Slot(1)->spr.size(), 1u);  // the first product never needs a tens box
  Answer();
  Seconds(1);
  Answer();
  Seconds(1);
  EXPECT_EQ(Numbers(h->FixedNumber_1), std::vector<int>({8}));
  EXPECT_TRUE(Pulsing(h->dividend_2));
  EXPECT_FALSE(Pulsing(h->dividend_1) || Pulsing(h->divisor));
  Answer();
  Seconds(1.4);
  EXPECT_EQ(Numbers(h->FixedNumber_2), std::vector<int>({1}));
  ASSERT_NE(h->FixedNumber_3.get(), nullptr);
  EXPECT_EQ(h->FixedNumber_3->number, 8);  // 18 ÷ 4 comes next
  EXPECT_EQ(Slot(4)->NumberValue, 0);      // written once the quotient digit is in
  Answer();
  Frames(1);
  EXPECT_EQ(Slot(4)->NumberValue, 16);
  EXPECT_TRUE(DoubleShown(Slot(4)));
}

// 945 ÷ 9: a zero remainder, a zero quotient digit and a zero product, with single boxes.
TEST_F(DivideSteps7, ZerosOf945By9AreAnsweredLikeAnyDigit) {
  Load(T::Div_Level7, true);
  Divide7Handler* h = Deal<Divide7Handler>(105, 9);
  ASSERT_NE(h, nullptr);
  for (int k = 0; k < 4; ++k) {
    Answer();
    Seconds(1.4);
  }
  EXPECT_EQ(Slot(4)->NumberValue, 0);
  EXPECT_FALSE(DoubleShown(Slot(4)));
  Answer();
  Frames(1);
  EXPECT_EQ(Slot(5)->NumberValue, 4);
  EXPECT_FALSE(DoubleShown(Slot(5)));
}

class DivideSteps5 : public testing::DivisionBoard {};

// 1107 ÷ 9: values written at the start, the last digit brought down at the answer itself,
// and one log line a step.
TEST_F(DivideSteps5, Writes1107By9AheadAndLogsEveryStep) {
  Load(T::Div_Level5);
  Divide5Handler* h = Deal<Divide5Handler>(123, 9);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(Slot(1)->NumberValue, 9);
  EXPECT_EQ(Slot(2)->NumberValue, 2);
  EXPECT_EQ(Slot(4)->NumberValue, 18);
  EXPECT_EQ(Slot(5)->NumberValue, 18);  // a placeholder until the second product is in
  EXPECT_FALSE(DoubleShown(Slot(1)));
  EXPECT_FALSE(DoubleShown(Slot(2)));
  EXPECT_TRUE(DoubleShown(Slot(4)));
  EXPECT_FALSE(Pulsing(Slot(0)));

  Answer();
  Frames(1);
  EXPECT_TRUE(Shown(h->Step1Parent) && Shown(h->Step2Parent));
  EXPECT_FALSE(Shown(h->Step3Parent));
  Seconds(1);
  EXPECT_TRUE(Pulsing(Slot(0)) && Pulsing(h->divisor));
  for (int k = 1; k < 5; ++k) {
    Answer();
    Seconds(1.4);
  }
  EXPECT_EQ(DigitsShown(Slot(4)), 2);  // 18 in both boxes of the second product
  EXPECT_EQ(Numbers(h->FixedNumber_4), std::vector<int>({8, 1}));
  EXPECT_EQ(Slot(5)->NumberValue, 2);
  EXPECT_FALSE(DoubleShown(Slot(5)));
  Answer();  // 2: the 7 comes down at once, the remainder becomes a plain number 0.7 s later
  Seconds(0.6);
  ASSERT_NE(h->FixedNumber_5.get(), nullptr);
  EXPECT_EQ(h->FixedNumber_5->number, 7);
  EXPECT_FLOAT_EQ(h->FixedNumber_5->transform().position().y, Slot(5)->transform().position().y);
  EXPECT_TRUE(h->FixedNumber_6.empty());
  Seconds(0.3);
  EXPECT_EQ(Numbers(h->FixedNumber_6), std::vector<int>({2}));
  EXPECT_TRUE(Pulsing(h->FixedNumber_5) && Pulsing(h->FixedNumber_6[0]) && Pulsing(h->divisor));
  Answer();
  Frames(1);
  std::vector<std::string> steps;
  for (const std::string& line : Log::TakeRecent())
    if (line.rfind("Step ", 0) == 0) steps.push_back(line);
  EXPECT_THAT(steps,
              ElementsAre("Step 0", "Step 1", "Step 2", "Step 3", "Step 4", "Step 5", "Step 6"));
}

class DivideSteps4 : public testing::DivisionBoard {};

// 102 ÷ 3: the remainder stays in its row and the 2 comes down beside it; the product stays.
TEST_F(DivideSteps4, BringsTheUnitsOf102By3DownBesideTheRemainder) {
  Load(T::Div_Level4);
  Divide4Handler* h = Deal<Divide4Handler>(34, 3);
  ASSERT_NE(h, nullptr);
  EXPECT_TRUE(Pulsing(h->divisor) && Pulsing(h->dividend_2) && Pulsing(h->dividend_1));
  EXPECT_FALSE(Pulsing(h->dividend_0));
  EXPECT_FALSE(DoubleShown(Slot(1)) || DoubleShown(Slot(2)));
  EXPECT_FALSE(Shown(h->Step1Parent) || Shown(h->Step2Parent));
  Answer();
  Seconds(1);
  EXPECT_TRUE(Shown(h->minusSign) && Shown(h->Step1Parent));
  EXPECT_TRUE(Pulsing(Slot(0)) && Pulsing(h->divisor));
  EXPECT_FALSE(Pulsing(h->dividend_2));
  Answer();
  Seconds(1);
  EXPECT_TRUE(Shown(h->Step2Parent));
  EXPECT_FALSE(Pulsing(Slot(0)));
  EXPECT_EQ(Numbers(h->FixedNumber_1), std::vector<int>({9}));
  EXPECT_TRUE(Pulsing(h->FixedNumber_1[0]) && Pulsing(h->dividend_1));
  EXPECT_FALSE(Pulsing(h->divisor));
  Answer();
  Seconds(1.4);
  EXPECT_EQ(Numbers(h->FixedNumber_2), std::vector<int>({1}));
  ASSERT_NE(h->FixedNumber_3.get(), nullptr);
  EXPECT_EQ(h->FixedNumber_3->number, 2);
  EXPECT_FLOAT_EQ(h->FixedNumber_3->transform().position().y, Slot(2)->transform().position().y);
  EXPECT_FLOAT_EQ(h->FixedNumber_2[0]->transform().position().y, Slot(2)->transform().position().y);
  EXPECT_TRUE(h->FixedNumber_1[0]->gameObject().activeSelf());  // the product stays
  EXPECT_FALSE(Pulsing(h->FixedNumber_1[0]));
  EXPECT_TRUE(Pulsing(h->FixedNumber_3) && Pulsing(h->FixedNumber_2[0]) && Pulsing(h->divisor));
  Answer();
  Frames(2);
  EXPECT_FALSE(Pulsing(h->FixedNumber_3) || Pulsing(h->FixedNumber_2[0]) || Pulsing(h->divisor));
}

// 891 ÷ 9: the product 81 shows in both boxes, the remainder 8 in one; the minus sign, once
// shown, stays for the next exercise.
TEST_F(DivideSteps4, TheProductOf891By9TakesItsDoubleBox) {
  Load(T::Div_Level4, true);
  Divide4Handler* h = Deal<Divide4Handler>(99, 9);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(Slot(1)->NumberValue, 81);
  EXPECT_TRUE(DoubleShown(Slot(1)));
  EXPECT_FALSE(DoubleShown(Slot(2)));
  Answer();
  Seconds(1);
  Answer();
  Frames(1);
  EXPECT_EQ(DigitsShown(Slot(1)), 2);
  Seconds(1);
  EXPECT_EQ(Numbers(h->FixedNumber_1), std::vector<int>({1, 8}));
  game->GoNext();
  Frames(2);
  EXPECT_TRUE(Shown(h->minusSign));
  EXPECT_FALSE(Shown(h->Step1Parent));
}

}  // namespace
}  // namespace sprout
