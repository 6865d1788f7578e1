/*
 * Runs the record sort and the sorted table copy over real files in a temporary folder and
 * compares the outcome byte for byte. A case writes its table with the host's own streams, opens
 * it as #1 and calls the sort, then reads the records back through #1 or straight from the host
 * file. The item layout, the current file system and #1 are shared by these steps, so each case
 * opens its table anew. A small memory budget and a counting stop callback steer the sort through
 * its runs and its early exits.
 */
#include "storage/record_sort.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/error.h"
#include "platform/files/file_system.h"
#include "platform/text/encoding.h"
#include "storage/open_table.h"
#include "support/temp_folder.h"

namespace zob {
namespace {

using platform::FileSystem;
using platform::OpenMode;

constexpr int kLen = 8;  // 6 data bytes, CR LF

// A table T:\t.txt of short records open as #1, with items laid out by width.
class RecordSort : public ::testing::Test {
 protected:
  // T: has to be mapped before a table is opened, since the table's path goes through it. Items of
  // 2 and 4 bytes fill the 6 data bytes; a test wanting other widths calls defineItems itself.
  void SetUp() override {
    root_ = folder_.path().string();
    auto fs = std::make_shared<FileSystem>();
    fs->mapDrive(u'T', root_);
    platform::setFileSystem(fs);
    sorting.recordLength = kLen;
    sorting.fileDrive = u"T";
    sorting.filePath = u"\\t.txt";
    defineItems({2, 4});
  }
  // A fresh file system takes the place of the one with this test's drive mapping and #1, so that
  // the next test meets neither.
  void TearDown() override { platform::setFileSystem(std::make_shared<FileSystem>()); }

  static FileSystem& fs() { return platform::fileSystem(); }

  // Items lie end to end with starts counted from 1: widths {2, 4} give starts 1 and 3. itemCount
  // takes the index of the last item, here 1, not their number. Entries past the given widths keep
  // what an earlier call put there.
  void defineItems(const std::vector<int>& widths) {
    sorting.itemCount = static_cast<int>(widths.size()) - 1;
    int start = 1;
    for (size_t k = 0; k < widths.size(); ++k) {
      sorting.itemWidth[k] = widths[k];
      sorting.itemStart[k] = start;
      start += widths[k];
    }
  }

  // A record from its data text, filled out with blanks.
  static Bytes record(const Text& data) {
    Bytes bytes = platform::toBytes(data);
    // Pads and also cuts: "A" gets five blanks, while data over 6 bytes loses its end, so that the
    // record stays kLen long. The length counts converted bytes, not characters.
    bytes.resize(kLen - 2, ' ');
    return bytes + "\r\n";
  }
  static Bytes records(const std::vector<Text>& data) {
    Bytes bytes;
    for (const Text& d : data) bytes += record(d);
    return bytes;
  }

  std::string hostTable() const { return root_ + "/t.txt"; }
  void openTable(const Bytes& bytes) {
    // #1 may still be open on the table of the case before.
    fs().Close(1);
    // The stream is a temporary that closes at the end of this statement, so the bytes are in the
    // file before Open.
    std::ofstream(hostTable(), std::ios::binary | std::ios::trunc) << bytes;
    fs().Open(u"T:\\t.txt", OpenMode::kRandom, 1, kLen);
  }
  // The table as read through #1, which must be open on it.
  Bytes tableThroughFileOne() {
    Bytes bytes;
    // 28 bytes, for example, give 3 whole records and a tail of 4.
    long long count = fs().Lof(1) / kLen;
    for (long long n = 1; n <= count; ++n) bytes += fs().Get(1, n);
    long long tail = fs().Lof(1) - count * kLen;
    // The tail is read as one more record, of which only the bytes the file really holds are kept.
    if (tail > 0) bytes += fs().Get(1, count + 1).substr(0, tail);
    return bytes;
  }
  Bytes hostBytes() const {
    std::ifstream in(hostTable(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  // Nothing but the table is left in its folder.
  void expectNoStrayFiles() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(root_))
      names.push_back(entry.path().filename().string());
    // The whole list is compared, so a run file left behind fails here, and so does a missing
    // table.
    EXPECT_EQ(names, std::vector<std::string>{"t.txt"});
  }

  zob_test::TempFolder folder_{"zob_sort"};
  std::string root_;
  OpenTable sorting;  // the table sorted
};

// lo and hi are record numbers from 1, both included; item counts from 0; order 1 is ascending.
struct SortCase {
  const char* name;
  std::vector<int> widths;
  std::vector<Text> before;
  long lo, hi;
  int item, order;
  std::vector<Text> after;
};

TEST_F(RecordSort, OrdersTheRangeByTheItemsText) {
  // Keys compare by UTF-16 code unit: ア (U+30A2), 亜 (U+4E9C), ｱ (U+FF71), and 一 (U+4E00) before 亜.
  // Numbers are plain texts, so "10 " precedes "2  " because '1' is below '2'.
  const SortCase cases[] = {
      {"two records", {1, 5}, {u"B", u"A"}, 1, 2, 0, 1, {u"A", u"B"}},
      {"two records already in order", {1, 5}, {u"A", u"B"}, 1, 2, 0, 1, {u"A", u"B"}},
      {"the blank after a left-aligned text sorts before a letter",
       {2, 4},
       {u"B ", u"A ", u"AB"},
       1,
       3,
       0,
       1,
       {u"A ", u"AB", u"B "}},
      {"right-aligned numbers by their leading blanks",
       {3, 3},
       {u"100", u"  9", u" 10"},
       1,
       3,
       0,
       1,
       {u"  9", u" 10", u"100"}},
      {"half-width kana after kanji and full-width kana",
       {2, 4},
       {u"ｱ", u"亜", u"ア"},
       1,
       3,
       0,
       1,
       {u"ア", u"亜", u"ｱ"}},
      {"left-aligned numbers as texts",
       {3, 3},
       {u"9  ", u"10 ", u"2  "},
       1,
       3,
       0,
       1,
       {u"10 ", u"2  ", u"9  "}},
      {"descending", {3, 3}, {u"100", u"  9", u" 10"}, 1, 3, 0, 2, {u"100", u" 10", u"  9"}},
      {"any order but 1 is descending", {1, 5}, {u"A", u"C", u"B"}, 1, 3, 0, 0, {u"C", u"B", u"A"}},
      {"by the second item, the records moving whole",
       {2, 4},
       {u"z 3", u"y 1", u"x 2"},
       1,
       3,
       1,
       1,
       {u"y 1", u"x 2", u"z 3"}},
      {"a range in the middle leaves the rest in place",
       {1, 5},
       {u"E", u"D", u"C", u"B", u"A"},
       2,
       4,
       0,
       1,
       {u"E", u"B", u"C", u"D", u"A"}},
      {"kanji by their code units, not their bytes",
       {2, 4},
       {u"亜", u"一"},
       1,
       2,
       0,
       1,
       {u"一", u"亜"}},
      {"keys that agree on their first four characters",
       {5, 1},
       {u"AAAAB", u"AAAAA", u"AAAA "},
       1,
       3,
       0,
       1,
       {u"AAAA ", u"AAAAA", u"AAAAB"}},
  };
  for (const SortCase& c : cases) {
    SCOPED_TRACE(c.name);
    defineItems(c.widths);
    openTable(records(c.before));
    quickSortRecords(sorting, c.lo, c.hi, c.item, c.order);
    // The whole table is compared, so records outside lo .. hi must not have moved.
    EXPECT_EQ(tableThroughFileOne(), records(c.after));
    expectNoStrayFiles();
  }
}

TEST_F(RecordSort, KeepsATailShorterThanARecord) {
  openTable(records({u"C", u"A", u"B"}) + "tail");
  quickSortRecords(sorting, 1, 3, 0, 1);
  EXPECT_EQ(hostBytes(), records({u"A", u"B", u"C"}) + "tail");
  EXPECT_EQ(fs().Get(1, 1), record(u"A"));  // #1 open again with its record length
}

TEST_F(RecordSort, ChangesAndReadsNothingForAnEmptyRangeOrAStop) {
  struct Case {
    const char* name;
    long lo, hi;
    bool stop;
  };
  // A range reaching outside the table is refused whole, not cut to fit: of the 7 records, 4 .. 7
  // hold D C B A, which an ascending sort of the part that exists would turn round.
  const Case cases[] = {
      {"one record", 5, 5, false},          {"hi before lo", 7, 6, false},
      {"from record 0", 0, 2, false},       {"past the last record", 4, 8, false},
      {"stop before the call", 1, 7, true},
  };
  const Bytes table = records({u"G", u"F", u"E", u"D", u"C", u"B", u"A"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    openTable(table);
    // Taken once the table is open, so that only the sort's own calls could raise the count.
    auto calls = fs().ioCalls();
    quickSortRecords(sorting, c.lo, c.hi, 0, 1, [&] { return c.stop; });
    EXPECT_EQ(fs().ioCalls(), calls);
    EXPECT_EQ(hostBytes(), table);
    expectNoStrayFiles();
  }
}

// Random keys of two bytes and a serial number, so that equal keys occur.
std::vector<Text> shuffledRecords(int count) {
  // The fixed seed gives the same records on each run. Two letters out of five make 25 keys, so
  // more than 25 records must share some.
  std::mt19937 random(7);
  std::vector<Text> data;
  for (int n = 0; n < count; ++n) {
    Text key = {static_cast<char16_t>(u'a' + random() % 5),
                static_cast<char16_t>(u'a' + random() % 5)};
    Text serial = platform::fromUtf8(std::to_string(n));
    // The serial is right-aligned in 4 bytes. Count may be 10000 at most: with a five-digit serial
    // the unsigned 4 - size would wrap round.
    data.push_back(key + Text(4 - serial.size(), u' ') + serial);
  }
  return data;
}

// Records lo .. hi are the same records as before, ordered by their 2-byte key; the rest are
// in place.
void expectSortedRange(const Bytes& before, const Bytes& after, long lo, long hi, bool ascending) {
  // Leaves only this helper, not the calling test. The loop below steps through both tables by the
  // size of the first, so the sizes must agree.
  ASSERT_EQ(after.size(), before.size());
  std::vector<Bytes> was, now;
  // Stops before a tail shorter than a record.
  for (size_t at = 0; at + kLen <= before.size(); at += kLen) {
    was.push_back(before.substr(at, kLen));
    now.push_back(after.substr(at, kLen));
  }
  for (long n = 1; n <= static_cast<long>(was.size()); ++n) {
    if (n >= lo && n <= hi) continue;
    EXPECT_EQ(now[n - 1], was[n - 1]) << "record " << n;
  }
  for (long n = lo; n < hi; ++n) {
    // Bytes may stand for text here, as the keys are the letters a to e.
    Bytes a = now[n - 1].substr(0, 2), b = now[n].substr(0, 2);
    EXPECT_TRUE(ascending ? a <= b : a >= b) << "records " << n << " and " << n + 1;
  }
  std::vector<Bytes> wasRange(was.begin() + lo - 1, was.begin() + hi);
  std::vector<Bytes> nowRange(now.begin() + lo - 1, now.begin() + hi);
  // Equal keys may come out in any order, so both sides are sorted before they are compared; a
  // record lost or doubled still shows.
  std::sort(wasRange.begin(), wasRange.end());
  std::sort(nowRange.begin(), nowRange.end());
  EXPECT_EQ(nowRange, wasRange);
}

TEST_F(RecordSort, SortsInSeveralRunsWhenTheBudgetIsSmall) {
  struct Case {
    const char* name;
    size_t budget;
    long lo, hi;
    int order;
  };
  const Case cases[] = {
      {"one record a run, many merge passes", 1, 1, 300, 1},
      {"a few records a run", 200, 1, 300, 1},
      {"a few records a run, descending", 200, 1, 300, 2},
      {"runs of a range in the middle", 200, 41, 257, 1},
      {"all in one run", kSortMemoryBudget, 41, 257, 1},
  };
  const Bytes table = records(shuffledRecords(300)) + "tail";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    openTable(table);
    quickSortRecords(sorting, c.lo, c.hi, 0, c.order, neverStop, c.budget);
    expectSortedRange(table, tableThroughFileOne(), c.lo, c.hi, c.order == 1);
    // The 300 records take 2400 bytes, and the tail must still follow them.
    EXPECT_EQ(hostBytes().substr(300 * kLen), "tail");
    expectNoStrayFiles();
  }
}

TEST_F(RecordSort, AStopAtAnyPointLeavesTheTableAsItWas) {
  const Bytes table = records(shuffledRecords(40)) + "tail";
  const size_t budget = 1;  // a run file per record: runs, merge passes and the final merge
  openTable(table);
  // A first sort that is never stopped counts how often the callback is asked. The same table and
  // budget bring the same questions again, so the loop can answer each one in turn with a stop.
  int points = 0;
  quickSortRecords(
      sorting, 3, 38, 0, 1, [&] { return ++points, false; }, budget);
  // The range holds 36 records, so the questions must go beyond one a record.
  ASSERT_GT(points, 40);
  for (int stopAt = 1; stopAt <= points; ++stopAt) {
    SCOPED_TRACE(stopAt);
    openTable(table);
    int calls = 0;
    quickSortRecords(
        sorting, 3, 38, 0, 1, [&] { return ++calls == stopAt; }, budget);
    // The callback says stop just once; a higher count would mean that the sort went on asking
    // after it.
    EXPECT_EQ(calls, stopAt);
    EXPECT_EQ(tableThroughFileOne(), table);
    expectNoStrayFiles();
  }
}

TEST_F(RecordSort, AFailureLeavesTheTableAsItWasAndOpen) {
  struct Case {
    const char* name;
    bool readOnly;
    int item;
    int error;
  };
  const Case cases[] = {
      {"a read-only table", true, 0, platform::err::kPathFileAccess},
      {"an item past the arrays", false, kMaxItems, platform::err::kSubscriptOutOfRange},
  };
  const Bytes table = records({u"B", u"A"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    openTable(table);
    // Only now, because openTable has to write the file first.
    if (c.readOnly)
      std::filesystem::permissions(hostTable(), std::filesystem::perms::owner_write,
                                   std::filesystem::perm_options::remove);
    try {
      quickSortRecords(sorting, 1, 2, c.item, 1);
      // Does not leave the test, so the checks and the restored permission below still follow.
      ADD_FAILURE() << "no error";
    } catch (const platform::RuntimeError& e) {
      EXPECT_EQ(e.number(), c.error);
    }
    // Reading through #1 also shows that the failed sort left it open on the table.
    EXPECT_EQ(tableThroughFileOne(), table);
    expectNoStrayFiles();
    // Without write permission the next openTable could not rewrite the file.
    std::filesystem::permissions(hostTable(), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
  }
}

// One key throughout is a range in order already; two keys taking turns go through the runs.
TEST_F(RecordSort, AMillionEqualKeys) {
  const int count = 1000000;
  // A one-byte key leaves 5 bytes for the number, which has 4 digits at most.
  defineItems({1, 5});
  auto sortedRecords = [](const Bytes& bytes) {
    std::vector<Bytes> lines;
    for (size_t at = 0; at < bytes.size(); at += kLen) lines.push_back(bytes.substr(at, kLen));
    std::sort(lines.begin(), lines.end());
    return lines;
  };
  // '<' sorts before '=', so the second table is out of order from its first pair on.
  for (const Text keys : {u"=", u"=<"}) {
    Bytes table;
    table.reserve(static_cast<size_t>(count) * kLen);
    for (int n = 0; n < count; ++n)
      table +=
          record(keys.substr(n % keys.size(), 1) + platform::fromUtf8(std::to_string(n % 10000)));
    const std::vector<Bytes> expected = sortedRecords(table);
    // The table takes 8,000,000 bytes and the smaller budget is 4,194,304, so it cannot hold the
    // whole table.
    for (size_t budget : {kSortMemoryBudget, size_t{4} << 20}) {
      SCOPED_TRACE(platform::toUtf8(keys) + " " + std::to_string(budget));
      openTable(table);
      quickSortRecords(sorting, 1, count, 0, 1, neverStop, budget);
      Bytes sorted = hostBytes();
      // Compared as sorted lists because equal keys may change places, and with == so that a
      // failure does not print a million records.
      EXPECT_TRUE(sortedRecords(sorted) == expected);
      // The first byte is the whole key. ASSERT ends at the first wrong pair instead of reporting
      // each one.
      for (size_t at = kLen; at < sorted.size(); at += kLen)
        ASSERT_LE(sorted[at - kLen], sorted[at]) << "record " << at / kLen;
    }
  }
}

// A range in key order already (equal keys in any order) is the sorted range: nothing is
// written, so a read-only table in order sorts without an error. One pair out of order, at the
// range's end, is enough for a sort.
TEST_F(RecordSort, LeavesARangeInOrderAsItIs) {
  struct Case {
    const char* name;
    long lo, hi;
    int order;
  };
  const Case cases[] = {
      {"ascending, with equal keys", 2, 5, 1},
      {"descending", 5, 7, 2},
  };
  // Records 2 .. 5 are A B B C and 5 .. 7 are C B A, both in order for their case. Range 2 .. 6
  // adds the B after C, the one pair that calls for a sort.
  const Bytes table = records({u"Z", u"A", u"B", u"B", u"C", u"B", u"A", u"Q"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    openTable(table);
    // A sort that tried to write would fail on the read-only table, as in the failure test above.
    std::filesystem::permissions(hostTable(), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    EXPECT_NO_THROW(quickSortRecords(sorting, c.lo, c.hi, 0, c.order));
    EXPECT_EQ(hostBytes(), table);
    expectNoStrayFiles();
    std::filesystem::permissions(hostTable(), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
  }
  openTable(table);
  quickSortRecords(sorting, 2, 6, 0, 1);
  EXPECT_EQ(hostBytes(), records({u"Z", u"A", u"B", u"B", u"B", u"C", u"A", u"Q"}));
}

// Several keys sort once on their combined key: each key in its own direction, a later key only
// among records equal in every earlier one.
TEST_F(RecordSort, SeveralKeysOrderByTheFirstThenTheNext) {
  struct Case {
    const char* name;
    std::vector<int> widths;
    // A key's place in the list is its rank; each holds an item and whether it ascends.
    std::vector<SortKey> keys;
    std::vector<Text> before;
    std::vector<Text> after;
  };
  // In the first case the a records come before the b records, and within each the second item
  // falls: 3, 2, then 4, 1.
  const Case cases[] = {
      {"the first ascending, the second descending",
       {2, 4},
       {{0, true}, {1, false}},
       {u"b 1", u"a 2", u"a 3", u"b 4"},
       {u"a 3", u"a 2", u"b 4", u"b 1"}},
      // Cutting the third key's runs where only the second key changes would put b1a first.
      {"a third key never breaks the first key's order",
       {1, 1, 4},
       {{0, true}, {1, true}, {2, true}},
       {u"b1a", u"a1x", u"a0z"},
       {u"a0z", u"a1x", u"b1a"}},
      {"three keys over records already in order",
       {1, 1, 4},
       {{0, true}, {1, true}, {2, true}},
       {u"AX2", u"BX1"},
       {u"AX2", u"BX1"}},
      {"descending over texts of one width but different lengths, then ascending",
       {2, 4},
       {{0, false}, {1, true}},
       {u"a 2", u"ab1", u"ア1", u"a 1"},
       {u"ア1", u"ab1", u"a 1", u"a 2"}},
      {"one key row as the single-key sort",
       {2, 4},
       {{1, false}},
       {u"x 1", u"y 3", u"z 2"},
       {u"y 3", u"z 2", u"x 1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    defineItems(c.widths);
    openTable(records(c.before));
    sortRecords(sorting, 1, static_cast<long>(c.before.size()), c.keys);
    EXPECT_EQ(tableThroughFileOne(), records(c.after));
    expectNoStrayFiles();
  }
}

// A copy into another data file: the whole records the output keeps, then the table's records
// with only the sort range sorted. The table is never written.
TEST_F(RecordSort, CopiesIntoAnotherFileAfterItsKeptRecords) {
  struct Case {
    const char* name;
    Bytes output;  // before the copy; "-" for none
    // Whole records kept from the start of the output; 0 replaces all of it.
    long kept;
    TableCopy copy;
    Bytes expected;
  };
  const Bytes table = records({u"D", u"B", u"C", u"A"});
  // With two records kept, the output's 20 bytes count as 16 and the table's four records follow
  // at once. Without keys the records go over in table order.
  const Case cases[] = {
      {"a new file, all as they are", "-", 0, {.first = 1, .last = 4}, table},
      {"after two kept records, a partial tail dropped",
       records({u"X", u"Y"}) + "part",
       2,
       {.first = 1, .last = 4},
       records({u"X", u"Y"}) + table},
      {"a replaced file", records({u"X"}), 0, {.first = 2, .last = 3}, records({u"B", u"C"})},
      {"only the sort range sorted",
       "-",
       0,
       {.first = 1, .last = 4, .keys = {{0, true}}, .sortFirst = 2, .sortLast = 4},
       records({u"D", u"A", u"B", u"C"})},
      {"all sorted descending",
       "-",
       0,
       {.first = 1, .last = 4, .keys = {{0, false}}, .sortFirst = 1, .sortLast = 4},
       records({u"D", u"C", u"B", u"A"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Removing a file that is not there is no error, so the first case passes here too.
    std::filesystem::remove(root_ + "/o.txt");
    if (c.output != "-") std::ofstream(root_ + "/o.txt", std::ios::binary) << c.output;
    openTable(table);
    {
      platform::WorkFile work(platform::fileSystem(), u"T:\\o.txt");
      EXPECT_TRUE(copyTableRecords(sorting, work, u"T:\\o.txt", c.kept, c.copy));
      // Called only after the whole copy is made; the block then ends the work file before the
      // output is read.
      work.commitFinished();
    }
    std::ifstream in(root_ + "/o.txt", std::ios::binary);
    EXPECT_EQ(Bytes(std::istreambuf_iterator<char>(in), {}), c.expected);
    EXPECT_EQ(hostBytes(), table);
    // expectNoStrayFiles accepts t.txt alone, so the output has to go first.
    std::filesystem::remove(root_ + "/o.txt");
    expectNoStrayFiles();
  }
}

TEST_F(RecordSort, AStoppedCopyLeavesTheOutputAsItWas) {
  const Bytes table = records(shuffledRecords(40));
  const Bytes output = records({u"X"});
  // Records 1, 2, 39 and 40 lie outside the sort range and are copied as they stand, after the one
  // record kept.
  const TableCopy copy{
      .first = 1, .last = 40, .keys = {{0, true}, {1, false}}, .sortFirst = 3, .sortLast = 38};
  const size_t budget = 1;
  auto writeOutput = [&] { std::ofstream(root_ + "/o.txt", std::ios::binary) << output; };
  writeOutput();
  openTable(table);
  // Counts the callback's questions over a full copy, as the stop test for the sort does, to give
  // the loop its stopping points.
  int points = 0;
  {
    platform::WorkFile work(platform::fileSystem(), u"T:\\o.txt");
    ASSERT_TRUE(copyTableRecords(
        sorting, work, u"T:\\o.txt", 1, copy, [&] { return ++points, false; }, budget));
  }
  for (int stopAt = 1; stopAt <= points; ++stopAt) {
    SCOPED_TRACE(stopAt);
    writeOutput();
    openTable(table);
    int calls = 0;
    platform::WorkFile work(platform::fileSystem(), u"T:\\o.txt");
    EXPECT_FALSE(copyTableRecords(
        sorting, work, u"T:\\o.txt", 1, copy, [&] { return ++calls == stopAt; }, budget));
    // The work file still exists here and was not committed, so the output must have stayed
    // untouched during the copy itself.
    std::ifstream in(root_ + "/o.txt", std::ios::binary);
    EXPECT_EQ(Bytes(std::istreambuf_iterator<char>(in), {}), output);
    EXPECT_EQ(hostBytes(), table);
  }
  std::filesystem::remove(root_ + "/o.txt");
  // Checked after the loop, when the work file of each round has been destroyed.
  expectNoStrayFiles();
}

}  // namespace
}  // namespace zob
