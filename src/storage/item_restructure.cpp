#include "storage/item_restructure.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "platform/number/number.h"
#include "platform/text/text.h"
#include "storage/item_file.h"
#include "storage/record_cache.h"
#include "storage/records.h"
#include "storage/table_swap.h"

namespace zob {
namespace {

// Seconds the end of an item move is left to be heard before what follows it speaks.
constexpr double kMovedItemsPause = 1.5;

ItemEntry itemOf(const OpenTable& table, int item) {
  return {table.itemName[item], table.itemAlign[item], table.itemWidth[item]};
}

// The bytes after the last whole record as a record's data padded with blanks; nothing when the
// file ends with a whole record. A record cut short (a copy that stopped, a file joined by hand)
// is laid out anew with the others and becomes whole, rather than left in the old layout or lost.
std::optional<Bytes> tailAsRecord(TableReader& reader) {
  const std::string tail = reader.tail();
  if (tail.empty()) return std::nullopt;
  return recordData(tail);
}

// Each record's bytes, then the tail as one more record.
template <typename Record>
void forEachRecordAndTail(TableReader& reader, Record record) {
  for (long i = 1; i <= reader.count(); ++i) record(reader.get(i));
  if (const std::optional<Bytes> tail = tailAsRecord(reader)) record(*tail);
}

}  // namespace

std::vector<ItemEntry> itemsOfTable(const OpenTable& table) {
  std::vector<ItemEntry> items;
  for (int i = 0; i <= table.itemCount; ++i) items.push_back(itemOf(table, i));
  return items;
}

void replaceWithLayout(OpenTable& table, TableSwap& swap, const std::vector<ItemEntry>& items) {
  const int last = static_cast<int>(items.size()) - 1;
  commitWithLayout(table, swap, items);
  table.itemCount = last;
  table.itemCountText = platform::Str(last);
  table.itemWidth.fill(0);
  for (int i = 0; i <= last; ++i) {
    table.itemName[i] = items[i].name;
    table.itemAlign[i] = items[i].align;
    table.itemWidth[i] = table.itemWidthLoaded[i] = items[i].width;
  }
  table.currentItem = std::clamp(table.currentItem, 0, last);
  resetTableModel(table);
}

void commitWithLayout(OpenTable& table, TableSwap& swap, const std::vector<ItemEntry>& items) {
  const int last = static_cast<int>(items.size()) - 1;
  checkIndex(last, kMaxItemNumber + 1);  // more items than a definition file can hold
  for (int i = 0; i <= last; ++i) {
    table.refItemName[i] = items[i].name;
    table.refItemAlign[i] = items[i].align;
    table.refItemWidth[i] = items[i].width;
  }
  swap.putLayout(last);
  swap.commit();
}

JobEnd insertItems(OpenTable& table, int firstItem, int lastItem, JobHooks& hooks) {
  if (firstItem > lastItem) std::swap(firstItem, lastItem);
  checkIndex(firstItem, table.itemCount + 1);
  const int n = lastItem - firstItem + 1;
  if (table.itemStart[table.itemCount] + table.itemWidth[table.itemCount] + n >
      table.recordLength - 2) {
    hooks.reportMessage(u"項目幅の合計が" + platform::Str(table.recordLength) +
                            u"を越えるためこれ以上指定の項目を挿入できません",
                        u"項目挿入不可能");
    return JobEnd::kRefused;
  }
  TableReader reader(table);
  TableSwap swap(table);
  const size_t at = table.itemStart[firstItem] - 1;
  Bytes record;  // one buffer for every record
  forEachRecordAndTail(reader, [&](std::string_view data) {
    setRecordData(record, data);
    record.insert(at, n, ' ');
    swap.put(record);
  });
  std::vector<ItemEntry> items;
  for (int i = 0; i <= table.itemCount; ++i) {
    if (i == firstItem)
      for (int k = 0; k < n; ++k)
        items.push_back({platform::Trim(platform::Str(items.size())) + u"追加項目", u"L", 1});
    items.push_back(itemOf(table, i));
  }
  replaceWithLayout(table, swap, items);
  return JobEnd::kCompleted;
}

JobEnd deleteItems(OpenTable& table, int fromItem, int toItem, JobHooks& hooks) {
  if (fromItem > toItem) std::swap(fromItem, toItem);
  checkIndex(fromItem, table.itemCount + 1);
  checkIndex(toItem, table.itemCount + 1);
  if (fromItem == 0 && toItem == table.itemCount) {
    hooks.reportMessage(u"全部の項目を削除することはできません", u"項目削除不可能");
    return JobEnd::kRefused;
  }
  TableReader reader(table);
  TableSwap swap(table);
  const size_t from = table.itemStart[fromItem] - 1;
  Bytes record;  // one buffer for every record
  forEachRecordAndTail(reader, [&](std::string_view data) {
    setRecordData(record, data);
    size_t end =
        std::min<size_t>(table.itemStart[toItem] + table.itemWidth[toItem] - 1, record.size());
    record.erase(from, end - from);
    swap.put(record);
  });
  std::vector<ItemEntry> items;
  for (int i = 0; i <= table.itemCount; ++i)
    if (i < fromItem || i > toItem) items.push_back(itemOf(table, i));
  replaceWithLayout(table, swap, items);
  return JobEnd::kCompleted;
}

JobEnd moveItems(OpenTable& table, int fromItem, int toItem, int destItem, JobHooks& hooks) {
  auto [first, last] = std::minmax(fromItem, toItem);
  checkIndex(first, table.itemCount + 1);
  checkIndex(last, table.itemCount + 1);
  checkIndex(destItem, table.itemCount + 1);
  if (destItem >= first && destItem <= last) return JobEnd::kRefused;
  // The old item numbers in their new order: the block lands in front of the destination.
  std::vector<int> order;
  for (int j = 0; j <= table.itemCount; ++j) {
    if (j == destItem)
      for (int k = first; k <= last; ++k) order.push_back(k);
    if (j < first || j > last) order.push_back(j);
  }
  // Where each item of the new order lies in a record, worked out once for every record.
  std::vector<std::pair<int, int>> cells;
  for (int k : order) cells.push_back({table.itemStart[k], table.itemWidth[k]});
  hooks.clearStopRequest();
  TableReader reader(table);
  const long n = reader.count();
  TableSwap swap(table);
  JobProgress progress(hooks, u"項目移動中");
  Bytes moved;  // one buffer for every record
  auto moveCells = [&](std::string_view data) {
    moved.clear();
    for (auto [start, width] : cells) moved += cellView(data, start, width);
    swap.put(moved);
  };
  for (long i = 1; i <= n; ++i) {
    if (progress.step(i, n)) return JobEnd::kStopped;
    moveCells(reader.get(i));
  }
  if (const std::optional<Bytes> tail = tailAsRecord(reader)) moveCells(*tail);
  std::vector<ItemEntry> items;
  for (int k : order) items.push_back(itemOf(table, k));
  replaceWithLayout(table, swap, items);
  hooks.announce(platform::Str(last - first + 1) + u"項目移動完了。");
  hooks.pauseForSpeech(kMovedItemsPause);
  return JobEnd::kCompleted;
}

}  // namespace zob
