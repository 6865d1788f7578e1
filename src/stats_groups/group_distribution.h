#pragma once
// What a distribution window's redraw needs besides the drawing: the values of its group read
// again from the open table, the chart limits made different when they are equal, and the classes
// of the values over them.

#include <optional>

#include "platform/number/exact_sums.h"
#include "platform/text/encoding.h"
#include "stats_groups/group_charts.h"

namespace zob {

// The title of the box that asks for a chart's lowest value.
inline constexpr char16_t kMinTitle[] = u"図表描記のためのﾃﾞｰﾀ最小値の入力";

// The values of group g over records first..last of file #1 (records past its end are none), the
// table read once. A record whose value or group cell is no number (cellNumber) is passed over,
// and so is one of another group, 0 included, each group decided on the cell's decimal
// (groupNumber). Nothing when a record holds a group below 0 or above 30 beside a value: the
// redraw ends there.
std::optional<GroupValueList> collectGroupValues(int valueItem, long first, long last,
                                                 int groupItem, int g);

// How typed chart limits are kept: as typed (the windows' redraws), or as whole numbers (the run
// and the unified scale, whose limits are whole).
enum class LimitPrecision { kAsTyped, kWhole };

// While the limits are equal (every value the same), the user is asked for a maximum and a minimum
// of the chart; an empty answer or 0 ends the asking. Limits still equal then become max - 1 and
// max, as an empty first answer gives, since no class could be made of them. `maxTitle` heads the
// question for the maximum; the one for the minimum is always titled for the minimum.
void askChartLimits(double& chartMax, double& chartMin, const platform::Text& maxTitle,
                    LimitPrecision precision);

// The limits asked for when equal and put in order, then the classes of the values over them.
ChartClasses makeClasses(double& chartMax, double& chartMin, const GroupValueList& values, int k,
                         LimitPrecision precision);

}  // namespace zob
