#pragma once
// The item ranges of the rank correlation window checked before a run: each group's first and
// last item read from its two boxes as whole numbers (Val rounded, halves to even; 0 for an
// empty or non-numeric box), put in order, and held against the table's items. The first item of
// a group may be at most the last item but one, the last at most the last item; item 0, the ID
// item, never takes part.

#include <array>

#include "platform/text/encoding.h"
#include "stats_correlation/spearman_run.h"

namespace zob {

using platform::Text;

struct RankRangeCheck {
  std::array<Text, 4> boxes;  // Text1..Text4 as they stand afterwards (a swapped group rewritten)
  int beeps = 0;
  int focusBox = 0;  // 1..4: the box in error that takes the focus last; 0: none
  bool valid = false;
  ItemRange group1, group2;
};

// The boxes' texts in the order Text1, Text2, Text3, Text4. Both groups are always checked; a
// first item out of bounds beeps, a last item out of bounds beeps in group 2 only.
RankRangeCheck checkRankRanges(std::array<Text, 4> boxes, int itemCount);

}  // namespace zob
