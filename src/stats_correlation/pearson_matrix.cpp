/*
 * Works out the correlation matrix in two stages. First the items of both groups become columns,
 * the pairs are reduced to distinct column pairs, and one pass over the table sums them all. Then
 * the groups are walked in their own order, and each pair's finished result is looked up and
 * printed.
 */
#include "stats_correlation/pearson_matrix.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <utility>

#include "platform/number/number.h"
#include "stats_correlation/item_columns.h"
#include "stats_correlation/pearson.h"
#include "storage/records.h"
#include "storage/storage_state.h"

namespace zob {
namespace {

// The items of both groups, each once, in item order.
std::vector<int> itemsOfBoth(const std::vector<int>& group1, const std::vector<int>& group2) {
  // set_union needs both groups in ascending order, and its sorted result is what columnOf
  // searches: {1, 3} and {2, 3} give {1, 2, 3}, so item 3 is column 2.
  std::vector<int> items;
  std::set_union(group1.begin(), group1.end(), group2.begin(), group2.end(),
                 std::back_inserter(items));
  return items;
}

size_t columnOf(const std::vector<int>& items, int item) {
  return std::lower_bound(items.begin(), items.end(), item) - items.begin();
}

// The sums of each pair over the records, in one pass over the table that holds no more than
// a record's values at a time.
std::vector<PairSums> sumsOfPairs(const std::vector<int>& items,
                                  const std::vector<std::pair<size_t, size_t>>& pairs, long first,
                                  long last) {
  const StorageState& st = storage();
  // Each run adds only to its own row of sums and its own value buffer, so the runs need no lock.
  std::vector<std::vector<PairSums>> parts(kColumnReadingParts,
                                           std::vector<PairSums>(pairs.size()));
  std::vector<std::vector<platform::ExactNumber>> values(kColumnReadingParts);
  readRecordsSideBySide(first, last, [&](size_t part, long, std::string_view record) {
    std::vector<platform::ExactNumber>& read = values[part];
    // Pairs index this buffer by column, so it must hold just the current record's values, in the
    // order of items.
    read.clear();
    for (int item : items)
      read.emplace_back(cellView(record, st.itemStart[item], st.itemWidth[item]));
    for (size_t k = 0; k < pairs.size(); ++k)
      parts[part][k].add(read[pairs[k].first], read[pairs[k].second]);
  });
  // Joined only after the reading has ended; the sums are exact, so how the records were split
  // among the runs does not change r.
  for (size_t part = 1; part < parts.size(); ++part)
    for (size_t k = 0; k < pairs.size(); ++k) parts[0][k].add(parts[part][k]);
  return std::move(parts[0]);
}

}  // namespace

CorrelationEnd pearsonMatrix(const CorrelationChoice& choice, CorrelationRun& run) {
  const std::vector<int>& group1 = choice.group1;
  const std::vector<int>& group2 = choice.check1 ? choice.group2 : choice.group1;
  const std::vector<int> items = itemsOfBoth(group1, group2);
  // r and n do not depend on the order of the two items: a pair met again in the other order is
  // not worked out twice.
  std::vector<std::pair<size_t, size_t>> distinct;
  std::map<std::pair<size_t, size_t>, size_t> distinctPlace;
  for (int item1 : group1)
    for (int item2 : group2) {
      const size_t x = columnOf(items, item1), y = columnOf(items, item2);
      // Smaller column first, so (2, 0) and (0, 2) share one key.
      const std::pair<size_t, size_t> key = std::minmax(x, y);
      // The size before the push is the place the new pair takes in distinct, and so later in
      // worked. Items {1, 2} against themselves make four pairs but three entries.
      if (distinctPlace.try_emplace(key, distinct.size()).second) distinct.push_back(key);
    }
  std::vector<PairCorrelation> worked;
  // The whole table is read here, before the first yield or line of output.
  for (const PairSums& pair : sumsOfPairs(items, distinct, choice.firstRecord, choice.lastRecord))
    worked.push_back(pair.correlation());
  for (size_t p = 0; p < group1.size(); ++p) {
    const size_t x = columnOf(items, group1[p]);
    for (size_t q = 0; q < group2.size(); ++q) {
      run.yield();
      run.progress(u"項目:" + platform::Str(p + 1) + u"/" + platform::Str(q + 1) + u"実行中");
      const size_t y = columnOf(items, group2[q]);
      const PairCorrelation& pair = worked[distinctPlace.at(std::minmax(x, y))];
      run.print(pairLabelLine(group1[p], group2[q], pair.n));
      run.print(pair.r ? pairValueLine(group1[p], group2[q], pair.n, *pair.r)
                       : Text(kNoCorrelation));
      // Tested after both lines, so a label is not left without its result; a stopped run ends
      // without the "9999" mark and the record range.
      if (run.stopRequested()) return CorrelationEnd::kStopped;
    }
    run.print(u"");
  }
  run.print(u"9999");
  run.print(recordRangeLine(choice.firstRecord, choice.lastRecord));
  return CorrelationEnd::kDone;
}

}  // namespace zob
