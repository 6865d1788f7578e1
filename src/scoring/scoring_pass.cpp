#include "scoring/scoring_pass.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <limits>
#include <optional>
#include <vector>

#include "platform/number/exact_sums.h"
#include "platform/number/number.h"
#include "platform/threads/side_by_side.h"
#include "storage/record_batches.h"
#include "storage/records.h"
#include "storage/storage_state.h"
#include "storage/table_swap.h"

namespace zob {
namespace {

constexpr std::string_view kNoScore = "*";
// The reading of a record that takes no part.
constexpr double kNoPart = std::numeric_limits<double>::quiet_NaN();
constexpr size_t kZDecimals = 4;
// The most values whose texts a run keeps: a test has few distinct scores, and an item of
// deviation scores that has more only costs the texts worked out again. A power of two, so that
// a hash picks its slot by its low bits.
constexpr size_t kRememberedValues = 4096;
// A raw cell of digits and a point no longer than this holds no more than 15 digits, all of which
// its double tells.
constexpr size_t kShortDecimal = 15;

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

Bytes numberText(double x) {
  return platform::toBytes(platform::CStr(x));
}

// Scores and raw values are few and close together: their bits, mixed, spread them well enough.
struct ValueHash {
  size_t operator()(double value) const {
    const auto bits = std::bit_cast<std::uint64_t>(value == 0 ? 0.0 : value);
    return static_cast<size_t>((bits ^ (bits >> 29)) * 0x9E3779B97F4A7C15ULL >> 17);
  }
};

// Texts worked out once per value and kept for the next record with that value, in slots chosen
// by the value's hash: a value whose slot another value took has its texts worked out again. A
// slot is found without a search, which a million records looked up twice each would feel.
template <class Texts>
class TextsByValue {
 public:
  template <class Make>
  const Texts& get(double value, Make make) {
    Slot& slot = slots_[ValueHash{}(value) % kRememberedValues];
    if (!slot.filled || slot.value != value) {
      slot.texts = make(value);
      slot.value = value;
      slot.filled = true;
    }
    return slot.texts;
  }

 private:
  struct Slot {
    double value = 0;
    bool filled = false;
    Texts texts;
  };
  std::vector<Slot> slots_ = std::vector<Slot>(kRememberedValues);
};

// A score as the raw-score item holds it, that text fitted to the item and trimmed, and the
// number it counts as.
struct WrittenScore {
  Bytes text;
  Bytes fitted;
  double value = 0;
};

// What the deviation scores are worked out from: over the n values x that take part, their sum
// and n·Σx² - (Σx)², exact, which make z = (n·x - Σx) / √spread; and the printed mean and SD.
struct DeviationBasis {
  mpq_class n, sum, spread;
  double mean = 0, sd = 0;
};

// The z score of x, as the mean and SD of the values give it.
ZScore zScoreOf(const platform::ExactNumber& x, double value, const DeviationBasis& basis) {
  const double z = (value - basis.mean) / basis.sd;
  // Each of x, the mean and the SD is within a rounding of its exact value; far more than those
  // roundings can move z.
  const double margin =
      1e-14 * ((std::fabs(value) + std::fabs(basis.mean)) / basis.sd + std::fabs(z) + 1);
  return ZScore(z, margin, [&x, &basis] {
    return ZScore::Exact{basis.n * x.rational() - basis.sum, basis.spread};
  });
}

struct DeviationTexts {
  Bytes t, z, level;
};

// Where a text for an item goes in a record's data, and to which side it is fitted.
struct Target {
  bool written = false;
  int offset = 0;
  int room = 0;
  bool rightAligned = false;
};

Target scoringTargetOf(int item) {
  if (item == kNoItem) return {};
  const StorageState& st = storage();
  return {true, st.itemStart[item] - 1, itemRoom(storage(), item), st.itemAlign[item] == u"R"};
}

// Where an item's cell lies in a record, found once for a run: a run reads the same cells in
// every record of the range, and a large table has millions.
struct ItemCell {
  explicit ItemCell(int item) {
    checkIndex(item, kMaxItems);
    start = storage().itemStart[item];
    width = storage().itemWidth[item];
  }
  std::string_view trimmedIn(std::string_view record) const {
    return trimBlanks(cellView(record, start, width));
  }
  int start = 0, width = 0;
};

// What a run knows of each record of its range: whether it takes part, with which value.
class ScoringRun {
 public:
  explicit ScoringRun(const ScoringJob& job)
      : job_(job),
        st_(storage()),
        raw_(scoringTargetOf(job.rawItem)),
        t_(scoringTargetOf(job.tItem)),
        z_(scoringTargetOf(job.zItem)),
        level_(scoringTargetOf(job.levelItem)) {
    if (!scoring()) {
      rawCell_.emplace(job.rawItem);
      return;
    }
    for (int item = 1; item <= st_.itemCount; ++item) answerCells_.emplace_back(item);
    for (const BoardRow& row : job.board) boardCells_.emplace_back(row.item);
  }

  bool scoring() const { return job_.mode == ScoringMode::kScoring; }

  // What the run reads in a record: in scoring mode its score, else its raw score as a number;
  // kNoPart when the record takes no part.
  double reading(std::string_view record) const {
    if (scoring()) return hasAnswers(record) ? rawScore(record) : kNoPart;
    const std::string_view raw = rawCell_->trimmedIn(record);
    return takesPartAsNumber(raw) ? valOfCell(raw) : kNoPart;
  }

  // The value of a record that takes part with that reading, as the decimal it is written as.
  platform::ExactNumber exactValue(std::string_view record, double reading) {
    return platform::ExactNumber(scoring() ? std::string_view(writtenScore(reading).fitted)
                                           : rawCell_->trimmedIn(record));
  }

  // Written scores are the 15 digits of their doubles; a raw cell holds what was typed.
  bool mayShareItsDouble(std::string_view record) const {
    return !scoring() && rawCell_->trimmedIn(record).size() > kShortDecimal;
  }

  // Whether any item but the ID is, trimmed, neither blank nor "*".
  bool hasAnswers(std::string_view record) const {
    return std::any_of(answerCells_.begin(), answerCells_.end(), [record](const ItemCell& cell) {
      const std::string_view answer = cell.trimmedIn(record);
      return !answer.empty() && answer != kNoScore;
    });
  }

  // The points of the board rows whose item holds the row's answer exactly.
  double rawScore(std::string_view record) const {
    double score = 0;
    for (size_t k = 0; k < boardCells_.size(); ++k)
      if (boardCells_[k].trimmedIn(record) == job_.board[k].answer) score += job_.board[k].points;
    return score;
  }

  // The value with which a record of that reading takes part; none when it takes none.
  std::optional<double> value(double reading) {
    if (std::isnan(reading)) return std::nullopt;
    return scoring() ? writtenScore(reading).value : reading;
  }

  bool hasTargets() const { return t_.written || z_.written || level_.written; }

  // Appends the record as the rewritten table holds it: in scoring mode a record of the range
  // gets its raw score or "*"; with `basis` the target items get the deviation scores.
  void appendRewritten(Bytes& records, std::string_view onDisk, const DeviationBasis* basis) {
    const size_t at = records.size();
    appendSwapRecord(records, onDisk);
    char* data = records.data() + at;
    const double read = reading(onDisk);
    const std::optional<double> x = value(read);
    if (scoring()) put(data, raw_, x ? std::string_view(writtenScore(read).text) : kNoScore);
    if (basis) putDeviationScores(data, onDisk, read, x, *basis);
  }

 private:
  // The score's text, fitted into the raw-score item, and what the fitted text reads as.
  const WrittenScore& writtenScore(double score) {
    return scores_.get(score, [this](double s) {
      WrittenScore written{numberText(s)};
      written.fitted = trimBlanks(fitToItem(written.text, raw_.room, raw_.rightAligned));
      written.value = valOfCell(written.fitted);
      return written;
    });
  }

  static void put(char* data, const Target& target, std::string_view text) {
    if (target.written) fitInto(data + target.offset, text, target.room, target.rightAligned);
  }

  void putDeviationScores(char* data, std::string_view onDisk, double read, std::optional<double> x,
                          const DeviationBasis& basis) {
    if (!x || basis.spread == 0) {
      for (const Target* target : {&t_, &z_, &level_}) put(data, *target, kNoScore);
      return;
    }
    const auto make = [&](double value) {
      const platform::ExactNumber exact = exactValue(onDisk, read);
      const ZScore z = zScoreOf(exact, value, basis);
      return DeviationTexts{tScoreText(z), zScoreText(z), fiveLevelText(z)};
    };
    // A raw cell long enough for more than 15 digits may share its double with another decimal
    // on the other side of a bound: its texts are its own, and kept for no other cell.
    const std::optional<DeviationTexts> own =
        mayShareItsDouble(onDisk) ? std::optional(make(*x)) : std::nullopt;
    const DeviationTexts& texts = own ? *own : deviations_.get(*x, make);
    put(data, t_, texts.t);
    put(data, z_, texts.z);
    put(data, level_, texts.level);
  }

  const ScoringJob& job_;
  const StorageState& st_;
  const Target raw_, t_, z_, level_;
  std::optional<ItemCell> rawCell_;    // deviation mode: the raw-score item's
  std::vector<ItemCell> answerCells_;  // scoring mode: items 1 .. itemCount
  std::vector<ItemCell> boardCells_;   // scoring mode: each board row's item
  TextsByValue<WrittenScore> scores_;
  TextsByValue<DeviationTexts> deviations_;
};

}  // namespace

bool takesPartAsNumber(std::string_view trimmed) {
  if (trimmed.empty()) return false;
  if (std::count(trimmed.begin(), trimmed.end(), '.') > 1) return false;
  return std::all_of(trimmed.begin(), trimmed.end(), [](char c) { return isDigit(c) || c == '.'; });
}

// A cell of plain digits, with a minus sign and points, is read directly: Val gives the same
// number for it, by the same correctly rounded conversion.
double valOfCell(std::string_view bytes) {
  const std::string_view digits = bytes.starts_with('-') ? bytes.substr(1) : bytes;
  if (std::all_of(digits.begin(), digits.end(), [](char c) { return isDigit(c) || c == '.'; })) {
    double value = 0;
    std::from_chars(bytes.data(), bytes.data() + bytes.size(), value);
    return value == 0 ? 0 : value;  // never a negative zero
  }
  return platform::Val(platform::toText(bytes));
}

long ZScore::floorOf(long multiplier, const mpq_class& offset) const {
  const double near = static_cast<double>(multiplier) * approx_ + offset.get_d();
  long whole = static_cast<long>(std::floor(near));
  // Where the double cannot be wrong, it decides.
  const double slack = static_cast<double>(multiplier) * margin_ + 1e-15 * std::fabs(near);
  if (near - static_cast<double>(whole) > slack && static_cast<double>(whole + 1) - near > slack)
    return whole;
  const auto bound = [&](long w) -> mpq_class { return (w - offset) / multiplier; };
  while (below(bound(whole))) --whole;
  while (!below(bound(whole + 1))) ++whole;
  return whole;
}

int ZScore::sign() const {
  if (std::fabs(approx_) > margin_) return approx_ < 0 ? -1 : 1;
  return sgn(exact_().a);
}

ZScore ZScore::negated() const {
  return ZScore(-approx_, margin_, [exact = exact_] {
    Exact e = exact();
    e.a = -e.a;
    return e;
  });
}

bool ZScore::below(const mpq_class& c) const {
  const Exact e = exact_();
  return platform::belowTimesRoot(e.a, c, e.d);
}

Bytes tScoreText(const ZScore& z) {
  return numberText(static_cast<double>(z.floorOf(10, 50)));
}

Bytes zScoreText(const ZScore& z) {
  const int sign = z.sign();
  if (sign == 0) return "0.0000";
  const long cut = (sign < 0 ? z.negated() : z).floorOf(10000, 0);
  char fraction[8];
  std::snprintf(fraction, sizeof fraction, ".%04ld", cut % 10000);
  return Bytes(sign < 0 ? "-" : "") + (cut >= 10000 ? numberText(cut / 10000) : Bytes()) + fraction;
}

Bytes fiveLevelText(const ZScore& z) {
  const mpq_class twoAndAHalf(5, 2);  // z from -1.5 to -0.5 gives 1, the second level
  return numberText(static_cast<double>(std::clamp(z.floorOf(1, twoAndAHalf), 0L, 4L) + 1));
}

namespace {

// Rewrites the table: the records of the range are read again and rewritten in batches side by
// side, each part with a run of its own, as a run keeps the texts of the values it has met.
void rewriteScoredTable(const ScoringJob& job, TableReader& reader, long first, long last,
                        const DeviationBasis* basis) {
  std::deque<ScoringRun> runs;
  for (size_t part = 0; part < kBatchParts; ++part) runs.emplace_back(job);
  TableSwap swap(storage());
  const auto rewriteRecord = [&](size_t part, TableReader& table, long r, Bytes& records) {
    const std::string_view onDisk = table.get(r);
    if (r < first || r > last) {
      records += onDisk;
    } else {
      runs[part].appendRewritten(records, onDisk, basis);
    }
  };
  runRecordLineBatches(
      storage(), 1, reader.count(), [](long) { return true; }, rewriteRecord,
      [&swap](std::string_view records) { swap.putAsIs(records); });
  swap.putAsIs(reader.tail());
  swap.commit();
}

// A run of the range's records read side by side with the others: the count, the exact sums and
// the last record of those that take part, and their least and greatest value. A part has a run
// of its own, as a run keeps the texts of the values it has met.
struct alignas(platform::kCacheLineBytes) PartReading {
  explicit PartReading(const ScoringJob& job) : run(job) {}

  void read(TableReader& table, long from, long end) {
    for (long r = from; r < end; ++r) {
      const std::string_view record = table.get(r);
      const double reading = run.reading(record);
      const std::optional<double> x = run.value(reading);
      if (!x) continue;
      ++n;
      const platform::ExactNumber exact = run.exactValue(record, reading);
      sum.add(exact);
      squares.addProduct(exact, exact);
      maximum = std::max(maximum, *x);
      minimum = std::min(minimum, *x);
      lastCounted = r;
    }
  }

  ScoringRun run;
  long n = 0;
  long lastCounted = 0;
  platform::ExactSum sum, squares;
  // A run where no record takes part keeps these, which leave the range's own unchanged.
  double maximum = -std::numeric_limits<double>::infinity();
  double minimum = std::numeric_limits<double>::infinity();
};

}  // namespace

ScoringOutcome scoreTable(const ScoringJob& job) {
  ScoringRun run(job);
  TableReader reader(storage());
  const long first = std::max(job.firstRecord, 1L);
  const long last = std::min(job.lastRecord, reader.count());
  ScoringOutcome outcome;

  // The records are read in runs side by side; the runs' counts and sums are joined in order.
  std::deque<PartReading> parts;
  std::deque<TableReader> readers;
  for (size_t part = 0; part < kBatchParts; ++part) {
    parts.emplace_back(job);
    readers.emplace_back(storage());
  }
  platform::runRangesSideBySide(static_cast<size_t>(std::max(0L, last - first + 1)), kBatchParts,
                                [&](size_t part, size_t begin, size_t end) {
                                  parts[part].read(readers[part], first + static_cast<long>(begin),
                                                   first + static_cast<long>(end));
                                });
  long n = 0, lastCounted = 0;
  platform::ExactSum sum, squares;
  double maximum = parts.front().maximum, minimum = parts.front().minimum;
  for (const PartReading& part : parts) {
    n += part.n;
    sum.add(part.sum);
    squares.add(part.squares);
    maximum = std::max(maximum, part.maximum);
    minimum = std::min(minimum, part.minimum);
    if (part.n > 0) lastCounted = part.lastCounted;
  }
  if (run.scoring() && n > 0) {
    const std::string_view record = reader.fetch(lastCounted);
    outcome.lastScored = LastScored{lastCounted, Bytes(trimBlanks(itemView(storage(), record, 0))),
                                    run.rawScore(record)};
  }
  if (n == 0) {
    if (run.scoring()) rewriteScoredTable(job, reader, first, last, nullptr);
    return outcome;
  }

  DeviationBasis basis{.n = n, .sum = sum.total()};
  basis.spread = basis.n * squares.total() - basis.sum * basis.sum;
  const mpq_class nSquared = basis.n * basis.n;
  ScoreSummary summary{.firstRecord = first,
                       .lastRecord = last,
                       .n = n,
                       .sum = platform::printedExact(basis.sum),
                       .mean = platform::printedExact(basis.sum / basis.n),
                       .sd = platform::printedExactRoot(basis.spread / nSquared),
                       .sd1 = n > 1 ? platform::printedExactRoot(basis.spread / (nSquared - n)) : 0,
                       .maximum = maximum,
                       .minimum = minimum};
  basis.mean = summary.mean;
  basis.sd = summary.sd;
  outcome.summary = summary;

  if (run.scoring() || run.hasTargets())
    rewriteScoredTable(job, reader, first, last, run.hasTargets() ? &basis : nullptr);
  return outcome;
}

}  // namespace zob
