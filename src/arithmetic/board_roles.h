// The shape of an arithmetic board and the named places on it: which operand number shows the
// tens of the first addend, which slot takes the units answer. Generators and scene builders
// address operands and slots through these roles, never by a bare list position.
//
// Operands are numbered row by row, each row from its units digit leftward: operand index =
// row × columns + place. A line board ("3 + 4 = ?") has one column, so each row is one whole
// number. Slot k answers place k (units first); a board with one answer has only the units slot.
#pragma once

#include <array>
#include <cstddef>

namespace sprout {

// What the scene draws for a level; the generator fills it.
enum class BoardKind : int {
  None,               // no board yet: the level's scene is not built
  Sum,                // "A + B = [ ]" on one line
  MissingAddend,      // "A + [ ] = S" on one line
  ColumnSum,          // written addition, `rows` addends of `columns` digits, units on the right
  Difference,         // "A − B = [ ]" on one line
  ColumnDifference,   // written subtraction with borrowing on the top digits
  Comparison,         // "a [ ] b"
  ComparisonWithSum,  // "b [ ] a + c": the single number (third row) is the first term
  Product,            // "A × B = [ ]" on one line
  MissingFactor,      // "A × [ ] = P" on one line
  ColumnProduct,      // two digits times one digit in columns, a carry into the tens
  LongProduct,        // written long multiplication by two digits: two rows, then the result
  Quotient,           // "A ÷ B = [ ]" on one line
  ShortDivision,      // written division with a two-digit quotient (rows: dividend, divisor)
  LongDivision,       // written long division with a three-digit quotient
};

// A place value: the digit of a column, and the slot that answers it.
enum class Place : int { Units = 0, Tens = 1, Hundreds = 2, Thousands = 3 };

// A row of operands: the numbers of a line from left to right, or the addends of a column sum
// (minuend, subtrahend) from top to bottom.
enum class Row : int { First = 0, Second = 1, Third = 2 };

struct OperandRole {
  Row row = Row::First;
  Place place = Place::Units;
};

struct BoardShape {
  BoardKind kind = BoardKind::None;
  int rows = 2;             // rows of operands
  int columns = 1;          // digits per row; 1 on a line board (a row is one whole number)
  bool pictures = false;    // counting pictures under the numbers
  bool carries = false;     // every slot but the last has a carry box above the next column
  bool lastDouble = false;  // the last slot can grow a tens box for a two-digit column result
  int answerDigits = 1;     // digits the widest answer slot shows at once ("10" in one box: 2)
  // Digits of the widest number of each row of a line board.
  std::array<int, 3> rowDigits{1, 1, 1};

  // Operand numbers: one per digit of a written division (dividend and divisor rows).
  constexpr int operands() const {
    return IsWrittenDivision() ? rowDigits[0] + rowDigits[1] : rows * columns;
  }
  // Answer slots: one per column of a column board, else one.
  constexpr int slots() const { return IsColumns() ? columns : 1; }
  constexpr bool IsColumns() const {
    return kind == BoardKind::ColumnSum || kind == BoardKind::ColumnDifference;
  }
  constexpr bool IsWrittenDivision() const {
    return kind == BoardKind::ShortDivision || kind == BoardKind::LongDivision;
  }
  // The operand index of `role` on this board.
  constexpr int Operand(OperandRole role) const {
    return static_cast<int>(role.row) * columns + static_cast<int>(role.place);
  }
  constexpr int Operand(Row row, Place place = Place::Units) const {
    return Operand(OperandRole{row, place});
  }
  constexpr int DigitsOf(Row row) const { return rowDigits[static_cast<std::size_t>(row)]; }
};

// The slot (its Index) that answers `place`.
constexpr int SlotOf(Place place) {
  return static_cast<int>(place);
}
// The place of column `k` (0: units).
constexpr Place PlaceOf(int k) {
  return static_cast<Place>(k);
}

}  // namespace sprout
