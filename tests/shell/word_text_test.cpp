// The word text of a table without items: the lines, their bytes and trailing blanks, the
// progress labels at each new tenth, and a stop.

#include "shell/word_text.h"

#include "../sheet/sheet_test_fixture.h"

namespace zob {
namespace {

class WordText : public SheetTest {
 protected:
  void openTable(int records, int width = 254) {
    std::vector<Bytes> data;
    for (int k = 1; k <= records; ++k) data.push_back("r" + std::to_string(k));
    writeItems("t", {{u"ID", u"L", width}}, data);
    begin(u"t.txt");
  }
  // The text of the open table, with the labels shown and the record after which each came.
  Text read(int lineBytes, long stopAt = 0) {
    Text text;
    s().call([&] {
      TableReader table;
      long record = 0;
      WordProgress progress{[&](const Text& label) { labels.emplace_back(record + 1, label); },
                            [&] { return ++record == stopAt; }};
      text = wordText(table, lineBytes, progress);
    });
    return text;
  }
  std::vector<std::pair<long, Text>> labels;
};

// 25 records: the share is 4 x i, so the label changes at records 5, 10, 15, 20 and 25.
TEST_F(WordText, TwentyFiveRecordsShowEachTenthAndMakeTwentyFiveLines) {
  openTable(25);
  Text text = read(254);
  EXPECT_EQ(labels, (std::vector<std::pair<long, Text>>{{5, u" 20%完了"},
                                                        {10, u" 40%完了"},
                                                        {15, u" 60%完了"},
                                                        {20, u" 80%完了"},
                                                        {25, u" 100%完了"}}));
  ASSERT_EQ(text.size(), 25u * 256);
  EXPECT_EQ(text.substr(0, 256), u"r1" + Text(252, u' ') + u"\r\n");
  EXPECT_EQ(text.substr(24 * 256, 4), u"r25 ");
}

// The line is as wide as the item; a double-byte character counts two bytes and one unit.
TEST_F(WordText, EachLineHoldsTheItemsBytesDecoded) {
  writeItems("t", {{u"ID", u"L", 6}}, {platform::toBytes(u"山田x"), "abcdefgh"});
  begin(u"t.txt");
  EXPECT_EQ(read(6), u"山田x \r\nabcdef\r\n");
}

TEST_F(WordText, NoRecordsGiveAnEmptyTextAndAStopDropsWhatWasRead) {
  openTable(0);
  EXPECT_EQ(read(254), u"");
  EXPECT_TRUE(labels.empty());
  openTable(30);
  EXPECT_EQ(read(254, 12), u"");
}

}  // namespace
}  // namespace zob
