#pragma once
// The record-value trend's scales as the trend window's menus change them: the settings reset
// from the block's extremes, the value axis refitted between a top and a foot, the zooms with
// their limits and the answers typed for the top and the foot.

#include <optional>
#include <string_view>

#include "stats_groups/trend_chart.h"

namespace zob {

// The two ends of the value axis the window keeps between redraws: chartMax at the top and
// lineMinimum at the foot, both held wide.
struct ValueAxisEnds {
  double chartMax = 0;
  double lineMinimum = 0;
};

// The value axis from ends.lineMinimum up to ends.chartMax fitted into the value height (the
// picture's inner height less eight lines), and pointCount points spread over its width less
// 18 characters; the margins stay. pointCount is at least 1 and the top above the foot.
void rescaleGraph(GraphSettings& g, const ValueAxisEnds& ends, int pointCount,
                  const ChartFrame& frame);

// The settings of the block whose largest value is M and smallest m, over n items: the foot m
// (0 when m is above 0) and the top M, each rounded half to even, the top one above the foot
// when the two meet; lines, not dots; index 0 ten characters from the left, the foot three lines
// above the bottom; the scales as rescaleGraph makes them. Returns the ends it chose; g's titles
// and points stay.
ValueAxisEnds resetTrendScale(GraphSettings& g, double M, double m, int n, const ChartFrame& frame);

// A zoom's product when it stays in the limits (13000 at most when enlarging, 100 at least when
// shrinking), nothing when the scale must not change.
inline constexpr double kZoomIn = 1.1;
inline constexpr double kZoomOut = 0.9;
std::optional<float> zoomedScale(float scale, double factor);

// What a typed top or foot of the value axis does: nothing for an empty answer, a refusal
// (a beep) for a value out of bounds, else the value to set.
struct AxisAnswer {
  enum Kind { kNothing, kRefused, kSet } kind = kNothing;
  double value = 0;
};
// The top: above the foot and 32767 at most, rounded half to even.
AxisAnswer topAnswer(std::u16string_view answer, const ValueAxisEnds& ends);
// The foot: below the top, kept as typed.
AxisAnswer footAnswer(std::u16string_view answer, const ValueAxisEnds& ends);

// The questions asking for the top and the foot, naming the current value.
Text topPrompt(double chartMax);
Text footPrompt(double lineMinimum);

}  // namespace zob
