#pragma once
// Scoring a test held in the open table, and deviation scores of an item.
//
// Scoring: every record of the range that has an answer (any item but the ID neither blank nor
// "*") gets its raw score, the points of every board row whose item holds exactly the row's
// answer; a record without answers gets "*". Deviation scores: an existing item is the raw score,
// and a record takes part when that item holds a plain number (digits with at most one ".").
// Either way the records that take part give N, the sum, the mean and both standard deviations,
// and each of them gets its T score, z score and 5-level value in the target items; every other
// record of the range, and every record when the SD is 0, gets "*" there.
//
// Each value counts as the decimal its text is written as: the sums are exact (platform/number/
// exact_sums.h), the figures correctly rounded, and a z score on a level's bound is on it.
//
// The table is read twice (count and sums, then writing) and rewritten once, through its work
// file: a failure or a crash leaves the table wholly as it was or wholly scored. Records past
// the end of the file are not scored and never made. A written text too wide for its item is
// fitted to it, and the fitted raw score is the value that counts.

#include <gmpxx.h>

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/text/encoding.h"

namespace zob {

using platform::Bytes;

// A question of the board: the item holding the answers, the correct answer (trimmed CP932
// bytes, compared byte for byte) and the points it gives.
struct BoardRow {
  int item = 0;
  Bytes answer;
  double points = 0;
};

enum class ScoringMode { kScoring, kDeviation };

constexpr int kNoItem = -1;  // a target item that is not written

struct ScoringJob {
  ScoringMode mode = ScoringMode::kScoring;
  std::vector<BoardRow> board;  // scoring only
  int rawItem = 0;
  int tItem = kNoItem, zItem = kNoItem, levelItem = kNoItem;
  long firstRecord = 1, lastRecord = 0;  // the range; cut to the records of the file
};

struct ScoreSummary {
  long firstRecord = 0, lastRecord = 0;  // the range as scored
  long n = 0;
  double sum = 0, mean = 0;
  double sd = 0;   // divisor N
  double sd1 = 0;  // divisor N - 1; 0 when N is 1
  double maximum = 0, minimum = 0;
};

// The last record given a score in scoring mode, for the form's progress lines.
struct LastScored {
  long record = 0;
  Bytes id;  // its ID item, trimmed
  double score = 0;
};

struct ScoringOutcome {
  std::optional<ScoreSummary> summary;  // none when no record took part
  std::optional<LastScored> lastScored;
};

// Scores the open table (#1) by `job`. File failures throw platform::RuntimeError with the table
// as it was.
ScoringOutcome scoreTable(const ScoringJob& job);

// Whether a trimmed raw-score text takes part in deviation mode: not empty, only digits and at
// most one ".".
bool takesPartAsNumber(std::string_view trimmed);
// The number of a cell's bytes, as the runtime's Val reads its text.
double valOfCell(std::string_view bytes);

// A z score, (x - mean) / SD: the exact a / √d (d > 0) of the values as written, with a double
// within `margin` of it. Its texts are decided on the double, and on the exact value wherever the
// double lies that close to where a text changes, as a value on a level's bound does.
class ZScore {
 public:
  struct Exact {
    mpq_class a, d;
  };
  ZScore(double approx, double margin, std::function<Exact()> exact)
      : approx_(approx), margin_(margin), exact_(std::move(exact)) {}

  // floor(multiplier·z + offset), multiplier > 0.
  long floorOf(long multiplier, const mpq_class& offset) const;
  int sign() const;
  ZScore negated() const;

 private:
  bool below(const mpq_class& c) const;
  double approx_, margin_;
  std::function<Exact()> exact_;
};

// The texts written for a z score: the T score (the whole part of 10 z + 50, "49"), the z score
// cut (not rounded) to four decimals with no "0" before the point (".5000", "-1.0000", "0.0000";
// ".0000" or "-.0000" for a z that rounds to none of them) and the 5-level value ("1" below -1.5
// .. "5" from 1.5 on).
Bytes tScoreText(const ZScore& z);
Bytes zScoreText(const ZScore& z);
Bytes fiveLevelText(const ZScore& z);

}  // namespace zob
