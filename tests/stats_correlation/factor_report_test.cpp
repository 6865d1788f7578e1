// The layout of the factor analysis report's blocks where their sizes change: the matrix blocks
// of 8 columns past 8 variables, the loading blocks of 6 factors with the communalities, the
// lower triangles and the score blocks of 8 factors.

#include "stats_correlation/factor_report.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/number/format.h"

namespace zob {
namespace {

// Statistics of m variables with correlation 0.5 between different variables and covariance
// 2 off, 4 on the diagonal.
FactorStatistics evenStatistics(int m) {
  FactorStatistics st;
  st.mean.assign(m, 1.5);
  st.variance.assign(m, 4);
  st.stdDev.assign(m, 2);
  st.minValue.assign(m, -1);
  st.maxValue.assign(m, 1000);
  st.covariance = Matrix(m, m);
  st.corr = Matrix(m, m);
  for (int i = 0; i < m; ++i) {
    for (int j = 0; j < m; ++j) {
      st.covariance(i, j) = i == j ? 4 : 2;
      st.corr(i, j) = i == j ? 1 : 0.5;
    }
  }
  return st;
}

TEST(FactorReport, BasicStatisticsOfEightVariablesInOneBlock) {
  const std::vector<Text> lines = basicStatisticsLines(12, evenStatistics(2));
  const std::vector<Text> expected = {
      u"****************** BASIC STATISTICS ******************",
      u"",
      u"ケース（被験者）数＝ 12 ",
      u"",
      u"  変数　　　平均　　　分散　　　ＳＤ　　　最小　　　最大",
      Text(57, u'-'),
      u"X(  1.)     1.500     4.000     2.000    -1.000  1000.000",
      u"X(  2.)     1.500     4.000     2.000    -1.000  1000.000",
      u"",
      u"  相関係数(上段)　と　共分散(下段)　マトリクス",
      u"         X(01)    X(02)",
      Text(24, u'-'),
      u"X(01)    4.000   .50000",
      u"X(02)    2.000    4.000",
      u"",
      u"[NOTE:分散．共分散はｎ－１で除した]",
  };
  EXPECT_EQ(lines, expected);
}

TEST(FactorReport, MatrixBlocksPastEightVariables) {
  for (int m : {9, 10}) {
    const std::vector<Text> lines = basicStatisticsLines(3, evenStatistics(m));
    const auto first = std::find(lines.begin(), lines.end(),
                                 u"  相関係数(上段)　と　共分散(下段)　マトリクス   No. 1 ");
    const auto second = std::find(lines.begin(), lines.end(),
                                  u"  相関係数(上段)　と　共分散(下段)　マトリクス   No. 2 ");
    ASSERT_NE(first, lines.end()) << m;
    ASSERT_NE(second, lines.end()) << m;
    EXPECT_EQ(*(first + 2), Text(78, u'-'));
    // Rows 1 to m in the first block; rows 9 and beyond hold covariances only.
    EXPECT_EQ(second - first, 1 + 2 + m + 1) << m;
    EXPECT_EQ(*(first + 3),
              u"X(01)    4.000   .50000   .50000   .50000   .50000   .50000   .50000   .50000");
    EXPECT_EQ(*(first + 2 + m),
              platform::Format(m, u"X(00)") +
                  u"    2.000    2.000    2.000    2.000    2.000    2.000    2.000    2.000");
    // The second block starts with its own first row.
    Text secondLabels = u"         X(09)";
    if (m == 10) secondLabels += u"    X(10)";
    EXPECT_EQ(*(second + 1), secondLabels);
    EXPECT_EQ(*(second + 3), m == 9 ? Text(u"X(09)    4.000") : Text(u"X(09)    4.000   .50000"));
    EXPECT_EQ(lines.end() - second, 1 + 2 + (m - 8) + 2) << m;
  }
}

TEST(FactorReport, LoadingBlocksOfSixFactors) {
  Matrix three(2, 3), seven(1, 7);
  three(0, 0) = 0.91234;
  three(1, 2) = -0.5;
  for (int j = 0; j < 7; ++j) seven(0, j) = 0.1 * (j + 1);
  const std::vector<Text> threeLines = loadingTableLines(three, {0.8, 0.25});
  const std::vector<Text> expected = {
      u"   factor loadings" + Text(16, u' ') + u" :  communalities",
      u"            a( 1.)  a( 2.)  a( 3.)",
      Text(52, u'-'),
      u"  0001  I    .9123  0.0000  0.0000 :    .8000",
      u"  0002  I   0.0000  0.0000  -.5000 :    .2500",
      u"",
      u"",
  };
  EXPECT_EQ(threeLines, expected);
  const std::vector<Text> sevenLines = loadingTableLines(seven, {1.4});
  ASSERT_EQ(sevenLines.size(), 12u);
  EXPECT_EQ(sevenLines[0], u"   factor loadings");
  EXPECT_EQ(sevenLines[2], Text(79, u'-'));
  EXPECT_EQ(sevenLines[3],
            u"  0001  I    .1000   .2000   .3000   .4000   .5000   .6000 :   1.4000");
  EXPECT_EQ(sevenLines[6], u"   factor loadings :  communalities");
  EXPECT_EQ(sevenLines[7], u"            a( 7.)");
  EXPECT_EQ(sevenLines[8], Text(34, u'-'));
  EXPECT_EQ(sevenLines[9], u"  0001  I    .7000 :   1.4000");
}

TEST(FactorReport, LowerTriangles) {
  Matrix m(2, 2);
  m(0, 0) = 1;
  m(1, 0) = -0.0004;
  m(1, 1) = 0.99951;
  const std::vector<Text> expected = {
      u"",
      u"",
      u"Residual matrix",
      u"",
      u"        X(01)    X(02)",
      Text(24, u'-'),
      u"X(01)    1.000",
      u"X(02)    -.000    1.000",
      u"",
  };
  EXPECT_EQ(lowerTriangleLines(u"Residual matrix", m), expected);
  const std::vector<Text> nine = lowerTriangleLines(u"T", Matrix(9, 9));
  ASSERT_EQ(nine.size(), 31u);
  EXPECT_EQ(nine[3], u"   No. 1 ");
  EXPECT_EQ(nine[18], u"   No. 2 ");
  // Rows above the second block's first column carry only their label.
  EXPECT_EQ(nine[21], u"X(01)");
  EXPECT_EQ(nine[29], u"X(09)    0.000");
}

TEST(FactorReport, ScoreBlocks) {
  EXPECT_EQ(scoreBlockHeading(1, 8)[0],
            u"            f(01)   f(02)   f(03)   f(04)   f(05)   f(06)   f(07)   f(08) ");
  EXPECT_EQ(scoreBlockHeading(1, 8)[1], Text(74, u'-'));
  EXPECT_EQ(scoreBlockHeading(9, 10)[0], u"            f(09)   f(10) ");
  EXPECT_EQ(scoreBlockEnd(9, 10), (std::vector<Text>{Text(26, u'-'), u"", u""}));
  const std::vector<double> scores = {1.2345, -0.5, 12.25, 0};
  EXPECT_EQ(scoreLine(12, scores, 1, 2), u"12           1.235   -.500");
  EXPECT_EQ(scoreLine(3, scores, 3, 4), u"3           12.250   0.000");
}

}  // namespace
}  // namespace zob
