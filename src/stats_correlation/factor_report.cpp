/*
 * Lays the results out as lines of text without writing them: the functions hold no state, and the
 * caller sends the lines on in the order returned. Wide tables are cut into blocks of columns,
 * each with its own heading and row labels. Most tables come back whole, but the scores are made
 * in pieces, a heading, a line per case and an end for each block, so that they need not all be
 * held at once.
 */
#include "stats_correlation/factor_report.h"

#include <algorithm>

#include "platform/number/format.h"
#include "platform/number/number.h"
#include "stats_correlation/report_format.h"

namespace zob {

using platform::Format;

namespace {

constexpr int kMatrixBlock = 8;
constexpr int kLoadingBlock = 6;

Text dashes(int count) {
  return Text(count, u'-');
}

// "    X(01)    X(02)..." for columns c0..c1 (from 1).
Text columnLabels(int c0, int c1) {
  Text line;
  for (int p = c0; p <= c1; ++p) line += Format(p, u"    X(00)");
  return line;
}

}  // namespace

Text printed(double x) {
  return platform::printForm(x);
}

std::vector<Text> basicStatisticsLines(long caseCount, const FactorStatistics& stats) {
  const int m = static_cast<int>(stats.mean.size());
  std::vector<Text> lines = {
      Text(18, u'*') + u" BASIC STATISTICS " + Text(18, u'*'),           Text(),
      u"ケース（被験者）数＝" + printed(static_cast<double>(caseCount)), Text(),
      u"  変数　　　平均　　　分散　　　ＳＤ　　　最小　　　最大",       dashes(57),
  };
  for (int p = 0; p < m; ++p) {
    Text line = u"X(" + formatFixed(static_cast<double>(p + 1), 3, 0) + u")";
    for (double x :
         {stats.mean[p], stats.variance[p], stats.stdDev[p], stats.minValue[p], stats.maxValue[p]})
      line += formatFixed(x, 6, 3);
    lines.push_back(line);
  }
  int block = 0;
  // Ten variables give the blocks 1 to 8 and 9 to 10. The number in the title appears only when
  // there is more than one block.
  for (int c0 = 1; c0 <= m; c0 += kMatrixBlock) {
    ++block;
    const int c1 = std::min(c0 + kMatrixBlock - 1, m);
    lines.push_back(Text());
    Text title = u"  相関係数(上段)　と　共分散(下段)　マトリクス";
    if (m > kMatrixBlock) title += u"   No." + printed(block);
    lines.push_back(title);
    lines.push_back(u"     " + columnLabels(c0, c1));
    // Nine dashes for each column, the width of one label, and 6 for the row label: 78 for a full
    // block.
    lines.push_back(dashes((c1 - c0 + 1) * 9 + 6));
    for (int q = c0; q <= m; ++q) {
      Text line = Format(q, u"X(00)");
      for (int p = c0; p <= c1; ++p) {
        // p and q count from 1, hence the - 1. The diagonal falls to the covariance side and so
        // shows the variance. The places before and after the point add up to 8 in both forms,
        // which keeps the columns in line.
        line += p > q ? formatFixed(stats.corr(q - 1, p - 1), 3, 5)
                      : formatFixed(stats.covariance(q - 1, p - 1), 5, 3);
      }
      lines.push_back(line);
    }
  }
  lines.push_back(Text());
  lines.push_back(u"[NOTE:分散．共分散はｎ－１で除した]");
  return lines;
}

EigenvalueReport eigenvalueReport(const Text& diagonalLabel, const std::vector<double>& values) {
  EigenvalueReport report{u"相関マトリクスの固有値　　（ Diagonal = " + diagonalLabel + u" )", {}};
  // The order is the caller's, largest first when the values come from jacobiEigen.
  for (double x : values) report.values += formatFixed(x, 2, 3);
  return report;
}

std::vector<Text> loadingTableLines(const Matrix& loading, const std::vector<double>& communality) {
  const int n = loading.rows(), factors = loading.cols();
  std::vector<Text> lines;
  for (int c0 = 1; c0 <= factors; c0 += kLoadingBlock) {
    const int c1 = std::min(c0 + kLoadingBlock - 1, factors);
    Text heading = u"   factor loadings";
    // Only the last block names the communalities, though their column stands in each. The padding
    // is 8 blanks for every factor after the block's first: 16 for factors 1 to 3.
    if (c1 == factors) heading += Text(8 * (factors - c0), u' ') + u" :  communalities";
    lines.push_back(heading);
    Text labels(10, u' ');
    for (int j = c0; j <= c1; ++j)
      labels += u"  a(" + formatFixed(static_cast<double>(j), 2, 0) + u")";
    lines.push_back(labels);
    lines.push_back(dashes((c1 - c0 + 1) * 9 + 25));
    for (int i = 0; i < n; ++i) {
      Text line = Format(i + 1, u"  0000  I ");
      for (int j = c0; j <= c1; ++j) line += formatFixed(loading(i, j - 1), 3, 4);
      lines.push_back(line + u" :  " + formatFixed(communality[i], 2, 4));
    }
    lines.push_back(Text());
    lines.push_back(Text());
  }
  return lines;
}

std::vector<Text> lowerTriangleLines(const Text& title, const Matrix& m) {
  const int n = m.rows();
  std::vector<Text> lines = {Text()};
  int block = 0;
  for (int c0 = 1; c0 <= n; c0 += kMatrixBlock) {
    ++block;
    const int c1 = std::min(c0 + kMatrixBlock - 1, n);
    lines.push_back(Text());
    lines.push_back(title);
    // A single block gets an empty line in place of its number, so the line count stays the same.
    lines.push_back(n <= kMatrixBlock ? Text() : u"   No." + printed(block));
    lines.push_back(u"    " + columnLabels(c0, c1));
    lines.push_back(dashes((c1 - c0 + 1) * 9 + 6));
    for (int q = 1; q <= n; ++q) {
      Text line = Format(q, u"X(00)");
      // Every block lists all rows. Those above its first column have no elements and show only
      // their label: with 10 variables the second block has numbers in rows 9 and 10 alone.
      for (int p = c0; p <= std::min(c1, q); ++p) line += formatFixed(m(q - 1, p - 1), 5, 3);
      lines.push_back(line);
    }
    lines.push_back(Text());
  }
  return lines;
}

// The 10 blanks stand over the case number that scoreLine pads to the same width; each label takes
// 8 characters, as the dashes allow.
std::vector<Text> scoreBlockHeading(int c0, int c1) {
  Text heading(10, u' ');
  for (int j = c0; j <= c1; ++j) heading += Format(j, u"  f(00) ");
  return {heading, dashes((c1 - c0 + 1) * 8 + 10)};
}

Text scoreLine(long caseNumber, const std::vector<double>& scores, int c0, int c1) {
  Text line = platform::CStr(static_cast<double>(caseNumber));
  // The test also guards the subtraction, which is unsigned and would wrap for a longer number;
  // such a number just pushes its scores to the right.
  if (line.size() < 10) line.append(10 - line.size(), u' ');
  // `scores` holds all factors of the case, and c0..c1 picks out the block's share.
  for (int j = c0; j <= c1; ++j) line += formatFixed(scores[j - 1], 4, 3);
  return line;
}

// Takes the same c0 and c1 as the heading, so that the closing rule matches the opening one.
std::vector<Text> scoreBlockEnd(int c0, int c1) {
  return {dashes((c1 - c0 + 1) * 8 + 10), Text(), Text()};
}

}  // namespace zob
