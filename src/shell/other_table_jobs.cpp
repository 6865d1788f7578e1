#include "shell/other_table_jobs.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "platform/files/file_system.h"
#include "platform/text/large_text.h"
#include "platform/text/strings.h"
#include "platform/threads/side_by_side.h"
#include "storage/record_batches.h"
#include "storage/record_cache.h"
#include "storage/records.h"
#include "storage/table_swap.h"

namespace zob {
namespace {

// The records of the range that hold each key, by the key's fingerprint: the records of one
// fingerprint are taken in record order, each once. A lookup is bound by the processor's cache:
// it reads the slots it probes, which hold the fingerprint, in a row, and one link; a caller that
// prefetches a batch of fingerprints' slots before looking them up overlaps those cache misses.
// About 40 bytes a record with a 64-bit fingerprint.
template <class Fingerprint>
class RangeIndex {
 public:
  // For the range offsets 0 .. records - 1.
  explicit RangeIndex(size_t records) {
    // Tens of megabytes for a large range: taken at once, not page by page as the keys come.
    platform::reserveLarge(slots_, std::bit_ceil(std::max<size_t>(16, 2 * records)));
    slots_.resize(slots_.capacity());
    platform::reserveLarge(next_, records);
    next_.resize(records);
  }

  void prefetch(const Fingerprint& key) const { __builtin_prefetch(&slots_[hashOf(key) & mask()]); }
  // Offsets are added in increasing order, each once.
  void add(Fingerprint key, uint32_t offset) {
    Slot& slot = slots_[probe(key)];
    if (slot.first == kNone) {
      slot = {std::move(key), offset, offset};
    } else {
      next_[slot.followed] = offset;
      slot.followed = offset;
    }
    next_[offset] = kNone;
  }
  // Called once every record is added, before the first take.
  void seal() {
    for (Slot& slot : slots_) slot.followed = slot.first;
  }
  // The offset in the range of the first record with this fingerprint not yet taken.
  std::optional<uint32_t> take(const Fingerprint& key) {
    Slot& slot = slots_[probe(key)];
    if (slot.followed == kNone) return std::nullopt;
    const uint32_t offset = slot.followed;
    slot.followed = next_[offset];
    return offset;
  }

 private:
  static constexpr uint32_t kNone = UINT32_MAX;
  // One fingerprint's records: the first of them (kNone in an empty slot), and while adding the
  // last added, after sealing the next to take (kNone when all are taken).
  struct Slot {
    Fingerprint key{};
    uint32_t first = kNone;
    uint32_t followed = kNone;
  };

  static std::uint64_t hashOf(std::uint64_t fingerprint) { return fingerprint; }
  static std::uint64_t hashOf(const Text& fingerprint) { return keyHash(fingerprint); }
  size_t mask() const { return slots_.size() - 1; }
  // The slot of the fingerprint, or the empty slot where it would go.
  size_t probe(const Fingerprint& key) const {
    for (size_t i = hashOf(key) & mask();; i = (i + 1) & mask()) {
      const Slot& slot = slots_[i];
      if (slot.first == kNone || slot.key == key) return i;
    }
  }

  std::vector<Slot> slots_;     // a power of two of them, at most half in use
  std::vector<uint32_t> next_;  // by offset: the next record of its fingerprint, or kNone
};

// The replacement of each code, the first given for it kept, found by the code's compared text.
// A lookup is bound by the processor's cache, not by its instructions: the slots are 8 bytes,
// probed in a row, and hold part of a code's hash and where the code lies in one block of memory,
// next to its replacement. A lookup of a cell thus reads a slot or two and one place of the
// block, where separately held texts cost a replacement of a million cells two more cache misses
// a cell.
class CodeIndex {
 public:
  // For at most `codes` calls of add.
  explicit CodeIndex(size_t codes) : slots_(std::bit_ceil(std::max<size_t>(16, 2 * codes))) {}

  void add(std::u16string_view code, std::string_view replacement) {
    const std::uint64_t hash = keyHash(code);
    Slot& slot = slots_[probe(code, hash)];
    if (slot.entry != 0) return;
    slot = {tagOf(hash), block_.size() + 1};
    // A code and a replacement come from fields within a record: their counts fit in a unit.
    block_.push_back(static_cast<char16_t>(code.size()));
    block_.push_back(static_cast<char16_t>(replacement.size()));
    block_.insert(block_.end(), code.begin(), code.end());
    const size_t at = block_.size();
    block_.resize(at + (replacement.size() + 1) / 2);
    std::memcpy(block_.data() + at, replacement.data(), replacement.size());
  }
  std::optional<std::string_view> find(std::u16string_view code) const {
    const Slot& slot = slots_[probe(code, keyHash(code))];
    if (slot.entry == 0) return std::nullopt;
    const std::u16string_view entryCode = codeOf(slot);
    return std::string_view(reinterpret_cast<const char*>(entryCode.data() + entryCode.size()),
                            block_[slot.entry]);
  }

 private:
  // 40 bits of place leave room for the entries of a code table of any size the disk holds.
  struct Slot {
    std::uint64_t tag : 24 = 0;    // the hash's top bits
    std::uint64_t entry : 40 = 0;  // where the entry starts in block_, + 1; 0 for an empty slot
  };

  static std::uint64_t tagOf(std::uint64_t hash) { return hash >> 40; }
  // An entry in block_: the code's unit count, the replacement's byte count, the code's units,
  // the replacement's bytes (filling whole units).
  std::u16string_view codeOf(const Slot& slot) const {
    return {block_.data() + slot.entry + 1, block_[slot.entry - 1]};
  }
  // The slot that holds the code, or the empty slot where it would go.
  size_t probe(std::u16string_view code, std::uint64_t hash) const {
    const size_t mask = slots_.size() - 1;
    const std::uint64_t tag = tagOf(hash);
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
      const Slot& slot = slots_[i];
      if (slot.entry == 0 || (slot.tag == tag && codeOf(slot) == code)) return i;
    }
  }

  std::vector<Slot> slots_;      // a power of two of them, at most half in use
  std::vector<char16_t> block_;  // the entries
};

// comparedText into a buffer kept from cell to cell: in the exact mode a cell then makes no new
// string, which at a million cells is most of a job's own work.
void putComparedText(Text& out, std::string_view bytes, CaseMode mode) {
  out.clear();
  platform::appendText(out, trimBlanks(bytes));
  if (mode == CaseMode::kUpperCase) out = platform::UCase(out);
}

// The replacement of each code, as its first record gives it, in the bytes it is stored back
// as (the text the field stands for, padding included).
CodeIndex codeReplacements(const CodeRun& run) {
  TableReader codes(storage(), run.codeTable);
  CodeIndex replacements(codes.count());
  Text code;
  for (long c = 1; c <= codes.count(); ++c) {
    std::string_view record = codes.get(c);
    putComparedText(code, cellView(record, 1, run.codeWidth), run.mode);
    replacements.add(code, platform::toBytes(platform::toText(
                               cellView(record, run.replacement.start, run.replacement.width))));
  }
  return replacements;
}

// Two different keys met under one fingerprint: the order is made again with the keys
// themselves as fingerprints.
struct FingerprintClash {};

bool blankData(std::string_view record) {
  return trimBlanks(record.substr(0, std::min<size_t>(record.size(), kRecordDataBytes))).empty();
}

// The compared texts of both tables' keys, and their fingerprints, are made first, side by side:
// each table in a few runs of records. Then the range's fingerprints and the order table's go
// through the index a batch at a time, each step of a batch asking memory for what the next step
// reads (index slots, then records) before using any of it, so that their cache misses overlap
// rather than follow one another. The order table is read in order in blocks, each run with a
// reader of its own. The range is read through the table's mapping, which the gathering of its
// records in the order table's order reads again: a virtual machine that keeps its own copy of the
// page tables makes the first reading of each page cost microseconds (a tenth of a second for 256
// MB), however it was mapped, and the runs of the range's keys pay that side by side.
constexpr int kOrderBatch = 32;
// What an order record's key takes from the range besides a record: nothing, for an empty key, or
// a blank record for a key the range lacks.
constexpr uint32_t kEmptyKey = UINT32_MAX;
constexpr uint32_t kNotFound = UINT32_MAX - 1;
// Records ahead of the one gathered that a part asks memory for.
constexpr long kGatherAhead = 8;
// Records per run of key making, and runs at most for each table.
constexpr long kKeyRunRecords = 65536;
constexpr long kKeyRuns = 4;

void prefetchRecord(std::string_view record) {
  for (size_t at = 0; at < record.size(); at += 64) __builtin_prefetch(record.data() + at);
}

// The keys of a run of records: each one's fingerprint (none for an empty key), and when asked
// for, the compared texts themselves end to end.
template <class Fingerprint>
struct alignas(platform::kCacheLineBytes) RunKeys {
  std::vector<std::optional<Fingerprint>> prints;
  Text texts;
  std::vector<size_t> ends;  // where each record's text ends in texts

  std::u16string_view text(size_t i) const {
    const size_t begin = i == 0 ? 0 : ends[i - 1];
    return std::u16string_view(texts).substr(begin, ends[i] - begin);
  }
};

// The keys of records first .. last of a table, made in runs side by side.
template <class Fingerprint>
struct TableKeys {
  long first = 1;
  long runRecords = 1;
  std::vector<RunKeys<Fingerprint>> runs;

  const std::optional<Fingerprint>& print(long r) const {
    const long at = r - first;
    return runs[at / runRecords].prints[at % runRecords];
  }
  std::u16string_view text(long r) const {
    const long at = r - first;
    return runs[at / runRecords].text(at % runRecords);
  }
};

// Where a table's keys come from: the open table's reader, whose mapping the runs read through,
// or else the data file that each run reads with a reader of its own; the bytes of a record that
// hold the key; whether the compared texts are kept beside the fingerprints.
struct KeySource {
  TableReader* mapped = nullptr;
  Text dataFile;
  std::function<std::string_view(std::string_view record)> keyBytes;
  bool keepTexts = false;
};

// Runs for records first .. last of a source: as many as its size is worth, up to kKeyRuns.
template <class Fingerprint>
TableKeys<Fingerprint> plannedKeys(long first, long last) {
  TableKeys<Fingerprint> keys;
  keys.first = first;
  const long records = std::max(last - first + 1, 0L);
  const long runs = std::clamp((records + kKeyRunRecords - 1) / kKeyRunRecords, 1L, kKeyRuns);
  keys.runRecords = std::max((records + runs - 1) / runs, 1L);
  keys.runs.resize(static_cast<size_t>(runs));
  return keys;
}

template <class Fingerprint>
void makeRunKeys(TableKeys<Fingerprint>& keys, size_t run, long last, const KeySource& source,
                 CaseMode mode, const std::function<Fingerprint(const Text&)>& print) {
  const long from = keys.first + static_cast<long>(run) * keys.runRecords;
  const long to = std::min(last, from + keys.runRecords - 1);
  if (from > to) return;
  RunKeys<Fingerprint>& out = keys.runs[run];
  std::optional<TableReader> reader;
  if (!source.mapped) reader.emplace(storage(), source.dataFile);
  out.prints.reserve(static_cast<size_t>(to - from + 1));
  Text key;
  for (long r = from; r <= to; ++r) {
    const std::string_view record = source.mapped ? source.mapped->fetch(r) : reader->get(r);
    putComparedText(key, source.keyBytes(record), mode);
    out.prints.push_back(key.empty() ? std::nullopt : std::optional<Fingerprint>(print(key)));
    if (!source.keepTexts) continue;
    out.texts += key;
    out.ends.push_back(out.texts.size());
  }
}

template <class Fingerprint>
void orderRecords(const OrderRun& run, const std::function<Fingerprint(const Text&)>& print) {
  TableReader table(storage());
  const long n = table.count();
  const long first = std::min(run.first, run.last);
  const long last = std::min(std::max(run.first, run.last), n);
  TableReader order(storage(), run.orderTable);

  const KeySource rangeSource{
      &table, {}, [&](std::string_view record) { return itemView(storage(), record, run.item); }};
  const KeySource orderSource{nullptr, run.orderTable,
                              [&](std::string_view record) {
                                return cellView(record, run.orderItem.start, run.orderItem.width);
                              },
                              true};
  TableKeys<Fingerprint> rangeKeys = plannedKeys<Fingerprint>(first, last);
  TableKeys<Fingerprint> orderKeys = plannedKeys<Fingerprint>(1, order.count());
  const size_t rangeRuns = rangeKeys.runs.size();
  const size_t keyRuns = rangeRuns + orderKeys.runs.size();
  std::optional<RangeIndex<Fingerprint>> index;
  if (first <= last) table.fetch(first);  // mapped once, before the runs read through it
  platform::runSideBySide(1 + keyRuns, [&](size_t part) {
    if (part == 0)
      index.emplace(std::max(last - first + 1, 0L));
    else if (part <= rangeRuns)
      makeRunKeys(rangeKeys, part - 1, last, rangeSource, run.mode, print);
    else
      makeRunKeys(orderKeys, part - 1 - rangeRuns, order.count(), orderSource, run.mode, print);
  });

  constexpr size_t kAhead = 8;  // fingerprints whose slots are asked for before they are added
  uint32_t offset = 0;
  for (const RunKeys<Fingerprint>& keys : rangeKeys.runs)
    for (size_t i = 0; i < keys.prints.size(); ++i, ++offset) {
      if (i + kAhead < keys.prints.size())
        if (const auto& ahead = keys.prints[i + kAhead]) index->prefetch(*ahead);
      if (const auto& key = keys.prints[i]) index->add(*key, offset);
    }
  index->seal();

  // Each order record's range record. The takes follow the order table's order, as each depends
  // on those before it; they go a batch at a time, asking for the slots before using any.
  const long orderCount = order.count();
  std::vector<uint32_t> taken;  // by order record - 1: a range offset, kNotFound or kEmptyKey
  platform::reserveLarge(taken, static_cast<size_t>(orderCount));
  taken.resize(static_cast<size_t>(orderCount));
  std::vector<bool> used(std::max(last - first + 1, 0L));
  std::array<long, kOrderBatch> keyed;  // the order records of a batch whose key is not empty
  std::array<const Fingerprint*, kOrderBatch> prints;  // and their fingerprints
  for (long j = 1; j <= orderCount; j += kOrderBatch) {
    int held = 0;
    for (long k = j; k <= std::min(orderCount, j + kOrderBatch - 1); ++k) {
      taken[k - 1] = kEmptyKey;
      if (const auto& key = orderKeys.print(k)) {
        keyed[held] = k;
        prints[held++] = &*key;
        index->prefetch(*key);
      }
    }
    for (int i = 0; i < held; ++i) {
      const std::optional<uint32_t> found = index->take(*prints[i]);
      taken[keyed[i] - 1] = found ? *found : kNotFound;
      if (found) used[*found] = true;
    }
  }

  // The gathering: the range's records in the order table's order, a blank record for a key the
  // range lacks and nothing for an empty key, copied in batches side by side while the batch
  // before is written. Every record is read through the table's mapping.
  TableSwap swap(storage());
  for (long m = 1; m < first && m <= n; ++m) swap.put(table.get(m));
  platform::Unshared<Text> values[kBatchParts];  // each part's compared text of a gathered key
  const auto gather = [&](size_t part, TableReader&, long j, Bytes& records) {
    if (j + kGatherAhead <= orderCount && taken[j + kGatherAhead - 1] < kNotFound)
      prefetchRecord(table.fetch(first + taken[j + kGatherAhead - 1]));
    const uint32_t offset = taken[j - 1];
    if (offset == kEmptyKey) return;
    if (offset == kNotFound) {
      appendSwapRecord(records, storage().blankRecord);
      return;
    }
    const std::string_view record = table.fetch(first + offset);
    Text& value = values[part].value;
    putComparedText(value, rangeSource.keyBytes(record), run.mode);
    if (value != orderKeys.text(j)) throw FingerprintClash{};
    appendSwapRecord(records, record);
  };
  runRecordLineBatches(
      storage(), 1, orderCount, [](long) { return true; }, gather,
      [&swap](std::string_view records) { swap.putAsIs(records); });
  for (long m = first; m <= last; ++m) {
    if (used[m - first]) continue;
    std::string_view record = table.get(m);
    if (!blankData(record)) swap.put(record);
  }
  for (long m = std::max(last + 1, first); m <= n; ++m) swap.put(table.get(m));
  swap.commit();
  resetTableModel(storage());
}

}  // namespace

Text comparedText(std::string_view bytes, CaseMode mode) {
  Text text;
  putComparedText(text, bytes, mode);
  return text;
}

long otherTableRecords(const Text& dataFile) {
  platform::FileSystem& fs = platform::fileSystem();
  if (!fs.FileExists(dataFile)) return 0;
  return static_cast<long>(fs.FileLen(dataFile) / storage().recordLength);
}

std::uint64_t keyHash(std::u16string_view key) {
  return std::hash<std::u16string_view>{}(key);
}

void orderByOtherTable(const OrderRun& run, KeyHash hash) {
  try {
    orderRecords<std::uint64_t>(run, [hash](const Text& key) { return hash(key); });
  } catch (const FingerprintClash&) {
    orderRecords<Text>(run, [](const Text& key) { return key; });
  }
}

void replaceCodes(const CodeRun& run) {
  const StorageState& st = storage();
  const CodeIndex replacements = codeReplacements(run);
  TableReader table(storage());
  const long n = table.count();
  TableSwap swap(storage());
  bool replaced = false;
  Bytes changed;  // one buffer for every record changed
  Text cell;      // and one for every cell's compared text
  for (long m = 1; m <= n; ++m) {
    std::string_view record = table.get(m);
    if (m < run.firstRecord || m > run.lastRecord) {
      swap.put(record);
      continue;
    }
    bool found = false;
    for (int i = run.firstItem; i <= run.lastItem && !found; ++i) {
      putComparedText(cell, itemView(storage(), record, i), run.mode);
      const std::optional<std::string_view> replacement = replacements.find(cell);
      if (!replacement) continue;
      changed.assign(record);
      putItemBytes(storage(), changed, i, *replacement, st.itemAlign[i] == u"R");
      found = true;
    }
    replaced = replaced || found;
    swap.put(found ? std::string_view(changed) : record);
  }
  if (!replaced) return;
  swap.commit();
  resetTableModel(storage());
}

}  // namespace zob
