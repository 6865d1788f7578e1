/*
 * Sorts one group's values into classes and draws them as a bar chart. groupChartValues picks the
 * values, groupClasses counts them between the boundaries that emptyClasses sets up, and
 * drawGroupDistribution paints the counts with axes, labels and a line of figures. No state is
 * kept between calls. The boundaries exist twice, as doubles for drawing and as an exact grid for
 * counting, so a change to one formula must be made in the other too.
 */
#include "stats_groups/group_charts.h"

#include <algorithm>
#include <cmath>

#include "platform/number/format.h"
#include "platform/number/number.h"
#include "platform/ui/picturebox.h"

namespace zob {
namespace {

using platform::ui::BoxStyle;
using platform::ui::Point;

constexpr double kTwipsPerX = 10;
constexpr double kTwipsPerY = 15;
constexpr double kChartAxisX = 100;
constexpr double kChartAxisEndX = 613;
constexpr double kBarsWidth = 512;
constexpr double kTextLineTwips = 270;
constexpr double kTextRowPixels = 16;
constexpr int kTextRows = 25;
constexpr platform::ui::Color kBarColour = 7;

// The run places its per cent labels at fixed twips, whatever the horizontal factor.
Point runLabel(double x, double y) {
  return {x * kTwipsPerX, y * kTwipsPerY};
}

void printAt(platform::ui::PictureBox& picture, Point where, const Text& text) {
  picture.setCurrentX(where.x);
  picture.setCurrentY(where.y);
  picture.Print(text);
}

// A class mark under its tick, moved left as far as it must to end inside the picture: the last
// class's tick stands less than a mark's width from the right edge.
void printMark(platform::ui::PictureBox& picture, Point where, double mark) {
  const Text text = platform::Format(mark, u"#.###");
  where.x = std::min(where.x, picture.ScaleWidth() - picture.TextWidth(text));
  printAt(picture, where, text);
}

// One form at the run and at every redraw: six decimals at most, as a reader takes them in.
Text bottomLine(const GroupChart& chart) {
  // Without moments, or with none counted, the chart's own doubles are printed, which also avoids
  // dividing by n = 0.
  const platform::ExactMoments* m = chart.moments;
  const bool exact = m != nullptr && m->n() > 0;
  return u"N=" + platform::Format(chart.N, u"####") + u"  m=" +
         (exact ? platform::formatExact(m->sum() / m->n(), kWindowMean)
                : platform::Format(chart.mean, kWindowMean)) +
         u"  SD=" +
         (exact ? platform::formatExactRoot(m->deviationSquares() / m->n(), kWindowSD)
                : platform::Format(chart.SD, kWindowSD));
}

}  // namespace

GroupValueList groupChartValues(const GroupedValues& values, int g) {
  GroupValueList out;
  for (size_t i = 0; i < values.size(); ++i) {
    const GroupedValue v = values[i];
    if (v.group != g || !v.wholeGroup) continue;
    // The size before push_back is the index this value is about to take, so the decimal must be
    // carried first.
    out.wide.carry(values.wide(), i, out.values.size());
    out.values.push_back(v.value);
  }
  return out;
}

ChartClasses emptyClasses(double chartMax, double chartMin, int k) {
  ChartClasses c;
  // Needs k above 0. With limits 0 and 30 and k = 15, w is 2, the range becomes -1 to 31 and W is
  // 32 / 15, so both limits fall inside a class, not on its edge.
  const double w = (chartMax - chartMin) / k;
  c.top = chartMax + w / 2;
  c.bottom = chartMin - w / 2;
  c.W = (c.top - c.bottom) / k;
  c.counts.assign(k + 1, 0);
  const mpq_class max = platform::decimalOf(chartMax), min = platform::decimalOf(chartMin);
  const mpq_class halfClass = (max - min) / (2 * k);
  c.grid = platform::ExactGrid(min - halfClass, (max - min + 2 * halfClass) / k);
  return c;
}

ChartClasses groupClasses(const GroupValueList& values, double chartMax, double chartMin, int k) {
  ChartClasses c = emptyClasses(chartMax, chartMin, k);
  const auto top = static_cast<double>(k);
  for (size_t i = 0; i < values.values.size(); ++i) {
    const double x = values.values[i];
    const platform::ExactGrid::Place place =
        c.grid.placeOf(x, [&] { return values.wide.exactOf(i, x); });
    // Below bottom, or above top, which is the line past class k.
    if (place.cell < 0 || place.cell > top || (place.cell == top && !place.onLine)) {
      c.counts[0] += 1;
    } else {
      // Cells count from 0, classes from 1. Only a value exactly on the top line has cell k here,
      // and the min puts it in class k. Casting after the range test keeps far-off values from
      // overflowing.
      c.counts[static_cast<size_t>(std::min(place.cell + 1, top))] += 1;
    }
  }
  return c;
}

void drawGroupDistribution(platform::ui::PictureBox& picture, const ChartClasses& classes,
                           const GroupChart& chart, double valueCount, const ChartLook& look) {
  auto at = [&look](double x, double y) { return Point{x * look.xFactor, y * kTwipsPerY}; };
  const double baseY =
      platform::intDiv(platform::intDiv(std::nearbyint(picture.ScaleHeight()), 10) * 8, 15);
  const double scale = chart.chartScale;
  const int k = chart.k;
  picture.Line(at(kChartAxisX, baseY), at(kChartAxisX, baseY - 100 * scale));
  picture.Line(at(kChartAxisX, baseY), at(kChartAxisEndX, baseY));
  // k + 1 steps leave half a bar free after the axis: with k = 15 a step is 32 units, bar 1 runs
  // from 116 to 148 and bar 15 ends at 596, short of the axis end.
  const double barW = kBarsWidth / (k + 1);
  for (int i = 1; i <= k; ++i) {
    const double x = kChartAxisX + i * barW;
    picture.Line(at(x, baseY), at(x, baseY + 4));
    if (i == 1 || i == k)
      printMark(picture, at(x, baseY + 7), classes.bottom + classes.W * (i - 1) + classes.W / 2);
  }
  for (int j = 1; j <= 10; ++j) {
    const double y = baseY - 10 * j * scale;
    picture.Line(at(kChartAxisX, y), at(kChartAxisX + 4, y));
  }
  const double labelX = look.windowLabels ? 1 : 0;
  const double topLabelY = baseY - 110 * scale;
  // With the baseline at 320, a scale of 1 puts the label at 210, row 14.125, and it shows; a
  // scale of 3 puts it at -10, row 0.375, and only topLabelAlways still prints it.
  const double topLabelRow = 1 + topLabelY / kTextRowPixels;
  if (look.topLabelAlways || (topLabelRow >= 1 && topLabelRow <= kTextRows)) {
    printAt(picture, look.windowLabels ? at(labelX, topLabelY) : runLabel(42, topLabelY), u"100%");
  }
  printAt(picture, look.windowLabels ? at(labelX, baseY - 8) : runLabel(65, baseY - 8),
          look.windowLabels ? u"  0%" : u"0%");
  if (valueCount != 0) {
    for (int i = 1; i <= k; ++i) {
      // A class with 4 of 16 values gets p = 25. counts[0] has no bar, so values outside the
      // limits that valueCount includes leave the bars short of 100 % in total.
      const double p = 100 * classes.counts[i] / valueCount;
      const double x = kChartAxisX + i * barW;
      picture.Line(at(x - barW / 2, baseY), at(x + barW / 2, baseY - scale * p), kBarColour,
                   BoxStyle::kFilledBox);
    }
  }
  printAt(picture, {0, picture.ScaleHeight() - kTextLineTwips}, bottomLine(chart));
}

}  // namespace zob
