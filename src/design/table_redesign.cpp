/*
 * Converts a table's records to a new design by building one relayout from the stored layout and
 * the new items, then handing it to the shared rewrite job with no progress step.
 */
#include "design/table_redesign.h"

#include "storage/item_restructure.h"
#include "storage/records.h"
#include "storage/storage_state.h"

namespace zob {

void rewriteTable(const StoredLayout& stored, const std::vector<DesignItem>& items) {
  const RecordRelayout relayout = redesignRelayout(stored, items);
  std::vector<ItemEntry> layout;
  for (const DesignItem& item : items) layout.push_back({item.name, item.align, item.width});
  rewriteWithLayout(
      storage(), layout, [&](std::string_view record, char* data) { relayout.apply(record, data); },
      [](long, long) {});
}

StoredLayout storedLayoutOfTable() {
  const StorageState& st = storage();
  StoredLayout stored;
  stored.count = st.itemCount;
  // Item 0 counts as well, so itemCount + 1 entries are copied before the starts are computed from
  // them.
  for (int i = 0; i <= st.itemCount; ++i) {
    stored.width[i] = st.itemWidth[i];
    stored.align[i] = st.itemAlign[i];
  }
  computeItemStarts(stored.width, stored.count, stored.start);
  return stored;
}

}  // namespace zob
