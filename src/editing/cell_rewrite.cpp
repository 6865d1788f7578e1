#include "editing/cell_rewrite.h"

#include <algorithm>

#include "storage/records.h"
#include "storage/table_swap.h"

namespace zob {

long rewriteCells(const CellBlock& block, const CellRewrite& rewrite) {
  const StorageState& st = storage();
  TableReader reader;
  const long first = std::max(block.firstRecord, 1L);
  const long last = std::min(block.lastRecord, reader.count());
  const int firstItem = std::max(block.firstItem, 0);
  const int lastItem = std::min(block.lastItem, st.itemCount);
  if (first > last || firstItem > lastItem) return 0;
  TableSwap swap;
  long changed = 0;
  // One buffer each for every record, cell text and new cell: a rewrite of a million records
  // would otherwise make millions of strings.
  Bytes record;
  Text cell;
  Bytes newCell;
  for (long r = 1; r <= reader.count(); ++r) {
    const std::string_view onDisk = reader.get(r);
    bool recordChanged = false;
    if (r >= first && r <= last) {
      record.assign(onDisk);
      for (int i = firstItem; i <= lastItem; ++i) {
        cell.clear();
        platform::appendText(cell, itemView(record, i));
        const std::optional<Text> value = rewrite(cell, i);
        if (!value) continue;
        newCell.clear();
        platform::appendBytes(newCell, *value);
        putItemBytes(record, i, newCell, st.itemAlign[i] == u"R");
        recordChanged = true;
        ++changed;
      }
    }
    if (recordChanged) {
      swap.put(record);
    } else {
      swap.putAsIs(onDisk);
    }
  }
  if (changed == 0) return 0;
  swap.putAsIs(reader.tail());
  swap.commit();
  return changed;
}

}  // namespace zob
