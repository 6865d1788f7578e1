/*
 * Sorts the designated records, or the whole table, in one sortRecords call, after clearing the
 * stop flag and writing the work file while the table is still unsorted.
 */
#include "search/multi_key_sort.h"

#include "sheet/range_jobs.h"
#include "sheet/sheet_state.h"
#include "speech/speech_state.h"
#include "storage/records.h"
#include "storage/sort_work_file.h"
#include "storage/storage_state.h"

namespace zob {
namespace {}  // namespace

void sortTableByKeys(const std::vector<SortKey>& keys, const StopCheck& stopRequested) {
  speech().stopRequested = false;
  writeSortWorkFile(storage());
  const SheetState& sh = sheet();
  const long count = recordCount(storage(), kTableFile);
  const bool range = sh.rangeKind == kRecordRange;
  // When existingRecords yields no block, nothing is sorted, though the work file is already
  // written.
  if (std::optional<RecordBlock> records = existingRecords(
          range ? sh.rangeFirstRecord : 1, range ? sh.rangeLastRecord : count, count))
    sortRecords(storage(), records->first, records->last, keys, stopRequested);
}

}  // namespace zob
