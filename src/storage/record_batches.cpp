/*
 * Runs a record job as a two-stage pipeline: each turn fills one slot while the other, filled the
 * turn before, is written out. runRecordBatches keeps the turns, the slots and the readers.
 * runRecordLineBatches sits on top of it and supplies a text buffer for each slot and part, so
 * making and writing never share a buffer within a turn.
 */
#include "storage/record_batches.h"

#include <algorithm>
#include <deque>

#include "platform/threads/side_by_side.h"

namespace zob {
namespace {

long batchRecords = kBatchRecords;

}  // namespace

void setBatchRecords(long records) {
  batchRecords = records;
}

bool runRecordBatches(const OpenTable& openTable, long first, long last,
                      const std::function<bool(long r)>& beforeRecord,
                      const std::function<void(size_t slot, size_t part, TableReader& table,
                                               long from, long end)>& make,
                      const std::function<void(size_t slot)>& write) {
  std::deque<TableReader> readers;  // a reader cannot move, so it cannot sit in a vector
  for (size_t part = 0; part < kBatchParts; ++part) readers.emplace_back(openTable);
  bool givenUp = false;
  long from = first;
  // The last turn has no records: it writes the batch before.
  for (bool more = true, turn = false; more && !givenUp; turn = !turn, from += batchRecords) {
    // Records 1 to 40000 at 16384 a batch give counts of 16384, 16384, 7232 and then 0, as the
    // negative remainder is clamped; the zero ends the loop after that turn's write.
    const long count = std::clamp(last - from + 1, 0L, batchRecords);
    more = count > 0;
    const size_t slot = turn ? 1 : 0;
    const auto makePart = [&](size_t part, size_t begin, size_t end) {
      make(slot, part, readers[part], from + static_cast<long>(begin),
           from + static_cast<long>(end));
    };
    const auto beforeEachRecord = [&] {
      for (long r = from; r < from + count && !givenUp; ++r) givenUp = !beforeRecord(r);
    };
    platform::runBatchTurn(
        static_cast<size_t>(count), kBatchParts, beforeEachRecord,
        [&] {
          // The first turn has no batch before it, so an empty range writes nothing and still
          // returns true.
          if (from != first) write(1 - slot);
        },
        makePart);
  }
  return !givenUp;
}

bool runRecordLineBatches(
    const OpenTable& openTable, long first, long last,
    const std::function<bool(long r)>& beforeRecord,
    const std::function<void(size_t part, TableReader& table, long r, Bytes& lines)>& makeLines,
    const std::function<void(std::string_view lines)>& write) {
  platform::Unshared<Bytes> made[2][kBatchParts];
  const auto makePart = [&](size_t slot, size_t part, TableReader& table, long from, long end) {
    Bytes& lines = made[slot][part].value;
    // The text made here two turns ago was written in the last turn, so it can go; makeLines only
    // appends.
    lines.clear();
    for (long r = from; r < end; ++r) makeLines(part, table, r, lines);
  };
  const auto writeParts = [&](size_t slot) {
    for (const platform::Unshared<Bytes>& lines : made[slot]) write(lines.value);
  };
  return runRecordBatches(openTable, first, last, beforeRecord, makePart, writeParts);
}

}  // namespace zob
