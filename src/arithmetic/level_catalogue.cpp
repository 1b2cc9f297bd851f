/*
 * Holds the settings of each arithmetic level as one compile-time constant row and hands them out
 * by level value. Small constexpr helpers turn a few arguments into board shapes and rail ranges,
 * which keeps each row to one line. Two compile-time checks tie a row's position to its enum
 * value, so a lookup can index the table directly; a value outside the table gets an unplayable
 * row instead. Both accessors refer to the same constant storage, so no row is copied and no
 * set-up has to run first.
 */
#include "arithmetic/level_catalogue.h"

#include <array>
#include <cstddef>

#include "arithmetic/letter_game_manager.h"

namespace sprout {
namespace {

using T = NumberGameType;
using F = LevelFamily;
using A = AnswerWrite;
using B = BoardKind;
using M = LetterGameManager;

// For the carrying column sums the end covers the largest sum a column can give. In Add_level5
// that is 9+9 and a carry of 1, so 19; in Add_level7 it is 9+9+9 and a carry of 2, so 29, which
// fits a rail ending at 30.
constexpr RailRange Rail(int start, int end) {
  return {start, end};
}

// Boards, by kind. A line board: pictures, the answer's digits, the digits of each row's
// widest number (first, second).
constexpr BoardShape Line(B kind, bool pictures, int answerDigits, int first, int second) {
  // The shape has two rows of one cell, and a cell may hold a number of several digits, hence the
  // widths. The last width only fills the third place of the array, as there is no third row. For
  // "3+?=7" the arguments 1, 1, 2 mean a one-digit answer, a one-digit first number and a second
  // number that can reach 10.
  return {kind, 2, 1, pictures, false, false, answerDigits, {first, second, 1}};
}
// A column board: rows, digits per row, carry boxes, a tens box for the last column.
constexpr BoardShape Columns(B kind, int rows, int columns, bool carries, bool lastDouble) {
  // Every cell holds a single digit here, so all widths and the answer are 1 and a number's length
  // is given by `columns` instead. The last column has no neighbour on its left to take a carry,
  // which is why its tens box is a separate choice: Add_level4 goes without one because its sums
  // stay below 100.
  return {kind, rows, columns, false, carries, lastDouble, 1, {1, 1, 1}};
}
// A comparison: pictures, the digits of each row's widest number (a third row on a sum board).
constexpr BoardShape Compare(B kind, bool pictures, std::array<int, 3> digits) {
  // The row count follows from the kind, so a caller can't ask for a sum board with two rows. On a
  // two-row board the third width is still passed but describes no row. The answer is one relation
  // tile, hence one place.
  return {kind, kind == B::ComparisonWithSum ? 3 : 2, 1, pictures, false, false, 1, digits};
}
// The row that uses this shape also has a null generator, which alone makes Playable() false.
constexpr BoardShape kNoBoard{};

// clang-format off
constexpr std::array<LevelRow, 35> kLevels{{
  // type            family       generator                answer        redraw board                                          rail          label
  {T::Add_level1,  F::Addition, &M::Generate_Add_Levl1,  A::Digits,    false, Line(B::Sum, true, 2, 1, 1),                   Rail(0, 10),  "3+4"},
  {T::Add_level1b, F::Addition, &M::Generate_Add_Levl1b, A::Digits,    false, Line(B::MissingAddend, true, 1, 1, 2),         Rail(0, 10),  "3+?=7"},
  {T::Add_level2,  F::Addition, &M::Generate_Add_Levl2,  A::Digits,    false, Line(B::Sum, true, 2, 1, 1),                   Rail(0, 18),  "8+5"},
  {T::Add_level2b, F::Addition, &M::Generate_Add_Levl2b, A::Digits,    false, Line(B::MissingAddend, false, 2, 2, 2),        Rail(0, 10),  "4+?=12"},
  {T::Add_level3,  F::Addition, &M::Generate_Add_Levl3,  A::Digits,    true,  Columns(B::ColumnSum, 2, 2, false, false),     Rail(0, 10),  "23+14"},
  {T::Add_level4,  F::Addition, &M::Generate_Add_Levl4,  A::Split,     true,  Columns(B::ColumnSum, 2, 2, true, false),      Rail(0, 18),  "27+48"},
  {T::Add_level5,  F::Addition, &M::Generate_Add_Levl5,  A::Split,     false, Columns(B::ColumnSum, 2, 3, true, true),       Rail(0, 19),  "358+264"},
  {T::Add_level6,  F::Addition, &M::Generate_Add_Levl6,  A::Split,     false, Columns(B::ColumnSum, 2, 4, true, true),       Rail(0, 19),  "2745+1386"},
  {T::Add_level7,  F::Addition, &M::Generate_Add_Levl7,  A::Split,     false, Columns(B::ColumnSum, 3, 3, true, true),       Rail(0, 30),  "124+58+9"},
  {T::Comp_level1, F::Comparison, &M::GenerateComp1,     A::Picture,   false, Compare(B::Comparison, true, {2, 2, 1}),       std::nullopt, "3<5"},
  {T::Comp_level2, F::Comparison, &M::GenerateComp2,     A::Picture,   false, Compare(B::Comparison, false, {2, 2, 1}),      std::nullopt, "12>9"},
  {T::Comp_level3, F::Comparison, &M::GenerateComp3,     A::Picture,   false, Compare(B::ComparisonWithSum, true, {1, 2, 2}), std::nullopt, "6<2+5"},
  {T::Comp_level4, F::Comparison, &M::GenerateComp4,     A::Picture,   false, Compare(B::ComparisonWithSum, false, {2, 2, 2}), std::nullopt, "15=9+6"},
  {T::Comp_level5, F::Comparison, &M::GenerateComp5,     A::Picture,   false, Compare(B::Comparison, false, {2, 2, 1}),      std::nullopt, "47<52"},
  {T::Sub_level1,  F::Subtraction, &M::Generate_Sub_Levl1, A::Digits,  false, Line(B::Difference, false, 2, 2, 2),           Rail(0, 12),  "7\u22123"},
  {T::Sub_level2,  F::Subtraction, &M::Generate_Sub_Levl2, A::Digits,  false, Line(B::Difference, false, 2, 2, 2),           Rail(0, 20),  "15\u22128"},
  {T::Sub_level3,  F::Subtraction, &M::Generate_Sub_Levl3, A::Digits,  false, Columns(B::ColumnDifference, 2, 2, false, false), Rail(0, 10), "58\u221223"},
  {T::Sub_level4,  F::Subtraction, &M::Generate_Sub_Levl4, A::Digits,  false, Columns(B::ColumnDifference, 2, 2, false, false), Rail(0, 10), "52\u221238"},
  {T::Sub_level5,  F::Subtraction, &M::Generate_Sub_Levl5, A::Digits,  false, Columns(B::ColumnDifference, 2, 3, false, false), Rail(0, 10), "503\u2212127"},
  {T::Sub_level6,  F::Subtraction, &M::Generate_Sub_Levl6, A::Digits,  false, Columns(B::ColumnDifference, 2, 4, false, false), Rail(0, 10), "5003\u22121247"},
  {T::Mult_Level1, F::Multiplication, &M::Generate_Mult_Level1, A::Digits,      false, Line(B::Product, false, 2, 1, 1),           Rail(0, 18), "3\u00d74"},
  {T::Mult_Level2, F::Multiplication, &M::Generate_Mult_Level2, A::Digits,      false, Line(B::Product, false, 2, 2, 2),           Rail(0, 99), "6\u00d78"},
  {T::Mult_Level3, F::Multiplication, &M::Generate_Mult_Level3, A::Digits,      false, Line(B::MissingFactor, false, 2, 2, 2),     Rail(0, 12), "4\u00d7?=12"},
  {T::Mult_Level4, F::Multiplication, &M::Generate_Mult_Level4, A::StepHandler, false, Columns(B::ColumnProduct, 2, 2, true, false), Rail(0, 99), "24\u00d73"},
  {T::Mult_Level5, F::Multiplication, &M::Generate_Mult_Level5, A::StepHandler, false, Columns(B::ColumnProduct, 2, 2, true, true),  Rail(0, 99), "57\u00d78"},
  {T::Mult_Level6, F::Multiplication, &M::Generate_Mult_Level6, A::StepHandler, false, Columns(B::LongProduct, 2, 2, true, true),    Rail(0, 99), "36\u00d747"},
  {T::Mult_Level7, F::Multiplication, &M::Generate_Mult_Level7, A::StepHandler, false, Columns(B::LongProduct, 2, 3, true, true),    Rail(0, 99), "124\u00d723"},
  {T::Mult_Level8, F::Multiplication, nullptr,                  A::Nothing,     false, kNoBoard, std::nullopt, ""},
  {T::Div_Level1,  F::Division, &M::Generate_Div_Level1, A::Picture,     false, Line(B::Quotient, false, 1, 2, 1),      Rail(0, 9),  "8\u00f72"},
  {T::Div_Level2,  F::Division, &M::Generate_Div_Level2, A::Picture,     false, Line(B::Quotient, false, 1, 2, 1),      Rail(0, 9),  "24\u00f76"},
  {T::Div_Level3,  F::Division, &M::Generate_Div_Level3, A::Picture,     false, Line(B::Quotient, false, 1, 2, 1),      Rail(0, 9),  "27\u00f73"},
  {T::Div_Level4,  F::Division, &M::Generate_Div_Level4, A::StepHandler, false, Line(B::ShortDivision, false, 1, 3, 1), Rail(0, 99), "156\u00f74"},
  {T::Div_Level5,  F::Division, &M::Generate_Div_Level5, A::StepHandler, false, Line(B::LongDivision, false, 1, 4, 1),  Rail(0, 99), "1107\u00f79"},
  {T::Div_Level6,  F::Division, &M::Generate_Div_Level6, A::StepHandler, false, Line(B::LongDivision, false, 1, 4, 2),  Rail(0, 99), "1476\u00f712"},
  {T::Div_Level7,  F::Division, &M::Generate_Div_Level7, A::StepHandler, false, Line(B::LongDivision, false, 1, 3, 1),  Rail(0, 99), "984\u00f74"},
}};
// clang-format on

// Row i must be the level of value i, so that LevelOf is an index.
constexpr bool InTypeOrder() {
  // Stops at the first row out of place, and is constexpr so that the check below can run it while
  // compiling.
  for (std::size_t i = 0; i < kLevels.size(); ++i)
    if (static_cast<std::size_t>(kLevels[i].type) != i) return false;
  return true;
}
// Moving a row or an enum value without the other stops the build here instead of giving a level
// its neighbour's settings. It also catches a row that was removed without lowering the array
// size: the last element would then be zero-filled, and its type would be value 0 at index 34.
static_assert(InTypeOrder(), "the level table lists the levels in NumberGameType order");
// The order check looks only at rows that exist, so a new enum value added at the end would pass
// it. Comparing the row count with the number of enum names catches that case.
static_assert(kLevels.size() == std::size(EnumNames<NumberGameType>::names));

}  // namespace

// The span points at a constant with static lifetime, so callers may keep it, and references to
// its rows, for the whole run.
std::span<const LevelRow> LevelCatalogue() {
  return kLevels;
}

const LevelRow& LevelOf(NumberGameType type) {
  // A negative value wraps to a very large index in this cast, so the single upper-bound test
  // below covers both ends.
  const auto i = static_cast<std::size_t>(type);
  // An unknown value gets the Mult_Level8 row, which has no generator. Callers that test
  // Playable() therefore treat it as a level without exercises, and the reference is valid in
  // either case.
  return i < kLevels.size() ? kLevels[i] : kLevels[static_cast<std::size_t>(T::Mult_Level8)];
}

}  // namespace sprout
