/*
 * Turns cell text into categories, derives a table's margins from its counts and tests the table
 * for association. Counts are added first, then fillMargins is called, and only after that may
 * fillCellTable or testTable run, since both read the stored margins without recomputing them. The
 * outcome testTable settles on decides which line chiLine returns.
 */
#include "stats_correlation/cross_table.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/error.h"
#include "platform/number/double_double.h"
#include "platform/number/exact_sums.h"
#include "platform/number/number.h"
#include "storage/text_utilities.h"

namespace zob {
namespace {

constexpr int kMostColumnsTested = 5;
constexpr int kMostRowsTested = 16;

}  // namespace

// A number beyond the Double range reads as an infinity: the top category, or 0 below.
int crossCategory(std::string_view cellBytes) {
  const double value = cellNumberUnbounded(cellBytes).value_or(0);
  // Caught before the rounding, so a huge value or a positive infinity never reaches the cast to
  // int, which could not hold it.
  if (value >= kTopCategory) return kTopCategory;
  double rounded = std::nearbyint(value);  // half to even
  // A double on a half-way point may stand for a decimal written beside it, which rounds its own
  // way.
  if (std::fabs(value - std::trunc(value)) == 0.5) {
    // A cell of 2.50000000000000000001 reads as the double 2.5, which half to even takes to 2; its
    // exact value lies above 2.5, so it becomes 3.
    const mpq_class exact = platform::ExactNumber(cellBytes).rational();
    if (exact > value) rounded = std::ceil(value);
    if (exact < value) rounded = std::floor(value);
  }
  return rounded < 0 ? 0 : static_cast<int>(rounded);
}

void CrossTable::fillMargins() {
  columnTotal.fill(0);
  rowTotal.fill(0);
  grandTotal = 0;
  lastColumn = lastRow = 0;
  for (int x = 1; x <= kTopCategory; ++x) {
    for (int y = 1; y <= kTopCategory; ++y) {
      const long long n = count[x][y];
      if (n == 0) continue;
      columnTotal[x] += n;
      rowTotal[y] += n;
      grandTotal += n;
      // Gaps stay inside the range: counts in columns 1 and 3 alone give lastColumn 3, and
      // testTable then ends at the empty column 2.
      lastColumn = std::max(lastColumn, x);
      lastRow = std::max(lastRow, y);
    }
  }
}

CellTable fillCellTable(const CrossTable& t, int column, int row) {
  const long long a = t.count[column][row];
  // The cell lies in both margins, so d adds it back once: a 10, column 30, row 25 and total 100
  // give d 55.
  return {.a = a,
          .b = t.columnTotal[column] - a,
          .c = t.rowTotal[row] - a,
          .d = t.grandTotal - t.columnTotal[column] - t.rowTotal[row] + a};
}

TableTest testTable(const CrossTable& t) {
  using Outcome = TableTest::Outcome;
  TableTest test;
  if (t.lastColumn > kMostColumnsTested || t.lastRow > kMostRowsTested) {
    test.outcome = Outcome::kTooLarge;
    return test;
  }
  // Must precede the sums: with both last categories 0 the loops would not run and the degrees of
  // freedom would be (-1)·(-1) = 1.
  if (t.grandTotal == 0) {
    test.outcome = Outcome::kNoRecords;
    return test;
  }
  // Each cell's (O - E)² / E with E = R·C/N is (O·N - R·C)² / (N·R·C): a ratio of whole numbers.
  using platform::DoubleDouble, platform::exactly;
  const __int128 total = t.grandTotal;
  DoubleDouble chiSquare;
  for (int y = 1; y <= t.lastRow; ++y) {
    for (int x = 1; x <= t.lastColumn; ++x) {
      const __int128 margins = static_cast<__int128>(t.rowTotal[y]) * t.columnTotal[x];
      if (margins == 0 || t.count[x][y] == 0) {
        test.outcome = Outcome::kEmptyCell;
        return test;
      }
      // For O 10, R 30, C 40 and N 100 this is -200, and 40000 / 120000 adds 0.333, as (10 - 12)²
      // / 12 does.
      const __int128 apart = t.count[x][y] * total - margins;
      chiSquare = chiSquare + exactly(apart * apart) / exactly(total * margins);
    }
  }
  test.chiSquare = platform::printedNearest(chiSquare);
  test.degreesOfFreedom = (t.lastRow - 1) * (t.lastColumn - 1);
  // Returns before phi, which would divide by the root of 0.
  if (test.degreesOfFreedom == 0) {
    test.outcome = Outcome::kOneCategory;
    return test;
  }
  test.outcome = Outcome::kTested;
  test.phi = platform::printedNearest(
      sqrt(chiSquare /
           (exactly(total) * sqrt(DoubleDouble{static_cast<double>(test.degreesOfFreedom)}))));
  test.probability = chiSquareProbability(chiSquare.hi + chiSquare.lo, test.degreesOfFreedom);
  return test;
}

Text chiLine(const TableTest& test) {
  using platform::Str;
  switch (test.outcome) {
    case TableTest::Outcome::kTooLarge:
      return u"Data Aray too Large.Chi test Impossible";
    case TableTest::Outcome::kNoRecords:
      return u"total nr=0.Chi test Impossible";
    case TableTest::Outcome::kEmptyCell:
      return u"total logical value=0.Chi test Impossible";
    case TableTest::Outcome::kOneCategory:
      return u"";
    case TableTest::Outcome::kTested:
      break;
  }
  return u"---Chi-Square=" + Str(test.chiSquare) + u"---Df=" + Str(test.degreesOfFreedom) +
         u"---Phi=" + Str(test.phi) + u"---P=" + Str(test.probability);
}

}  // namespace zob
