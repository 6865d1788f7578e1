#include "stats_groups/group_figures.h"

#include <algorithm>
#include <cmath>

#include "platform/number/accurate_sums.h"
#include "platform/number/number.h"

namespace zob {

bool addRecord(ItemValues& into, std::optional<double> value, std::optional<double> group) {
  if (!value && !group) {
    ++into.bothUnusable;
  } else if (!group) {
    ++into.groupUnknown;
  } else if (!value) {
    ++into.dataUnusable;
  } else {
    if (!(*group >= 1 && *group <= kMaxGroups)) return false;
    const double index = std::nearbyint(*group);  // half to even under the default rounding
    into.values.push_back({*value, static_cast<std::uint8_t>(index), index == *group});
  }
  return true;
}

GroupFigures groupFigures(const GroupedValues& values) {
  GroupFigures f;
  std::array<platform::CompensatedSum, kMaxGroups + 1> sums;
  for (size_t i = 0; i < values.size(); ++i) {
    const int g = values.group(i);
    const double v = values.value(i);
    if (f.count[g] == 0) {
      f.max[g] = f.min[g] = v;
    } else {
      f.max[g] = std::max(f.max[g], v);
      f.min[g] = std::min(f.min[g], v);
    }
    sums[g].add(v);
    f.count[g] += 1;
  }
  std::array<platform::Deviations, kMaxGroups + 1> deviations;
  for (int g = 1; g <= kMaxGroups; ++g) {
    if (f.count[g] == 0) continue;
    f.sum[g] = platform::printedNearest(sums[g].total());
    f.mean[g] = platform::printedMean(sums[g], f.count[g]);
    deviations[g] = platform::Deviations(sums[g].value() / f.count[g]);
    f.last = g;
  }
  for (size_t i = 0; i < values.size(); ++i) deviations[values.group(i)].add(values.value(i));
  for (int g = 1; g <= f.last; ++g) {
    if (f.count[g] <= 1) continue;
    const platform::DoubleDouble squares = deviations[g].squares(f.count[g]);
    f.u[g] = platform::printedDeviation(squares, f.count[g] - 1);
    f.sd[g] = platform::printedDeviation(squares, f.count[g]);
  }
  return f;
}

PairTF pairTF(double nA, double nB, double mA, double mB, double sdA, double sdB) {
  PairTF r;
  if (nA <= 1 || nB <= 1 || sdA <= 0 || sdB <= 0) return r;
  const double pooled = (nA * sdA * sdA + nB * sdB * sdB) / (nA + nB - 2);
  r.t = (mA - mB) / std::sqrt(pooled * (1 / nB + 1 / nA));
  r.df = nA + nB - 2;
  const double vA = nA * sdA * sdA / (nA - 1);
  const double vB = nB * sdB * sdB / (nB - 1);
  if (vB > vA) {
    r.F = vB / vA;
    r.dfText = platform::CStr(nB - 1) + u" / " + platform::CStr(nA - 1);
  } else {
    r.F = vA / vB;
    r.dfText = platform::CStr(nA - 1) + u" / " + platform::CStr(nB - 1);
  }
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
