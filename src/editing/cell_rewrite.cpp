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
  Bytes record;  // one buffer for every record
  for (long r = 1; r <= reader.count(); ++r) {
    const std::string_view onDisk = reader.get(r);
    bool recordChanged = false;
    if (r >= first && r <= last) {
      record.assign(onDisk);
      for (int i = firstItem; i <= lastItem; ++i) {
        std::optional<Text> value = rewrite(platform::toText(itemView(record, i)), i);
        if (!value) continue;
        putItemBytes(record, i, platform::toBytes(*value), st.itemAlign[i] == u"R");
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
