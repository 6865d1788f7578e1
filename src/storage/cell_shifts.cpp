#include "storage/cell_shifts.h"

#include <algorithm>
#include <string>

#include "storage/record_cache.h"
#include "storage/records.h"

namespace zob {
namespace {

constexpr char kBlank = ' ';
constexpr char kSlash = '/';

void checkItem(int item) {
  checkIndex(item, storage().itemCount + 1);
}

// Shifted and previewed cells take the side "L" leaves free; the cell editor's own fitting
// treats only "R" as right-aligned, so an odd alignment letter lands differently here.
bool fillsFromRight(int item) {
  return storage().itemAlign[item] != u"L";
}

// A cell without its blanks at both ends.
Bytes trimmedCell(std::string_view record, int item) {
  return Bytes(trimBlanks(itemView(record, item)));
}

// The record with the trimmed text of `from`'s cell in `old` fitted into item `to`.
Bytes withMovedCell(const Bytes& record, std::string_view old, int from, int to) {
  return withItemBytes(record, to, trimmedCell(old, from), fillsFromRight(to));
}

Bytes withBlankCell(const Bytes& record, int item) {
  return withItemBytes(record, item, "", false);
}

Bytes& currentRecordSlot() {
  checkIndex(currentSlot(), kCacheSlots);
  return storage().recordCache[currentSlot()];
}

// A page row rebuilt from its items alone, one of them changed by `resize`; the data after the
// last item becomes blanks.
template <typename Resize>
Bytes rebuiltRow(std::string_view slot, int item, Resize resize) {
  Bytes row;
  for (int j = 0; j <= storage().itemCount; ++j) {
    Bytes cell = itemBytes(slot, j);
    row += j == item ? resize(cell) : cell;
  }
  Bytes rebuilt = recordData(row);
  if (slot.size() > kRecordDataBytes) rebuilt.append(slot.substr(kRecordDataBytes));
  return rebuilt;
}

// Rebuilds every row of the page, sets the item's new width and says what the screen shows.
template <typename Resize>
WidthPreview resizeOnPage(int item, int widthChange, Resize resize) {
  StorageState& st = storage();
  for (int s = 2; s <= st.pageSize + 1; ++s)
    st.recordCache[s] = rebuiltRow(st.recordCache[s], item, resize);
  st.itemWidth[item] += widthChange;
  computeItemStarts(st.itemWidth, st.itemCount, st.itemStart);
  st.pageHoldsWidthPreview = true;
  return {.item = item,
          .width = st.itemWidth[item],
          .firstRecord = st.pageTop,
          .lastRecord = st.pageTop + st.pageSize - 1};
}

bool isSlashRun(std::string_view cell) {
  return !cell.empty() && std::all_of(cell.begin(), cell.end(), [](char c) { return c == kSlash; });
}

}  // namespace

void shiftCellsRight(int item) {
  checkItem(item);
  Bytes& slot = currentRecordSlot();
  const Bytes old = slot;
  Bytes shifted = withBlankCell(old, item);
  for (int k = item; k < storage().itemCount; ++k) shifted = withMovedCell(shifted, old, k, k + 1);
  slot = shifted;
}

void shiftCellsLeft(int item) {
  checkItem(item);
  Bytes& slot = currentRecordSlot();
  const Bytes old = slot;
  Bytes shifted = old;
  for (int k = item; k < storage().itemCount; ++k) shifted = withMovedCell(shifted, old, k + 1, k);
  slot = withBlankCell(shifted, storage().itemCount);
}

Text widthWords(int width) {
  return u"Width" + platform::toText(std::to_string(width));
}

bool itemsCanWiden() {
  return itemsEnd() < kRecordDataBytes;
}

bool itemCanNarrow(int item) {
  checkItem(item);
  return storage().itemWidth[item] >= 2;
}

std::optional<WidthPreview> widenItemOnPage(int item) {
  checkItem(item);
  if (!itemsCanWiden()) return std::nullopt;
  bool right = fillsFromRight(item);
  return resizeOnPage(item, +1, [right](const Bytes& cell) {
    if (isSlashRun(cell)) return cell + kSlash;
    return right ? kBlank + cell : cell + kBlank;
  });
}

std::optional<WidthPreview> narrowItemOnPage(int item) {
  if (!itemCanNarrow(item)) return std::nullopt;
  int narrower = storage().itemWidth[item] - 1;
  bool right = fillsFromRight(item);
  return resizeOnPage(
      item, -1, [narrower, right](const Bytes& cell) { return fitToItem(cell, narrower, right); });
}

void endWidthPreview(const std::array<int, kMaxItems>& widths) {
  StorageState& st = storage();
  std::copy_n(widths.begin(), st.itemCount + 1, st.itemWidth.begin());
  computeItemStarts(st.itemWidth, st.itemCount, st.itemStart);
  st.pageHoldsWidthPreview = false;
  loadPage(st.currentRecord);
}

}  // namespace zob
