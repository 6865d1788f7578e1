#pragma once
// The blocks the factor analysis writes to the results file, as lines of text (each written with
// a line end). Variables, factors and cases are numbered from 1 in the report; the matrices
// and vectors given are indexed from 0. Numbers stand as formatFixed writes them.

#include <vector>

#include "platform/text/encoding.h"
#include "stats_correlation/factor_math.h"

namespace zob {

using platform::Text;

// "BASIC STATISTICS": the case count, each variable's mean, variance, SD, minimum and maximum,
// then correlations above and covariances on and below the diagonal in blocks of 8 columns.
std::vector<Text> basicStatisticsLines(long caseCount, const FactorStatistics& stats);

// The eigenvalue report under "Diagonal = label": its heading and the values on one line, which
// the results viewer shows too.
struct EigenvalueReport {
  Text heading;
  Text values;
  std::vector<Text> lines() const { return {Text(), heading, values, Text()}; }
};
EigenvalueReport eigenvalueReport(const Text& diagonalLabel, const std::vector<double>& values);

// Loadings and communalities in blocks of 6 factors, the communalities beside every block.
std::vector<Text> loadingTableLines(const Matrix& loading, const std::vector<double>& communality);

// The lower triangle of m under the title, in blocks of 8 columns.
std::vector<Text> lowerTriangleLines(const Text& title, const Matrix& m);

// The factor scores in blocks of kScoreBlock factors: a block's heading (factors c0..c1, from 1),
// each case's line, and its closing lines.
constexpr int kScoreBlock = 8;
std::vector<Text> scoreBlockHeading(int c0, int c1);
Text scoreLine(long caseNumber, const std::vector<double>& scores, int c0, int c1);
std::vector<Text> scoreBlockEnd(int c0, int c1);

// The number as a printed line writes it: a sign place, the digits, a trailing blank.
Text printed(double x);

}  // namespace zob
