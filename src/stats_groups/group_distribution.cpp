/*
 * Prepares a group's chart before it is drawn. collectGroupValues reads the record range once into
 * a list, and makeClasses sorts such a list into classes after settling the limits through
 * askChartLimits. The limits are passed by reference, so the caller sees what was typed or
 * swapped.
 */
#include "stats_groups/group_distribution.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/number/number.h"
#include "speech/text_input_dialog.h"
#include "stats_groups/group_figures.h"
#include "storage/record_blocks.h"
#include "storage/records.h"
#include "storage/storage_state.h"
#include "storage/text_utilities.h"

namespace zob {
namespace {

double kept(double typed, LimitPrecision precision) {
  return precision == LimitPrecision::kWhole ? std::nearbyint(typed) : typed;
}

}  // namespace

// The group cell is read first: a record of another valid group needs no value.
std::optional<GroupValueList> collectGroupValues(int valueItem, long first, long last,
                                                 int groupItem, int g) {
  RecordBlocks records(storage());
  GroupValueList values;
  const long inFile = std::min(last, records.count());
  for (long r = std::max(first, 1L); r <= inFile; ++r) {
    const std::string_view record = records.get(r);
    const auto group = groupNumber(itemView(storage(), record, groupItem));
    if (!group) continue;
    // An invalid group does not end the reading yet: without a usable value beside it the record
    // is merely skipped. Comparing the decimal keeps a cell of 1.2 out of group 1.
    const bool valid = group->compare(0) >= 0 && group->compare(kMaxGroups) <= 0;
    if (valid && group->compare(g) != 0) continue;
    const std::string_view cell = itemView(storage(), record, valueItem);
    const std::optional<double> value = cellNumber(cell);
    if (!value) continue;
    if (!valid) return std::nullopt;
    values.wide.note(values.values.size(), platform::ExactNumber(cell));
    values.values.push_back(*value);
  }
  return values;
}

void askChartLimits(double& chartMax, double& chartMin, const platform::Text& maxTitle,
                    LimitPrecision precision) {
  while (chartMax == chartMin) {
    const Text top = askText(platform::CStr(chartMax) + u"でﾃﾞｰﾀがみな同じです" +
                                 u"図表作成のため任意の最大値を入力して下さい。",
                             maxTitle, u"");
    if (top.empty() || platform::Val(top) == 0) break;
    chartMax = kept(platform::Val(top), precision);
    const Text bottom = askText(u"同じく、任意の最小値を入力して下さい。", kMinTitle, u"");
    // No answer here leaves the new maximum with the old minimum: 10 typed where all values are 5
    // gives 10 and 5.
    if (bottom.empty() || platform::Val(bottom) == 0) break;
    chartMin = kept(platform::Val(bottom), precision);
  }
  // Values that are all 5, with no answer given, end with limits 5 and 4, so the classes get a
  // width.
  if (chartMax == chartMin) chartMin = chartMax - 1;
}

ChartClasses makeClasses(double& chartMax, double& chartMin, const GroupValueList& values, int k,
                         LimitPrecision precision) {
  askChartLimits(chartMax, chartMin, kMinTitle, precision);
  // Typed limits may come in reverse order, which would make the class width negative.
  if (chartMin > chartMax) std::swap(chartMax, chartMin);
  return groupClasses(values, chartMax, chartMin, k);
}

}  // namespace zob
