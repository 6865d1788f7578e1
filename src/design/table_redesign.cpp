#include "design/table_redesign.h"

#include "storage/item_restructure.h"
#include "storage/records.h"
#include "storage/table_swap.h"

namespace zob {

void rewriteTable(const StoredLayout& stored, const std::vector<DesignItem>& items) {
  TableReader table;
  TableSwap swap;
  Bytes record;  // one buffer for every record
  for (long r = 1; r <= table.count(); ++r) {
    redesignRecord(table.get(r), stored, items, record);
    swap.put(record);
  }
  std::vector<ItemEntry> layout;
  for (const DesignItem& item : items) layout.push_back({item.name, item.align, item.width});
  commitWithLayout(swap, layout);
}

StoredLayout storedLayoutOfTable() {
  const StorageState& st = storage();
  StoredLayout stored;
  stored.count = st.itemCount;
  for (int i = 0; i <= st.itemCount; ++i) {
    stored.width[i] = st.itemWidth[i];
    stored.align[i] = st.itemAlign[i];
  }
  computeItemStarts(stored.width, stored.count, stored.start);
  return stored;
}

}  // namespace zob
