#include "editing/cell_copy.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "platform/threads/side_by_side.h"
#include "storage/record_batches.h"
#include "storage/records.h"
#include "storage/storage_state.h"
#include "storage/table_swap.h"

namespace zob {
namespace {

// One part's record under change, its room reused from record to record.
struct alignas(platform::kCacheLineBytes) CopyingPart {
  Bytes record;
};

// What the copy makes of each record, from the old table alone: a destination cell takes its
// source cell as the old table has it, a source cell of a move that is no destination becomes
// blank, every other cell stays. So the order of the records does not matter, and batches can
// be made side by side.
class CellCopy {
 public:
  CellCopy(const CellBlock& block, long first, long last, long toRecord, int toItem, bool move)
      : block_(block),
        first_(first),
        last_(last),
        rowOffset_(toRecord - block.firstRecord),
        itemOffset_(toItem - block.firstItem),
        move_(move) {
    const StorageState& st = storage();
    for (int i = 0; i <= st.itemCount; ++i) rightAligned_.push_back(st.itemAlign[i] == u"R");
  }

  // Appends record r as the copy leaves it; one it changes as its 254 data bytes and CR LF.
  void appendRecord(CopyingPart& part, TableReader& table, long r, Bytes& records) const {
    const std::string_view onDisk = table.get(r);
    const bool source = move_ && isSourceRow(r);
    const bool destination = isSourceRow(r - rowOffset_);
    if (!source && !destination) {
      records += onDisk;
      return;
    }
    part.record.assign(onDisk);
    for (int i = block_.firstItem; source && i <= block_.lastItem; ++i)
      if (copied(i)) putItemBytes(storage(), part.record, i, std::string_view(), rightAligned_[i]);
    const std::string_view from =
        !destination || rowOffset_ == 0 ? onDisk : table.fetch(r - rowOffset_);
    for (int i = block_.firstItem; destination && i <= block_.lastItem; ++i) {
      const int to = i + itemOffset_;
      if (copied(i))
        putItemBytes(storage(), part.record, to, trimBlanks(itemView(storage(), from, i)),
                     rightAligned_[to]);
    }
    appendSwapRecord(records, part.record);
  }

 private:
  bool isSourceRow(long r) const { return r >= first_ && r <= last_; }
  // Item i of the block has an item to go to.
  bool copied(int i) const {
    const int last = static_cast<int>(rightAligned_.size()) - 1;
    return i <= last && i + itemOffset_ >= 0 && i + itemOffset_ <= last;
  }

  const CellBlock& block_;
  long first_;  // the rows copied: records whose destinations are records too
  long last_;
  long rowOffset_;
  int itemOffset_;
  bool move_;
  std::vector<bool> rightAligned_;
};

}  // namespace

void copyCells(const CellBlock& block, long toRecord, int toItem, bool move) {
  TableReader reader(storage());
  const long n = reader.count();
  const long rowOffset = toRecord - block.firstRecord;
  const long first = std::max({block.firstRecord, 1L, 1 - rowOffset});
  const long last = std::min({block.lastRecord, n, n - rowOffset});
  if (first > last) return;
  const CellCopy cells(block, first, last, toRecord, toItem, move);
  CopyingPart parts[kBatchParts];
  TableSwap swap(storage());
  runRecordLineBatches(
      storage(), 1, n, [](long) { return true; },
      [&](size_t part, TableReader& table, long r, Bytes& records) {
        cells.appendRecord(parts[part], table, r, records);
      },
      [&swap](std::string_view records) { swap.putAsIs(records); });
  swap.putAsIs(reader.tail());
  swap.commit();
}

}  // namespace zob
