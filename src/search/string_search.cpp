#include "search/string_search.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <optional>
#include <set>

#include "platform/number/number.h"
#include "platform/text/strings.h"
#include "storage/record_cache.h"
#include "storage/records.h"
#include "storage/storage_state.h"
#include "storage/table_swap.h"
#include "storage/text_utilities.h"

namespace zob {
namespace {

// One cell on (all items) or one record on from the cursor, wrapping past the table's ends. The
// line after the last record is no record: going backward from it starts at the last one.
void stepOffCursor(const SearchOptions& options, long count) {
  StorageState& st = storage();
  if (!options.backward) {
    if (!options.allItems || ++st.currentItem > st.itemCount) {
      if (options.allItems) st.currentItem = 0;
      ++st.currentRecord;
    }
    if (st.currentRecord > count) st.currentRecord = 1;
  } else {
    if (!options.allItems || --st.currentItem < 0) {
      if (options.allItems) st.currentItem = st.itemCount;
      --st.currentRecord;
    }
    if (st.currentRecord < 1 || st.currentRecord > count) st.currentRecord = count;
  }
}

// The record after the one just tested, in the scan's direction.
void nextScanRecord(const SearchOptions& options, long count) {
  StorageState& st = storage();
  if (!options.backward) {
    if (options.allItems) st.currentItem = 0;
    if (++st.currentRecord > count) st.currentRecord = 1;
  } else {
    if (options.allItems) st.currentItem = st.itemCount;
    if (--st.currentRecord < 1) st.currentRecord = count;
  }
}

// Whether the open round started in the current record.
bool startedInRecord(const SearchRun& run) {
  return run.open == 1 && storage().currentRecord == run.record;
}

bool isRunStart(const SearchRun& run, const SearchOptions& options) {
  return startedInRecord(run) && (!options.allItems || storage().currentItem == run.item);
}

// Tests the cells of the record in work slot 1 in the scan's order, moving currentItem along.
// The options cannot change within a record: the scan yields only between records.
std::optional<ScanEnd> testRecord(const CellTest& test, int searchItem, SearchRun& run,
                                  const SearchOptions& options) {
  StorageState& st = storage();
  const Bytes& record = st.recordCache[1];
  const bool mayHold = test.mayHoldAny(record);
  int first = options.allItems ? st.currentItem : searchItem;
  int last = !options.allItems ? searchItem : options.backward ? 0 : st.itemCount;
  int step = options.backward ? -1 : 1;
  // Most records hold no hit and no start of the run: the scan passes them whole.
  if (!mayHold && !startedInRecord(run)) {
    st.currentItem = last;
    return std::nullopt;
  }
  for (int item = first;; item += step) {
    if (mayHold && test.holds(itemView(storage(), record, item))) {
      st.currentItem = item;
      if (!options.allItems || isRunStart(run, options)) run.open = 0;
      return ScanEnd::kHit;
    }
    st.currentItem = item;
    if (isRunStart(run, options)) {
      run.open = 0;
      return ScanEnd::kRoundDone;
    }
    if (item == last) return std::nullopt;
  }
}

bool isPlainAscii(std::string_view bytes) {
  return std::ranges::all_of(bytes, [](char b) { return static_cast<unsigned char>(b) < 0x80; });
}

// ASCII lower-case letters made upper-case, byte by byte: also the trail bytes of double-byte
// characters that have those values, which only lets more records through to the full test.
unsigned char foldedByte(unsigned char byte) {
  return byte - (static_cast<unsigned char>(byte - 'a') < 26 ? 'a' - 'A' : 0);
}

// Sixteen bytes at a time, as the processor's vector instructions take them.
using SixteenBytes = unsigned char __attribute__((vector_size(16)));

SixteenBytes sixteenAt(const char* bytes) {
  SixteenBytes sixteen;
  std::memcpy(&sixteen, bytes, sizeof sixteen);
  return sixteen;
}

SixteenBytes folded(SixteenBytes sixteen) {
  const auto lower = static_cast<SixteenBytes>(static_cast<SixteenBytes>(sixteen - 'a') < 26);
  return sixteen - (lower & ('a' - 'A'));
}

bool anySet(SixteenBytes sixteen) {
  uint64_t halves[2];
  std::memcpy(halves, &sixteen, sizeof halves);
  return (halves[0] | halves[1]) != 0;
}

void foldInto(std::string_view bytes, Bytes& out) {
  out.resize(bytes.size());
  size_t i = 0;
  for (; i + sizeof(SixteenBytes) <= bytes.size(); i += sizeof(SixteenBytes)) {
    const SixteenBytes sixteen = folded(sixteenAt(bytes.data() + i));
    std::memcpy(out.data() + i, &sixteen, sizeof sixteen);
  }
  for (; i < bytes.size(); ++i)
    out[i] = static_cast<char>(foldedByte(static_cast<unsigned char>(bytes[i])));
}

// Calls visit(at) at each offset, in order, at which `needle` (not empty) begins in `bytes`,
// overlapping ones too, the bytes folded as they are read when `fold` says so; stops at the first
// visit that returns true, and returns whether one did. Sixteen offsets are tested at once by the
// needle's first and last bytes, which leaves few of them to compare whole: a search stopping at
// each byte like the first cost a call each, eight in a record of letters for a needle that
// begins with a letter, and a folded copy of every record cost more than the search.
template <class Visit>
bool forEachStart(std::string_view bytes, std::string_view needle, bool fold, Visit visit) {
  if (bytes.size() < needle.size()) return false;
  const size_t lastByte = needle.size() - 1;
  const size_t end = bytes.size() - lastByte;  // the offsets that leave room for the needle
  const auto first = static_cast<unsigned char>(needle.front());
  const auto last = static_cast<unsigned char>(needle.back());
  const auto sixteenFrom = [&](size_t at) {
    const SixteenBytes sixteen = sixteenAt(bytes.data() + at);
    return fold ? folded(sixteen) : sixteen;
  };
  const auto startsAt = [&](size_t at) {
    return std::ranges::equal(bytes.substr(at, needle.size()), needle, [&](char b, char n) {
      const auto byte = static_cast<unsigned char>(b);
      return (fold ? foldedByte(byte) : byte) == static_cast<unsigned char>(n);
    });
  };
  size_t at = 0;
  for (; at + sizeof(SixteenBytes) <= end; at += sizeof(SixteenBytes)) {
    const auto ends = static_cast<SixteenBytes>((sixteenFrom(at) == first) &
                                                (sixteenFrom(at + lastByte) == last));
    if (!anySet(ends)) continue;
    for (size_t k = 0; k < sizeof(SixteenBytes); ++k)
      if (ends[k] && startsAt(at + k) && visit(at + k)) return true;
  }
  for (; at < end; ++at)
    if (startsAt(at) && visit(at)) return true;
  return false;
}

// Every byte string that reads as one character of text: the single bytes, each lead byte on its
// own (a stray half) and the double-byte characters, with the unit each reads as.
template <class Visit>
void forEachCharacterCode(Visit visit) {
  for (int b = 0; b < 256; ++b) {
    Bytes code(1, static_cast<char>(b));
    visit(code, platform::toText(code).front());
    if (!platform::isLeadByte(static_cast<unsigned char>(b))) continue;
    for (int trail = 0; trail < 256; ++trail) {
      Bytes pair{static_cast<char>(b), static_cast<char>(trail)};
      Text unit = platform::toText(pair);
      if (unit.size() == 1) visit(pair, unit.front());
    }
  }
}

}  // namespace

// A cell's text holds the string only where its bytes hold, character by character, byte strings
// that read as the string's characters. When each character of the string is read from one byte
// string only (after the fold of ASCII letters, which the record then gets too), their sequence
// is in the bytes of every record that holds the string.
CellTest::CellTest(const Text& wanted, bool wholeCell, bool caseSensitive)
    : wholeCell_(wholeCell),
      caseSensitive_(caseSensitive),
      sought_(caseSensitive ? wanted : platform::UCase(wanted)) {
  Bytes soughtBytes = platform::toBytes(sought_);
  if (isPlainAscii(soughtBytes) && platform::toText(soughtBytes) == sought_)
    asciiSought_ = std::move(soughtBytes);
  if (sought_.empty()) return;
  std::map<char16_t, std::set<Bytes>> codesOf;
  for (char16_t unit : sought_) codesOf[unit];
  forEachCharacterCode([&](const Bytes& code, char16_t unit) {
    char16_t key = caseSensitive_ ? unit : platform::UCase(Text(1, unit)).front();
    auto found = codesOf.find(key);
    if (found == codesOf.end()) return;
    Bytes folded = code;
    if (!caseSensitive_) foldInto(code, folded);
    found->second.insert(folded);
  });
  Bytes needle;
  for (char16_t unit : sought_) {
    const std::set<Bytes>& codes = codesOf[unit];
    if (codes.empty()) {
      neverHeld_ = true;
      return;
    }
    if (codes.size() > 1) return;
    needle += *codes.begin();
  }
  needle_ = std::move(needle);
}

bool CellTest::holds(std::string_view cellBytes) const {
  std::string_view trimmed = trimBlankBytes(cellBytes);
  if (asciiSought_ && isPlainAscii(trimmed)) {
    if (!caseSensitive_) {
      foldInto(trimmed, folded_);
      trimmed = folded_;
    }
    if (wholeCell_) return trimmed == *asciiSought_;
    return !trimmed.empty() && trimmed.find(*asciiSought_) != std::string_view::npos;
  }
  Text cell = platform::toText(trimmed);
  if (!caseSensitive_) cell = platform::UCase(cell);
  if (wholeCell_) return cell == sought_;
  return !cell.empty() && cell.find(sought_) != Text::npos;
}

bool CellTest::mayHoldAny(std::string_view recordBytes) const {
  if (neverHeld_) return false;
  if (!needle_) return true;
  if (caseSensitive_) return recordBytes.find(*needle_) != std::string_view::npos;
  return forEachStart(recordBytes, *needle_, true, [](size_t) { return true; });
}

bool CellTest::possibleStarts(std::string_view recordBytes, std::vector<size_t>& starts) const {
  starts.clear();
  if (neverHeld_) return true;
  if (!needle_) return false;
  forEachStart(recordBytes, *needle_, !caseSensitive_, [&starts](size_t at) {
    starts.push_back(at);
    return false;
  });
  return true;
}

Text hitPhrase(long record, int item) {
  return u"見つかりました!!ぎょう" + platform::Str(record) + u"項目" + platform::Str(item);
}

ScanEnd scanForString(const Text& wanted, int searchItem, SearchRun& run, ScanHooks& hooks) {
  StorageState& st = storage();
  const long count = recordCount(storage(), kTableFile);
  if (count == 0) {
    run.open = 0;
    return ScanEnd::kRoundDone;
  }
  if (run.open == 0) run = {1, st.currentRecord, st.currentItem};
  const long fromRecord = st.currentRecord;
  const int fromItem = st.currentItem;
  SearchOptions options = hooks.options();
  stepOffCursor(options, count);
  TableReader table(storage());
  std::optional<CellTest> test;
  // A round visits at most every record and the first one again; more means the run's start
  // cell is not in the table any more.
  for (long visits = 0;; ++visits) {
    if (visits > count) {
      st.currentRecord = fromRecord;
      st.currentItem = fromItem;
      run.open = 0;
      return ScanEnd::kRoundDone;
    }
    if (!options.backward) hooks.showRecord(st.currentRecord, count);
    st.recordCache[1].assign(table.get(st.currentRecord));
    if (hooks.yieldStopRequested()) return ScanEnd::kStopped;
    options = hooks.options();
    if (options.backward) hooks.showRecord(st.currentRecord, count);
    if (!test || test->wholeCell() != options.wholeCell ||
        test->caseSensitive() != options.caseSensitive)
      test.emplace(wanted, options.wholeCell, options.caseSensitive);
    if (std::optional<ScanEnd> end = testRecord(*test, searchItem, run, options)) return *end;
    nextScanRecord(options, count);
  }
}

}  // namespace zob
