#pragma once
// The numeric frequency distribution of one item: the numbers read from its cells, their
// classes and figures, and the class table. Pure computations, apart from readItemValues,
// which reads the open table.
//
// The classes reach half a class width below the smallest and above the largest value: with k
// classes over min .. max, lowLimit = min - (max - min) / 2k and the class width is
// (max - min)(k + 1) / k². Over 0 .. 100 in 15 classes that is -3.333333 and 7.111111. Both are
// kept in double precision: values of eight digits and more (dates, large counts) lie closer
// together than single precision tells apart, and would fall into one class under limits that
// all print alike. The chart and the width label still show them as single-precision numbers.

#include <vector>

#include "platform/number/exact_sums.h"
#include "platform/text/encoding.h"

namespace zob {

using platform::Text;

// The numbers of an item's cells: their doubles (Val's) in record order, held at 8 bytes each,
// the few decimals those doubles do not tell, the places of the largest and smallest, and the
// moments of the decimals, exact.
struct ItemNumbers {
  ItemNumbers() = default;
  // Values given without their cells count as the decimals their doubles show.
  ItemNumbers(const std::vector<double>& doubles);
  void push_back(double value, const platform::ExactNumber& cell) {
    wide.note(values.size(), cell);
    extremes.take(values.size(), value, wide);
    values.push_back(value);
    moments.add(cell);
  }
  // The decimal of a limit: the largest or smallest value's own where the limit is its double.
  mpq_class limitOf(double limit) const;
  std::vector<double> values;
  platform::WideDecimals wide;
  platform::ExtremePlaces extremes;
  platform::ExactMoments moments;
};

// Records read are first .. last of file #1 in order; a cell counts when isNumericText counts it
// a number, and gives its Val. Expects file #1 open with the table's layout; file failures throw
// platform::RuntimeError.
ItemNumbers readItemValues(int item, long first, long last);

struct ValueRange {
  double max = 0;
  double min = 0;
};
// The largest and smallest of the values; values must not be empty.
ValueRange findValueRange(const ItemNumbers& numbers);

// What the class computation gives: limits, counts and the figures of the values, each figure the
// exact one correctly rounded.
struct DistributionClasses {
  double lowLimit = 0;    // lower limit of class 1
  double classWidth = 0;  // width of one class
  double high = 0;        // upper limit of class k
  // Slot 0: values outside lowLimit .. high; slot i: the values of class i (1 .. k). Held as
  // doubles, whole to 2^53: a float stops counting at 2^24 and prints 7 digits.
  std::vector<double> counts;
  double n = 0;  // values counted
  double total = 0;
  double mean = 0;
  double sd = 0;             // divisor N
  double u = 0;              // divisor N - 1; 0 for a single value
  platform::ExactGrid grid;  // lowLimit and classWidth, exact
  // Class i's count; 0 for a class these counts do not reach (a window that has computed
  // nothing yet, or fewer classes than it now shows).
  double count(int i) const { return i < static_cast<int>(counts.size()) ? counts[i] : 0; }
};

// The k classes between min and max (max > min) and the figures of the values, each from
// nothing: a second computation never adds to the first. Class c of a value x is
// Int((x - lowLimit) / classWidth) + 1, decided on the exact decimals of x and of the limits, so
// that a value on a boundary goes to the class above it; a value outside classes 1 .. k (below
// lowLimit, or from high on) counts in slot 0. The figures are the exact ones correctly rounded.
DistributionClasses computeClasses(const ItemNumbers& numbers, double max, double min, int k);

// The class table as the window shows it: its heading, a rule, one line of 48 characters per
// class (lower and upper limit, class mark and count, leading zeros blanked), the rule again.
// A number wider than its field is written whole and makes its line longer.
std::vector<Text> classTable(const DistributionClasses& classes, int k);

// The class mark of class i (1 .. k): the middle of its limits.
double classMark(const DistributionClasses& classes, int i);

}  // namespace zob
