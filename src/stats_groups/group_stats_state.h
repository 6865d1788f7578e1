#pragma once
// What the group means run leaves for the group distribution windows, which redraw from it: the
// chart limits and the figures of the last item reported; and the trend chart's settings, whose
// chart limits are the same two.

#include <array>

#include "platform/number/exact_sums.h"
#include "stats_groups/trend_chart.h"

namespace zob {

inline constexpr int kGroupSlots = 31;  // groups 1..30 at their own index

// The records and items of the last trend run, kept for the chart's later redraws, which number
// their points from firstItem.
struct TrendRange {
  long firstRecord = 0;
  long lastRecord = 0;
  int firstItem = 0;
  int lastItem = 0;
};

struct GroupStatsState {
  // Whole numbers, held as wide as the data: the largest group maximum and the smallest group
  // minimum of the last item, or the range the user typed for its charts.
  double chartMax = 0;
  double chartMin = 0;
  // Per group of the last item: 0 sum, 1 mean, 2 N, 3 SD (divisor N), 4 u (divisor N - 1),
  // 5 maximum, 6 minimum.
  std::array<std::array<double, kGroupSlots>, 7> groupResult{};
  // Per group of the last item: the exact moments those figures come from, for the windows that
  // print them to fewer places.
  std::array<platform::ExactMoments, kGroupSlots> groupMoments;
  // 0 the last group with data, 1 chartMax, 2 chartMin, 3 the group item, 4 the classes (15),
  // 5 the chart scale (1.0), 6 the item, 7 and 8 the first and last record of the range.
  std::array<double, 9> groupSummary{};
  GraphSettings graph;
  TrendRange trendRange;
};

GroupStatsState& groupStats();

}  // namespace zob
