#include "stats_groups/group_figures.h"

#include <algorithm>
#include <cmath>

#include "platform/number/number.h"
#include "storage/text_utilities.h"

namespace zob {

bool addRecord(ItemValues& into, std::string_view valueCell, std::optional<double> group) {
  const std::optional<double> value = cellNumber(valueCell);
  if (!value && !group) {
    ++into.bothUnusable;
  } else if (!group) {
    ++into.groupUnknown;
  } else if (!value) {
    ++into.dataUnusable;
  } else {
    if (!(*group >= 1 && *group <= kMaxGroups)) return false;
    const double index = std::nearbyint(*group);  // half to even under the default rounding
    into.values.push_back({*value, static_cast<std::uint8_t>(index), index == *group},
                          platform::ExactNumber(valueCell));
  }
  return true;
}

GroupFigures groupFigures(const GroupedValues& values) {
  GroupFigures f;
  for (size_t i = 0; i < values.size(); ++i) {
    const int g = values.group(i);
    const double v = values.value(i);
    if (f.count[g] == 0) {
      f.max[g] = f.min[g] = v;
    } else {
      f.max[g] = std::max(f.max[g], v);
      f.min[g] = std::min(f.min[g], v);
    }
    f.count[g] += 1;
  }
  for (int g = 1; g <= kMaxGroups; ++g) {
    if (f.count[g] == 0) continue;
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
  if (a.n <= 1 || b.n <= 1 || a.squares <= 0 || b.squares <= 0) return r;
  const mpq_class df = a.n + b.n - 2;
  const mpq_class pooled = (a.squares + b.squares) / df;
  const mpq_class difference = a.mean - b.mean;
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
  ChartLimits limits{f.max[1], f.min[1]};
  for (int g = 2; g <= f.last; ++g) {
    limits.max = std::max(limits.max, f.max[g]);
    limits.min = std::min(limits.min, f.min[g]);
  }
  return {std::nearbyint(limits.max), std::nearbyint(limits.min)};
}

}  // namespace zob
