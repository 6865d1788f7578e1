// The record-value trend's scales: the reset from a block's extremes, the refit between a typed
// top and foot, the zoom limits and the typed answers with their refusals.

#include "stats_groups/trend_scaling.h"

#include <gtest/gtest.h>

namespace zob {
namespace {

// Value height 6000 - 8 x 200 = 4400; width for the points 9000 - 18 x 100 = 7200.
constexpr ChartFrame kScalingFrame{
    .height = 6000, .width = 9000, .charWidthUnit = 100, .lineHeight = 200};

TEST(TrendScale, ResetPutsTheFootAtTheMinimumOrZeroAndFitsTheTop) {
  struct Case {
    double M, m;
    int n;
    double top, foot;
  };
  const Case cases[] = {
      {80, 0, 8, 80, 0},      // the axis from 0 to 80
      {80, -20, 8, 80, -20},  // the zero line inside the axis
      {80, 30, 4, 80, 0},     // a minimum above 0: the axis still from 0
      {2.5, -0.5, 1, 2, 0},   // halves to the even neighbour
      {3.5, -1.5, 2, 4, -2},
      {-3, -3, 2, -2, -3},  // one value: the top one above it
      {0.4, 0.2, 2, 1, 0},  // every value rounds to the foot
      {32767, -32768, 3, 32767, -32768},
      {100000, -70000, 2, 100000, -70000},  // held wide, not wrapped
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.M << " " << c.m);
    GraphSettings g;
    g.dotMode = 1;
    g.xTitle = u"項目";
    const ValueAxisEnds ends = resetTrendScale(g, c.M, c.m, c.n, kScalingFrame);
    EXPECT_EQ(ends.chartMax, c.top);
    EXPECT_EQ(ends.lineMinimum, c.foot);
    EXPECT_EQ(g.yTop, static_cast<float>(c.top));
    EXPECT_EQ(g.yBase, static_cast<float>(c.foot));
    EXPECT_FLOAT_EQ(g.yScale, static_cast<float>(4400 / (c.top - c.foot)));
    EXPECT_FLOAT_EQ(g.xScale, static_cast<float>(7200.0 / c.n));
    EXPECT_EQ(g.pointCount, c.n);
    EXPECT_EQ(g.dotMode, 0);
    EXPECT_EQ(g.leftMargin, 1000);
    EXPECT_EQ(g.bottomMargin, 600);
    EXPECT_EQ(g.xTitle, u"項目");
    // The top lies five lines below the picture's top edge: the foot and the scale agree.
    EXPECT_NEAR(chartY(g, kScalingFrame.height, c.top), 5 * kScalingFrame.lineHeight, 0.5);
    EXPECT_NEAR(chartY(g, kScalingFrame.height, c.foot), kScalingFrame.height - g.bottomMargin,
                0.5);
  }
}

TEST(TrendScale, RescaleFitsATypedFootAndTopIntoTheValueHeight) {
  GraphSettings g;
  resetTrendScale(g, 80, 0, 8, kScalingFrame);
  struct Case {
    double top, foot;
    int n;
  };
  const Case cases[] = {{201, 0, 8}, {80, -0.5, 3}, {80, 40, 8}, {-10, -200, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.top << " " << c.foot);
    rescaleGraph(g, {c.top, c.foot}, c.n, kScalingFrame);
    EXPECT_EQ(g.pointCount, c.n);
    EXPECT_FLOAT_EQ(g.xScale, static_cast<float>(7200.0 / c.n));
    EXPECT_EQ(g.leftMargin, 1000);  // the margins stay
    EXPECT_EQ(g.bottomMargin, 600);
    EXPECT_NEAR(chartY(g, kScalingFrame.height, c.foot), 5400, 0.5);
    EXPECT_NEAR(chartY(g, kScalingFrame.height, c.top), 1000, 0.5);
  }
}

TEST(TrendScale, ZoomsStopAtTheirLimits) {
  struct Case {
    float scale;
    double factor;
    std::optional<float> result;
  };
  const Case cases[] = {
      {1000, kZoomIn, 1100.0f},
      {11818, kZoomIn, static_cast<float>(11818 * 1.1)},  // just below 13000
      {11819, kZoomIn, std::nullopt},                     // just above
      {1000, kZoomOut, 900.0f},
      {112, kZoomOut, static_cast<float>(112 * 0.9)},  // 100.8
      {111, kZoomOut, std::nullopt},                   // 99.9
      {50, kZoomIn, 55.0f},                            // enlarging a small scale has no floor
      {20000, kZoomOut, 18000.0f},                     // nor shrinking a large one a ceiling
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.scale << " x " << c.factor);
    const std::optional<float> r = zoomedScale(c.scale, c.factor);
    ASSERT_EQ(r.has_value(), c.result.has_value());
    if (r) {
      EXPECT_FLOAT_EQ(*r, *c.result);
    }
  }
}

TEST(TrendScale, TypedTopAndFoot) {
  using K = AxisAnswer::Kind;
  struct Case {
    bool top;
    std::u16string_view answer;
    ValueAxisEnds ends;
    K kind;
    double value;
  };
  const Case cases[] = {
      {true, u"200.6", {80, 0}, K::kSet, 201},
      {true, u" 50.5", {80, 0}, K::kSet, 50},  // halves to even
      {true, u"", {80, 0}, K::kNothing, 0},
      {true, u"abc", {80, 0}, K::kRefused, 0},  // reads 0: not above the foot
      {true, u"abc", {80, -5}, K::kSet, 0},
      {true, u"0", {80, 0}, K::kRefused, 0},
      {true, u"32767", {80, 0}, K::kSet, 32767},
      {true, u"32767.4", {80, 0}, K::kRefused, 0},
      {true, u"-40000", {80, -50000}, K::kSet, -40000},  // below -32768 is kept
      {false, u"-0.5", {80, 0}, K::kSet, -0.5},          // the foot as typed
      {false, u"", {80, 0}, K::kNothing, 0},
      {false, u"80", {80, 0}, K::kRefused, 0},
      {false, u"79.9", {80, 0}, K::kSet, 79.9},
      {false, u"abc", {80, 0}, K::kSet, 0},
      {false, u"abc", {-1, -5}, K::kRefused, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.top << " " << platform::toUtf8(Text(c.answer)));
    const AxisAnswer a = c.top ? topAnswer(c.answer, c.ends) : footAnswer(c.answer, c.ends);
    EXPECT_EQ(a.kind, c.kind);
    if (c.kind == K::kSet) {
      EXPECT_EQ(a.value, c.value);
    }
  }
}

TEST(TrendScale, PromptsNameTheCurrentValueWithoutALeadingBlank) {
  EXPECT_EQ(topPrompt(80),
            u"今の最大値は表示の通り(Y軸)80ですが,任意の値を設定して下さい。"
            u"但し32767以下のこと｡\r最大値は");
  EXPECT_EQ(footPrompt(-0.5),
            u"今の最小値は表示の通り(Y軸)-.5ですが,任意の値を設定して下さい。"
            u"\r最小値は");
}

}  // namespace
}  // namespace zob
