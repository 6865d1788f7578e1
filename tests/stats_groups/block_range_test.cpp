// The largest and smallest number of a block of the open table, as one text, and the two values
// read back from it.

#include "stats_groups/block_range.h"

#include "../sheet/sheet_test_fixture.h"
#include "sheet/sheet_state.h"
#include "storage/records.h"

namespace zob {
namespace {

using platform::toBytes;

struct BlockCase {
  long firstItem, lastItem, firstRecord, lastRecord;
  const char16_t* expected;
};

class BlockRange : public SheetTest {
 protected:
  // Items 1..3 of six records, item 0 numbering them.
  void SetUp() override {
    SheetTest::SetUp();
    const std::vector<std::vector<Text>> cells = {
        {u" 7 ", u"07", u"abc"},    {u"7", u"*", u""},     {u"0", u"0", u"x"},
        {u"-2.5", u"1E3", u"12kg"}, {u".5", u"-.25", u""}, {u"", u"*", u"text"},
    };
    std::vector<Bytes> data;
    for (size_t r = 0; r < cells.size(); ++r) {
      Bytes record = fitToItem(toBytes(platform::CStr(static_cast<int>(r + 1))), 4, true);
      for (const Text& cell : cells[r]) record += fitToItem(toBytes(cell), 8, false);
      data.push_back(record);
    }
    writeItems("t", {{u"ID", u"R", 4}, {u"A", u"L", 8}, {u"B", u"L", 8}, {u"C", u"L", 8}}, data);
    begin(u"t.txt");
    s().wait(1);
  }
  Text scan(const BlockCase& b) {
    Text result;
    s().call([&] { result = scanMaxMin(b.firstItem, b.lastItem, b.firstRecord, b.lastRecord); });
    s().settle();
    return result;
  }
};

TEST_F(BlockRange, LargestAndSmallestNumberOfTheBlock) {
  const BlockCase cases[] = {
      {1, 2, 1, 2, u"7[7"},        // " 7 ", "07" and "7" are all 7; "*" is passed over
      {1, 2, 3, 3, u"0[0"},        // only zeros
      {1, 2, 4, 4, u"1000[-2.5"},  // exponent form read
      {1, 2, 5, 5, u".5[-.25"},    // no zero before the point
      {3, 3, 4, 4, u"12[12"},      // 12kg counts with its leading number
      {1, 3, 1, 6, u"1000[-2.5"},  // the whole block
      {3, 3, 1, 3, u"error"},      // text and blank cells only
      {1, 3, 6, 6, u"error"},      // blank, "*" and text
      {2, 1, 1, 6, u"error"},      // items the wrong way round: an empty range
      {1, 3, 5, 4, u"error"},      // records likewise
      {1, 3, 6, 100, u"error"},    // records past the end hold no numbers
      {1, 1, 4, 100, u".5[-2.5"},
  };
  for (const BlockCase& b : cases) {
    EXPECT_EQ(scan(b), b.expected)
        << b.firstItem << ".." << b.lastItem << " x " << b.firstRecord << ".." << b.lastRecord;
  }
}

TEST_F(BlockRange, AStoppedScanGivesTheEmptyText) {
  Text result = u"not yet";
  s().call([&] { result = scanMaxMin(1, 3, 1, 6); });
  sheet().job = Job::kStop;  // as the Cancel button sets it while the scan yields
  s().settle();
  EXPECT_EQ(result, u"");
}

TEST(RangeText, MaximumBeforeTheFirstBracketMinimumAfterIt) {
  const std::tuple<const char16_t*, double, double> cases[] = {
      {u"12.5[-4", 12.5, -4},     {u".5[-.25", 0.5, -0.25},
      {u"1000[-2.5", 1000, -2.5}, {u"1E+16[-1E-05", 1e16, -1e-5},
      {u"7[7[3", 7, 7},  // only the first bracket splits
      {u"error", 0, 0},           {u"", 0, 0},
  };
  for (auto [text, max, min] : cases) {
    EXPECT_EQ(rangeTextMax(text), max) << platform::toUtf8(text);
    EXPECT_EQ(rangeTextMin(text), min) << platform::toUtf8(text);
  }
}

}  // namespace
}  // namespace zob
