#include "storage/cell_shifts.h"

#include <algorithm>
#include <string>

#include "storage/record_cache.h"
#include "storage/records.h"

namespace zob {
namespace {

constexpr char kBlank = ' ';
constexpr char kSlash = '/';

void checkItem(const OpenTable& table, int item) {
  checkIndex(item, table.itemCount + 1);
}

// Shifted and previewed cells take the side "L" leaves free; the cell editor's own fitting
// treats only "R" as right-aligned, so an odd alignment letter lands differently here.
bool fillsFromRight(const OpenTable& table, int item) {
  return table.itemAlign[item] != u"L";
}

// A cell without its blanks at both ends.
Bytes trimmedCell(const OpenTable& table, std::string_view record, int item) {
  return Bytes(trimBlanks(itemView(table, record, item)));
}

// The record with the trimmed text of `from`'s cell in `old` fitted into item `to`.
Bytes withMovedCell(const OpenTable& table, const Bytes& record, std::string_view old, int from,
                    int to) {
  return withItemBytes(table, record, to, trimmedCell(table, old, from), fillsFromRight(table, to));
}

Bytes withBlankCell(const OpenTable& table, const Bytes& record, int item) {
  return withItemBytes(table, record, item, "", false);
}

Bytes& currentRecordSlot(OpenTable& table) {
  checkIndex(currentSlot(table), kCacheSlots);
  return table.recordCache[currentSlot(table)];
}

// A page row rebuilt from its items alone, one of them changed by `resize`; the data after the
// last item becomes blanks.
template <typename Resize>
Bytes rebuiltRow(const OpenTable& table, std::string_view slot, int item, Resize resize) {
  Bytes row;
  for (int j = 0; j <= table.itemCount; ++j) {
    Bytes cell = itemBytes(table, slot, j);
    row += j == item ? resize(cell) : cell;
  }
  Bytes rebuilt = recordData(row);
  if (slot.size() > kRecordDataBytes) rebuilt.append(slot.substr(kRecordDataBytes));
  return rebuilt;
}

// Rebuilds every row of the page, sets the item's new width and says what the screen shows.
template <typename Resize>
WidthPreview resizeOnPage(OpenTable& table, int item, int widthChange, Resize resize) {
  for (int s = 2; s <= table.pageSize + 1; ++s)
    table.recordCache[s] = rebuiltRow(table, table.recordCache[s], item, resize);
  table.itemWidth[item] += widthChange;
  computeItemStarts(table.itemWidth, table.itemCount, table.itemStart);
  table.pageHoldsWidthPreview = true;
  return {.item = item,
          .width = table.itemWidth[item],
          .firstRecord = table.pageTop,
          .lastRecord = table.pageTop + table.pageSize - 1};
}

bool isSlashRun(std::string_view cell) {
  return !cell.empty() && std::all_of(cell.begin(), cell.end(), [](char c) { return c == kSlash; });
}

}  // namespace

void shiftCellsRight(OpenTable& table, int item) {
  checkItem(table, item);
  Bytes& slot = currentRecordSlot(table);
  const Bytes old = slot;
  Bytes shifted = withBlankCell(table, old, item);
  for (int k = item; k < table.itemCount; ++k)
    shifted = withMovedCell(table, shifted, old, k, k + 1);
  slot = shifted;
}

void shiftCellsLeft(OpenTable& table, int item) {
  checkItem(table, item);
  Bytes& slot = currentRecordSlot(table);
  const Bytes old = slot;
  Bytes shifted = old;
  for (int k = item; k < table.itemCount; ++k)
    shifted = withMovedCell(table, shifted, old, k + 1, k);
  slot = withBlankCell(table, shifted, table.itemCount);
}

Text widthWords(int width) {
  return u"Width" + platform::toText(std::to_string(width));
}

bool itemsCanWiden(const OpenTable& table) {
  return itemsEnd(table) < kRecordDataBytes;
}

bool itemCanNarrow(const OpenTable& table, int item) {
  checkItem(table, item);
  return table.itemWidth[item] >= 2;
}

std::optional<WidthPreview> widenItemOnPage(OpenTable& table, int item) {
  checkItem(table, item);
  if (!itemsCanWiden(table)) return std::nullopt;
  bool right = fillsFromRight(table, item);
  return resizeOnPage(table, item, +1, [right](const Bytes& cell) {
    if (isSlashRun(cell)) return cell + kSlash;
    return right ? kBlank + cell : cell + kBlank;
  });
}

std::optional<WidthPreview> narrowItemOnPage(OpenTable& table, int item) {
  if (!itemCanNarrow(table, item)) return std::nullopt;
  int narrower = table.itemWidth[item] - 1;
  bool right = fillsFromRight(table, item);
  return resizeOnPage(table, item, -1, [narrower, right](const Bytes& cell) {
    return fitToItem(cell, narrower, right);
  });
}

void endWidthPreview(OpenTable& table, const std::array<int, kMaxItems>& widths) {
  std::copy_n(widths.begin(), table.itemCount + 1, table.itemWidth.begin());
  computeItemStarts(table.itemWidth, table.itemCount, table.itemStart);
  table.pageHoldsWidthPreview = false;
  loadPage(table, table.currentRecord);
}

}  // namespace zob
