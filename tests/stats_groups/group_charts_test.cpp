// A group's distribution chart: the values that are charted, the classes over the shared range
// (a value at the top end in the last class), and what is drawn: axes, ticks at X = 132 .. 580,
// bars in per cent of the group's N centred on their ticks, the labels as the run prints them and
// as the windows' own commands print them.

#include "stats_groups/group_charts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string_view>
#include <vector>

#include "../platform/ui_test_forms.h"
#include "platform/number/number.h"
#include "platform/ui/picturebox.h"
#include "storage/text_utilities.h"

namespace zob {
namespace {

using platform::ui::DrawEntry;
using platform::ui::Shape;

TEST(GroupChartValues, OnlyTheGroupsOwnWholeNumberCells) {
  const GroupedValues values = {{1, 1}, {2, 2}, {3, 1, false}, {4, 1}};
  EXPECT_EQ(groupChartValues(values, 1).values, (std::deque<double>{1, 4}));
  EXPECT_TRUE(groupChartValues(values, 3).values.empty());
}

TEST(GroupClasses, FifteenClassesWidenedByHalfAClassAtEachEnd) {
  // 0..30 by w = 2: classes of width 32 / 15 from -1 to 31.
  const ChartClasses c = groupClasses({-1, 0, 30, 31, 31.5, -2, 15}, 30, 0, 15);
  EXPECT_EQ(c.bottom, -1);
  EXPECT_EQ(c.top, 31);
  EXPECT_DOUBLE_EQ(c.W, 32.0 / 15);
  ASSERT_EQ(c.counts.size(), 16u);
  EXPECT_EQ(c.counts[0], 2);   // 31.5 and -2
  EXPECT_EQ(c.counts[1], 2);   // -1 and 0
  EXPECT_EQ(c.counts[8], 1);   // 15
  EXPECT_EQ(c.counts[15], 2);  // 30 and 31, the top itself
}

// Limits 1 and 9 in four classes: from 0 to 10 by 2.5, boundaries that are exact in binary.
TEST(GroupClasses, ABoundaryBelongsToTheUpperClassTheLimitsToTheEndClasses) {
  struct Case {
    double x;
    size_t cls;
  } cases[] = {{0, 1},   {1, 1}, {2.4999, 1}, {2.5, 2},    {5, 3},
               {7.5, 4}, {9, 4}, {10, 4},     {-0.001, 0}, {10.001, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    const ChartClasses classes = groupClasses({c.x}, 9, 1, 4);
    EXPECT_EQ(classes.bottom, 0);
    EXPECT_EQ(classes.W, 2.5);
    EXPECT_EQ(classes.counts[c.cls], 1);
  }
}

// Limits 0 and 4 in five classes: bottom -0.4, W 0.96, boundaries 0.56, 1.52, 2.48 and 3.44, top
// 4.4; none of them is a double, and (x - bottom) / W in doubles put each boundary in the class
// below it. Each value is read from its cell, as the windows read it.
TEST(GroupClasses, AValueOnABoundaryGoesToTheClassAboveItDecidedOnItsDecimal) {
  struct Case {
    const char* cell;
    size_t cls;
  } cases[] = {
      {"0.559999999999999", 1},
      {"0.56", 2},
      {"0.560000000000001", 2},
      {"0.5600000000000000001", 2},  // the double of 0.56, above it
      {"1.52", 3},
      {"2.48", 4},
      {"3.44", 5},
      {"4.4", 5},  // top itself
      {"4.400000000000001", 0},
      {"-0.4", 1},
      {"-0.400000000000001", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cell);
    GroupValueList values;
    values.wide.note(0, platform::ExactNumber(c.cell));
    values.values.push_back(*cellNumber(c.cell));
    const ChartClasses classes = groupClasses(values, 4, 0, 5);
    EXPECT_EQ(classes.counts[c.cls], 1);
  }
}

// 0.56 and 0.5600000000000000001, one double, in one group and one list, in either order: the
// boundary's own cell goes to class 2 and the longer one, just above it, too;
// 0.5599999999999999999, of the same double, stays below in class 1. The group's chart values take
// each cell's decimal along.
TEST(GroupClasses, CellsOfOneDoubleAreEachPlacedByTheirOwnDecimal) {
  const std::vector<std::vector<const char*>> lists = {
      {"0.5599999999999999999", "0.56"},
      {"0.56", "0.5599999999999999999"},
      {"0.5600000000000000001", "0.5599999999999999999", "0.56"},
  };
  for (const auto& cells : lists) {
    SCOPED_TRACE(cells.front());
    GroupedValues grouped;
    size_t below = 0;
    for (const char* cell : cells) {
      ASSERT_EQ(*cellNumber(cell), 0.56) << cell;
      grouped.push_back({*cellNumber(cell), 1, true}, platform::ExactNumber(cell));
      grouped.push_back({*cellNumber(cell), 2, true}, platform::ExactNumber(cell));
      below += std::string_view(cell).starts_with("0.55");
    }
    const ChartClasses classes = groupClasses(groupChartValues(grouped, 2), 4, 0, 5);
    EXPECT_EQ(classes.counts[1], below);
    EXPECT_EQ(classes.counts[2], cells.size() - below);
  }
}

TEST(GroupClasses, ValuesFarBeyondSixteenBits) {
  const ChartClasses c = groupClasses({100000, 250000}, 250000, 100000, 15);
  EXPECT_EQ(c.counts[1], 1);
  EXPECT_EQ(c.counts[15], 1);
}

class FrmChart : public platform::ui::Form {
 public:
  FrmChart() : Form("frmChart") {}
  platform::ui::PictureBox Picture1{this, "Picture1"};

 protected:
  void design() override {
    Move(0, 0, 6600, 4200);
    Picture1.Move(120, 360, 6300, 3300);  // inner height 3240: the baseline at Y = 172
  }
};

class GroupChartDrawing : public ::testing::Test {
 protected:
  void SetUp() override { zob_test::showOnStart(s, form); }
  std::vector<DrawEntry> of(Shape shape) const {
    std::vector<DrawEntry> out;
    for (const DrawEntry& e : form.Picture1.entries())
      if (e.shape == shape) out.push_back(e);
    return out;
  }
  FrmChart form;
  platform::host::Session s;
};

TEST_F(GroupChartDrawing, AxesTicksBarsAndLabels) {
  // Four values, three of them in class 1 and one in class 15.
  const ChartClasses classes = groupClasses({1, 1, 1.5, 15}, 15, 1, 15);
  s.call([&] {
    drawGroupDistribution(form.Picture1, classes, {.N = 4, .mean = 4.625, .SD = 6.1}, 4);
  });
  const double baseY = 172 * 15;
  const std::vector<DrawEntry> lines = of(Shape::kLine);
  ASSERT_EQ(lines.size(), 2u + 15 + 10);
  EXPECT_EQ(lines[0].from, (platform::ui::Point{1000, baseY}));
  EXPECT_EQ(lines[0].to, (platform::ui::Point{1000, baseY - 1500}));
  EXPECT_EQ(lines[1].to, (platform::ui::Point{6130, baseY}));
  EXPECT_EQ(lines[2].from.x, 1320);
  EXPECT_EQ(lines[16].from.x, 5800);
  EXPECT_EQ(lines[16].to.y, baseY + 60);

  const std::vector<DrawEntry> bars = of(Shape::kFilledBox);
  ASSERT_EQ(bars.size(), 15u);
  EXPECT_EQ(bars[0].from, (platform::ui::Point{1160, baseY}));
  EXPECT_EQ(bars[0].to, (platform::ui::Point{1480, baseY - 75 * 15}));  // 75 %
  EXPECT_EQ(bars[0].color, 7u);
  EXPECT_EQ(bars[14].from.x, 5640);
  EXPECT_EQ(bars[14].to, (platform::ui::Point{5960, baseY - 25 * 15}));
  EXPECT_EQ(bars[7].to.y, baseY);  // an empty class: no height

  std::vector<Text> texts;
  for (const DrawEntry& e : of(Shape::kText)) texts.push_back(e.text);
  // The marks stand in the middle of the first and the last class (1.0311.. and 14.9688..),
  // under "#.###": the full digits would run past the picture's right edge.
  EXPECT_EQ(texts,
            (std::vector<Text>{u"1.031", u"14.969", u"100%", u"0%", u"N=4  m=4.625  SD=6.1"}));
  const std::vector<DrawEntry> printed = of(Shape::kText);
  EXPECT_EQ(printed[0].from, (platform::ui::Point{1320, (172 + 7) * 15}));
  // The last mark, wider than the room right of its tick at 5800, ends at the right edge.
  EXPECT_LT(printed[1].from.x, 5800);
  EXPECT_DOUBLE_EQ(printed[1].from.x + form.Picture1.TextWidth(printed[1].text),
                   form.Picture1.ScaleWidth());
  EXPECT_EQ(printed[2].from, (platform::ui::Point{420, (172 - 110) * 15}));
  EXPECT_EQ(printed[3].from, (platform::ui::Point{650, (172 - 8) * 15}));
  EXPECT_EQ(printed[4].from, (platform::ui::Point{0, 3240 - 270}));
}

// A window's own redraw: the class marks under "#.###", "100%" and "  0%" at the left edge and
// the N line under its patterns; "100%" only inside the picture unless the scale is unified.
TEST_F(GroupChartDrawing, TheWindowsLabelsAndTheirPlaces) {
  // 0..30 in 15 classes: the first mark is -1 + 16/15, the last 31 - 16/15.
  const ChartClasses classes = groupClasses({0, 1, 2, 3, 4, 7, 8, 9, 10, 11}, 30, 0, 15);
  const GroupChart chart{.N = 10, .mean = 5.5, .SD = 2.5};
  s.call([&] {
    drawGroupDistribution(form.Picture1, classes, chart, 10, {.xFactor = 12, .windowLabels = true});
  });
  const double baseY = 172 * 15;
  std::vector<DrawEntry> printed = of(Shape::kText);
  std::vector<Text> texts;
  for (const DrawEntry& e : printed) texts.push_back(e.text);
  EXPECT_EQ(texts,
            (std::vector<Text>{u".067", u"29.933", u"100%", u"  0%", u"N=10  m=5.5  SD=2.5"}));
  EXPECT_EQ(printed[0].from, (platform::ui::Point{(100 + 32) * 12, (172 + 7) * 15}));
  EXPECT_EQ(printed[2].from, (platform::ui::Point{12, (172 - 110) * 15}));
  EXPECT_EQ(printed[3].from, (platform::ui::Point{12, (172 - 8) * 15}));
  EXPECT_EQ(printed[4].from, (platform::ui::Point{0, 3240 - 270}));
  const std::vector<DrawEntry> bars = of(Shape::kFilledBox);
  ASSERT_EQ(bars.size(), 15u);
  EXPECT_EQ(bars[0].to.y, baseY - 20 * 15);  // 0 and 1 of ten values
  EXPECT_EQ(bars[0].from.x, (100 + 16) * 12);

  // Three times as tall: 110 % lies above the picture's top.
  const GroupChart tall{.chartScale = 3, .N = 10};
  for (bool unified : {false, true}) {
    s.call([&] {
      form.Picture1.Cls();
      drawGroupDistribution(form.Picture1, classes, tall, 10,
                            {.windowLabels = true, .topLabelAlways = unified});
    });
    texts.clear();
    for (const DrawEntry& e : of(Shape::kText)) texts.push_back(e.text);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), u"100%"), unified ? 1 : 0);
  }
}

// The N line of a mean and spread of many digits reads the same at the run and at a window's
// redraw.
TEST_F(GroupChartDrawing, TheNLineIsFormedOneWayAtTheRunAndAtARedraw) {
  const ChartClasses classes = groupClasses({66, 67, 67}, 70, 60, 15);
  const GroupChart chart{.N = 3, .mean = 200.0 / 3, .SD = 1.0 / 3};
  for (bool window : {false, true}) {
    SCOPED_TRACE(window ? "redraw" : "run");
    s.call([&] {
      form.Picture1.Cls();
      drawGroupDistribution(form.Picture1, classes, chart, 3, {.windowLabels = window});
    });
    EXPECT_EQ(of(Shape::kText).back().text, u"N=3  m=66.666667  SD=.333333");
  }
}

TEST_F(GroupChartDrawing, NoValuesNoBars) {
  s.call([&] { drawGroupDistribution(form.Picture1, groupClasses({}, 5, 4, 15), {.N = 0}, 0); });
  EXPECT_TRUE(of(Shape::kFilledBox).empty());
}

}  // namespace
}  // namespace zob
