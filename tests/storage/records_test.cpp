#include "storage/records.h"

#include "table_test_fixture.h"

namespace zob {
namespace {

using platform::OpenMode;
using platform::toBytes;

TEST(FitToItem, CutsAndPadsByAlignmentWithoutSplittingACharacter) {
  struct Case {
    const char16_t* text;
    int width;
    bool right;
    const char16_t* expected;
  };
  const Case cases[] = {
      {u"abc", 5, true, u"  abc"},
      {u"abc", 5, false, u"abc  "},
      {u"abcdefg", 5, true, u"cdefg"},
      {u"abcdefg", 5, false, u"abcde"},
      {u"abcde", 5, false, u"abcde"},
      {u"", 3, false, u"   "},
      {u"abc", 0, false, u""},
      // Three double-byte characters (6 bytes) into 5: the split one gives way to a blank.
      {u"あいう", 5, false, u"あい "},
      {u"あいう", 5, true, u" いう"},
      {u"aあい", 4, false, u"aあ "},
      {u"aあい", 4, true, u"あい"},
      {u"あいa", 4, true, u" いa"},
      {u"ｱｲｳｴ", 3, false, u"ｱｲｳ"},  // half-width katakana are one byte each
      {u"ｱｲｳｴ", 3, true, u"ｲｳｴ"},
      {u"漢", 1, false, u" "},
      {u"漢", 1, true, u" "},
      // メ and モ end in bytes that could start a character too (83 81, 83 82): every cut still
      // finds the pairs as they run from the first byte.
      {u"メモメ", 5, false, u"メモ "},
      {u"メモメ", 5, true, u" モメ"},
      {u"メモメ", 4, false, u"メモ"},
      {u"メモメ", 4, true, u"モメ"},
      {u"メモメ", 3, false, u"メ "},
      {u"メモメ", 3, true, u" メ"},
      {u"aメモ", 2, false, u"a "},
      {u"aメモ", 2, true, u"モ"},
  };
  for (const Case& c : cases) {
    Bytes fitted = fitToItem(toBytes(c.text), c.width, c.right);
    EXPECT_EQ(fitted, toBytes(c.expected))
        << platform::toUtf8(c.text) << " into " << c.width << (c.right ? " R" : " L");
    EXPECT_EQ(fitted.size(), static_cast<size_t>(c.width));
  }
}

class Records : public TableFilesTest {
 protected:
  // Items of widths 6, 10 and 20, aligned R, L, R.
  void setThreeItems() {
    OpenTable& st = openedTable();
    st.itemCount = 2;
    st.itemWidth = {6, 10, 20};
    st.itemAlign = {u"R", u"L", u"R"};
    computeItemStarts(st.itemWidth, st.itemCount, st.itemStart);
  }
};

TEST_F(Records, ItemsLieSideBySideFromByteOne) {
  setThreeItems();
  EXPECT_EQ(openedTable().itemStart[0], 1);
  EXPECT_EQ(openedTable().itemStart[2], 17);
  Bytes rec = record(
      "000001"
      "Name......"
      "20-bytes-of-item-two"
      "after");
  EXPECT_EQ(itemBytes(openedTable(), rec, 2), "20-bytes-of-item-two");  // bytes 17 .. 36
  EXPECT_EQ(itemBytes(openedTable(), rec, 0), "000001");
}

TEST_F(Records, ReplacingAnItemKeepsEveryOtherByteAnd254DataBytes) {
  setThreeItems();
  Bytes rec = record(
      "000001"
      "Name......"
      "20-bytes-of-item-two"
      "after");

  Bytes middle = withItemValue(openedTable(), rec, 1, u"氏名");
  EXPECT_EQ(middle, record("000001" + toBytes(u"氏名") +
                           "      "
                           "20-bytes-of-item-two"
                           "after"));

  // After the last item the record holds blanks, and a short slot grows to 254 data bytes.
  Bytes last = withItemValue(openedTable(), rec, 2, u"7");
  EXPECT_EQ(last, record("000001"
                         "Name......" +
                         Bytes(19, ' ') + "7"));
  Bytes fromShort = withItemValue(openedTable(), "ab", 1, u"x");
  EXPECT_EQ(fromShort, "ab    x" + Bytes(kRecordDataBytes - 7, ' '));

  // The split character at the item's edge leaves no stray byte for the next item to pair with.
  Bytes split = withItemValue(openedTable(), rec, 1, u"あいうえおか");
  EXPECT_EQ(itemBytes(openedTable(), split, 1), toBytes(u"あいうえお"));
  EXPECT_EQ(itemBytes(openedTable(), withItemValue(openedTable(), rec, 1, u"aあいうえお"), 1),
            toBytes(u"aあいうえ "));
  EXPECT_EQ(itemBytes(openedTable(), split, 2), "20-bytes-of-item-two");
}

TEST_F(Records, AnItemReachingPastTheDataNeverCoversTheLineEnd) {
  // Widths adding up to 256 are read, but a write stops at the 254th byte.
  OpenTable& st = openedTable();
  st.itemCount = 1;
  st.itemWidth = {250, 6};
  st.itemAlign = {u"L", u"R"};
  computeItemStarts(st.itemWidth, st.itemCount, st.itemStart);
  Bytes rec = withItemValue(openedTable(), record("x"), 1, u"123456");
  ASSERT_EQ(rec.size(), 256u);
  EXPECT_EQ(rec.substr(250), "3456\r\n");  // right-aligned into the 4 bytes left
  EXPECT_EQ(itemBytes(openedTable(), rec, 1), "3456");
  EXPECT_EQ(withItemValue(openedTable(), record("x"), 0, Text(300, u'a')).substr(250), "    \r\n");
}

TEST_F(Records, AnItemNumberOutsideTheArraysIsAnError) {
  try {
    itemBytes(openedTable(), record(""), kMaxItems);
    FAIL();
  } catch (const platform::RuntimeError& e) {
    EXPECT_EQ(e.number(), platform::err::kSubscriptOutOfRange);
  }
}

TEST_F(Records, RecordCountIgnoresATailAndWritingPastItReplacesIt) {
  writeHost("empty.txt", "");
  writeHost("t.txt", record("one") + record("two") + Bytes(88, 'z'));  // 600 bytes
  fs_->Open(u"empty.txt", OpenMode::kRandom, 3, 256);
  EXPECT_EQ(recordCount(openedTable(), 3), 0);
  fs_->Open(u"t.txt", OpenMode::kRandom, kTableFile, 256);
  EXPECT_EQ(recordCount(openedTable(), kTableFile), 2);
  putRecord(openedTable(), kTableFile, 3, record("three"));
  EXPECT_EQ(recordCount(openedTable(), kTableFile), 3);
  fs_->Close();
  EXPECT_EQ(readHost("t.txt").substr(512), record("three"));
  EXPECT_EQ(readHost("t.txt").size(), 768u);
}

TEST_F(Records, RecordsTravelByteForByte) {
  Bytes dbcs = record(toBytes(u"12 氏名ｶﾅ漢字"));
  writeHost("t.txt", record("one") + dbcs);
  fs_->Open(u"t.txt", OpenMode::kRandom, kTableFile, 256);
  Bytes got = getRecord(kTableFile, 2);
  EXPECT_EQ(got, dbcs);
  EXPECT_EQ(got.substr(254), "\r\n");

  putRecord(openedTable(), kTableFile, 1, got);
  putRecord(openedTable(), kTableFile, 2, "short");
  putRecord(openedTable(), kTableFile, 3, dbcs + "beyond the record");
  fs_->Close();
  EXPECT_EQ(readHost("t.txt"), dbcs + "short" + Bytes(251, '\0') + dbcs);
}

TEST_F(Records, ReadAndWriteErrorsReachTheCaller) {
  EXPECT_THROW(getRecord(kTableFile, 1), platform::RuntimeError);
  EXPECT_THROW(putRecord(openedTable(), kTableFile, 1, record("")), platform::RuntimeError);
}

}  // namespace
}  // namespace zob
