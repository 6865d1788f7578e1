#include "storage/record_sort.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/error.h"
#include "platform/files/durable.h"
#include "platform/files/file_errors.h"
#include "platform/files/file_system.h"
#include "platform/files/work_file.h"
#include "platform/text/encoding.h"
#include "platform/text/large_text.h"
#include "storage/open_table.h"

namespace zob {
namespace {

using platform::FileSystem;
using platform::OpenMode;
using platform::RuntimeError;
using platform::WorkFile;

constexpr long kRecordsBetweenStopChecks = 4096;
constexpr size_t kCopyBlockBytes = size_t{1} << 20;
// A merge reads every run at once: more runs than this are merged in several passes, so that
// each run still gets a block large enough for sequential reads.
constexpr size_t kMaxMergeWays = 64;
constexpr size_t kMinMergeBlockBytes = size_t{64} << 10;

// Thrown at a stop to unwind the job; the files it made go with the objects that own them.
struct Stopped {};

// Asks the caller's stop check at the end of each phase and every few thousand records.
class StopPoints {
 public:
  explicit StopPoints(const StopCheck& stopRequested) : stopRequested_(stopRequested) {}
  void check() {
    if (stopRequested_ && stopRequested_()) throw Stopped{};
  }
  void passed(long long records) {
    sinceCheck_ += records;
    if (sinceCheck_ < kRecordsBetweenStopChecks) return;
    sinceCheck_ = 0;
    check();
  }

 private:
  const StopCheck& stopRequested_;
  long long sinceCheck_ = 0;
};

// A file number opened for Binary access, closed when the object goes. Offsets are 0-based.
class BinaryFile {
 public:
  BinaryFile(FileSystem& fs, std::u16string_view path) : fs_(fs), number_(fs.FreeFile()) {
    fs_.Open(path, OpenMode::kBinary, number_);
    open_ = true;
  }
  ~BinaryFile() {
    try {
      close();
    } catch (const RuntimeError&) {
    }
  }
  BinaryFile(const BinaryFile&) = delete;
  BinaryFile& operator=(const BinaryFile&) = delete;

  // Unlike the destructor, reports a failure to close.
  void close() {
    if (!open_) return;
    open_ = false;
    fs_.Close(number_);
  }
  void write(long long offset, std::string_view bytes) { fs_.PutBytes(number_, offset + 1, bytes); }

 private:
  FileSystem& fs_;
  int number_;
  bool open_ = false;
};

// Appends to a Binary file, writing in blocks of about `blockBytes`, or hands the bytes to a
// bulk writer, which has blocks of its own and lets the disk take them while the job goes on.
class BlockWriter {
 public:
  BlockWriter(BinaryFile& file, size_t blockBytes) : file_(&file), blockBytes_(blockBytes) {
    buffer_.reserve(blockBytes_);
  }
  explicit BlockWriter(platform::BulkWriter& bulk) : bulk_(&bulk), blockBytes_(0) {}
  void write(std::string_view bytes) {
    if (bulk_) return bulk_->write(bytes);
    if (buffer_.empty() && bytes.size() >= blockBytes_) return writeOut(bytes);
    buffer_.append(bytes);
    if (buffer_.size() >= blockBytes_) flush();
  }
  void flush() {
    writeOut(buffer_);
    buffer_.clear();
  }

 private:
  void writeOut(std::string_view bytes) {
    if (bytes.empty()) return;
    file_->write(written_, bytes);
    written_ += static_cast<long long>(bytes.size());
  }

  BinaryFile* file_ = nullptr;
  platform::BulkWriter* bulk_ = nullptr;
  size_t blockBytes_;
  Bytes buffer_;
  long long written_ = 0;
};

// Fills `into` with the bytes of `file` from byte `offset` (0-based); a file that ends before
// raises 62.
void readWhole(platform::BulkReader& file, long long offset, Bytes& into) {
  if (file.read(offset, into.data(), into.size()) < into.size())
    throw platform::fileError(platform::err::kInputPastEnd);
}

// Reads a file front to back in blocks of about `blockBytes`, each into the memory of the one
// before: memory newly taken from the host costs a fault at every page.
class BlockReader {
 public:
  BlockReader(platform::BulkReader& file, size_t blockBytes)
      : file_(file), blockBytes_(std::max<size_t>(blockBytes, 1)), end_(file.length()) {}
  bool atEnd() const { return pos_ == block_.size() && next_ == end_; }
  // The next `count` bytes, valid until the next call. Fewer left in the file raises 62.
  std::string_view take(size_t count) {
    if (block_.size() - pos_ >= count) return takeFromBlock(count);
    // Bytes that straddle two blocks are put together apart, so a block is never copied.
    straddling_.assign(block_, pos_);
    while (straddling_.size() < count) {
      if (next_ == end_) throw platform::fileError(platform::err::kInputPastEnd);
      readBlock();
      straddling_ += takeFromBlock(std::min(count - straddling_.size(), block_.size()));
    }
    return straddling_;
  }

 private:
  std::string_view takeFromBlock(size_t count) {
    std::string_view bytes(block_.data() + pos_, count);
    pos_ += count;
    return bytes;
  }
  void readBlock() {
    const auto size = static_cast<size_t>(std::min<long long>(blockBytes_, end_ - next_));
    platform::reserveLarge(block_, size);
    block_.resize(size);
    readWhole(file_, next_, block_);
    next_ += static_cast<long long>(block_.size());
    pos_ = 0;
  }

  platform::BulkReader& file_;
  size_t blockBytes_;
  long long end_;
  long long next_ = 0;
  Bytes block_;
  size_t pos_ = 0;
  Bytes straddling_;
};

// Where one key lies in a record (0-based) and which way it goes.
struct KeyField {
  size_t start;
  size_t width;
  bool ascending;
};

// The key of a record and the order of keys. With one key the key is the item's text and the
// direction is the comparison's. With several, each item's text is padded with U+0000 to its
// width in bytes and, for a descending key, every unit u made 0xFFFF - u; the combined keys are
// then compared ascending. A text of w bytes has at most w units and no unit stands for two
// byte lengths, so padded texts of one width keep the order of the texts, and turned units of
// texts of one length turn it round: the combined key orders by the first key, then the next.
class KeyRule {
 public:
  explicit KeyRule(std::vector<KeyField> fields)
      : fields_(std::move(fields)), ascending_(fields_.size() != 1 || fields_[0].ascending) {}

  // Appends the key of `record` to `key`, so that keys can be made one after another in one
  // buffer.
  void appendKey(Text& key, std::string_view record) const {
    if (fields_.size() == 1) return platform::appendText(key, bytesOf(record, fields_[0]));
    for (const KeyField& field : fields_) {
      const size_t start = key.size();
      platform::appendText(key, bytesOf(record, field));
      key.resize(start + field.width, u'\0');
      if (!field.ascending)
        for (size_t i = start; i < key.size(); ++i) key[i] = static_cast<char16_t>(0xFFFF - key[i]);
    }
  }
  bool before(std::u16string_view a, std::u16string_view b) const {
    return ascending_ ? a < b : b < a;
  }
  bool ascending() const { return ascending_; }
  // The most units a key can have.
  size_t width() const {
    size_t total = 0;
    for (const KeyField& field : fields_) total += field.width;
    return total;
  }

 private:
  static std::string_view bytesOf(std::string_view record, const KeyField& field) {
    return record.substr(std::min(field.start, record.size()), field.width);
  }

  std::vector<KeyField> fields_;
  bool ascending_;
};

// The first four code units of a key as one number that orders as the key does, a missing unit
// counting as 0; only keys that agree on it need comparing whole.
uint64_t leadingUnits(std::u16string_view key) {
  uint64_t head = 0;
  for (size_t i = 0; i < 4; ++i) head = (head << 16) | (i < key.size() ? key[i] : 0);
  return head;
}

// The records of one run in memory, read in one block, with their keys converted once.
class Run {
 public:
  Run(Bytes records, int recordLength, const KeyRule& rule, StopPoints& stops)
      : records_(std::move(records)), recordLength_(recordLength) {
    size_t count = records_.size() / recordLength_;
    platform::reserveLarge(keys_, count * rule.width());
    platform::reserveLarge(order_, count);
    for (size_t i = 0; i < count; ++i) {
      const size_t offset = keys_.size();
      rule.appendKey(keys_, record(i));
      const std::u16string_view key = std::u16string_view(keys_).substr(offset);
      order_.push_back(
          {leadingUnits(key), offset, static_cast<uint32_t>(key.size()), static_cast<uint32_t>(i)});
      stops.passed(1);
    }
  }
  // What one record costs in memory at most.
  static size_t bytesPerRecord(int recordLength, const KeyRule& rule) {
    return recordLength + rule.width() * sizeof(char16_t) + sizeof(Entry);
  }
  static constexpr long long kMaxRecords = UINT32_MAX;

  void sort(const KeyRule& rule) {
    std::sort(order_.begin(), order_.end(), [&](const Entry& a, const Entry& b) {
      return rule.ascending() ? ascending(a, b) : ascending(b, a);
    });
  }
  size_t size() const { return order_.size(); }
  // The i-th record in the run's order, with its key.
  std::u16string_view key(size_t i) const { return key(order_[i]); }
  std::string_view recordAt(size_t i) const { return record(order_[i].record); }
  // The memory that held the records, for the next run to be read into; the run is empty after.
  Bytes takeRecords() { return std::move(records_); }

 private:
  struct Entry {
    uint64_t head;
    size_t keyOffset;
    uint32_t keyLength;
    uint32_t record;
  };
  bool ascending(const Entry& a, const Entry& b) const {
    return a.head != b.head ? a.head < b.head : key(a) < key(b);
  }
  std::u16string_view key(const Entry& e) const {
    return std::u16string_view(keys_.data() + e.keyOffset, e.keyLength);
  }
  std::string_view record(size_t index) const {
    return std::string_view(records_.data() + index * recordLength_, recordLength_);
  }

  Bytes records_;
  int recordLength_;
  Text keys_;
  std::vector<Entry> order_;
};

// Where sorted records go: a run file keeps each record's key before it (its length in code
// units as 2 bytes, then the units), the work file takes the records alone.
class RecordSink {
 public:
  RecordSink(BlockWriter& out, bool withKeys) : out_(out), withKeys_(withKeys) {}
  void put(std::u16string_view key, std::string_view record) {
    if (withKeys_) {
      auto length = static_cast<uint16_t>(key.size());
      out_.write(std::string_view(reinterpret_cast<const char*>(&length), sizeof length));
      out_.write(std::string_view(reinterpret_cast<const char*>(key.data()),
                                  key.size() * sizeof(char16_t)));
    }
    out_.write(record);
  }

 private:
  BlockWriter& out_;
  bool withKeys_;
};

// A sorted run on disk beside the table; never committed, so it goes with its object.
using RunFile = std::unique_ptr<WorkFile>;

// Reads a run file's records back in order.
class RunReader {
 public:
  RunReader(FileSystem& fs, const RunFile& run, int recordLength, size_t blockBytes)
      : file_(fs, run->path()), in_(file_, blockBytes), recordLength_(recordLength) {}
  // Moves to the next record; false at the end of the run.
  bool next() {
    if (in_.atEnd()) return false;
    uint16_t length;
    std::memcpy(&length, in_.take(sizeof length).data(), sizeof length);
    size_t keyBytes = length * sizeof(char16_t);
    std::string_view entry = in_.take(keyBytes + recordLength_);
    key_.resize(length);
    std::memcpy(key_.data(), entry.data(), keyBytes);
    record_ = entry.substr(keyBytes);
    return true;
  }
  const Text& key() const { return key_; }
  std::string_view record() const { return record_; }

 private:
  platform::BulkReader file_;
  BlockReader in_;
  int recordLength_;
  Text key_;
  std::string_view record_;
};

// Sorts the records of a range of the table into a sink, within a memory budget.
class RangeSorter {
 public:
  RangeSorter(FileSystem& fs, const Text& tablePath, int recordLength, const KeyRule& rule,
              size_t memoryBudget, StopPoints& stops)
      : fs_(fs),
        tablePath_(tablePath),
        recordLength_(recordLength),
        rule_(rule),
        budget_(memoryBudget),
        stops_(stops) {}

  // Whether records first .. last (0-based) of `table` are in key order already, records with
  // equal keys in any order. Reading stops at the first pair out of order, so a range that is
  // not costs next to nothing.
  bool inOrder(platform::BulkReader& table, long long first, long long last) {
    const long long perBlock = std::max<long long>(kCopyBlockBytes / recordLength_, 1);
    Text key, previous;
    Bytes block;
    for (long long at = first; at <= last; at += perBlock) {
      long long count = std::min(perBlock, last - at + 1);
      block.resize(static_cast<size_t>(count * recordLength_));
      readWhole(table, at * recordLength_, block);
      for (long long i = 0; i < count; ++i) {
        key.clear();
        rule_.appendKey(key, std::string_view(block).substr(i * recordLength_, recordLength_));
        if (at + i > first && rule_.before(key, previous)) return false;
        std::swap(key, previous);
        stops_.passed(1);
      }
    }
    return true;
  }

  // Writes records first .. last (0-based) of `table` to `out` in key order.
  void sort(platform::BulkReader& table, long long first, long long last, BlockWriter& out) {
    long long perRun = std::clamp<long long>(
        static_cast<long long>(budget_ / Run::bytesPerRecord(recordLength_, rule_)), 1,
        Run::kMaxRecords);
    long long count = last - first + 1;
    RecordSink sink(out, false);
    if (count <= perRun) return putAll(readRun(table, first, count), sink);
    std::vector<RunFile> runs = writeRunFiles(table, first, count, perRun);
    mergeDown(runs);
    merge(runs, sink);
  }

 private:
  // The records sorted in runs of perRun, each in a run file; the memory of a run's records is
  // given back before the runs are merged.
  std::vector<RunFile> writeRunFiles(platform::BulkReader& table, long long first, long long count,
                                     long long perRun) {
    std::vector<RunFile> runs;
    Bytes records;
    for (long long done = 0; done < count; done += perRun) {
      Run run = readRun(table, first + done, std::min(perRun, count - done), std::move(records));
      runs.push_back(writeRunFile(run));
      records = run.takeRecords();
      stops_.check();
    }
    return runs;
  }

  // Reads the run into `records`, the memory of the run before it, if any.
  Run readRun(platform::BulkReader& table, long long first, long long count, Bytes records = {}) {
    const auto bytes = static_cast<size_t>(count * recordLength_);
    platform::reserveLarge(records, bytes);
    records.resize(bytes);
    readWhole(table, first * recordLength_, records);
    Run run(std::move(records), recordLength_, rule_, stops_);
    run.sort(rule_);
    return run;
  }

  void putAll(const Run& run, RecordSink& sink) {
    for (size_t i = 0; i < run.size(); ++i) sink.put(run.key(i), run.recordAt(i));
  }

  RunFile writeRunFile(const Run& run) {
    return writeRun([&](RecordSink& sink) { putAll(run, sink); });
  }

  template <typename Fill>
  RunFile writeRun(Fill fill) {
    auto run = std::make_unique<WorkFile>(fs_, tablePath_);
    BinaryFile file(fs_, run->path());
    BlockWriter out(file, kCopyBlockBytes);
    RecordSink sink(out, true);
    fill(sink);
    out.flush();
    file.close();
    return run;
  }

  size_t mergeWays() const {
    return std::clamp(budget_ / kMinMergeBlockBytes, size_t{2}, kMaxMergeWays);
  }

  // Merges groups of runs into longer runs until one merge can take them all.
  void mergeDown(std::vector<RunFile>& runs) {
    size_t ways = mergeWays();
    while (runs.size() > ways) {
      std::vector<RunFile> longer;
      for (size_t i = 0; i < runs.size(); i += ways) {
        std::vector<RunFile> group;
        for (size_t j = i; j < std::min(i + ways, runs.size()); ++j)
          group.push_back(std::move(runs[j]));
        longer.push_back(writeRun([&](RecordSink& sink) { merge(group, sink); }));
        stops_.check();
      }
      runs = std::move(longer);
    }
  }

  void merge(const std::vector<RunFile>& runs, RecordSink& sink) {
    // Each run gets an equal share of the budget, at least one record with its key.
    size_t largestEntry = sizeof(uint16_t) + rule_.width() * sizeof(char16_t) + recordLength_;
    size_t blockBytes = std::max(budget_ / (runs.size() + 1), largestEntry);
    std::vector<std::unique_ptr<RunReader>> readers;
    std::vector<RunReader*> heads;
    for (const RunFile& run : runs) {
      readers.push_back(std::make_unique<RunReader>(fs_, run, recordLength_, blockBytes));
      if (readers.back()->next()) heads.push_back(readers.back().get());
    }
    // A heap whose top is the reader with the first key.
    auto later = [&](const RunReader* a, const RunReader* b) {
      return rule_.before(b->key(), a->key());
    };
    std::make_heap(heads.begin(), heads.end(), later);
    while (!heads.empty()) {
      std::pop_heap(heads.begin(), heads.end(), later);
      RunReader* head = heads.back();
      sink.put(head->key(), head->record());
      stops_.passed(1);
      if (head->next())
        std::push_heap(heads.begin(), heads.end(), later);
      else
        heads.pop_back();
    }
  }

  FileSystem& fs_;
  const Text tablePath_;
  int recordLength_;
  KeyRule rule_;
  size_t budget_;
  StopPoints& stops_;
};

// Puts the complete work file, its bytes on the disk, in the table's place; #1 is open on the
// table again afterwards, whether the rename went through or not.
void replaceTable(FileSystem& fs, WorkFile& work, const Text& path, int recordLength) {
  fs.Close(1);
  try {
    work.commitFinished();
  } catch (const RuntimeError&) {
    fs.Open(path, OpenMode::kRandom, 1, recordLength);
    throw;
  }
  fs.Open(path, OpenMode::kRandom, 1, recordLength);
}

// The keys' places in the table's layout. An item outside the arrays raises 9.
KeyRule ruleOf(const OpenTable& table, const std::vector<SortKey>& keys) {
  std::vector<KeyField> fields;
  for (const SortKey& key : keys) {
    if (key.item < 0 || key.item >= kMaxItems)
      throw RuntimeError(platform::err::kSubscriptOutOfRange, "Subscript out of range");
    fields.push_back({static_cast<size_t>(std::max(table.itemStart[key.item] - 1, 0)),
                      static_cast<size_t>(std::max(table.itemWidth[key.item], 0)), key.ascending});
  }
  return KeyRule(std::move(fields));
}

int tableRecordLength(const OpenTable& table) {
  const int length = table.recordLength;
  if (length < 1) throw platform::fileError(platform::err::kBadRecordLength);
  return length;
}

// The table's data file; for a table kept as a link, the file the link names, so that the sorted
// table takes its place (and the sort's runs lie beside it) and the link stays.
Text openTablePath(const OpenTable& table) {
  return platform::fileSystem().linkedFile(table.fileDrive + u":" + table.filePath);
}

// Bytes begin .. end of `from` appended to `to` as they are, copied from file to file by the host.
// A source that ends before `end` raises 62.
void copyBytes(platform::BulkReader& from, long long begin, long long end, platform::BulkWriter& to,
               int recordLength, StopPoints& stops) {
  while (begin < end) {
    auto count = static_cast<size_t>(std::min<long long>(kCopyBlockBytes, end - begin));
    if (to.copyFrom(from, begin, count) < count)
      throw platform::fileError(platform::err::kInputPastEnd);
    begin += static_cast<long long>(count);
    stops.passed(static_cast<long long>(count) / recordLength);
  }
}

// Records first .. last (1-based) of the table to `target`, sorted by `sorter` (none: as they
// are) and written through `out`.
void copyRecords(platform::BulkReader& table, long first, long last, RangeSorter* sorter,
                 platform::BulkWriter& target, BlockWriter& out, int length, StopPoints& stops) {
  if (first > last) return;
  if (sorter && first < last && !sorter->inOrder(table, first - 1, last - 1)) {
    stops.check();
    sorter->sort(table, first - 1, last - 1, out);
  } else {
    copyBytes(table, (first - 1) * static_cast<long long>(length),
              last * static_cast<long long>(length), target, length, stops);
  }
  stops.check();
}

// Appends to `target` what `copy` takes of the table, read through `table`.
void copyTable(const OpenTable& openTable, const TableCopy& copy, platform::BulkReader& table,
               platform::BulkWriter& target, size_t memoryBudget, StopPoints& stops) {
  FileSystem& fs = platform::fileSystem();
  const int length = tableRecordLength(openTable);
  BlockWriter out(target);
  const long sortFirst = std::max(copy.sortFirst, copy.first);
  const long sortLast = std::min(copy.sortLast, copy.last);
  std::optional<RangeSorter> sorter;
  if (!copy.keys.empty() && sortFirst <= sortLast)
    sorter.emplace(fs, openTablePath(openTable), length, ruleOf(openTable, copy.keys), memoryBudget,
                   stops);
  if (!sorter) {
    copyRecords(table, copy.first, copy.last, nullptr, target, out, length, stops);
  } else {
    copyRecords(table, copy.first, sortFirst - 1, nullptr, target, out, length, stops);
    copyRecords(table, sortFirst, sortLast, &*sorter, target, out, length, stops);
    copyRecords(table, sortLast + 1, copy.last, nullptr, target, out, length, stops);
  }
}

void writeCopy(const OpenTable& openTable, WorkFile& work, const Text& output, long keptRecords,
               const TableCopy& copy, size_t memoryBudget, StopPoints& stops) {
  FileSystem& fs = platform::fileSystem();
  const int length = tableRecordLength(openTable);
  {
    platform::BulkWriter target(fs, work.path());
    if (keptRecords > 0) {
      platform::BulkReader old(fs, output);
      copyBytes(old, 0, keptRecords * static_cast<long long>(length), target, length, stops);
      stops.check();
    }
    platform::BulkReader table(fs, openTablePath(openTable));
    copyTable(openTable, copy, table, target, memoryBudget, stops);
    target.finish();
  }
  stops.check();
}

// The sorted table is written as a copy of it with the range sorted, then put in its place.
void sortRange(const OpenTable& openTable, long lo, long hi, const std::vector<SortKey>& keys,
               size_t memoryBudget, StopPoints& stops) {
  FileSystem& fs = platform::fileSystem();
  if (lo >= hi || lo < 1 || keys.empty()) return;
  const int length = tableRecordLength(openTable);
  if (hi > fs.Lof(1) / length) return;
  const Text path = openTablePath(openTable);
  {
    // A range in order already is the sorted range: the table stays as it is.
    platform::BulkReader table(fs, path);
    RangeSorter sorter(fs, path, length, ruleOf(openTable, keys), memoryBudget, stops);
    if (sorter.inOrder(table, lo - 1, hi - 1)) return;
  }
  stops.check();

  WorkFile work(fs, path);
  {
    platform::BulkWriter target(fs, work.path());
    platform::BulkReader table(fs, path);
    const long long bytes = table.length();
    const long records = static_cast<long>(bytes / length);
    copyTable(openTable,
              {.first = 1, .last = records, .keys = keys, .sortFirst = lo, .sortLast = hi}, table,
              target, memoryBudget, stops);
    // A tail shorter than a record stays behind the records.
    copyBytes(table, records * static_cast<long long>(length), bytes, target, length, stops);
    target.finish();
  }
  stops.check();
  replaceTable(fs, work, path, length);
}

}  // namespace

bool neverStop() {
  return false;
}

void sortRecords(const OpenTable& table, long lo, long hi, const std::vector<SortKey>& keys,
                 const StopCheck& stopRequested, size_t memoryBudget) {
  StopPoints stops(stopRequested);
  try {
    stops.check();
    sortRange(table, lo, hi, keys, memoryBudget, stops);
  } catch (const Stopped&) {
  }
}

void quickSortRecords(const OpenTable& table, long lo, long hi, int item, int order,
                      const StopCheck& stopRequested, size_t memoryBudget) {
  sortRecords(table, lo, hi, {{item, order == 1}}, stopRequested, memoryBudget);
}

bool copyTableRecords(const OpenTable& table, WorkFile& work, const Text& output, long keptRecords,
                      const TableCopy& copy, const StopCheck& stopRequested, size_t memoryBudget) {
  StopPoints stops(stopRequested);
  try {
    stops.check();
    writeCopy(table, work, output, keptRecords, copy, memoryBudget, stops);
    return true;
  } catch (const Stopped&) {
    return false;
  }
}

}  // namespace zob
