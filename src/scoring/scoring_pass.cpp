#include "scoring/scoring_pass.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <unordered_map>

#include "platform/number/number.h"
#include "storage/records.h"
#include "storage/table_swap.h"

namespace zob {
namespace {

constexpr std::string_view kNoScore = "*";
constexpr size_t kZDecimals = 4;
// The most values whose texts a run keeps: a test has few distinct scores, and an item of
// deviation scores that has more only costs the texts worked out again.
constexpr size_t kRememberedValues = 4096;

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

Bytes numberText(double x) {
  return platform::toBytes(platform::CStr(x));
}

// Texts worked out once per value and kept, within a bound, for the next record with that value.
template <class Texts>
class TextsByValue {
 public:
  template <class Make>
  const Texts& get(double value, Make make) {
    if (texts_.size() >= kRememberedValues) texts_.clear();
    auto [at, added] = texts_.try_emplace(value);
    if (added) at->second = make(value);
    return at->second;
  }

 private:
  std::unordered_map<double, Texts> texts_;
};

// A score as the raw-score item holds it, and the number that text counts as.
struct WrittenScore {
  Bytes text;
  double value = 0;
};

struct DeviationTexts {
  Bytes t, z, level;
};

// What a run knows of each record of its range: whether it takes part, with which value.
class ScoringRun {
 public:
  explicit ScoringRun(const ScoringJob& job) : job_(job), st_(storage()) {}

  bool scoring() const { return job_.mode == ScoringMode::kScoring; }

  // The value with which the record takes part; none when it takes none. In scoring mode
  // `score` receives the record's score.
  std::optional<double> value(std::string_view record, double& score) {
    if (scoring()) {
      if (!hasAnswers(record, st_.itemCount)) return std::nullopt;
      score = rawScore(record, job_.board);
      return writtenScore(score).value;
    }
    const std::string_view raw = trimBlanks(itemView(record, job_.rawItem));
    if (!takesPartAsNumber(raw)) return std::nullopt;
    return cellNumber(raw);
  }

  bool rightAligned(int item) const { return st_.itemAlign[item] == u"R"; }

  void put(Bytes& record, int item, std::string_view text) const {
    if (item != kNoItem) putItemBytes(record, item, text, rightAligned(item));
  }

  bool hasTargets() const {
    return job_.tItem != kNoItem || job_.zItem != kNoItem || job_.levelItem != kNoItem;
  }

  // Rewrites the table: in scoring mode every record of the range gets its raw score or "*";
  // with `summary` the target items get the deviation scores.
  void write(TableReader& reader, long first, long last, const ScoreSummary* summary) {
    TableSwap swap;
    Bytes record;  // one buffer for every record
    for (long r = 1; r <= reader.count(); ++r) {
      const std::string_view onDisk = reader.get(r);
      if (r < first || r > last) {
        swap.putAsIs(onDisk);
        continue;
      }
      double score = 0;
      const std::optional<double> x = value(onDisk, score);
      setRecordData(record, onDisk);
      if (scoring())
        put(record, job_.rawItem, x ? std::string_view(writtenScore(score).text) : kNoScore);
      if (summary) putDeviationScores(record, x, *summary);
      swap.put(record);
    }
    swap.putAsIs(reader.tail());
    swap.commit();
  }

 private:
  // The score's text, fitted into the raw-score item, and what the fitted text reads as.
  const WrittenScore& writtenScore(double score) {
    return scores_.get(score, [this](double s) {
      WrittenScore written{numberText(s)};
      written.value = cellNumber(
          trimBlanks(fitToItem(written.text, itemRoom(job_.rawItem), rightAligned(job_.rawItem))));
      return written;
    });
  }

  void putDeviationScores(Bytes& record, std::optional<double> x, const ScoreSummary& summary) {
    if (!x || summary.sd == 0) {
      for (int item : {job_.tItem, job_.zItem, job_.levelItem}) put(record, item, kNoScore);
      return;
    }
    const DeviationTexts& texts = deviations_.get(*x, [&summary](double value) {
      const double z = (value - summary.mean) / summary.sd;
      return DeviationTexts{tScoreText(z), zScoreText(z), fiveLevelText(z)};
    });
    put(record, job_.tItem, texts.t);
    put(record, job_.zItem, texts.z);
    put(record, job_.levelItem, texts.level);
  }

  const ScoringJob& job_;
  const StorageState& st_;
  TextsByValue<WrittenScore> scores_;
  TextsByValue<DeviationTexts> deviations_;
};

}  // namespace

bool takesPartAsNumber(std::string_view trimmed) {
  if (trimmed.empty()) return false;
  if (std::count(trimmed.begin(), trimmed.end(), '.') > 1) return false;
  return std::all_of(trimmed.begin(), trimmed.end(), [](char c) { return isDigit(c) || c == '.'; });
}

bool hasAnswers(std::string_view record, int itemCount) {
  for (int item = 1; item <= itemCount; ++item) {
    const std::string_view cell = trimBlanks(itemView(record, item));
    if (!cell.empty() && cell != kNoScore) return true;
  }
  return false;
}

double rawScore(std::string_view record, const std::vector<BoardRow>& board) {
  double score = 0;
  for (const BoardRow& row : board)
    if (trimBlanks(itemView(record, row.item)) == row.answer) score += row.points;
  return score;
}

// A cell of plain digits, with a minus sign and points, is read directly: Val gives the same
// number for it, by the same correctly rounded conversion.
double cellNumber(std::string_view bytes) {
  const std::string_view digits = bytes.starts_with('-') ? bytes.substr(1) : bytes;
  if (std::all_of(digits.begin(), digits.end(), [](char c) { return isDigit(c) || c == '.'; })) {
    double value = 0;
    std::from_chars(bytes.data(), bytes.data() + bytes.size(), value);
    return value == 0 ? 0 : value;  // never a negative zero
  }
  return platform::Val(platform::toText(bytes));
}

Bytes tScoreText(double z) {
  return numberText(platform::Int(z * 10 + 50));
}

Bytes zScoreText(double z) {
  Bytes text = numberText(z);
  if (text.find('E') != Bytes::npos) return z < 0 ? "-.0000" : ".0000";
  size_t point = text.find('.');
  if (point == Bytes::npos) return text + ".0000";
  text.resize(point + 1 + kZDecimals, '0');
  return text;
}

Bytes fiveLevelText(double z) {
  if (z < -1.5) return "1";
  if (z < -0.5) return "2";
  if (z < 0.5) return "3";
  if (z < 1.5) return "4";
  return "5";
}

ScoringOutcome scoreTable(const ScoringJob& job) {
  ScoringRun run(job);
  TableReader reader;
  const long first = std::max(job.firstRecord, 1L);
  const long last = std::min(job.lastRecord, reader.count());
  ScoringOutcome outcome;

  long n = 0, lastCounted = 0;
  double sum = 0, score = 0;
  for (long r = first; r <= last; ++r) {
    if (std::optional<double> x = run.value(reader.get(r), score)) {
      ++n;
      sum += *x;
      lastCounted = r;
    }
  }
  if (run.scoring() && n > 0) {
    const std::string_view record = reader.fetch(lastCounted);
    outcome.lastScored = LastScored{lastCounted, Bytes(trimBlanks(itemView(record, 0))),
                                    rawScore(record, job.board)};
  }
  if (n == 0) {
    if (run.scoring()) run.write(reader, first, last, nullptr);
    return outcome;
  }

  ScoreSummary summary{.firstRecord = first, .lastRecord = last, .n = n, .sum = sum};
  summary.mean = sum / n;
  double squares = 0;
  bool seen = false;
  for (long r = first; r <= last; ++r) {
    const std::optional<double> x = run.value(reader.get(r), score);
    if (!x) continue;
    squares += (*x - summary.mean) * (*x - summary.mean);
    summary.maximum = seen ? std::max(summary.maximum, *x) : *x;
    summary.minimum = seen ? std::min(summary.minimum, *x) : *x;
    seen = true;
  }
  summary.sd = std::sqrt(squares / n);
  summary.sd1 = n > 1 ? std::sqrt(squares / (n - 1)) : 0;
  outcome.summary = summary;

  if (run.scoring() || run.hasTargets())
    run.write(reader, first, last, run.hasTargets() ? &summary : nullptr);
  return outcome;
}

}  // namespace zob
