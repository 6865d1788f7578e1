// The kinds of an item's data: counting whole cells, their order by UTF-16 units, the field of
// ten bytes and the figures of a kind's line.

#include "stats_groups/data_kinds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zob {
namespace {

using platform::toBytes;

// The part of a kind these tests compare, with a defaulted equality so that whole lists can be
// checked in one EXPECT_EQ, order included.
struct Listed {
  Text value;
  long count;
  bool operator==(const Listed&) const = default;
};

// Feeds the cells in as stored bytes, the way the counter takes them, and reads the kinds back as
// text in the counter's own order, without sorting them here.
std::vector<Listed> kindsOf(const std::vector<Text>& cells) {
  KindCounter counter;
  for (const Text& cell : cells) counter.add(toBytes(cell));
  std::vector<Listed> listed;
  for (const DataKind& kind : counter.inOrder()) listed.push_back({kind.value, kind.count});
  return listed;
}

// The numeric order of right-aligned numbers comes only from the blank, U+0020, being below the
// digits: " 9" precedes "10", but "9 " follows it because "1" is below "9". Nothing is trimmed or
// folded, so "a " and " a" are two kinds.
TEST(KindCounter, CountsWholeCellsAndListsThemByTheirUtf16Units) {
  struct Case {
    const char* name;
    std::vector<Text> cells;
    std::vector<Listed> listed;
  };
  const Case cases[] = {
      {"two kinds", {u"A", u"B", u"A", u"A", u"B"}, {{u"A", 3}, {u"B", 2}}},
      {"right-aligned numbers in numeric order", {u"10", u" 9", u" 9"}, {{u" 9", 2}, {u"10", 1}}},
      {"left-aligned ones in text order", {u"9 ", u"10"}, {{u"10", 1}, {u"9 ", 1}}},
      {"blanks, case and width all count",
       {u"a ", u" a", u"A ", u"Ａ ", u"  "},
       {{u"  ", 1}, {u" a", 1}, {u"A ", 1}, {u"a ", 1}, {u"Ａ ", 1}}},
      // "ﾟ" and "￡" lie at or above U+FF9F; CP932 would put "￡" (0x8192) before "ｱ" (0xB1)
      {"every kind listed, by UTF-16 rather than CP932",
       {u"￡", u"ﾟ", u"ｱ", u"ﾟ", u"あ"},
       {{u"あ", 1}, {u"ｱ", 1}, {u"ﾟ", 2}, {u"￡", 1}}},
  };
  for (const Case& c : cases) EXPECT_EQ(kindsOf(c.cells), c.listed) << c.name;
}

TEST(KindCounter, KeepsOneEntryAKindHoweverManyRecords) {
  KindCounter counter;
  // Even turns add "F" and odd ones "M", which gives 50000 of each; "F" sorts first, so "M" is at
  // index 1.
  for (int i = 0; i < 100000; ++i) counter.add(i % 2 ? "M" : "F");
  EXPECT_EQ(counter.total(), 100000);
  const std::vector<DataKind> kinds = counter.inOrder();
  ASSERT_EQ(kinds.size(), 2u);
  EXPECT_EQ(kinds[0].count, 50000);
  EXPECT_EQ(kinds[1].bytes, "M");
}

// The length is counted in bytes, with a full-width character taking two. Nine letters and あ would
// need 11 bytes, so the field stops after the ninth letter and a blank fills the tenth byte. Five
// such characters fill it exactly and the sixth is dropped.
TEST(KindField, TenBytesNeverHalfACharacter) {
  struct Case {
    Text cell;
    Text field;
  };
  const Case cases[] = {
      {u"ABC", u"ABC       "},          {u"", u"          "},
      {u"ABCDEFGHIJK", u"ABCDEFGHIJ"},  {u"男", u"男        "},
      {u"ABCDEFGHIあ", u"ABCDEFGHI "},  // あ would take bytes 10 and 11
      {u"あいうえおか", u"あいうえお"},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::toText(kindField(toBytes(c.cell))), c.field);
}

// A full share is 40 marks. Halves go to the even number: 6.25 / 2.5 = 2.5 gives 2 marks, while
// 18.75 / 2.5 = 7.5 gives 8. A share of .5% is 0.2 of a mark and shows none.
TEST(KindFigures, CountShareAndOneMarkPerTwoAndAHalfPercent) {
  struct Case {
    long count, n;
    Text figures;
  };
  const Case cases[] = {
      {3, 5, u"         3       60.00%        " + Text(24, u'+')},
      {2, 5, u"         2       40.00%        " + Text(16, u'+')},
      {1, 16, u"         1        6.25%        ++"},        // 2.5 marks round to 2
      {3, 16, u"         3       18.75%        ++++++++"},  // 7.5 round to 8
      {11, 32, u"        11       34.38%        " + Text(14, u'+')},
      {7, 32, u"         7       21.88%        " + Text(9, u'+')},
      {14, 32, u"        14       43.75%        " + Text(18, u'+')},  // 17.5 rounds to 18
      {1, 200, u"         1         .50%        "},
      {4, 4, u"         4      100.00%        " + Text(40, u'+')},
      {1000000, 1000000, u"   1000000      100.00%        " + Text(40, u'+')},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(kindFigures(c.count, c.n), c.figures) << c.count << " of " << c.n;
  }
}

}  // namespace
}  // namespace zob
