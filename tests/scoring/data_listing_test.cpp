// The lines of a data listing from an item layout: font sizes by the table's width, the item
// list, the staircase with its bars, record lines plain and ruled, and rules all as long as the
// ruled records.

#include "scoring/data_listing.h"

#include <gtest/gtest.h>

#include "platform/text/encoding.h"
#include "storage/records.h"

namespace zob {
namespace {

// Widths set the number of items, and missing names fall back to N0, N1 and so on. That fallback
// adds the index to a single character, so it gives digits only up to item 9.
StorageState layout(const std::vector<int>& widths, const std::vector<Text>& names = {}) {
  StorageState st;
  // The count holds the highest item index, not the number of items: three widths give 2, and
  // loops run through it inclusively.
  st.itemCount = static_cast<int>(widths.size()) - 1;
  for (int i = 0; i <= st.itemCount; ++i) {
    st.itemWidth[i] = widths[i];
    st.itemName[i] =
        i < static_cast<int>(names.size()) ? names[i] : u"N" + platform::Text(1, u'0' + i);
    st.itemAlign[i] = i % 2 == 0 ? u"L" : u"R";
  }
  // Starts are derived from the widths and the count, so both must be filled in first.
  computeItemStarts(st.itemWidth, st.itemCount, st.itemStart);
  return st;
}

TEST(DataListing, TheFontFollowsTheWholeTablesWidthOrTheTenInchPaper) {
  struct Case {
    std::vector<int> widths;
    bool tenInch;
    double size;
  };
  // Widths adding up to 120 still get 9.6 and 121 drops to 7.8, while ten-inch paper gives 6.6
  // even for a total of 15.
  const Case cases[] = {{{100, 20}, false, 9.6}, {{100, 21}, false, 7.8}, {{100, 21}, true, 6.6},
                        {{10, 5}, true, 6.6},    {{254}, false, 7.8},     {{1}, false, 9.6}};
  for (const Case& c : cases)
    EXPECT_EQ(listingFontSize(layout(c.widths), c.tenInch), c.size) << c.widths.back();
}

TEST(DataListing, TheStaircasePutsBarsAtTheFirstDataColumnOfEveryEarlierItem) {
  const StorageState st = layout({4, 6, 2}, {u"番号", u"氏名", u"X"});
  // Ruled, item 0's data begins at column 1 after the left rule, and item 1's at 1 + 4 + 1 = 6, so
  // the bars stand there.
  EXPECT_EQ(listingStaircase(st, {0, 2, true}),
            (std::vector<Text>{u" 0.番号", u" |    1.氏名", u" |    |      2.X"}));
  // Without rules the data begins at columns 0 and 4, and the bars move with it.
  EXPECT_EQ(listingStaircase(st, {0, 2, false}),
            (std::vector<Text>{u" 0.番号", u"|    1.氏名", u"|   |      2.X"}));
  // An item range starts its staircase at the first printed item.
  EXPECT_EQ(listingStaircase(st, {1, 2, true}), (std::vector<Text>{u" 1.氏名", u" |      2.X"}));
}

TEST(DataListing, ANameLongerThan127BytesPrintsWhole) {
  const Text longName(100, u'長');  // 200 bytes
  const StorageState st = layout({4, 6}, {u"a", longName});
  EXPECT_EQ(listingStaircase(st, {1, 1, false}).back(), u" 1." + longName);
  EXPECT_EQ(listingItemLines(st, {1, 1, false}).front(), u"項目 1." + longName);
}

TEST(DataListing, TheItemListGivesWidthAndAlignmentOfEachItem) {
  const StorageState st = layout({4, 10}, {u"番号", u"点"});
  EXPECT_EQ(
      listingItemLines(st, {0, 1, true}),
      (std::vector<Text>{u"項目 0.番号", u"    幅 4/左詰め　", u"項目 1.点", u"    幅 10/右詰め"}));
}

TEST(DataListing, TheFileLineHoldsDriveAndPathAndTheCountAsPrinted) {
  StorageState st = layout({4});
  st.fileDrive = u"C";
  st.filePath = u"\\data\\t.txt";
  EXPECT_EQ(listingFileLine(st, 12), u"[ファイル名] C:\\data\\t.txt   記録数; 12 ");
}

TEST(DataListing, RecordLinesHoldOnlyThePrintedItemsAndEveryRuleIsAsLong) {
  const StorageState st = layout({4, 6, 2, 3});
  // The items take 4 + 6 + 2 + 3 = 15 bytes, each kanji counting as two, and blanks fill the
  // record to 254 before the line end.
  const Bytes record = platform::toBytes(u"ID01山田  abxyz") + Bytes(254 - 15, ' ') + "\r\n";
  EXPECT_EQ(plainRecordLine(st, {1, 2, false}, record), platform::toBytes(u"山田  ab"));
  EXPECT_EQ(ruledRecordLine(st, {0, 2, true}, record), platform::toBytes(u"|ID01|山田  |ab|"));
  EXPECT_EQ(innerRuleLine(st, {0, 2, true}), u"|----+------+--|");
  // 4 + 6 + 2 bytes plus two inner rules make the 14 dashes.
  EXPECT_EQ(outerRuleLine(st, {0, 2, true}), u"+" + Text(14, u'-') + u"+");
  EXPECT_EQ(outerRuleLine(st, {3, 3, true}), u"+---+");
  EXPECT_EQ(innerRuleLine(st, {3, 3, true}), u"|---|");
}

}  // namespace
}  // namespace zob
