#include "editing/cell_rewrite.h"

#include <algorithm>

#include "platform/threads/side_by_side.h"
#include "storage/record_batches.h"
#include "storage/records.h"
#include "storage/storage_state.h"
#include "storage/table_swap.h"

namespace zob {
namespace {

// One part's working room, one buffer each for a record, a cell text and a new cell: a rewrite of
// a million records would otherwise make millions of strings.
struct alignas(platform::kCacheLineBytes) RewritingPart {
  long changed = 0;  // cells given a new text by this part, over every batch
  Bytes record;
  Text cell;
  Bytes newCell;
};

}  // namespace

long rewriteCells(const CellBlock& block, const CellRewrite& rewrite) {
  const StorageState& st = storage();
  TableReader reader(storage());
  const long first = std::max(block.firstRecord, 1L);
  const long last = std::min(block.lastRecord, reader.count());
  const int firstItem = std::max(block.firstItem, 0);
  const int lastItem = std::min(block.lastItem, st.itemCount);
  if (first > last || firstItem > lastItem) return 0;

  // Appends record r to the part's records, its cells rewritten when it is in the block.
  RewritingPart parts[kBatchParts];
  const auto rewriteRecord = [&](size_t p, TableReader& table, long r, Bytes& records) {
    const std::string_view onDisk = table.get(r);
    if (r < first || r > last) {
      records += onDisk;
      return;
    }
    RewritingPart& part = parts[p];
    part.record.assign(onDisk);
    const long changedBefore = part.changed;
    for (int i = firstItem; i <= lastItem; ++i) {
      part.cell.clear();
      platform::appendText(part.cell, itemView(storage(), part.record, i));
      const std::optional<Text> value = rewrite(part.cell, i);
      if (!value) continue;
      part.newCell.clear();
      platform::appendBytes(part.newCell, *value);
      putItemBytes(storage(), part.record, i, part.newCell, st.itemAlign[i] == u"R");
      ++part.changed;
    }
    if (part.changed == changedBefore) {
      records += onDisk;
    } else {
      appendSwapRecord(records, part.record);
    }
  };

  TableSwap swap(storage());
  runRecordLineBatches(
      storage(), 1, reader.count(), [](long) { return true; }, rewriteRecord,
      [&swap](std::string_view records) { swap.putAsIs(records); });

  long changed = 0;
  for (const RewritingPart& part : parts) changed += part.changed;
  if (changed == 0) return 0;
  swap.putAsIs(reader.tail());
  swap.commit();
  return changed;
}

}  // namespace zob
