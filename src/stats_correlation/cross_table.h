#pragma once
// The cross table of two items: the records counted by the categories 0..30 of both cells, the
// margins and total over categories 1..30, and the chi-square test of the table. Category 0
// (blank, non-numeric, 0 and values rounding below 0) is counted but enters no margin, total,
// test or report. Counts are not limited to 16 bits. Pure.

#include <array>
#include <string_view>

#include "platform/text/encoding.h"
#include "stats_correlation/chi_square.h"

namespace zob {

using platform::Text;

inline constexpr int kTopCategory = 30;  // stands for 30 or more

// The category of a cell: its value read as the runtime's Val reads it (0 when it holds no
// number), 30 when it is 30 or more, then rounded half to even, as the decimal written (a double
// on a half-way point may stand for a decimal beside it); 0 when that is below 0.
int crossCategory(std::string_view cellBytes);

struct CrossTable {
  using Counts = std::array<long long, kTopCategory + 1>;
  // count[x][y]: records whose first item is in category x (a column of the report) and whose
  // second item is in category y (a row).
  std::array<Counts, kTopCategory + 1> count{};
  // Filled by fillMargins from categories 1..30 only.
  Counts columnTotal{};  // C(x)
  Counts rowTotal{};     // R(y)
  long long grandTotal = 0;
  int lastColumn = 0;  // the highest column with a count in rows 1..30; 0 when there is none
  int lastRow = 0;

  void add(int x, int y) { ++count[x][y]; }
  void fillMargins();
};

// The 2x2 table of cell (column, row) against the rest of its column, the rest of its row and
// the rest of the table.
CellTable fillCellTable(const CrossTable& table, int column, int row);

// The chi-square test of columns 1..lastColumn and rows 1..lastRow, by the first rule that
// applies: too many categories (more than 5 columns or 16 rows), no record counted, a cell of
// the table with no count, one category in either item (no degree of freedom), or the test.
// Chi-square is summed from each cell's exact ratio of whole numbers; it and phi are the doubles
// that print their exact values correctly rounded to 15 digits.
struct TableTest {
  enum class Outcome { kTooLarge, kNoRecords, kEmptyCell, kOneCategory, kTested };
  Outcome outcome = Outcome::kNoRecords;
  double chiSquare = 0;
  int degreesOfFreedom = 0;
  double phi = 0;  // √(chi-square / (N·√df)): Tschuprow's coefficient, phi for a 2x2 table
  double probability = 0;
};
TableTest testTable(const CrossTable& table);

// The report's test line: the refusal, empty for one category, or the figures.
Text chiLine(const TableTest& test);

}  // namespace zob
