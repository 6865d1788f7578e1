/*
 * Maps data values and point numbers to picture coordinates and draws the trend chart's axes
 * through that mapping. graphDefaults turns the data's extremes and the picture's measures into
 * settings, applyGraphDefaults stores them in the shared group state, and chartX and chartY read
 * them for ticks, labels and lines. The scales and margins therefore have to be set before
 * anything is drawn. drawBlockAxes also writes pointCount back into the settings it is given, and
 * ends early when a yield brings kStop.
 */
#include "stats_groups/trend_chart.h"

#include <algorithm>
#include <cmath>

#include "platform/number/format.h"
#include "platform/number/number.h"
#include "platform/ui/picturebox.h"
#include "platform/ui/runtime.h"
#include "sheet/sheet_state.h"
#include "stats_groups/group_stats_state.h"
#include "storage/text_utilities.h"

namespace zob {
namespace {

using platform::ui::PictureBox;
using platform::ui::Point;

constexpr char16_t kAxisFont[] = u"ＭＳ ゴシック";
constexpr double kAxisFontSize = 8;
constexpr double kTitleFontSize = 10;
constexpr int kValueTicks = 10;
constexpr double kTickLength = 50;
constexpr double kMiddleTickLength = 100;
constexpr double kPointTickLength = 100;

// The yield comes first: an event handled in DoEvents may set the job to kStop, and the test then
// sees it at once.
bool stopped() {
  platform::ui::DoEvents();
  return sheet().job == Job::kStop;
}

void printAtXY(PictureBox& picture, double x, double y, const Text& text) {
  picture.setCurrentX(x);
  picture.setCurrentY(y);
  picture.Print(text);
}

// The y axis from yBase to yTop with its ticks and value labels; false when stopped before a
// tick, where the block mode yields.
bool drawValueAxis(PictureBox& picture, const GraphSettings& g, bool yielding) {
  const double H = picture.ScaleHeight();
  const double cw = static_cast<double>(sheet().charWidthUnit);
  picture.setFontName(kAxisFont);
  picture.setFontSize(kAxisFontSize);
  const double x0 = chartX(g, 0);
  picture.Line({x0, chartY(g, H, g.yBase)}, {x0, chartY(g, H, g.yTop)});
  // Over 0 .. 100 the step is 10, and k = 5 puts the longer tick at 50.
  const double step = (static_cast<double>(g.yTop) - g.yBase) / kValueTicks;
  for (int k = 0; k <= kValueTicks; ++k) {
    if (yielding && stopped()) return false;
    const double value = g.yBase + k * step;
    const double y = chartY(g, H, value);
    const double length = k == kValueTicks / 2 ? kMiddleTickLength : kTickLength;
    picture.Line({x0, y}, {x0 + length, y});
    printAtXY(picture, valueLabelsLeft(g), y - cw, platform::Format(value, u"#.####"));
  }
  return true;
}

// The x axis at value `at` from the y axis to the last point, a tick hanging from it at each
// point with the point's label under it.
void drawPointAxis(PictureBox& picture, const GraphSettings& g, double at,
                   const std::vector<double>& labels) {
  const double H = picture.ScaleHeight();
  const double cw = static_cast<double>(sheet().charWidthUnit);
  const double y = chartY(g, H, at);
  picture.Line({chartX(g, g.pointCount), y}, {chartX(g, 0), y});
  // Slot 0 stands for the y axis and gets no tick, so a list of size 1 draws a bare axis.
  for (size_t j = 1; j < labels.size(); ++j) {
    const double x = chartX(g, static_cast<double>(j));
    picture.Line({x, y}, {x, y + kPointTickLength});
    printAtXY(picture, x - cw, y + cw, platform::Format(labels[j], u"##"));
  }
}

void endAxes(PictureBox& picture) {
  picture.setFontSize(kTitleFontSize);
}

// Dashed, whether or not 0 lies on the axis.
void drawZeroLine(PictureBox& picture, const GraphSettings& g) {
  const double H = picture.ScaleHeight();
  picture.setDrawStyle(platform::ui::DrawStyle::kDash);
  picture.Line({chartX(g, g.pointCount), chartY(g, H, 0)}, {chartX(g, 0), chartY(g, H, 0)});
  picture.setDrawStyle(platform::ui::DrawStyle::kSolid);
}

}  // namespace

// Height 5000, line height 200 and values 0 .. 100 give (5000 - 1600) / 100 = 34 units per data
// unit.
double valueScale(const ChartFrame& frame, double top, double foot) {
  return (frame.height - 8 * frame.lineHeight) / (top - foot);
}

GraphDefaults graphDefaults(double M, double m, int n, const ChartFrame& frame) {
  GraphDefaults d;
  d.chartMax = std::nearbyint(M);
  d.chartMin = std::nearbyint(m);
  // A block of one value would leave no height to scale: it spans one unit below that value.
  const double low = d.chartMax == d.chartMin ? d.chartMin - 1 : d.chartMin;
  GraphSettings& g = d.settings;
  // When all values round to 0 the foot is -1 and the span 1, so valueScale does not divide by 0;
  // a single value 5 gets the foot 0.
  const double foot = low < 0 ? low : 0;
  g.yBase = static_cast<float>(foot);
  g.yTop = static_cast<float>(d.chartMax);
  g.dotMode = 0;
  g.pointCount = static_cast<float>(n);
  g.leftMargin = 10 * frame.charWidthUnit;
  g.bottomMargin = 3 * frame.lineHeight;
  g.yScale = static_cast<float>(valueScale(frame, d.chartMax, foot));
  // With the left margin of 10 characters, point n ends 8 characters before the right edge.
  g.xScale = static_cast<float>((frame.width - 18 * frame.charWidthUnit) / n);
  return d;
}

// Copied field by field, because assigning the whole struct would also empty the titles and
// pointValues.
void applyGraphDefaults(const GraphDefaults& d) {
  GroupStatsState& gs = groupStats();
  GraphSettings& g = gs.graph;
  const GraphSettings& from = d.settings;
  g.yScale = from.yScale;
  g.xScale = from.xScale;
  g.yBase = from.yBase;
  g.yTop = from.yTop;
  g.dotMode = from.dotMode;
  g.pointCount = from.pointCount;
  g.leftMargin = from.leftMargin;
  g.bottomMargin = from.bottomMargin;
  gs.chartMax = d.chartMax;
  gs.chartMin = d.chartMin;
}

GraphSettings& graphSettings() {
  return groupStats().graph;
}

double chartX(const GraphSettings& g, double v) {
  return g.leftMargin + v * g.xScale;
}

double valueLabelsLeft(const GraphSettings& g) {
  return chartX(g, 0) - 4 * static_cast<double>(sheet().charWidthUnit);
}

// y grows downwards. With H 5000, bottom margin 600, yScale 34 and yBase 0, value 0 stands at 4400
// and value 100 at 1000.
double chartY(const GraphSettings& g, double H, double v) {
  return (H - g.bottomMargin) - (v * g.yScale - g.yBase * g.yScale);
}

void drawTrendAxes(PictureBox& picture, const GraphSettings& g, int firstItem) {
  drawValueAxis(picture, g, false);
  drawZeroLine(picture, g);
  std::vector<double> labels(
      static_cast<size_t>(std::max(0.0, std::floor(static_cast<double>(g.pointCount)))) + 1);
  // With firstItem 5 and three points the labels are 5, 6 and 7.
  for (size_t j = 1; j < labels.size(); ++j) labels[j] = static_cast<double>(j) + firstItem - 1;
  drawPointAxis(picture, g, g.yBase, labels);
  endAxes(picture);
}

std::vector<NumberBlock> rangeListBlocks(Text list) {
  std::vector<NumberBlock> blocks;
  while (!list.empty()) {
    Text from, to;
    nextGroupRange(from, to, list);
    if (from == u"error") break;  // the list would never get shorter
    blocks.push_back({platform::Val(from), platform::Val(to)});
  }
  return blocks;
}

bool drawBlockAxes(PictureBox& picture, GraphSettings& g, Text itemBlocks, BlockAxisFoot foot) {
  if (!drawValueAxis(picture, g, true)) return false;
  std::vector<double> labels(1);
  for (const NumberBlock& block : rangeListBlocks(std::move(itemBlocks))) {
    if (stopped()) return false;
    for (double item = block.from; item <= block.to; ++item) labels.push_back(item);
  }
  // Set before the axis and the zero line are drawn, as both take their length from it; xScale
  // stays as it was.
  g.pointCount = static_cast<float>(labels.size() - 1);
  if (foot == BlockAxisFoot::kAtZero) {
    drawPointAxis(picture, g, 0, labels);
  } else {
    drawPointAxis(picture, g, g.yBase, labels);
    drawZeroLine(picture, g);
  }
  endAxes(picture);
  return true;
}

}  // namespace zob
