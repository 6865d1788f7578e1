// Block lists checked and taken apart, the output name of a block extraction and the memo of
// its definition file.

#include "editing/block_lists.h"

#include <gtest/gtest.h>

namespace zob {
namespace {

TEST(BlockLists, CheckNamesTheFirstFault) {
  struct Case {
    Text list;
    int kind;
    Text fault;
  };
  const Text kCharacters = u"数字-/以外の文字が含まれる、又は無駄なスペースが含まれる";
  const std::vector<Case> cases = {
      {u"10-15/80-100/3", kRecordBlocks, u""},
      {u"15-10", kRecordBlocks, u""},
      {u"3//5/", kRecordBlocks, u""},
      {u"-5", kRecordBlocks, u""},
      {u"120", kRecordBlocks, u""},
      {u"10-15-20", kRecordBlocks, u"ブロック中に１以上の「－」がある"},
      {u"10-15/20-", kRecordBlocks, u"指定値が１より小さい"},
      {u"1 2", kRecordBlocks, kCharacters},
      {u"1,2", kItemBlocks, kCharacters},
      {u"１", kRecordBlocks, kCharacters},  // the window makes typed digits half width first
      {u"5-", kRecordBlocks, u"指定値が１より小さい"},
      {u"0", kRecordBlocks, u"指定値が１より小さい"},
      {u"130", kRecordBlocks, u"レコード番号がオーバ"},
      {u"0-130", kRecordBlocks, u"レコード番号がオーバ"},  // the upper bound is looked at first
      {u"3/0/3", kItemBlocks, u""},
      {u"5-", kItemBlocks, u""},
      {u"13", kItemBlocks, u"指定値が最大項目番号をオーバ"},
      {u"1-2/12-13", kItemBlocks, u"指定値が最大項目番号をオーバ"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(platform::toUtf8(c.list));
    EXPECT_EQ(checkBlockList(c.list, c.kind, 120, 12), c.fault);
  }
}

TEST(BlockLists, BlocksComeInTheOrderWrittenEachInRisingOrder) {
  using Blocks = std::vector<std::pair<long, long>>;
  EXPECT_EQ(blocksOf(u"10-15/80-100/3"), (Blocks{{10, 15}, {80, 100}, {3, 3}}));
  EXPECT_EQ(blocksOf(u"15-10//-5/"), (Blocks{{10, 15}, {5, 5}}));
  EXPECT_EQ(expandItemList(u"3/0/3", 256), (std::vector<int>{3, 0, 3}));
  EXPECT_EQ(expandItemList(u"2-4/1", 256), (std::vector<int>{2, 3, 4, 1}));
  EXPECT_EQ(expandItemList(u"0-200/0-200", 256).size(), 257u);  // no more than one too many
}

TEST(BlockLists, OutputNamesStartAtTheDrivesRoot) {
  struct Case {
    Text answer;
    Text drive;
    Text path;
  };
  const std::vector<Case> cases = {
      {u"sub\\out", u"", u"\\sub\\out.TXT"},
      {u"D:x.dat", u"D", u"\\x.dat"},
      {u"c:\\dat\\extract.txt", u"C", u"\\dat\\extract.txt"},
      {u"1:x", u"1", u"\\x.TXT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(platform::toUtf8(c.answer));
    OutputName name = splitOutputName(c.answer);
    EXPECT_EQ(name.drive, c.drive);
    EXPECT_EQ(name.path, c.path);
  }
  EXPECT_TRUE(isDriveLetter(u"C"));
  EXPECT_FALSE(isDriveLetter(u"1"));
  EXPECT_FALSE(isDriveLetter(u"CD"));
  EXPECT_FALSE(isDriveLetter(u""));
}

TEST(BlockLists, TheMemoNamesTheItemsUntilItIsLongerThan200Characters) {
  EXPECT_EQ(extractionMemo(u"\\dat\\meibo.txt", {1, 3}),
            u"\\dat\\meibo.txtより、項目 1､ 3､を転送による");
  const Text path = u"\\" + Text(180, u'a') + u".txt";  // 185 characters
  Text memo = extractionMemo(path, {10, 11, 12, 13, 14, 15, 16});
  // 190 after the heading, 4 more with each item: 202 after the third, which ends the list.
  EXPECT_EQ(memo, path + u"より、項目 10､ 11､ 12､等を転送による");
}

}  // namespace
}  // namespace zob
