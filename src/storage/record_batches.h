#pragma once
// A job over a run of a table's records that the user waits on, made in batches side by
// side: the program's thread only yields between records while other threads make the batch and
// write the one before.

#include <cstddef>
#include <functional>
#include <string_view>

#include "storage/table_swap.h"

namespace zob {

// Parts a batch is made in, each on a thread of its own with a reader of its own.
constexpr size_t kBatchParts = 4;
// Records a batch holds at the most.
constexpr long kBatchRecords = 16384;
// Sets the records a batch holds at the most, for every job after it: a test makes it small so
// that a small table takes several batches. Set it while no job runs.
void setBatchRecords(long records);

// Runs a job over records first .. last in batches. beforeRecord(r) runs on the program's thread
// before each record, in order, and gives the job up by returning false. Meanwhile the batch is
// made in kBatchParts parts: make(slot, part, table, from, end) makes records from .. end - 1
// with `table`, the part's own reader of openTable, into what the caller keeps for that slot and
// part; and write(slot) writes out the batch made before into that slot. Batches alternate
// between slots 0 and 1, so a slot is written before it is made again, and written only once
// made. Returns false when the job was given up: what was made then is not written.
bool runRecordBatches(const OpenTable& openTable, long first, long last,
                      const std::function<bool(long r)>& beforeRecord,
                      const std::function<void(size_t slot, size_t part, TableReader& table,
                                               long from, long end)>& make,
                      const std::function<void(size_t slot)>& write);

// runRecordBatches for a job whose parts make text: makeLines(part, table, r, lines) appends
// record r's lines to its part's text, and write(lines) gets each part's text of a batch in order.
bool runRecordLineBatches(
    const OpenTable& openTable, long first, long last,
    const std::function<bool(long r)>& beforeRecord,
    const std::function<void(size_t part, TableReader& table, long r, Bytes& lines)>& makeLines,
    const std::function<void(std::string_view lines)>& write);

}  // namespace zob
