/*
 * Works out the figures of each group and the tests between pairs of groups. addRecord puts a
 * record into the values or one of three counters; groupFigures then reduces the values to
 * figures, from which chartLimits takes the shared limits. spreadOf turns a group's moments into
 * the form that pairTF compares. Sums and quotients stay exact fractions and are rounded only for
 * the results.
 */
#include "stats_groups/group_figures.h"

#include <algorithm>
#include <cmath>

#include "platform/number/number.h"
#include "storage/text_utilities.h"

namespace zob {

std::optional<platform::BoundaryNumber> groupNumber(std::string_view cellBytes) {
  const std::optional<double> value = cellNumber(cellBytes);
  if (!value) return std::nullopt;
  return platform::BoundaryNumber(*value, cellBytes);
}

bool addRecord(ItemValues& into, std::string_view valueCell,
               const std::optional<platform::BoundaryNumber>& group) {
  const std::optional<double> value = cellNumber(valueCell);
  if (!value && !group) {
    ++into.bothUnusable;
  } else if (!group) {
    ++into.groupUnknown;
  } else if (!value) {
    ++into.dataUnusable;
  } else {
    // The bounds are tested on the decimal before rounding, so 0.9 and 30.2 are refused although
    // they round to 1 and 30. What passes rounds to 1..30 and can index the per-group arrays.
    if (group->compare(1) < 0 || group->compare(kMaxGroups) > 0) return false;
    into.values.push_back(
        {*value, static_cast<std::uint8_t>(group->nearestWhole()), group->isWhole()},
        platform::ExactNumber(valueCell));
  }
  return true;
}

GroupFigures groupFigures(const GroupedValues& values) {
  GroupFigures f;
  std::array<platform::ExtremePlaces, kMaxGroups + 1> extremes;
  for (size_t i = 0; i < values.size(); ++i) {
    const int g = values.group(i);
    extremes[g].take(i, values.value(i), values.wide());
    f.count[g] += 1;
  }
  for (int g = 1; g <= kMaxGroups; ++g) {
    // An empty group has no extreme to look up and keeps its zeros.
    if (f.count[g] == 0) continue;
    const platform::ExtremePlaces& e = extremes[g];
    f.max[g] = e.highest.value;
    f.min[g] = e.lowest.value;
    f.highest[g] = values.wide().exactOf(e.highest.at, e.highest.value);
    f.lowest[g] = values.wide().exactOf(e.lowest.at, e.lowest.value);
    f.moments[g] = values.moments(g);
    const platform::PrintedSpread spread = platform::printedSpread(f.moments[g]);
    f.sum[g] = spread.sum;
    f.mean[g] = spread.mean;
    f.sd[g] = spread.sd;
    f.u[g] = spread.u;
    f.last = g;
  }
  return f;
}

GroupSpread spreadOf(const platform::ExactMoments& moments) {
  if (moments.n() == 0) return {};
  return {moments.n(), moments.sum() / moments.n(), moments.deviationSquares()};
}

PairTF pairTF(const GroupSpread& a, const GroupSpread& b) {
  PairTF r;
  // Keeps the divisions below from meeting a zero in n - 1, the pooled variance or either group's
  // variance.
  if (a.n <= 1 || b.n <= 1 || a.squares <= 0 || b.squares <= 0) return r;
  const mpq_class df = a.n + b.n - 2;
  const mpq_class pooled = (a.squares + b.squares) / df;
  const mpq_class difference = a.mean - b.mean;
  // Values 3, 5 against 1, 3: squares 2 and 2, df 2, pooled 2, difference 2, so t² = 4 / (2 * 1) =
  // 2. Squaring loses the sign, which is put back after the root.
  r.tSquared = difference * difference / (pooled * (1 / b.n + 1 / a.n));
  const double t = platform::printedExactRoot(r.tSquared);
  r.t = difference < 0 ? -t : t;
  r.df = df.get_d();
  const mpq_class vA = a.squares / (a.n - 1), vB = b.squares / (b.n - 1);
  const auto degrees = [](const mpq_class& n) { return platform::CStr(mpq_class(n - 1).get_d()); };
  if (vB > vA) {
    r.ratio = vB / vA;
    r.dfText = degrees(b.n) + u" / " + degrees(a.n);
  } else {
    r.ratio = vA / vB;
    r.dfText = degrees(a.n) + u" / " + degrees(b.n);
  }
  r.F = platform::printedExact(r.ratio);
  return r;
}

ChartLimits chartLimits(const GroupFigures& f) {
  mpq_class max = f.highest[1], min = f.lowest[1];
  for (int g = 2; g <= f.last; ++g) {
    if (f.highest[g] > max) max = f.highest[g];
    if (f.lowest[g] < min) min = f.lowest[g];
  }
  // Rounding can make different limits equal: 12.4 and 12.1 both give 12. With no data at all both
  // are 0.
  return {platform::nearestWhole(max), platform::nearestWhole(min)};
}

}  // namespace zob
