/*
 * Turns two sets of item widths into a list of cell moves and applies it to records, either in the
 * table's files or on the page in memory. Confirm re-lays the file's records from the start widths
 * to the previewed ones; Restore chains a re-lay and a re-fit for each record. Both leave the item
 * variables alone, while the page job changes the cached records first and the widths and starts
 * after them.
 */
#include "design/item_width_change.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "storage/item_restructure.h"
#include "storage/record_relayout.h"
#include "storage/records.h"

namespace zob {
namespace {

// An alignment that is neither "L" nor "R" keeps its last bytes here, but its first bytes in a
// re-fit.
bool keepsLastBytes(int item) {
  return storage().itemAlign[item] != u"L";
}

bool rightAlignedAfterTrim(int item) {
  return storage().itemAlign[item] == u"R";
}

// How each item of a record laid out by `from` moves to the widths `to`: trimmed first or not,
// keeping its last bytes where `keepsLast` says so.
RecordRelayout widthRelayout(const ItemWidths& from, const ItemWidths& to, bool trim,
                             bool (*keepsLast)(int item)) {
  std::vector<CellMove> moves;
  // Columns count from 1 and advance by the old widths: widths 10, 5 and 8 give columns 1, 11 and
  // 16.
  for (int i = 0, column = 1; i <= storage().itemCount; column += from[i++])
    moves.push_back({column, from[i], to[i], keepsLast(i), trim});
  return RecordRelayout(std::move(moves));
}

RecordRelayout relayRelayout(const ItemWidths& from, const ItemWidths& to) {
  return widthRelayout(from, to, false, keepsLastBytes);
}

RecordRelayout refitRelayout(const ItemWidths& from, const ItemWidths& to) {
  return widthRelayout(from, to, true, rightAlignedAfterTrim);
}

// The records of file #1, each converted, and the item-definition file with `widths`, put in
// the table's place together; `beforeRecord` runs before each record is read.
template <typename Convert, typename BeforeRecord>
void rewriteWithWidths(const ItemWidths& widths, Convert convert, BeforeRecord beforeRecord) {
  const StorageState& st = storage();
  std::vector<ItemEntry> layout;
  for (int i = 0; i <= st.itemCount; ++i)
    layout.push_back({st.itemName[i], st.itemAlign[i], widths[i]});
  rewriteWithLayout(storage(), layout, convert, beforeRecord);
}

// Entries past itemCount do not count, so stale widths there cannot force a rewrite.
bool sameWidths(const ItemWidths& a, const ItemWidths& b) {
  const int n = storage().itemCount + 1;
  return std::equal(a.begin(), a.begin() + n, b.begin());
}

}  // namespace

void relayRecord(std::string_view record, const ItemWidths& from, const ItemWidths& to,
                 Bytes& out) {
  relayRelayout(from, to).apply(record, out);
}

void refitRecord(std::string_view record, const ItemWidths& from, const ItemWidths& to,
                 Bytes& out) {
  refitRelayout(from, to).apply(record, out);
}

void confirmItemWidths(const ItemWidths& startWidths, JobHooks& hooks) {
  hooks.clearStopRequest();
  const ItemWidths& widths = storage().itemWidth;
  const RecordRelayout relay = relayRelayout(startWidths, widths);
  JobProgress progress(hooks, kWidthRewriteTitle);
  rewriteWithWidths(
      widths, [&](std::string_view record, char* data) { relay.apply(record, data); },
      [&](long r, long n) { progress.step(r, n); });
}

bool restoreItemWidths(const ItemWidths& startWidths) {
  const StorageState& st = storage();
  const ItemWidths& loaded = st.itemWidthLoaded;
  // Both checks are needed: with loaded width 10 and start width 12, a preview narrowed to 10
  // matches the loaded widths, yet the file still holds 12.
  if (sameWidths(st.itemWidth, loaded) && sameWidths(startWidths, loaded)) return false;
  const RecordRelayout relay = relayRelayout(startWidths, st.itemWidth);
  const RecordRelayout refit = refitRelayout(st.itemWidth, loaded);
  Bytes relaid;
  rewriteWithWidths(
      loaded,
      [&](std::string_view record, char* data) {
        // Going through the previewed widths gives the file the preview's cuts too: an "L" cell of
        // 10 bytes previewed at 6 comes back 10 wide with at most its first 6 bytes.
        relay.apply(record, relaid);
        refit.apply(relaid, data);
      },
      [](long, long) {});
  return true;
}

void refitPageToWidths(const ItemWidths& startWidths) {
  StorageState& st = storage();
  const RecordRelayout refit = refitRelayout(st.itemWidth, startWidths);
  Bytes data;
  // The page's records sit in slots 2 to pageSize + 1.
  for (int s = 2; s <= st.pageSize + 1; ++s) {
    Bytes& slot = st.recordCache[s];
    refit.apply(slot, data);
    // The re-fit yields just the data bytes, so whatever the slot holds after them is carried over
    // unchanged.
    if (slot.size() > kRecordDataBytes) data.append(slot, kRecordDataBytes);
    slot.swap(data);
  }
  // Comes after the loop because the records were still laid out by the old itemWidth; the starts
  // are then derived from the new widths.
  std::copy_n(startWidths.begin(), st.itemCount + 1, st.itemWidth.begin());
  computeItemStarts(st.itemWidth, st.itemCount, st.itemStart);
}

}  // namespace zob
