// The trend chart's geometry: the initial settings of a block, and the axes as the display list
// holds them (labels, tick lengths, the dashed zero line, the block mode's item labels).

#include "stats_groups/trend_chart.h"

#include <gtest/gtest.h>

#include "../platform/ui_test_forms.h"
#include "platform/ui/picturebox.h"
#include "sheet/sheet_state.h"
#include "stats_groups/group_stats_state.h"

namespace zob {
namespace {

using platform::ui::DrawEntry;
using platform::ui::DrawStyle;
using platform::ui::Shape;

// Three lines of 200 below leave the x axis at y 2400 and five above put the top value at y 1000,
// so 1400 units carry the values. Of the width, 18 characters stay free, ten of them left of the y
// axis, and 7200 are shared among the points.
constexpr ChartFrame kFrame{.height = 3000, .width = 9000, .charWidthUnit = 100, .lineHeight = 200};

// The foot is 0 when the rounded minimum is not negative. Two equal negative extremes would give a
// span of zero to divide by, so -3 and -3 get the foot -4 and a scale of 1400 / 1.
TEST(GraphDefaults, ScaleFitsTheBlockIntoThePicture) {
  struct Case {
    double M, m;
    int n;
    double chartMax, chartMin, yBase, yTop, yScale, xScale;
  };
  // Below the x axis 600 units (three lines), above the top 1000 (five lines): 1400 for the
  // values; beside the y axis 1000 (ten characters).
  const Case cases[] = {
      {50, 10, 4, 50, 10, 0, 50, 1400.0 / 50, 7200.0 / 4},  // positive data: the axis from 0
      {20, -20, 3, 20, -20, -20, 20, 1400.0 / 40, 2400},
      {2.5, -0.5, 1, 2, 0, 0, 2, 1400.0 / 2, 7200},  // halves to the even neighbour
      {5, 5, 2, 5, 5, 0, 5, 1400.0 / 5, 3600},       // one value: the axis from 0
      {-3, -3, 2, -3, -3, -4, -3, 1400, 3600},       // spans -4 .. -3
      {100000, -70000, 2, 100000, -70000, -70000, 100000, 1400.0 / 170000, 3600},
  };
  for (const Case& c : cases) {
    const GraphDefaults d = graphDefaults(c.M, c.m, c.n, kFrame);
    SCOPED_TRACE(testing::Message() << c.M << " " << c.m);
    EXPECT_EQ(d.chartMax, c.chartMax);
    EXPECT_EQ(d.chartMin, c.chartMin);
    EXPECT_EQ(d.settings.yBase, c.yBase);
    EXPECT_EQ(d.settings.yTop, c.yTop);
    EXPECT_FLOAT_EQ(d.settings.yScale, static_cast<float>(c.yScale));
    EXPECT_FLOAT_EQ(d.settings.xScale, static_cast<float>(c.xScale));
    EXPECT_EQ(d.settings.pointCount, c.n);
    EXPECT_EQ(d.settings.dotMode, 0);
    EXPECT_EQ(d.settings.leftMargin, 1000);
    EXPECT_EQ(d.settings.bottomMargin, 600);
    // Ties foot, scale and margin together: 3000 - 600 - 1400 = 1000. The tolerance takes up the
    // rounding of the scale to float.
    EXPECT_NEAR(chartY(d.settings, kFrame.height, c.yTop), 1000, 0.5);
  }
}

// The title and dot mode are set beforehand, so the test can tell what applying keeps (the title)
// from what it resets (the dot mode).
TEST(GraphDefaults, AppliedWithTheChartLimitsTitlesKept) {
  GroupStatsState& gs = groupStats();
  gs.graph.xTitle = u"項目";
  gs.graph.dotMode = 1;
  applyGraphDefaults(graphDefaults(70000, -40000, 5, kFrame));
  EXPECT_EQ(gs.chartMax, 70000);
  EXPECT_EQ(gs.chartMin, -40000);
  EXPECT_EQ(graphSettings().yBase, -40000);
  EXPECT_EQ(graphSettings().dotMode, 0);
  EXPECT_EQ(graphSettings().pointCount, 5);
  EXPECT_EQ(graphSettings().xTitle, u"項目");
}

// A point lies at the left margin plus its index times xScale, so index 0 is on the y axis. A
// value lies (value - yBase) * yScale above the x axis: for 0 over a foot of -20 that is 1200
// units, at y 1200.
TEST(ChartCoordinates, PointsAcrossValuesUpFromTheAxis) {
  GraphSettings g;
  g.leftMargin = 1000;
  g.bottomMargin = 600;
  g.xScale = 1800;
  g.yScale = 60;
  g.yBase = -20;
  EXPECT_EQ(chartX(g, 0), 1000);
  EXPECT_EQ(chartX(g, 3), 1000 + 3 * 1800);
  EXPECT_EQ(chartY(g, 3000, -20), 2400);  // the x axis
  EXPECT_EQ(chartY(g, 3000, 0), 2400 - 20 * 60);
  EXPECT_EQ(chartY(g, 3600, 0), 3000 - 20 * 60);  // the picture's height at the call
}

// The picture is 60 units larger each way than its inner area, which has to equal the frame the
// settings are computed for, or the expected coordinates would shift.
class FrmTrendChart : public platform::ui::Form {
 public:
  FrmTrendChart() : Form("frmChart") {}
  platform::ui::PictureBox Picture1{this, "Picture1"};

 protected:
  void design() override {
    Move(0, 0, 9600, 3600);
    Picture1.Move(0, 0, 9060, 3060);  // inner 9000 x 3000
  }
};

class TrendAxes : public ::testing::Test {
 protected:
  void SetUp() override {
    zob_test::showOnStart(s, form);
    // The character width has to match the frame's. The job is cleared because a kStop still
    // standing would end the block mode at its yield.
    s.call([] {
      sheet().charWidthUnit = 100;
      sheet().job = Job::kNone;
    });
  }
  // Keeps the order of drawing, which the tests rely on when they pick lines and labels by index.
  std::vector<DrawEntry> of(Shape shape) const {
    std::vector<DrawEntry> out;
    for (const DrawEntry& e : form.Picture1.entries())
      if (e.shape == shape) out.push_back(e);
    return out;
  }
  std::vector<Text> texts() const {
    std::vector<Text> out;
    for (const DrawEntry& e : of(Shape::kText)) out.push_back(e.text);
    return out;
  }
  // Scaled as the defaults of a block from m to M over n items would be.
  static GraphSettings settingsOf(double M, double m, int n) {
    return graphDefaults(M, m, n,
                         {.height = 3000, .width = 9000, .charWidthUnit = 100, .lineHeight = 200})
        .settings;
  }
  // Declared ahead of the session, so it is destroyed after it.
  FrmTrendChart form;
  platform::host::Session s;
};

TEST_F(TrendAxes, ValueLabelsTicksAndItemNumbers) {
  const GraphSettings g = settingsOf(50, 0, 3);
  // The 4 is the number of the first item, so the three points are labelled 4, 5 and 6.
  s.call([&] { drawTrendAxes(form.Picture1, g, 4); });
  EXPECT_EQ(texts(), (std::vector<Text>{u".", u"5.", u"10.", u"15.", u"20.", u"25.", u"30.", u"35.",
                                        u"40.", u"45.", u"50.", u"4", u"5", u"6"}));
  const std::vector<DrawEntry> lines = of(Shape::kLine);
  // The y axis, 11 value ticks, the zero line, the x axis and 3 point ticks.
  ASSERT_EQ(lines.size(), 1u + 11 + 1 + 1 + 3);
  EXPECT_EQ(lines[0].from, (platform::ui::Point{1000, 2400}));
  EXPECT_EQ(lines[0].to, (platform::ui::Point{1000, 1000}));
  // Ten steps of 1400 / 10 = 140 units, with the middle tick twice as long as the others.
  for (int k = 0; k <= 10; ++k) {
    const DrawEntry& tick = lines[1 + k];
    EXPECT_EQ(tick.to.x - tick.from.x, k == 5 ? 100 : 50) << k;
    EXPECT_DOUBLE_EQ(tick.from.y, 2400 - k * 140.0) << k;
  }
  const DrawEntry& xAxis = lines[13];
  EXPECT_EQ(xAxis.drawStyle, DrawStyle::kSolid);
  // The x axis is drawn from its right end back to the y axis; with 7200 / 3 = 2400 units a point
  // it ends at 8200.
  EXPECT_EQ(xAxis.from, (platform::ui::Point{1000 + 3 * 2400, 2400}));
  EXPECT_EQ(xAxis.to, (platform::ui::Point{1000, 2400}));
  EXPECT_EQ(lines[14].from, (platform::ui::Point{3400, 2400}));
  EXPECT_EQ(lines[14].to, (platform::ui::Point{3400, 2500}));
  const std::vector<DrawEntry> printed = of(Shape::kText);
  // Half a line above the tick at 2400, which centres the label on it.
  EXPECT_EQ(printed[0].from, (platform::ui::Point{600, 2300}));
  EXPECT_EQ(printed[11].from, (platform::ui::Point{3300, 2500}));
  EXPECT_EQ(printed[0].font.name, u"ＭＳ ゴシック");
  EXPECT_EQ(printed[0].font.size, 8);
  // The labels' size 8 must not stay set on the picture, or later text would be printed in it.
  EXPECT_EQ(form.Picture1.FontSize(), 10);
}

TEST_F(TrendAxes, NegativeDataPutTheDashedZeroLineAboveTheAxis) {
  const GraphSettings g = settingsOf(20, -20, 2);
  s.call([&] { drawTrendAxes(form.Picture1, g, 1); });
  const std::vector<DrawEntry> lines = of(Shape::kLine);
  const DrawEntry& zero = lines[12];
  const DrawEntry& xAxis = lines[13];
  EXPECT_EQ(zero.drawStyle, DrawStyle::kDash);
  EXPECT_EQ(xAxis.drawStyle, DrawStyle::kSolid);
  // The scale is 1400 / 40 = 35, so value 0 lies 20 * 35 = 700 above the axis at 2400.
  EXPECT_DOUBLE_EQ(zero.from.y, 1700);
  EXPECT_DOUBLE_EQ(xAxis.from.y, 2400);
  EXPECT_EQ(texts().front(), u"-20.");
  EXPECT_EQ(form.Picture1.DrawStyle(), DrawStyle::kSolid);
}

TEST_F(TrendAxes, BlockModeLabelsTheItemsOfTheBlockList) {
  GraphSettings g = settingsOf(20, -20, 5);
  bool drawn = false;
  s.call([&] { drawn = drawBlockAxes(form.Picture1, g, u"2/9-10"); });
  // The drawing yields on its way, so its result and the new point count are there only after
  // settling; both locals are captured by reference and must live until then.
  s.settle();
  EXPECT_TRUE(drawn);
  EXPECT_EQ(g.pointCount, 3);
  const std::vector<Text> all = texts();
  // The first 11 texts are the value labels.
  const std::vector<Text> labels(all.begin() + 11, all.end());
  EXPECT_EQ(labels, (std::vector<Text>{u"2", u"9", u"10"}));
  const std::vector<DrawEntry> lines = of(Shape::kLine);
  ASSERT_EQ(lines.size(), 1u + 11 + 1 + 3);  // no dashed line
  // Without a zero line the x axis moves up one place, from index 13 to 12.
  const DrawEntry& xAxis = lines[12];
  EXPECT_EQ(xAxis.drawStyle, DrawStyle::kSolid);
  EXPECT_DOUBLE_EQ(xAxis.from.y, 1700);  // at value 0
  EXPECT_DOUBLE_EQ(lines[13].from.y, 1700);
  EXPECT_DOUBLE_EQ(lines[13].to.y, 1800);
  EXPECT_EQ(form.Picture1.FontSize(), 10);
}

TEST_F(TrendAxes, BlockModeEndsWhereItIsStopped) {
  GraphSettings g = settingsOf(20, -20, 5);
  // Starts as true so that the false below can only come from the stopped drawing.
  bool drawn = true;
  s.call([&] { drawn = drawBlockAxes(form.Picture1, g, u"2/9-10"); });
  // The call has returned at the yield, so the stop is in place before settling resumes the
  // drawing.
  sheet().job = Job::kStop;  // at the yield before the first tick
  s.settle();
  EXPECT_FALSE(drawn);
  // A stopped drawing leaves the count as it was, not at the list's 3.
  EXPECT_EQ(g.pointCount, 5);
  EXPECT_EQ(of(Shape::kLine).size(), 1u);  // the y axis only
}

TEST_F(TrendAxes, BlockListWithABadElementEndsThere) {
  GraphSettings g = settingsOf(20, -20, 5);
  s.call([&] { drawBlockAxes(form.Picture1, g, u"3/-4/6"); });
  s.settle();
  // Only the 3 counts: -4 ends the list, and the valid 6 behind it is not reached.
  EXPECT_EQ(g.pointCount, 1);
}

}  // namespace
}  // namespace zob
