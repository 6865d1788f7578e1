#include "design/item_width_change.h"

#include <algorithm>
#include <vector>

#include "storage/item_restructure.h"
#include "storage/records.h"
#include "storage/table_swap.h"

namespace zob {
namespace {

// Walks the items of a record laid out by `from`, appending each cell as `fit` makes it.
template <typename Fit>
void rebuildRecord(std::string_view record, const ItemWidths& from, Bytes& out, Fit fit) {
  out.clear();
  int column = 1;
  for (int i = 0; i <= storage().itemCount; ++i) {
    fit(i, cellView(record, column, from[i]), out);
    column += from[i];
  }
  out.resize(kRecordDataBytes, ' ');
}

bool rightAlignedAfterTrim(int item) {
  return storage().itemAlign[item] == u"R";
}

bool keepsLastBytes(int item) {
  return storage().itemAlign[item] != u"L";
}

// The records of file #1, each converted, and the item-definition file with `widths`, put in
// the table's place together; `beforeRecord` runs before each record is read.
template <typename Convert, typename BeforeRecord>
void rewriteWithWidths(const ItemWidths& widths, Convert convert, BeforeRecord beforeRecord) {
  const StorageState& st = storage();
  TableReader table;
  TableSwap swap;
  Bytes record;  // one buffer for every record
  for (long r = 1; r <= table.count(); ++r) {
    beforeRecord(r, table.count());
    convert(table.get(r), record);
    swap.put(record);
  }
  std::vector<ItemEntry> layout;
  for (int i = 0; i <= st.itemCount; ++i)
    layout.push_back({st.itemName[i], st.itemAlign[i], widths[i]});
  commitWithLayout(swap, layout);
}

bool sameWidths(const ItemWidths& a, const ItemWidths& b) {
  const int n = storage().itemCount + 1;
  return std::equal(a.begin(), a.begin() + n, b.begin());
}

}  // namespace

void relayRecord(std::string_view record, const ItemWidths& from, const ItemWidths& to,
                 Bytes& out) {
  rebuildRecord(record, from, out, [&to](int i, std::string_view cell, Bytes& built) {
    appendFitted(built, cell, to[i], keepsLastBytes(i));
  });
}

void refitRecord(std::string_view record, const ItemWidths& from, const ItemWidths& to,
                 Bytes& out) {
  rebuildRecord(record, from, out, [&to](int i, std::string_view cell, Bytes& built) {
    appendFitted(built, trimBlanks(cell), to[i], rightAlignedAfterTrim(i));
  });
}

void confirmItemWidths(const ItemWidths& startWidths, JobHooks& hooks) {
  hooks.clearStopRequest();
  const ItemWidths& widths = storage().itemWidth;
  JobProgress progress(hooks, kWidthRewriteTitle);
  rewriteWithWidths(
      widths,
      [&](std::string_view record, Bytes& out) { relayRecord(record, startWidths, widths, out); },
      [&](long r, long n) { progress.step(r, n); });
}

bool restoreItemWidths(const ItemWidths& startWidths) {
  const StorageState& st = storage();
  const ItemWidths& loaded = st.itemWidthLoaded;
  if (sameWidths(st.itemWidth, loaded) && sameWidths(startWidths, loaded)) return false;
  Bytes relaid;
  rewriteWithWidths(
      loaded,
      [&](std::string_view record, Bytes& out) {
        relayRecord(record, startWidths, st.itemWidth, relaid);
        refitRecord(relaid, st.itemWidth, loaded, out);
      },
      [](long, long) {});
  return true;
}

void refitPageToWidths(const ItemWidths& startWidths) {
  StorageState& st = storage();
  Bytes data;
  for (int s = 2; s <= st.pageSize + 1; ++s) {
    Bytes& slot = st.recordCache[s];
    refitRecord(slot, st.itemWidth, startWidths, data);
    if (slot.size() > kRecordDataBytes) data.append(slot, kRecordDataBytes);
    slot.swap(data);
  }
  std::copy_n(startWidths.begin(), st.itemCount + 1, st.itemWidth.begin());
  computeItemStarts(st.itemWidth, st.itemCount, st.itemStart);
}

}  // namespace zob
