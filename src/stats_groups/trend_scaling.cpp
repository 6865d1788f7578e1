/*
 * Fits the trend graph's value axis and point spacing to the picture, and checks zooms and typed
 * axis ends against their limits. resetTrendScale picks the ends and hands them to rescaleGraph.
 * The zoom and answer functions only return a result, so the graph changes once the caller stores
 * it.
 */
#include "stats_groups/trend_scaling.h"

#include <cmath>

#include "platform/number/number.h"

namespace zob {
namespace {

constexpr double kMostScale = 13000;
constexpr double kLeastScale = 100;
constexpr double kHighestTop = 32767;

}  // namespace

void rescaleGraph(GraphSettings& g, const ValueAxisEnds& ends, int pointCount,
                  const ChartFrame& frame) {
  g.yTop = static_cast<float>(ends.chartMax);
  g.yBase = static_cast<float>(ends.lineMinimum);
  g.pointCount = static_cast<float>(pointCount);
  g.yScale = static_cast<float>(valueScale(frame, ends.chartMax, ends.lineMinimum));
  // Width 9800 with a character unit of 100 leaves 8000, so 40 points stand 200 apart; a
  // pointCount of 0 would divide by zero.
  g.xScale = static_cast<float>((frame.width - 18 * frame.charWidthUnit) / pointCount);
}

ValueAxisEnds resetTrendScale(GraphSettings& g, double M, double m, int n,
                              const ChartFrame& frame) {
  ValueAxisEnds ends;
  ends.lineMinimum = std::min(std::nearbyint(m), 0.0);
  ends.chartMax = std::nearbyint(M);
  // A block of one value, or of values that all round to the foot, still needs a height.
  if (ends.chartMax <= ends.lineMinimum) ends.chartMax = ends.lineMinimum + 1;
  g.dotMode = 0;
  g.leftMargin = 10 * frame.charWidthUnit;
  g.bottomMargin = 3 * frame.lineHeight;
  // Comes after the top is settled, because the value scale is computed from both ends.
  rescaleGraph(g, ends, n, frame);
  return ends;
}

std::optional<float> zoomedScale(float scale, double factor) {
  const double product = scale * factor;
  // Each direction tests only its own limit: 12000 * 1.1 = 13200 is refused, and so is 110 * 0.9 =
  // 99.
  const bool allowed = factor > 1 ? product <= kMostScale : product >= kLeastScale;
  if (!allowed) return std::nullopt;
  return static_cast<float>(product);
}

AxisAnswer topAnswer(std::u16string_view answer, const ValueAxisEnds& ends) {
  if (answer.empty()) return {};
  const double v = platform::Val(answer);
  // Tested before rounding, so 32767.4 is refused.
  if (v <= ends.lineMinimum || v > kHighestTop) return {AxisAnswer::kRefused};
  return {AxisAnswer::kSet, std::nearbyint(v)};
}

AxisAnswer footAnswer(std::u16string_view answer, const ValueAxisEnds& ends) {
  if (answer.empty()) return {};
  const double v = platform::Val(answer);
  // A foot equal to the top is refused; there is no lower limit.
  if (v >= ends.chartMax) return {AxisAnswer::kRefused};
  return {AxisAnswer::kSet, v};
}

Text topPrompt(double chartMax) {
  return u"今の最大値は表示の通り(Y軸)" + platform::CStr(chartMax) +
         u"ですが,任意の値を設定して下さい。但し32767以下のこと｡\r最大値は";
}

Text footPrompt(double lineMinimum) {
  return u"今の最小値は表示の通り(Y軸)" + platform::CStr(lineMinimum) +
         u"ですが,任意の値を設定して下さい。\r最小値は";
}

}  // namespace zob
