#include "search/replacement.h"

#include <algorithm>

#include "platform/text/strings.h"
#include "search/string_search.h"
#include "storage/record_blocks.h"
#include "storage/records.h"

namespace zob {
namespace {

// The first occurrence of `pattern` in `cell` that starts on a character boundary at or after
// byte `from`; an empty pattern occurs at every boundary inside the cell. npos when none.
size_t findOnBoundary(std::string_view cell, std::string_view pattern, size_t from) {
  for (size_t at = 0; at < cell.size(); at = characterEnd(cell, at)) {
    if (at < from) continue;
    if (cell.substr(at).starts_with(pattern)) return at;
  }
  return std::string_view::npos;
}

// A cell's text made exactly `width` bytes: a longer one keeps its first bytes, a shorter one is
// filled with blanks on the side away from its alignment.
Bytes fittedCell(std::string_view text, int width, bool leftAligned) {
  bool cut = text.size() > static_cast<size_t>(width);
  return fitToItem(text, width, !cut && !leftAligned);
}

struct Cell {
  long record;
  int item;
  bool operator==(const Cell&) const = default;
};

// Steps to the cell after `cell` in the run's direction: past the area's last item to the first
// item of the next record, past its last record to its first one. True when the step leaves the
// record, even for the same record again in an area of one record.
bool stepToNextCell(Cell& cell, const ReplaceArea& area, bool backward) {
  if (!backward) {
    if (++cell.item <= area.lastItem) return false;
    cell.item = area.firstItem;
    if (++cell.record > area.lastRecord) cell.record = area.firstRecord;
  } else {
    if (--cell.item >= area.firstItem) return false;
    cell.item = area.lastItem;
    if (--cell.record < area.firstRecord) cell.record = area.lastRecord;
  }
  return true;
}

}  // namespace

CellReplacer::CellReplacer(const Text& searchText, const Text& replacementText, bool caseSensitive,
                           bool wholeCell)
    : pattern_(platform::toBytes(searchText)),
      upperPattern_(caseSensitive ? Bytes() : platform::toBytes(platform::UCase(searchText))),
      replacement_(platform::toBytes(platform::Trim(replacementText))),
      caseSensitive_(caseSensitive),
      wholeCell_(wholeCell) {}

Bytes CellReplacer::replaced(std::string_view cellBytes, int width, bool leftAligned) const {
  if (wholeCell_) return fittedCell(replacement_, width, leftAligned);
  Bytes cell(cellBytes);
  size_t from = 0;
  while (from < cell.size()) {
    const Bytes* found = &pattern_;
    size_t at = findOnBoundary(cell, pattern_, from);
    if (at == Bytes::npos && !caseSensitive_) {
      found = &upperPattern_;
      at = findOnBoundary(cell, upperPattern_, from);
    }
    if (at == Bytes::npos) break;
    Bytes next = cell.substr(0, at) + replacement_ + cell.substr(at + found->size());
    if (next.size() > static_cast<size_t>(width)) next = fitToItem(next, width, false);
    if (next == cell) break;
    cell = std::move(next);
    from = at + replacement_.size();
  }
  return fittedCell(cell, width, leftAligned);
}

ReplaceOutcome replaceInArea(const ReplaceOptions& options, ReplaceArea area, long startRecord,
                             int startItem, ReplaceHooks& hooks) {
  StorageState& st = storage();
  RecordBlocks records;
  area.firstRecord = std::max(area.firstRecord, 1L);
  area.lastRecord = std::min(area.lastRecord, records.count());
  const Cell start{startRecord, startItem};
  ReplaceOutcome outcome;
  if (area.empty()) {
    st.currentRecord = start.record;
    st.currentItem = start.item;
    return outcome;
  }
  Cell cell{st.currentRecord, st.currentItem};
  if (!area.holds(cell.record, cell.item))
    cell = options.backward ? Cell{area.lastRecord, area.lastItem}
                            : Cell{area.firstRecord, area.firstItem};
  const Cell end = area.holds(start.record, start.item) ? start : cell;

  const CellTest test(platform::Trim(options.searchText), options.wholeCellMatch,
                      options.caseSensitive);
  const CellReplacer replacer(options.searchText, options.replacementText, options.caseSensitive,
                              options.wholeCellReplace);
  Bytes& slot = st.recordCache[1];
  slot.assign(records.get(cell.record));
  bool recordMayHold = test.mayHoldAny(slot);
  do {
    st.currentRecord = cell.record;
    st.currentItem = cell.item;
    std::string_view bytes = itemView(slot, cell.item);
    if (recordMayHold && test.mayHoldAny(bytes) && test.holds(bytes)) {
      HitAnswer answer = hooks.hit(records);
      if (answer == HitAnswer::kCancel) {
        records.writeBack();
        outcome.cancelled = true;
        return outcome;
      }
      // The window may have drawn the sheet through the work slot meanwhile.
      slot.assign(records.get(cell.record));
      if (answer == HitAnswer::kReplace) {
        const int item = cell.item;
        overwriteCell(
            slot, st.itemStart[item],
            replacer.replaced(itemView(slot, item), itemRoom(item), st.itemAlign[item] == u"L"));
        records.put(cell.record, slot);
        ++outcome.replaced;
      }
    }
    const long left = cell.record;
    if (stepToNextCell(cell, area, options.backward)) {
      records.put(left, slot);
      if (cell != end) {
        slot.assign(records.get(cell.record));
        recordMayHold = test.mayHoldAny(slot);
      }
    }
  } while (cell != end);
  records.writeBack();
  st.currentRecord = start.record;
  st.currentItem = start.item;
  return outcome;
}

}  // namespace zob
