#include "stats_correlation/rank_ranges.h"

#include <cmath>
#include <utility>

#include "platform/error.h"
#include "platform/number/number.h"

namespace zob {
namespace {

double wholeValue(const Text& box) {
  try {
    return std::nearbyint(platform::Val(box));  // half to even
  } catch (const platform::RuntimeError&) {
    return 0;  // beyond any number: no item
  }
}

struct GroupCheck {
  bool firstOut = false;
  bool lastOut = false;
  ItemRange span;
};

// A group's two boxes put in order (each swapped value written back after its sign blank) and
// held against the items.
GroupCheck checkGroup(Text& firstBox, Text& lastBox, int itemCount) {
  double first = wholeValue(firstBox), last = wholeValue(lastBox);
  if (last < first) {
    std::swap(first, last);
    firstBox = platform::Str(first);
    lastBox = platform::Str(last);
  }
  GroupCheck check;
  check.firstOut = first < 1 || first > itemCount - 1;
  check.lastOut = last > itemCount || last < 1;
  if (!check.firstOut && !check.lastOut)
    check.span = {static_cast<int>(first), static_cast<int>(last)};
  return check;
}

}  // namespace

RankRangeCheck checkRankRanges(std::array<Text, 4> boxes, int itemCount) {
  RankRangeCheck result;
  const GroupCheck one = checkGroup(boxes[0], boxes[1], itemCount);
  if (one.firstOut) {
    ++result.beeps;
    result.focusBox = 1;
  } else if (one.lastOut) {
    result.focusBox = 2;  // the one failure told without a beep
  }
  const GroupCheck two = checkGroup(boxes[2], boxes[3], itemCount);
  if (two.firstOut || two.lastOut) {
    ++result.beeps;
    result.focusBox = two.firstOut ? 3 : 4;
  }
  result.boxes = std::move(boxes);
  result.valid = !one.firstOut && !one.lastOut && !two.firstOut && !two.lastOut;
  result.group1 = one.span;
  result.group2 = two.span;
  return result;
}

}  // namespace zob
