#pragma once
// The trend chart's geometry, shared by every trend line: data values and point numbers mapped
// to the picture's coordinates, the initial settings made from the block's largest and smallest
// value, and the two sets of axes (points numbered from an item range's first item, or labelled
// with the items of an item block list).

#include <vector>

#include "platform/text/encoding.h"

namespace platform::ui {
class PictureBox;
}

namespace zob {

using platform::Text;

// The chart settings, valid for the whole program run. Vertical positions go by data value,
// horizontal ones by point number.
struct GraphSettings {
  float yScale = 0;   // picture units per data unit
  float xScale = 0;   // picture units per point step
  float yBase = 0;    // the value at the x axis, the bottom of the y axis
  float yTop = 0;     // the value at the top of the y axis
  float dotMode = 0;  // 1: the points drawn as circles rather than joined by lines
  // The y values of the line being drawn in slots 1..pointCount, held wide and growing with the
  // line, as a line of repeated blocks may have more points than items exist.
  std::vector<double> pointValues = std::vector<double>(1);
  // While a line is built the next free slot, once built its number of points; also the number
  // of ticks the x axis gets.
  float pointCount = 0;
  Text xTitle;
  Text yTitle;
  Text unitText;            // the unit the values are in
  double leftMargin = 0;    // x of point 0, the y axis
  double bottomMargin = 0;  // the x axis's distance from the picture's bottom edge
};

// The measures of the picture and its text that the initial settings are made from.
struct ChartFrame {
  double height = 0;  // the picture's inner height
  double width = 0;
  double charWidthUnit = 0;
  double lineHeight = 0;
};

// The vertical scale that puts `foot` three lines above the picture's bottom edge and `top` five
// lines below its top edge, room for the top value's label and for lines a little above it.
// The top lies above the foot.
double valueScale(const ChartFrame& frame, double top, double foot);

// The initial settings of a block whose largest value is M and smallest m and of n items (n at
// least 1): chartMax and chartMin M and m rounded half to even, the y axis from m (0 when m is
// not negative) up to M, scaled by valueScale, the points spread over its width less 18
// characters. A block of one value scales as if it spanned m - 1 .. m.
struct GraphDefaults {
  GraphSettings settings;  // its titles and pointValues left empty
  double chartMax = 0;
  double chartMin = 0;
};
GraphDefaults graphDefaults(double M, double m, int n, const ChartFrame& frame);

// Copies the defaults into the program's settings and chart limits; the titles stay.
void applyGraphDefaults(const GraphDefaults& defaults);

// The program's chart settings.
GraphSettings& graphSettings();

// Where point v stands across, and where value v stands up a picture of inner height H: larger
// values lie higher.
double chartX(const GraphSettings& g, double v);
double chartY(const GraphSettings& g, double H, double v);
// Where the value axis's labels start across: four characters of the sheet left of the axis.
double valueLabelsLeft(const GraphSettings& g);

// The y axis with 11 value ticks and labels from yBase to yTop (the middle tick twice as long),
// a dashed line at value 0, the x axis at yBase with one tick per point labelled with the item
// number that the point stands for, point 1 being item firstItem.
void drawTrendAxes(platform::ui::PictureBox& picture, const GraphSettings& g, int firstItem);

// The blocks of a range list ("2/9-10" gives 2..2 and 9..10), each from its smaller to its larger
// number; an element that names no block ends the list.
struct NumberBlock {
  double from = 0;
  double to = 0;
};
std::vector<NumberBlock> rangeListBlocks(Text list);

// The block mode's axes: the y axis as drawTrendAxes draws it, the x axis with one tick per item
// of the item block list ("2/9-10" gives 2, 9 and 10), whose number becomes pointCount. The run
// window's means put the x axis at value 0; the trend window's overlays put it at yBase and
// draw the dashed zero line after it. The program yields before every tick and block; false,
// with the drawing left where it was, when the job became kStop there.
enum class BlockAxisFoot { kAtZero, kAtBaseWithZeroLine };
bool drawBlockAxes(platform::ui::PictureBox& picture, GraphSettings& g, Text itemBlocks,
                   BlockAxisFoot foot = BlockAxisFoot::kAtZero);

}  // namespace zob
