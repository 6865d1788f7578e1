// The copy and move of a cell block in the data file: the destinations, the order that reads
// every cell before it is written over, the cells that do not fit, the fitting to another item,
// and blocks far larger than the batches of records made at a time.

#include "editing/cell_copy.h"

#include <string>
#include <vector>

#include "../storage/storage_test_fixture.h"
#include "platform/number/number.h"
#include "storage/record_cache.h"
#include "storage/records.h"
#include "storage/storage_state.h"

namespace zob {
namespace {

class CellCopy : public StorageTest {
 protected:
  // Items ID (R, 4) and A .. F (L, 2); record k holds its number and "a" k .. "f" k (k's last
  // digit).
  void openLetters(int records) {
    std::vector<Text> lines{u"100  ' 0,memo,, 6", u"1000 'ID,R"};
    for (char16_t c = u'A'; c <= u'F'; ++c)
      lines.push_back(platform::CStr(1001 + (c - u'A')) + u" '" + Text(1, c) + u",L");
    lines.push_back(u"2000 ' 4");
    for (int i = 1; i <= 6; ++i) lines.push_back(platform::CStr(2000 + i) + u" ' 2");
    std::string data;
    for (int k = 1; k <= records; ++k) data += record(letters(k));
    open(lines, data);
  }
  static Bytes letters(int k) {
    Bytes id = std::to_string(k);
    Bytes r = Bytes(4 - id.size(), ' ') + id;
    for (char c = 'a'; c <= 'f'; ++c) r += Bytes{c, static_cast<char>('0' + k % 10)};
    return r;
  }
  void open(const std::vector<Text>& lines, const std::string& data) {
    writeHost("Kt.txt", definitionBytes(lines));
    writeHost("t.txt", data);
    ASSERT_FALSE(openTableModel(storage(), u"t.txt", u"T").failed());
  }
  Bytes dataOf(long n) const { return readHost("t.txt").substr((n - 1) * 256, 16); }
  long records() const { return static_cast<long>(readHost("t.txt").size() / 256); }
};

TEST_F(CellCopy, CellsGoToTheDestinationReadBeforeTheyAreWrittenOver) {
  struct Case {
    const char* what;
    CellBlock block;
    long toRecord;
    int toItem;
    bool move;
    std::vector<std::pair<long, Bytes>> expected;  // record, its first 16 bytes
  };
  const std::vector<Case> cases = {
      {"rows 3-5, items 2-4 to row 4",
       {3, 5, 2, 4},
       4,
       2,
       false,
       {{3, "   3a3b3c3d3e3f3"},
        {4, "   4a4b3c3d3e4f4"},
        {5, "   5a5b4c4d4e5f5"},
        {6, "   6a6b5c5d5e6f6"},
        {7, "   7a7b7c7d7e7f7"}}},
      {"rows 4-6 up to row 3",
       {4, 6, 1, 1},
       3,
       1,
       false,
       {{3, "   3a4b3c3d3e3f3"}, {5, "   5a6b5c5d5e5f5"}, {6, "   6a6b6c6d6e6f6"}}},
      {"items 2-4 to item 3 of the same record",
       {7, 7, 2, 4},
       7,
       3,
       false,
       {{7, "   7a7b7b7c7d7f7"}}},
      {"the same moved", {7, 7, 2, 4}, 7, 3, true, {{7, "   7a7  b7c7d7f7"}}},
      {"items 3-5 to item 1 of the same record",
       {2, 2, 3, 5},
       2,
       1,
       false,
       {{2, "   2c2d2e2d2e2f2"}}},
      {"the same moved", {2, 2, 3, 5}, 2, 1, true, {{2, "   2c2d2e2    f2"}}},
      {"the last item has no room for item 6",
       {1, 1, 4, 6},
       1,
       5,
       false,
       {{1, "   1a1b1c1d1d1e1"}}},
      {"the same moved: item 6 is not blanked but written over",
       {1, 1, 4, 6},
       1,
       5,
       true,
       {{1, "   1a1b1c1  d1e1"}}},
      {"rows 8-10 moved to row 9 of 10",
       {8, 10, 1, 6},
       9,
       1,
       true,
       {{8, "   8            "}, {9, "   9a8b8c8d8e8f8"}, {10, "  10a9b9c9d9e9f9"}}},
      {"a block past the last record copies the rows that are there",
       {9, 14, 2, 2},
       1,
       2,
       false,
       {{1, "   1a1b9c1d1e1f1"}, {2, "   2a2b0c2d2e2f2"}, {3, "   3a3b3c3d3e3f3"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    openLetters(10);
    copyCells(c.block, c.toRecord, c.toItem, c.move);
    EXPECT_EQ(records(), 10);
    for (const auto& [n, bytes] : c.expected) EXPECT_EQ(dataOf(n), bytes) << "record " << n;
  }
}

TEST_F(CellCopy, ATextIsFittedToTheDestinationsWidthAndSide) {
  open({u"100  ' 0,memo,, 3", u"1000 'ID,R", u"1001 'X,R", u"1002 'Y,L", u"1003 'Z,R", u"2000 ' 4",
        u"2001 ' 5", u"2002 ' 3", u"2003 ' 5"},
       record("   1   12ab     x"));
  copyCells({1, 1, 1, 1}, 1, 2, false);  // "   12", right-aligned, into 3 bytes on the left
  EXPECT_EQ(readHost("t.txt").substr(0, 17), "   1   1212     x");
  copyCells({1, 1, 2, 2}, 1, 3, false);  // "12 " into 5 bytes on the right
  EXPECT_EQ(readHost("t.txt").substr(0, 17), "   1   1212    12");
  EXPECT_EQ(readHost("t.txt").substr(17, 239), Bytes(237, ' ') + "\r\n");
}

// Far more rows than a batch holds: the batches made side by side must give what a record at a
// time would, whether a row's source lies in its own batch or in another.
TEST_F(CellCopy, LongBlocksGiveWhatARecordAtATimeWould) {
  constexpr long kRecords = 10000;
  const SmallBatches batches(1024);
  auto value = [](long k) { return Bytes(6 - std::to_string(k).size(), ' ') + std::to_string(k); };
  struct Case {
    long first, last, offset;
    bool move;
  };
  const Case cases[] = {{1, 9000, 1, false},
                        {1, 9000, 1, true},
                        {2, 9999, -1, true},
                        {100, 8000, 5000, true},
                        {6000, 9990, -5500, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.offset) + (c.move ? " move" : " copy"));
    std::string data;
    for (long k = 1; k <= kRecords; ++k) data += record(value(k) + value(k));
    open({u"100  ' 0,memo,, 1", u"1000 'ID,R", u"1001 'V,R", u"2000 ' 6", u"2001 ' 6"}, data);
    copyCells({c.first, c.last, 1, 1}, c.first + c.offset, 1, c.move);
    const std::string result = readHost("t.txt");
    ASSERT_EQ(result.size(), data.size());
    for (long t = 1; t <= kRecords; ++t) {
      long from = t - c.offset;
      Bytes expected = value(t);
      if (from >= c.first && from <= c.last) {
        expected = value(from);
      } else if (c.move && t >= c.first && t <= c.last && t + c.offset <= kRecords) {
        expected = Bytes(6, ' ');
      }
      ASSERT_EQ(result.substr((t - 1) * 256, 12), value(t) + expected) << "record " << t;
    }
  }
}

}  // namespace
}  // namespace zob
