/*
 * Rewrites the table in a new record order, described as four runs that together cover each record
 * once; a stop returns before the commit.
 */
#include "storage/record_moves.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "storage/record_cache.h"
#include "storage/table_swap.h"

namespace zob {

JobEnd moveRecords(OpenTable& table, long fromRec, long toRec, long destRec, JobHooks& hooks) {
  hooks.clearStopRequest();
  TableReader reader(table);
  const long n = reader.count();
  const long first = std::min(fromRec, toRec);
  // Only the end is cut to the table, so a block wholly past it leaves first > last and is
  // refused.
  const long last = std::min(std::max(fromRec, toRec), n);
  const long d = destRec;
  if (first < 1 || first > last || (d >= first && d <= last) || d < 1 || d > n + 1)
    return JobEnd::kRefused;
  // Runs of records in their new order, each from .. to.
  std::vector<std::pair<long, long>> runs;
  // With n = 10, moving 3..5 before 8 gives 1-2, 6-7, 3-5, 8-10; an empty run such as 1..0 is
  // skipped by the loop.
  if (d > last)
    runs = {{1, first - 1}, {last + 1, d - 1}, {first, last}, {d, n}};
  else
    runs = {{1, d - 1}, {first, last}, {d, first - 1}, {last + 1, n}};
  TableSwap swap(table);
  JobProgress progress(hooks, u"記録移動中");
  long counter = 0;
  for (auto [from, to] : runs) {
    for (long i = from; i <= to; ++i) {
      if (progress.step(++counter, n)) return JobEnd::kStopped;
      swap.put(reader.get(i));
    }
  }
  swap.commit();
  // The cached page still holds the old order, so it is reloaded after the commit.
  resetTableModel(table);
  return JobEnd::kCompleted;
}

}  // namespace zob
