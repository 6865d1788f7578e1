#include "editing/cell_rewrite.h"

#include <algorithm>

#include "platform/threads/side_by_side.h"
#include "storage/record_batches.h"
#include "storage/records.h"
#include "storage/table_swap.h"

namespace zob {
namespace {

// What one part of a batch makes, with one buffer each for every record, cell text and new cell:
// a rewrite of a million records would otherwise make millions of strings.
struct alignas(platform::kCacheLineBytes) RewrittenPart {
  Bytes records;     // the part's records as they go to the work file
  long changed = 0;  // cells given a new text by this part, over every batch
  Bytes record;
  Text cell;
  Bytes newCell;
};

}  // namespace

long rewriteCells(const CellBlock& block, const CellRewrite& rewrite) {
  const StorageState& st = storage();
  TableReader reader;
  const long first = std::max(block.firstRecord, 1L);
  const long last = std::min(block.lastRecord, reader.count());
  const int firstItem = std::max(block.firstItem, 0);
  const int lastItem = std::min(block.lastItem, st.itemCount);
  if (first > last || firstItem > lastItem) return 0;

  // Appends record r to the part, its cells rewritten when it is in the block.
  const auto rewriteRecord = [&](RewrittenPart& part, std::string_view onDisk, long r) {
    if (r < first || r > last) {
      part.records += onDisk;
      return;
    }
    part.record.assign(onDisk);
    const long changedBefore = part.changed;
    for (int i = firstItem; i <= lastItem; ++i) {
      part.cell.clear();
      platform::appendText(part.cell, itemView(part.record, i));
      const std::optional<Text> value = rewrite(part.cell, i);
      if (!value) continue;
      part.newCell.clear();
      platform::appendBytes(part.newCell, *value);
      putItemBytes(part.record, i, part.newCell, st.itemAlign[i] == u"R");
      ++part.changed;
    }
    if (part.changed == changedBefore) {
      part.records += onDisk;
    } else {
      appendSwapRecord(part.records, part.record);
    }
  };

  TableSwap swap;
  RewrittenPart made[2][kBatchParts];
  const auto makePart = [&](size_t slot, size_t part, TableReader& table, long from, long end) {
    RewrittenPart& out = made[slot][part];
    out.records.clear();
    for (long r = from; r < end; ++r) rewriteRecord(out, table.get(r), r);
  };
  const auto writeParts = [&](size_t slot) {
    for (const RewrittenPart& part : made[slot]) swap.putAsIs(part.records);
  };
  runRecordBatches(
      1, reader.count(), [](long) { return true; }, makePart, writeParts);

  long changed = 0;
  for (const auto& slot : made)
    for (const RewrittenPart& part : slot) changed += part.changed;
  if (changed == 0) return 0;
  swap.putAsIs(reader.tail());
  swap.commit();
  return changed;
}

}  // namespace zob
