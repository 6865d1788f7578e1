/*
 * Scans a block of table cells for its extremes and packs them into one text, which the two
 * readers split again at the bracket. The scan yields before each record, so a stopped job
 * abandons it without a partial result.
 */
#include "stats_groups/block_range.h"

#include <algorithm>
#include <optional>

#include "platform/number/number.h"
#include "platform/ui/runtime.h"
#include "sheet/sheet_state.h"
#include "storage/records.h"
#include "storage/storage_state.h"
#include "storage/table_swap.h"
#include "storage/text_utilities.h"

namespace zob {

Text scanMaxMin(long firstItem, long lastItem, long firstRecord, long lastRecord) {
  const StorageState& st = storage();
  // Stays empty until a number is found, which tells a block without numbers from one whose
  // maximum is 0.
  std::optional<double> max;
  double min = 0;
  TableReader table(storage());
  const long inFile = std::min(lastRecord, table.count());
  for (long r = std::max(firstRecord, 1L); r <= inFile; ++r) {
    platform::ui::DoEvents();
    if (sheet().job == Job::kStop) return {};
    const std::string_view record = table.get(r);
    for (long item = firstItem; item <= lastItem; ++item) {
      const std::optional<double> v = cellNumber(
          cellView(record, st.itemStart[item], itemRoom(storage(), static_cast<int>(item))));
      if (!v) continue;
      if (!max) {
        // The first number sets both bounds, so a later value can move only one: 3, 12.5, -4 ends
        // as "12.5[-4".
        max = min = *v;
      } else if (*v > *max) {
        max = *v;
      } else if (*v < min) {
        min = *v;
      }
    }
  }
  if (!max) return u"error";
  return platform::CStr(*max) + u"[" + platform::CStr(min);
}

double rangeTextMax(std::u16string_view s) {
  return platform::Val(s.substr(0, s.find(u'[')));
}

double rangeTextMin(std::u16string_view s) {
  const size_t bracket = s.find(u'[');
  return bracket == std::u16string_view::npos ? 0 : platform::Val(s.substr(bracket + 1));
}

}  // namespace zob
