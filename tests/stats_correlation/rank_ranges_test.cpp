// The rank correlation window's check of its four item boxes before a run.

#include "stats_correlation/rank_ranges.h"

#include <gtest/gtest.h>

namespace zob {
namespace {

TEST(RankRanges, GroupsArePutInOrderAndHeldAgainstTheItems) {
  struct Case {
    std::array<Text, 4> boxes;
    int itemCount;
    std::array<Text, 4> after;
    int beeps, focusBox;
    bool valid;
  };
  const Case cases[] = {
      {{u"1", u"8", u"1", u"8"}, 8, {u"1", u"8", u"1", u"8"}, 0, 0, true},
      {{u"5", u"2", u"3", u"4"}, 8, {u" 2", u" 5", u"3", u"4"}, 0, 0, true},
      {{u"1", u"3", u"7", u"6"}, 8, {u"1", u"3", u" 6", u" 7"}, 0, 0, true},
      // The first item of a group is at most the last but one.
      {{u"8", u"8", u"1", u"8"}, 8, {u"8", u"8", u"1", u"8"}, 1, 1, false},
      {{u"1", u"9", u"1", u"8"}, 8, {u"1", u"9", u"1", u"8"}, 0, 2, false},  // no beep
      {{u"1", u"8", u"8", u"8"}, 8, {u"1", u"8", u"8", u"8"}, 1, 3, false},
      {{u"1", u"8", u"1", u"9"}, 8, {u"1", u"8", u"1", u"9"}, 1, 4, false},
      {{u"", u"x", u"1", u"8"}, 8, {u"", u"x", u"1", u"8"}, 1, 1, false},  // both read 0
      {{u"-2", u"3", u"1", u"8"}, 8, {u"-2", u"3", u"1", u"8"}, 1, 1, false},
      // Both groups are checked; the focus ends in group 2's box.
      {{u"0", u"3", u"1", u"12"}, 8, {u"0", u"3", u"1", u"12"}, 2, 4, false},
      {{u"1", u"9", u"0", u"8"}, 8, {u"1", u"9", u"0", u"8"}, 1, 3, false},
      // A table without items: opened with 1, 0, 1, 0.
      {{u"1", u"0", u"1", u"0"}, 0, {u" 0", u" 1", u" 0", u" 1"}, 2, 3, false},
      // Whole numbers: 2.5 reads 2 and 3.5 reads 4 (halves to even).
      {{u"2.5", u"3.5", u"1", u"8"}, 8, {u"2.5", u"3.5", u"1", u"8"}, 0, 0, true},
      {{u"1e400", u"3", u"1", u"8"}, 8, {u"1e400", u"3", u"1", u"8"}, 1, 1, false},
  };
  for (const Case& c : cases) {
    const RankRangeCheck check = checkRankRanges(c.boxes, c.itemCount);
    EXPECT_EQ(check.boxes, c.after) << platform::toUtf8(c.boxes[0] + u"," + c.boxes[1]);
    EXPECT_EQ(check.beeps, c.beeps) << platform::toUtf8(c.boxes[0] + u"," + c.boxes[1]);
    EXPECT_EQ(check.focusBox, c.focusBox) << platform::toUtf8(c.boxes[0] + u"," + c.boxes[1]);
    EXPECT_EQ(check.valid, c.valid) << platform::toUtf8(c.boxes[0] + u"," + c.boxes[1]);
  }
}

TEST(RankRanges, AValidCheckNamesTheGroupsItems) {
  const RankRangeCheck check = checkRankRanges({u"5", u"2", u"2.5", u"3.5"}, 8);
  ASSERT_TRUE(check.valid);
  EXPECT_EQ(check.group1.first, 2);
  EXPECT_EQ(check.group1.last, 5);
  EXPECT_EQ(check.group2.first, 2);
  EXPECT_EQ(check.group2.last, 4);
}

}  // namespace
}  // namespace zob
