#pragma once
// Whole-table jobs on items: inserting blank items, deleting items and moving a block of items.
// Each writes the new records and the new item-definition file as work files and replaces both
// together (table_swap.h), so the two files of the table always match. The ref item lists hold
// the new layout while the job builds it; afterwards the table's item variables (itemCount,
// itemName, itemAlign, itemWidth, itemWidthLoaded, itemStart, itemCountText) describe it.
//
// Bytes after the last whole record (a record cut short) are laid out anew as one more record,
// padded with blanks, so their cells move with their items.
//
// Expectations and what is left to the caller are those of restructure.h. The entry-item flags
// are the caller's to move.

#include <vector>

#include "storage/restructure.h"
#include "storage/table_swap.h"

namespace zob {

// An item of the layout a job gives the table.
struct ItemEntry {
  Text name;
  Text align;
  int width = 0;
};

// The layout the table's item variables hold.
std::vector<ItemEntry> itemsOfTable(const OpenTable& table);

// Puts the records written into `swap` in the table's place together with the definition file of
// `items`, which the ref item lists hold meanwhile. More items than a definition file holds raise
// RuntimeError 9. The table's item variables are the caller's to bring up to the new layout.
void commitWithLayout(OpenTable& table, TableSwap& swap, const std::vector<ItemEntry>& items);
// The same, and the table's item variables brought up to the layout; the cursor's item stays
// within it and the page around the cursor is loaded again.
void replaceWithLayout(OpenTable& table, TableSwap& swap, const std::vector<ItemEntry>& items);

// Every record of the table made over by `convert(record, data)` into the work file, where it
// writes the 254 data bytes from `data`; then the table replaced by it together with the
// definition file of `items` (commitWithLayout). `beforeRecord(r, n)` runs before record r of the
// n is read. The table's item variables are the caller's to bring up to the new layout.
template <typename Convert, typename BeforeRecord>
void rewriteWithLayout(OpenTable& table, const std::vector<ItemEntry>& items, Convert convert,
                       BeforeRecord beforeRecord) {
  TableReader reader(table);
  TableSwap swap(table);
  for (long r = 1; r <= reader.count(); ++r) {
    beforeRecord(r, reader.count());
    convert(reader.get(r), swap.putInPlace());
  }
  commitWithLayout(table, swap, items);
}

// Inserts lastItem - firstItem + 1 (either order) blank items of width 1, alignment "L" and the
// name Trim(Str(k)) & "追加項目" in front of item firstItem. Refused with a message when the
// items would end past byte 253. Neither shows progress nor can be stopped.
JobEnd insertItems(OpenTable& table, int firstItem, int lastItem, JobHooks& hooks);

// Deletes items fromItem .. toItem (either order); the cursor's item stays within the new
// items. Deleting every item is refused with a message: a table needs at least one.
JobEnd deleteItems(OpenTable& table, int fromItem, int toItem, JobHooks& hooks);

// Moves items fromItem .. toItem (either order) in front of item destItem, numbered as before
// the move. A destination inside the block is refused without a word (the move form refuses it
// first). Announces the count of items moved and "項目移動完了。" when done, and pauses 1.5
// seconds for it to be heard.
JobEnd moveItems(OpenTable& table, int fromItem, int toItem, int destItem, JobHooks& hooks);

}  // namespace zob
