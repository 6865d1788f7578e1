#include "search/string_search.h"

#include <optional>

#include "platform/number/number.h"
#include "platform/text/strings.h"
#include "storage/record_cache.h"
#include "storage/records.h"
#include "storage/table_swap.h"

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

bool isRunStart(const SearchRun& run, const SearchOptions& options) {
  const StorageState& st = storage();
  return run.open == 1 && st.currentRecord == run.record &&
         (!options.allItems || st.currentItem == run.item);
}

// Tests the cells of the record in work slot 1 in the scan's order, moving currentItem along.
// The options cannot change within a record: the scan yields only between records.
std::optional<ScanEnd> testRecord(const Text& wanted, int searchItem, SearchRun& run,
                                  const SearchOptions& options) {
  StorageState& st = storage();
  int first = options.allItems ? st.currentItem : searchItem;
  int last = !options.allItems ? searchItem : options.backward ? 0 : st.itemCount;
  int step = options.backward ? -1 : 1;
  for (int item = first;; item += step) {
    if (cellMatches(getWorkItem1(item), wanted, options.wholeCell, options.caseSensitive)) {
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

}  // namespace

bool cellMatches(const Text& cell, const Text& wanted, bool wholeCell, bool caseSensitive) {
  Text text = platform::Trim(cell);
  if (!caseSensitive) text = platform::UCase(text);
  const Text& sought = caseSensitive ? wanted : platform::UCase(wanted);
  if (wholeCell) return text == sought;
  return !text.empty() && text.find(sought) != Text::npos;
}

Text hitPhrase(long record, int item) {
  return u"見つかりました!!ぎょう" + platform::Str(record) + u"項目" + platform::Str(item);
}

ScanEnd scanForString(const Text& wanted, int searchItem, SearchRun& run, ScanHooks& hooks) {
  StorageState& st = storage();
  const long count = recordCount(kTableFile);
  if (count == 0) {
    run.open = 0;
    return ScanEnd::kRoundDone;
  }
  if (run.open == 0) run = {1, st.currentRecord, st.currentItem};
  const long fromRecord = st.currentRecord;
  const int fromItem = st.currentItem;
  SearchOptions options = hooks.options();
  stepOffCursor(options, count);
  TableReader table;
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
    if (std::optional<ScanEnd> end = testRecord(wanted, searchItem, run, options)) return *end;
    nextScanRecord(options, count);
  }
}

}  // namespace zob
