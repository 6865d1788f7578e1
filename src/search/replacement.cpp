#include "search/replacement.h"

#include <algorithm>
#include <deque>

#include "platform/text/strings.h"
#include "platform/threads/side_by_side.h"
#include "search/string_search.h"
#include "storage/record_batches.h"
#include "storage/record_blocks.h"
#include "storage/records.h"
#include "storage/storage_state.h"
#include "storage/table_swap.h"

namespace zob {
namespace {

// The first occurrence of `pattern` in `cell` that starts on a character boundary at or after
// byte `from`; an empty pattern occurs at every boundary inside the cell. npos when none.
size_t findOnBoundary(std::string_view cell, std::string_view pattern, size_t from) {
  size_t boundary = 0;
  for (size_t at = cell.find(pattern, from); at < cell.size(); at = cell.find(pattern, at + 1)) {
    while (boundary < at) boundary = characterEnd(cell, boundary);
    if (boundary == at) return at;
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

// The items of an area in which a record's cells may hold the search text, told by one search of
// the area's bytes rather than one per cell. Every record the run reads is recordLength bytes, so
// where each item's cell lies in them is worked out once.
class PossibleItems {
 public:
  PossibleItems(const CellTest& test, const ReplaceArea& area)
      : test_(test), area_(area), possible_(area.lastItem - area.firstItem + 1) {
    const Bytes record(storage().recordLength, ' ');
    const std::string_view view = record;
    for (int i = area.firstItem; i <= area.lastItem; ++i) {
      // A cell that lies past the record's data is empty, placed where the one before ends.
      const std::string_view cell = itemView(storage(), view, i);
      const size_t begin = cell.data() != nullptr ? static_cast<size_t>(cell.data() - view.data())
                           : cells_.empty()       ? 0
                                                  : cells_.back().begin + cells_.back().length;
      cells_.push_back({begin, cell.size()});
    }
    spanBegin_ = cells_.front().begin;
    spanLength_ = cells_.back().begin + cells_.back().length - spanBegin_;
  }

  void lookAt(std::string_view record) {
    const std::string_view span = record.substr(spanBegin_, spanLength_);
    const bool anywhere = !test_.possibleStarts(span, starts_);
    std::fill(possible_.begin(), possible_.end(), anywhere);
    size_t k = 0;  // the cell, from the area's first, in which a start lies
    for (size_t start : starts_) {
      const size_t at = spanBegin_ + start;
      while (k + 1 < cells_.size() && cells_[k + 1].begin <= at) ++k;
      if (at >= cells_[k].begin && at + test_.neededLength() <= cells_[k].begin + cells_[k].length)
        possible_[k] = true;
    }
  }
  bool at(int item) const { return possible_[item - area_.firstItem]; }

 private:
  struct CellPlace {
    size_t begin;  // in the record
    size_t length;
  };

  const CellTest& test_;
  const ReplaceArea& area_;
  std::vector<CellPlace> cells_;  // of the area's items, in order
  size_t spanBegin_ = 0;          // the bytes from the first item's cell to the end of the last's
  size_t spanLength_ = 0;
  std::vector<size_t> starts_;
  std::vector<bool> possible_;
};

// The cells a run visits from its first cell until it comes back to its end cell: a run of the
// area's cells in record order, which may wrap past the area's last cell to its first.
class VisitedCells {
 public:
  VisitedCells(const ReplaceArea& area, Cell first, Cell end, bool backward)
      : area_(area),
        items_(area.lastItem - area.firstItem + 1),
        cells_((area.lastRecord - area.firstRecord + 1) * items_) {
    const long from = place(first);
    const long to = place(end);
    // Backward the run goes down from its first cell to the one after its end cell.
    begin_ = backward ? (to + 1) % cells_ : from;
    length_ = (backward ? from - to + cells_ : to - from + cells_) % cells_;
    if (length_ == 0) length_ = cells_;
  }

  bool holds(long record, int item) const {
    return (place({record, item}) - begin_ + cells_) % cells_ < length_;
  }

 private:
  long place(Cell cell) const {
    return (cell.record - area_.firstRecord) * items_ + cell.item - area_.firstItem;
  }

  const ReplaceArea& area_;
  long items_;
  long cells_;
  long begin_ = 0;
  long length_ = 0;
};

// Gives the cell of `item` in `record` its replaced bytes.
void replaceCellOf(Bytes& record, int item, const CellReplacer& replacer) {
  const StorageState& st = storage();
  overwriteCell(record, st.itemStart[item],
                replacer.replaced(itemView(storage(), record, item), itemRoom(storage(), item),
                                  st.itemAlign[item] == u"L"));
}

// What a thread needs to replace in its part of a batch: the test and the replacer keep room
// from cell to cell, so each part has its own.
struct alignas(platform::kCacheLineBytes) PartReplacer {
  PartReplacer(const ReplaceOptions& options, const ReplaceArea& area)
      : test(platform::Trim(options.searchText), options.wholeCellMatch, options.caseSensitive),
        replacer(options.searchText, options.replacementText, options.caseSensitive,
                 options.wholeCellReplace),
        possible(test, area) {}

  CellTest test;
  CellReplacer replacer;
  PossibleItems possible;
  Bytes record;
};

// The records of one part of a batch, as they go to the table's work file.
struct alignas(platform::kCacheLineBytes) ReplacedPart {
  Bytes records;
  long replaced = 0;  // cells replaced by this part, over every batch
};

// Every hit of the visited cells replaced without asking. A run visits each cell once at most, so
// the order of the visits does not matter: the table's records are replaced in batches side by
// side into a work file that takes the table's place once every record is in it, so that a run
// cut short leaves the table as it was. A run that replaces nothing leaves the table untouched.
long replaceEveryHit(const ReplaceOptions& options, const ReplaceArea& area,
                     const VisitedCells& visited) {
  const size_t length = storage().recordLength;
  std::deque<PartReplacer> replacers;  // kept in place: each one's items refer to its test
  for (size_t part = 0; part < kBatchParts; ++part) replacers.emplace_back(options, area);
  ReplacedPart made[2][kBatchParts];
  const auto makePart = [&](size_t slot, size_t part, TableReader& table, long from, long end) {
    PartReplacer& tools = replacers[part];
    ReplacedPart& out = made[slot][part];
    out.records.clear();
    for (long r = from; r < end; ++r) {
      const std::string_view onDisk = table.get(r);
      if (r < area.firstRecord || r > area.lastRecord) {
        out.records += onDisk;
        continue;
      }
      Bytes& record = tools.record;
      record.assign(onDisk.substr(0, length));
      tools.possible.lookAt(record);
      for (int item = area.firstItem; item <= area.lastItem; ++item) {
        if (!visited.holds(r, item) || !tools.possible.at(item) ||
            !tools.test.holds(itemView(storage(), record, item)))
          continue;
        replaceCellOf(record, item, tools.replacer);
        ++out.replaced;
      }
      out.records += record;
    }
  };
  TableReader table(storage());
  TableSwap swap(storage());
  const auto writeParts = [&](size_t slot) {
    for (const ReplacedPart& part : made[slot]) swap.putAsIs(part.records);
  };
  runRecordBatches(
      storage(), 1, table.count(), [](long) { return true; }, makePart, writeParts);
  long replaced = 0;
  for (const auto& slot : made)
    for (const ReplacedPart& part : slot) replaced += part.replaced;
  if (replaced == 0) return 0;
  swap.putAsIs(table.tail());
  swap.commit();
  return replaced;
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
  Bytes& cell = cell_;
  Bytes& next = next_;
  cell.assign(cellBytes);
  size_t from = 0;
  while (from < cell.size()) {
    const Bytes* found = &pattern_;
    size_t at = findOnBoundary(cell, pattern_, from);
    if (at == Bytes::npos && !caseSensitive_) {
      found = &upperPattern_;
      at = findOnBoundary(cell, upperPattern_, from);
    }
    if (at == Bytes::npos) break;
    next.assign(cell, 0, at);
    next.append(replacement_).append(cell, at + found->size());
    if (next.size() > static_cast<size_t>(width)) next = fitToItem(next, width, false);
    if (next == cell) break;
    std::swap(cell_, next_);  // the references follow: `cell` holds the new text
    from = at + replacement_.size();
  }
  return fittedCell(cell, width, leftAligned);
}

ReplaceOutcome replaceInArea(const ReplaceOptions& options, ReplaceArea area, long startRecord,
                             int startItem, ReplaceHooks& hooks) {
  StorageState& st = storage();
  RecordBlocks records(storage());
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
  if (options.continuous) {
    outcome.replaced =
        replaceEveryHit(options, area, VisitedCells(area, cell, end, options.backward));
    st.currentRecord = start.record;
    st.currentItem = start.item;
    return outcome;
  }

  const CellTest test(platform::Trim(options.searchText), options.wholeCellMatch,
                      options.caseSensitive);
  const CellReplacer replacer(options.searchText, options.replacementText, options.caseSensitive,
                              options.wholeCellReplace);
  PossibleItems possible(test, area);
  Bytes& slot = st.recordCache[1];
  slot.assign(records.get(cell.record));
  possible.lookAt(slot);
  do {
    st.currentRecord = cell.record;
    st.currentItem = cell.item;
    if (possible.at(cell.item) && test.holds(itemView(storage(), slot, cell.item))) {
      HitAnswer answer = HitAnswer::kReplace;
      if (!options.continuous) {
        records.put(cell.record, slot);
        answer = hooks.hit(records);
        if (answer == HitAnswer::kCancel) {
          records.writeBack();
          outcome.cancelled = true;
          return outcome;
        }
        // The window may have drawn the sheet through the work slot meanwhile.
        slot.assign(records.get(cell.record));
      }
      if (answer == HitAnswer::kReplace) {
        replaceCellOf(slot, cell.item, replacer);
        ++outcome.replaced;
      }
    }
    const long held = cell.record;
    const bool leaves = stepToNextCell(cell, area, options.backward);
    if (leaves || cell == end) records.put(held, slot);
    if (leaves && cell != end) {
      slot.assign(records.get(cell.record));
      possible.lookAt(slot);
    }
  } while (cell != end);
  records.writeBack();
  st.currentRecord = start.record;
  st.currentItem = start.item;
  return outcome;
}

}  // namespace zob
