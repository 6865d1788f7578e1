#pragma once
// The distribution chart of one group: its values sorted into classes over a range that all
// groups of an item share, drawn as bars in per cent of the group's N under axes with ticks.
//
// Chart positions are in units of 10 twips across (X) and 15 twips down (Y, a pixel of the usual
// screen); the baseline lies at 80 % of the picture's height, the axes start at X = 100.

#include <deque>
#include <initializer_list>
#include <vector>

#include "platform/number/exact_sums.h"
#include "platform/text/encoding.h"
#include "stats_groups/group_figures.h"

namespace platform::ui {
class PictureBox;
}

namespace zob {

using platform::Text;

// The values of one group, held in blocks, so that a large group takes 8 bytes a value, without
// the spare room and the copy of a growing array; beside them the few decimals their doubles do
// not tell.
struct GroupValueList {
  GroupValueList() = default;
  // Values given without their cells count as the decimals their doubles show.
  GroupValueList(std::initializer_list<double> doubles) : values(doubles) {}
  std::deque<double> values;
  platform::WideDecimals wide;
};

// The values of group g whose group cell held g itself.
GroupValueList groupChartValues(const GroupedValues& values, int g);

// k classes of width W from bottom to top (the range from chartMin to chartMax widened by half a
// class width w = (chartMax - chartMin) / k at each end). counts[0] holds the values outside
// bottom..top, counts[i] those of class i; a value on a class boundary belongs to the upper class,
// and top itself to class k. Where a value falls is decided on its exact decimal and the exact
// boundaries of the limits' decimals, the doubles serving the drawing.
struct ChartClasses {
  double top = 0;
  double bottom = 0;
  double W = 0;
  std::vector<double> counts;
  platform::ExactGrid grid;  // from bottom, W wide, exact
};
// The classes with nothing counted yet.
ChartClasses emptyClasses(double chartMax, double chartMin, int k);
// The classes with the values counted.
ChartClasses groupClasses(const GroupValueList& values, double chartMax, double chartMin, int k);

// What one group's chart shows besides its classes.
struct GroupChart {
  int k = 15;
  double chartScale = 1.0;  // pixels per per cent
  double N = 0;
  double mean = 0;
  double SD = 0;  // divisor N
  // The group's values' exact moments, when the chart has them: the mean and SD printed from
  // them, every digit, in place of the doubles above.
  const platform::ExactMoments* moments = nullptr;
};

// The patterns a window's own commands print the mean and the SD under.
inline constexpr char16_t kWindowMean[] = u"######.######";
inline constexpr char16_t kWindowSD[] = u"#####.######";

// How a chart's labels read. The class marks are always under "#.###", the last moved left where
// it would run past the picture's right edge. The run draws its N line
// with the plain number texts, "100%" and "0%" beside the vertical axis; a window's own commands
// draw the N line under fixed patterns and the per cent labels at the left edge, and the windows
// of a unified scale show "100%" even where it falls outside the picture.
struct ChartLook {
  double xFactor = 10;  // twips per X unit
  bool windowLabels = false;
  bool topLabelAlways = false;
};

// Draws over what the picture shows: axes, ticks, the class marks of the first and last class,
// "100%" (when it falls inside the picture's 25 text rows) and "0%", a filled bar per class in
// per cent of valueCount and the line "N=..  m=..  SD=.." above the picture's bottom.
void drawGroupDistribution(platform::ui::PictureBox& picture, const ChartClasses& classes,
                           const GroupChart& chart, double valueCount, const ChartLook& look = {});

}  // namespace zob
