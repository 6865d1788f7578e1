#pragma once
// The figures of group means: the usable values of one item, each with its group (1..30) taken
// from a group item of the same record; per group N, sum, mean, the standard deviations with
// divisors N and N - 1, maximum and minimum; and Student's t with the variance ratio F of every
// pair of groups. Pure: the caller reads the records.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/number/exact_sums.h"
#include "platform/text/encoding.h"

namespace zob {

using platform::Text;

inline constexpr int kMaxGroups = 30;

// A record whose value and group both count: the group cell's number rounded half to even, and
// whether the cell held that whole number (a group cell 1.2 counts in group 1's figures but in
// no chart), each decided on the cell's decimal.
struct GroupedValue {
  double value = 0;
  std::uint8_t group = 0;
  bool wholeGroup = true;
};

// Usable records in record order, held in 9 bytes each: the value, and a byte with the group
// whose top bit tells a group cell that was not that whole number. Beside them, each group's
// moments from the decimals the cells were written as, and those decimals that the doubles do not
// tell.
class GroupedValues {
 public:
  GroupedValues() = default;
  // Values given without their cells count as the decimals their doubles show.
  GroupedValues(std::initializer_list<GroupedValue> values) {
    for (const GroupedValue& v : values) push_back(v, platform::shownNumber(v.value));
  }
  void reserve(size_t n) {
    values_.reserve(n);
    groups_.reserve(n);
  }
  // v.value is the double of the cell's number.
  void push_back(const GroupedValue& v, const platform::ExactNumber& cell) {
    groups_.push_back(static_cast<std::uint8_t>(v.group | (v.wholeGroup ? 0 : kNotWhole)));
    moments_[v.group].add(cell);
    wide_.note(values_.size(), cell);
    values_.push_back(v.value);
  }
  size_t size() const { return values_.size(); }
  bool empty() const { return values_.empty(); }
  double value(size_t i) const { return values_[i]; }
  int group(size_t i) const { return groups_[i] & ~kNotWhole; }
  GroupedValue operator[](size_t i) const {
    return {values_[i], static_cast<std::uint8_t>(group(i)), (groups_[i] & kNotWhole) == 0};
  }
  const platform::ExactMoments& moments(int g) const { return moments_[g]; }
  const platform::WideDecimals& wide() const { return wide_; }

 private:
  static constexpr std::uint8_t kNotWhole = 0x80;
  std::vector<double> values_;
  std::vector<std::uint8_t> groups_;
  std::array<platform::ExactMoments, kMaxGroups + 1> moments_;
  platform::WideDecimals wide_;
};

// What one item's pass over the record range found.
struct ItemValues {
  GroupedValues values;
  long groupUnknown = 0;  // a usable value without a usable group
  long dataUnusable = 0;  // a usable group without a usable value
  long bothUnusable = 0;
};

// A group cell's number (cellNumber), held for the decisions on its group; nothing when the cell
// is no number.
std::optional<platform::BoundaryNumber> groupNumber(std::string_view cellBytes);

// Adds one record: the value cell's bytes, and its group cell's number. False, with nothing added,
// when both count and the group lies outside 1..30: the run stops.
[[nodiscard]] bool addRecord(ItemValues& into, std::string_view valueCell,
                             const std::optional<platform::BoundaryNumber>& group);

// Index g = group g; index 0 is never used. Groups without data hold zeros.
struct GroupFigures {
  std::array<double, kMaxGroups + 1> sum{}, mean{}, count{}, sd{}, u{}, max{}, min{};
  int last = 0;  // the highest group with data; 0 when none has any
  std::array<platform::ExactMoments, kMaxGroups + 1> moments;
  std::array<mpq_class, kMaxGroups + 1> highest, lowest;  // max and min, the decimals
};

// Each figure from the group's exact moments, correctly rounded to the 15 digits printed. sd has
// divisor N, u divisor N - 1; both 0 for N <= 1.
GroupFigures groupFigures(const GroupedValues& values);

// What a group's t and F are worked out from, exact: N, the mean and Σ(x - mean)², which is N·SD².
struct GroupSpread {
  mpq_class n, mean, squares;
};
GroupSpread spreadOf(const platform::ExactMoments& moments);

// Row group A against column group B: the pooled-variance t (positive when A's mean is larger)
// with df = nA + nB - 2, and F = the larger unbiased variance over the smaller with its degrees
// of freedom first in dfText ("9 / 9"), t and F correctly rounded to 15 digits. A pair where
// either group has N <= 1 or SD <= 0 gives t, F and df 0 and dfText "**".
struct PairTF {
  double t = 0;
  double F = 0;
  double df = 0;
  Text dfText = u"**";
  mpq_class tSquared, ratio;  // t² and F, exact
};
PairTF pairTF(const GroupSpread& a, const GroupSpread& b);

// The chart limits of an item: the largest group maximum and the smallest group minimum over
// groups 1..last (a group without data adds its zeros), each rounded half to even to a whole
// number on its decimal, never cut to a narrower type.
struct ChartLimits {
  double max = 0;
  double min = 0;
};
ChartLimits chartLimits(const GroupFigures& figures);

}  // namespace zob
