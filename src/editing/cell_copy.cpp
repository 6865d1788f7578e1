#include "editing/cell_copy.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "storage/records.h"
#include "storage/storage_state.h"

namespace zob {
namespace {

// Rows are worked through this many at a time, each run of records read and written in one host
// call: a record at a time would cost two system calls a record.
constexpr long kChunkRows = 4096;

// The records a chunk of rows reads and writes: its source rows and their destinations, in one
// run when the two overlap or touch, else in two, the destinations written first.
class ChunkRecords {
 public:
  ChunkRecords(long firstSource, long lastSource, long rowOffset) {
    long firstDest = firstSource + rowOffset, lastDest = lastSource + rowOffset;
    if (firstDest <= lastSource + 1 && firstSource <= lastDest + 1) {
      read(std::min(firstSource, firstDest), std::max(lastSource, lastDest));
    } else {
      read(firstDest, lastDest);
      read(firstSource, lastSource);
    }
  }

  // Record r, as far as the chunk has changed it, into `record`; and back.
  void get(long r, Bytes& record) { record.assign(runOf(r).data, offset(r), recordLength()); }
  void put(long r, const Bytes& record) {
    runOf(r).data.replace(offset(r), recordLength(), record);
  }
  void write() const {
    for (const Run& run : runs_) putRecords(kTableFile, run.first, run.data);
  }

 private:
  struct Run {
    long first;
    Bytes data;
    long records() const { return static_cast<long>(data.size() / recordLength()); }
  };

  static size_t recordLength() { return static_cast<size_t>(storage().recordLength); }
  void read(long first, long last) {
    runs_.push_back({first, getRecords(kTableFile, first, last - first + 1)});
  }
  Run& runOf(long r) {
    for (Run& run : runs_)
      if (r >= run.first && r < run.first + run.records()) return run;
    throw std::logic_error("a record outside the chunk");
  }
  size_t offset(long r) { return (r - runOf(r).first) * recordLength(); }

  std::vector<Run> runs_;
};

// A record changed here is written as its 254 data bytes and CR LF, whatever ended it before.
void endWithCrLf(Bytes& record) {
  record.replace(kRecordDataBytes, Bytes::npos, "\r\n");
}

class CellCopy {
 public:
  CellCopy(const CellBlock& block, int itemOffset, bool move)
      : block_(block), itemOffset_(itemOffset), move_(move) {
    const StorageState& st = storage();
    for (int i = 0; i <= st.itemCount; ++i) rightAligned_.push_back(st.itemAlign[i] == u"R");
  }

  // The source row's cells into its destination row; the same record when they are one row,
  // whose items then go from the last when they move to the right.
  void copyRow(Bytes& source, Bytes& dest) {
    const bool rightwards = &source == &dest && itemOffset_ > 0;
    const int count = block_.lastItem - block_.firstItem + 1;
    for (int j = 0; j < count; ++j) {
      int i = rightwards ? block_.lastItem - j : block_.firstItem + j;
      int to = i + itemOffset_;
      if (i > storage().itemCount || to < 0 || to > storage().itemCount) continue;
      value_.assign(trimBlanks(itemView(storage(), source, i)));
      if (move_) putItemBytes(storage(), source, i, std::string_view(), rightAligned_[i]);
      putItemBytes(storage(), dest, to, value_, rightAligned_[to]);
    }
    endWithCrLf(dest);
    if (move_) endWithCrLf(source);
  }

 private:
  const CellBlock& block_;
  int itemOffset_;
  bool move_;
  std::vector<bool> rightAligned_;
  Bytes value_;  // one buffer for every cell
};

}  // namespace

void copyCells(const CellBlock& block, long toRecord, int toItem, bool move) {
  const long n = recordCount(storage(), kTableFile);
  const long rowOffset = toRecord - block.firstRecord;
  // The rows that are records and whose destinations are records too.
  const long first = std::max({block.firstRecord, 1L, 1 - rowOffset});
  const long last = std::min({block.lastRecord, n, n - rowOffset});
  if (first > last) return;
  // Downwards the last row goes first, so no source row is written over before it is read.
  const bool downwards = rowOffset > 0;
  CellCopy cells(block, toItem - block.firstItem, move);
  Bytes source, dest;
  for (long done = 0; done <= last - first; done += kChunkRows) {
    const long count = std::min(kChunkRows, last - first + 1 - done);
    const long low = downwards ? last - done - count + 1 : first + done;
    ChunkRecords records(low, low + count - 1, rowOffset);
    for (long k = 0; k < count; ++k) {
      const long r = downwards ? low + count - 1 - k : low + k;
      records.get(r, source);
      if (rowOffset == 0) {
        cells.copyRow(source, source);
      } else {
        records.get(r + rowOffset, dest);
        cells.copyRow(source, dest);
        records.put(r + rowOffset, dest);
      }
      records.put(r, source);
    }
    records.write();
  }
}

}  // namespace zob
