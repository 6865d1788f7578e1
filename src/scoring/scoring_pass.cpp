#include "scoring/scoring_pass.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "platform/files/file_errors.h"
#include "platform/number/accurate_sums.h"
#include "platform/number/number.h"
#include "platform/threads/side_by_side.h"
#include "storage/record_batches.h"
#include "storage/records.h"
#include "storage/storage_state.h"
#include "storage/table_swap.h"

namespace zob {
namespace {

constexpr std::string_view kNoScore = "*";
constexpr size_t kZDecimals = 4;
// The most values whose texts a run keeps: a test has few distinct scores, and an item of
// deviation scores that has more only costs the texts worked out again. A power of two, so that
// a hash picks its slot by its low bits.
constexpr size_t kRememberedValues = 4096;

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

// What the first reading found in each record of the range, in order, kept in an unnamed
// temporary file: the squares take it from there instead of parsing every record again, and
// memory stays at one block however long the range (one for each run read side by side). (The
// rewrite parses the records again, as it shares them out among threads.) A record that takes no
// part is held as a NaN.
class HeldValues {
 public:
  static constexpr double kNoPart = std::numeric_limits<double>::quiet_NaN();

  HeldValues() : file_(std::tmpfile()) {
    if (!file_) throw platform::errorFromErrno(errno);
    block_.reserve(kBlockValues);
  }

  void add(double value) {
    block_.push_back(value);
    if (block_.size() == kBlockValues) writeBlock();
  }

  // Makes the values added so far readable from the first; nothing may be added after.
  void rewind() {
    if (adding_) writeBlock();
    adding_ = false;
    std::rewind(file_.get());
    block_.clear();
    next_ = 0;
  }

  double next() {
    if (next_ == block_.size()) readBlock();
    return block_[next_++];
  }

 private:
  static constexpr size_t kBlockValues = 8192;

  void writeBlock() {
    if (std::fwrite(block_.data(), sizeof(double), block_.size(), file_.get()) != block_.size())
      throw platform::errorFromErrno(errno);
    block_.clear();
  }

  void readBlock() {
    block_.resize(kBlockValues);
    const size_t read = std::fread(block_.data(), sizeof(double), kBlockValues, file_.get());
    if (read == 0) throw platform::errorFromErrno(std::ferror(file_.get()) ? errno : EIO);
    block_.resize(read);
    next_ = 0;
  }

  struct Closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };
  std::unique_ptr<std::FILE, Closer> file_;
  std::vector<double> block_;
  size_t next_ = 0;
  bool adding_ = true;
};

// A score as the raw-score item holds it, and the number that text counts as.
struct WrittenScore {
  Bytes text;
  double value = 0;
};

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
  // HeldValues::kNoPart when the record takes no part.
  double reading(std::string_view record) const {
    if (scoring()) return hasAnswers(record) ? rawScore(record) : HeldValues::kNoPart;
    const std::string_view raw = rawCell_->trimmedIn(record);
    return takesPartAsNumber(raw) ? valOfCell(raw) : HeldValues::kNoPart;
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
  // gets its raw score or "*"; with `summary` the target items get the deviation scores.
  void appendRewritten(Bytes& records, std::string_view onDisk, const ScoreSummary* summary) {
    const size_t at = records.size();
    appendSwapRecord(records, onDisk);
    char* data = records.data() + at;
    const double read = reading(onDisk);
    const std::optional<double> x = value(read);
    if (scoring()) put(data, raw_, x ? std::string_view(writtenScore(read).text) : kNoScore);
    if (summary) putDeviationScores(data, x, *summary);
  }

 private:
  // The score's text, fitted into the raw-score item, and what the fitted text reads as.
  const WrittenScore& writtenScore(double score) {
    return scores_.get(score, [this](double s) {
      WrittenScore written{numberText(s)};
      written.value = valOfCell(trimBlanks(fitToItem(written.text, raw_.room, raw_.rightAligned)));
      return written;
    });
  }

  static void put(char* data, const Target& target, std::string_view text) {
    if (target.written) fitInto(data + target.offset, text, target.room, target.rightAligned);
  }

  void putDeviationScores(char* data, std::optional<double> x, const ScoreSummary& summary) {
    if (!x || summary.sd == 0) {
      for (const Target* target : {&t_, &z_, &level_}) put(data, *target, kNoScore);
      return;
    }
    const DeviationTexts& texts = deviations_.get(*x, [&summary](double value) {
      const double z = (value - summary.mean) / summary.sd;
      return DeviationTexts{tScoreText(z), zScoreText(z), fiveLevelText(z)};
    });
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

namespace {

// Rewrites the table: the records of the range are read again and rewritten in batches side by
// side, each part with a run of its own, as a run keeps the texts of the values it has met.
void rewriteScoredTable(const ScoringJob& job, TableReader& reader, long first, long last,
                        const ScoreSummary* summary) {
  std::deque<ScoringRun> runs;
  for (size_t part = 0; part < kBatchParts; ++part) runs.emplace_back(job);
  TableSwap swap(storage());
  const auto rewriteRecord = [&](size_t part, TableReader& table, long r, Bytes& records) {
    const std::string_view onDisk = table.get(r);
    if (r < first || r > last) {
      records += onDisk;
    } else {
      runs[part].appendRewritten(records, onDisk, summary);
    }
  };
  runRecordLineBatches(
      storage(), 1, reader.count(), [](long) { return true; }, rewriteRecord,
      [&swap](std::string_view records) { swap.putAsIs(records); });
  swap.putAsIs(reader.tail());
  swap.commit();
}

// A run of the range's records read side by side with the others: each record's reading, held in
// order, and the count, sum and last record of those that take part; then their deviations from
// the mean of the whole range, and their least and greatest value. A part has a run of its own,
// as a run keeps the texts of the values it has met.
struct alignas(platform::kCacheLineBytes) PartReading {
  explicit PartReading(const ScoringJob& job) : run(job) {}

  void read(TableReader& table, long from, long end) {
    for (long r = from; r < end; ++r) {
      const double reading = run.reading(table.get(r));
      held.add(reading);
      if (const std::optional<double> x = run.value(reading)) {
        ++n;
        sum.add(*x);
        lastCounted = r;
      }
    }
    held.rewind();
    records = end - from;
  }

  void takeDeviations(double mean) {
    deviations = platform::Deviations(mean);
    for (long k = 0; k < records; ++k) {
      const std::optional<double> x = run.value(held.next());
      if (!x) continue;
      deviations.add(*x);
      maximum = std::max(maximum, *x);
      minimum = std::min(minimum, *x);
    }
  }

  ScoringRun run;
  HeldValues held;
  long records = 0;
  long n = 0;
  long lastCounted = 0;
  platform::CompensatedSum sum;
  platform::Deviations deviations;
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
  platform::CompensatedSum sum;
  for (const PartReading& part : parts) {
    n += part.n;
    sum.add(part.sum);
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

  ScoreSummary summary{.firstRecord = first,
                       .lastRecord = last,
                       .n = n,
                       .sum = platform::printedNearest(sum.total())};
  summary.mean = platform::printedMean(sum, n);
  const double centre = sum.value() / n;
  platform::runSideBySide(kBatchParts, [&](size_t part) { parts[part].takeDeviations(centre); });
  platform::Deviations deviations(centre);
  summary.maximum = parts.front().maximum;
  summary.minimum = parts.front().minimum;
  for (const PartReading& part : parts) {
    deviations.add(part.deviations);
    summary.maximum = std::max(summary.maximum, part.maximum);
    summary.minimum = std::min(summary.minimum, part.minimum);
  }
  const platform::DoubleDouble squares = deviations.squares(n);
  summary.sd = platform::printedDeviation(squares, n);
  summary.sd1 = n > 1 ? platform::printedDeviation(squares, n - 1) : 0;
  outcome.summary = summary;

  if (run.scoring() || run.hasTargets())
    rewriteScoredTable(job, reader, first, last, run.hasTargets() ? &summary : nullptr);
  return outcome;
}

}  // namespace zob
