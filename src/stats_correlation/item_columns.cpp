/*
 * Splits a range of records into contiguous runs read side by side, each run through its own
 * TableReader, handing each record to the caller's function.
 */
#include "stats_correlation/item_columns.h"

#include <algorithm>
#include <memory>

#include "platform/threads/side_by_side.h"
#include "storage/records.h"
#include "storage/storage_state.h"
#include "storage/table_swap.h"

namespace zob {

void readRecordsSideBySide(long first, long last, const RecordRead& read) {
  std::vector<std::unique_ptr<TableReader>> readers;
  for (size_t part = 0; part < kColumnReadingParts; ++part)
    readers.push_back(std::make_unique<TableReader>(storage()));
  // With first 5, last 20 and 12 records in the file this gives 8; a range wholly past the end
  // gives 0, not a negative count that the cast below would make huge.
  const long recordsInFile = std::max(0L, std::min(last, readers[0]->count()) - first + 1);
  platform::runRangesSideBySide(static_cast<size_t>(recordsInFile), kColumnReadingParts,
                                [&](size_t part, size_t begin, size_t end) {
                                  TableReader& table = *readers[part];
                                  for (size_t j = begin; j < end; ++j) {
                                    const long record = first + static_cast<long>(j);
                                    read(part, record, table.get(record));
                                  }
                                });
}

}  // namespace zob
