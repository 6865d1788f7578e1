// The jobs that take their data from a second table: the compared texts, the ordering by another
// table's keys and the code replacement, each as a table of cases on the bytes of the table they
// leave, and both killed at spread moments.

#include "shell/other_table_jobs.h"

#include <sys/stat.h>

#include <deque>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "../storage/job_crash_fixture.h"
#include "../storage/restructure_test_fixture.h"
#include "../storage/storage_test_fixture.h"
#include "storage/record_cache.h"
#include "storage/records.h"

namespace zob {
namespace {

using RecordList = std::vector<Bytes>;

TEST(ComparedText, TrimsHalfWidthBlanksAndRaisesCaseOnlyWhenAsked) {
  struct Case {
    Bytes bytes;
    CaseMode mode;
    Text compared;
  };
  const Case cases[] = {
      {"  A  ", CaseMode::kExact, u"A"},
      {"abc ", CaseMode::kExact, u"abc"},
      {"abc ", CaseMode::kUpperCase, u"ABC"},
      {platform::toBytes(u"ａｂ"), CaseMode::kUpperCase, u"ＡＢ"},  // full-width letters too
      {platform::toBytes(u"　A"), CaseMode::kExact, u"　A"},        // a full-width blank stays
      {platform::toBytes(u" 山田 "), CaseMode::kUpperCase, u"山田"},
      {"    ", CaseMode::kExact, u""},
      {"", CaseMode::kExact, u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(comparedText(c.bytes, c.mode), c.compared);
  }
}

// The open table d\t.txt: an ID (R, 2) and a key (L, 4); the order tables o.txt hold their keys
// at bytes 3 .. 6, after a two-byte item the ordering never looks at.
class OrderByOtherTable : public OnTheProgram<RestructureTest> {
 protected:
  static std::vector<ItemDef> idAndKey() { return {{u"ID", u"R", 2}, {u"KEY", u"L", 4}}; }
  // Record `id` holding `key`; id 0 makes a blank record.
  static Bytes row(int id, const Bytes& key) {
    if (id == 0) return Bytes();
    Bytes number = std::to_string(id);
    return Bytes(2 - number.size(), ' ') + number + key;
  }
  // The IDs of the records the data file holds now, 0 for a blank record.
  std::vector<int> ids() const {
    const std::string data = dataFile();
    std::vector<int> found;
    for (size_t at = 0; at + 256 <= data.size(); at += 256) {
      const std::string id = data.substr(at, 2);
      found.push_back(id == "  " ? 0 : std::stoi(id));
    }
    return found;
  }
  void writeOrderTable(const std::vector<Bytes>& keys) {
    RecordList data;
    for (const Bytes& key : keys) data.push_back("xx" + key);
    writeHost("o.txt", dataFileOf(data));
  }
  OrderRun run(long first, long last, CaseMode mode = CaseMode::kExact) const {
    return {u"T:\\o.txt", {3, 4}, first, last, 1, mode};
  }
};

TEST_F(OrderByOtherTable, PutsTheRecordsInTheOrderOfTheKeys) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, Bytes>> table;  // id, key
    std::vector<Bytes> keys;
    long first, last;
    CaseMode mode;
    std::vector<int> order;  // ids, 0 for a blank record
  };
  const std::vector<std::pair<int, Bytes>> abxc = {{1, "B"}, {2, "A"}, {3, "X"}, {4, "C"}};
  const std::vector<std::pair<int, Bytes>> eight = {{1, "A"}, {2, "B"}, {3, "C"}, {4, "D"},
                                                    {5, "E"}, {6, "F"}, {7, "G"}, {8, "H"}};
  const Case cases[] = {
      {"found records in key order, then the range's others",
       abxc,
       {"A", "C", "B"},
       1,
       4,
       CaseMode::kExact,
       {2, 4, 1, 3}},
      {"a repeated key takes the next match, then a blank",
       {{1, "A"}, {2, "B"}, {3, "A"}},
       {"A", "A", "A"},
       1,
       3,
       CaseMode::kExact,
       {1, 3, 0, 2}},
      {"a key that finds nothing leaves a blank record",
       {{1, "A"}, {2, "B"}},
       {"Z", "B"},
       1,
       2,
       CaseMode::kExact,
       {0, 2, 1}},
      {"blank keys leave no trace",
       {{1, "B"}, {2, "A"}},
       {"    ", "A", ""},
       1,
       2,
       CaseMode::kExact,
       {2, 1}},
      {"blank records of the range are dropped",
       {{1, "A"}, {0, ""}, {3, "B"}, {0, ""}},
       {"B"},
       1,
       4,
       CaseMode::kExact,
       {3, 1}},
      {"exact case", {{1, "ABC"}}, {"abc"}, 1, 1, CaseMode::kExact, {0, 1}},
      {"upper case", {{1, "ABC"}}, {"abc"}, 1, 1, CaseMode::kUpperCase, {1}},
      {"blanks at both ends do not count",
       {{1, "B"}, {2, " A"}},
       {" A  "},
       1,
       2,
       CaseMode::kExact,
       {2, 1}},
      {"a full-width blank counts",
       {{1, "A"}},
       {platform::toBytes(u"　A")},
       1,
       1,
       CaseMode::kExact,
       {0, 1}},
      {"a range inside the table",
       eight,
       {"E", "D", "Q", "C"},
       3,
       5,
       CaseMode::kExact,
       {1, 2, 5, 4, 0, 3, 6, 7, 8}},
      {"the same range from its higher end",
       eight,
       {"E", "D", "Q", "C"},
       5,
       3,
       CaseMode::kExact,
       {1, 2, 5, 4, 0, 3, 6, 7, 8}},
      {"a range reaching past the end", abxc, {"C", "B"}, 3, 5, CaseMode::kExact, {1, 2, 4, 0, 3}},
      {"records outside the range are never found",
       abxc,
       {"A"},
       3,
       4,
       CaseMode::kExact,
       {1, 2, 0, 3, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RecordList data;
    for (const auto& [id, key] : c.table) data.push_back(row(id, key));
    openTable(data, idAndKey());
    writeOrderTable(c.keys);
    const std::string orderTable = readHost("o.txt");
    orderByOtherTable(run(c.first, c.last, c.mode));
    EXPECT_EQ(ids(), c.order);
    EXPECT_EQ(recordCount(storage(), kTableFile),
              static_cast<long>(c.order.size()));  // #1 on the result
    EXPECT_EQ(readHost("o.txt"), orderTable);
    expectOnlyTheTable();
  }
}

TEST_F(OrderByOtherTable, RecordsMoveWhole) {
  openTable({row(1, "B   ") + "tail one", row(2, "A   ") + "tail two"}, idAndKey());
  writeOrderTable({"A"});
  orderByOtherTable(run(1, 2));
  EXPECT_EQ(dataFile(), dataFileOf({row(2, "A   ") + "tail two", row(1, "B   ") + "tail one"}));
}

// Keys that share a fingerprint are told apart by their texts: with every fingerprint the same,
// the order is still the order of the keys.
TEST_F(OrderByOtherTable, KeysSharingAFingerprintAreToldApart) {
  openTable({row(1, "A"), row(2, "B"), row(3, "A"), row(4, "C")}, idAndKey());
  writeOrderTable({"C", "A", "B", "A", "A"});
  orderByOtherTable(run(1, 4), [](std::u16string_view) { return std::uint64_t{7}; });
  EXPECT_EQ(ids(), (std::vector<int>{4, 1, 2, 3, 0}));
  expectOnlyTheTable();
}

// A table and an order table of many records, looked up in runs: each key still takes the first
// record not yet taken, whatever run it falls in.
TEST_F(OrderByOtherTable, ManyKeysFindTheirRecordsInTurn) {
  RecordList data;
  for (int id = 1; id <= 99; ++id) data.push_back(row(id, "K" + std::to_string(id % 40)));
  // Every key from K39 down to K0 three times over, a key found nowhere and a blank key between.
  std::vector<Bytes> keys;
  for (int round = 0; round < 3; ++round)
    for (int k = 39; k >= 0; --k) {
      keys.push_back("K" + std::to_string(k));
      if (k % 9 == 0) keys.push_back(k % 2 == 0 ? "ZZ" : "  ");
    }
  writeOrderTable(keys);
  std::vector<int> expected;
  std::vector<bool> taken(100);
  for (const Bytes& key : keys) {
    if (key == "  ") continue;
    int found = 0;
    for (int id = 1; id <= 99 && found == 0; ++id)
      if (!taken[id] && "K" + std::to_string(id % 40) == key) found = id;
    taken[found] = true;
    expected.push_back(found);
  }
  for (auto hash : {keyHash, +[](std::u16string_view) { return std::uint64_t{7}; }}) {
    openTable(data, idAndKey());
    orderByOtherTable(run(1, 99), hash);
    EXPECT_EQ(ids(), expected);
  }
}

// Tables too large for their keys to be read in one run: keys are found across the runs' bounds,
// in both tables, and records outside the range stay where they are.
TEST_F(OrderByOtherTable, KeysAreFoundAcrossTheRunsOfALargeTable) {
  constexpr int kRecords = 140001;
  const auto six = [](int n) {
    const Bytes digits = std::to_string(n);
    return Bytes(6 - digits.size(), ' ') + digits;
  };
  const auto keyOf = [&](int id) { return six(id * 7919 % 50000); };  // keys shared by records
  RecordList data;
  for (int id = 1; id <= kRecords; ++id) data.push_back(six(id) + keyOf(id));
  openTable(data, {{u"ID", u"R", 6}, {u"KEY", u"L", 6}});
  // The range's keys backwards, one for each record: every record of the range is taken, each
  // key's records in record order.
  RecordList order;
  for (int id = kRecords - 1; id >= 2; --id) order.push_back(keyOf(id));
  writeHost("o.txt", dataFileOf(order));
  orderByOtherTable({u"T:\\o.txt", {1, 6}, 2, kRecords - 1, 1, CaseMode::kExact});

  std::map<Bytes, std::deque<int>> recordsOfKey;
  for (int id = 2; id <= kRecords - 1; ++id) recordsOfKey[keyOf(id)].push_back(id);
  RecordList expected{data.front()};
  for (const Bytes& key : order) {
    const int id = recordsOfKey[key].front();
    recordsOfKey[key].pop_front();
    expected.push_back(six(id) + key);
  }
  expected.push_back(data.back());
  EXPECT_TRUE(dataFile() == dataFileOf(expected));
}

TEST_F(OrderByOtherTable, TheCursorStaysWithinTheTableItLeaves) {
  openTable({row(1, "A"), row(0, ""), row(0, ""), row(4, "B")}, idAndKey());
  storage().currentRecord = 5;
  writeOrderTable({"B"});
  orderByOtherTable(run(1, 4));
  EXPECT_EQ(ids(), (std::vector<int>{4, 1}));
  EXPECT_EQ(storage().currentRecord, 3);  // the line past the end
}

TEST_F(OrderByOtherTable, OnlyWholeRecordsOfAnExistingFileCount) {
  writeHost("short.txt", dataFileOf({"A", "B"}) + "tail");
  EXPECT_EQ(otherTableRecords(u"T:\\short.txt"), 2);
  EXPECT_EQ(otherTableRecords(u"T:\\none.txt"), 0);
  EXPECT_FALSE(std::filesystem::exists(host("none.txt")));  // looking made no file
}

// The open table d\t.txt: ID (R, 2), A (L, 6), B (R, 10), C (L, 4). The code tables c.txt:
// codes in bytes 1 .. 4, texts (L, 10) in bytes 5 .. 14.
class CodeReplacement : public OnTheProgram<RestructureTest> {
 protected:
  static std::vector<ItemDef> fourItems() {
    return {{u"ID", u"R", 2}, {u"A", u"L", 6}, {u"B", u"R", 10}, {u"C", u"L", 4}};
  }
  static Bytes padded(const Bytes& bytes, size_t width) {
    Bytes b = bytes;
    b.resize(width, ' ');
    return b;
  }
  // A record of the four cells, each given as it stands in the record.
  static Bytes row(const Bytes& id, const Bytes& a, const Bytes& b, const Bytes& c) {
    return padded(id, 2) + padded(a, 6) + padded(b, 10) + padded(c, 4);
  }
  void writeCodeTable(const std::vector<std::pair<Bytes, Bytes>>& codes) {
    RecordList data;
    for (const auto& [code, text] : codes) data.push_back(padded(code, 4) + padded(text, 10));
    writeHost("c.txt", dataFileOf(data));
  }
};

// The replacement from c.txt over records firstRecord .. lastRecord and items firstItem ..
// lastItem.
CodeRun area(long firstRecord, long lastRecord, int firstItem, int lastItem,
             CaseMode mode = CaseMode::kExact, ItemSpan replacement = {5, 10}) {
  return {u"T:\\c.txt", 4, replacement, firstRecord, lastRecord, firstItem, lastItem, mode};
}

TEST_F(CodeReplacement, ReplacesTheFirstCodeOfEachRecordInTheWorkArea) {
  const Bytes ai = platform::toBytes(u"あい");  // two double-byte characters, 4 bytes
  struct Case {
    const char* what;
    RecordList table;
    std::vector<std::pair<Bytes, Bytes>> codes;
    CodeRun run;
    RecordList after;
  };
  const Case cases[] = {
      {"a code is replaced, a cell without one stays",
       {row(" 1", "01", "", ""), row(" 2", "02", "", "")},
       {{"01", "AB"}},
       area(1, 2, 1, 1),
       {row(" 1", "AB", "", ""), row(" 2", "02", "", "")}},
      {"blanks at both ends do not count",
       {row(" 1", " 01", "", "")},
       {{"01  ", "AB"}},
       area(1, 1, 1, 1),
       {row(" 1", "AB", "", "")}},
      {"a full-width blank counts",
       {row(" 1", platform::toBytes(u"01　"), "", "")},
       {{"01", "AB"}},
       area(1, 1, 1, 1),
       {row(" 1", platform::toBytes(u"01　"), "", "")}},
      {"exact case",
       {row(" 1", "A1", "", "")},
       {{"a1", "xy"}},
       area(1, 1, 1, 1),
       {row(" 1", "A1", "", "")}},
      {"upper case takes the text as stored",
       {row(" 1", "A1", "", "")},
       {{"a1", "xy"}},
       area(1, 1, 1, 1, CaseMode::kUpperCase),
       {row(" 1", "xy", "", "")}},
      {"the padding comes along into a right-aligned item",
       {row(" 1", "", "01", "")},
       {{"01", ai}},
       area(1, 1, 2, 2),
       {row(" 1", "", ai + "      ", "")}},
      {"the first record of a code wins",
       {row(" 1", "01", "", "")},
       {{"02", "no"}, {"01", "first"}, {"01", "second"}},
       area(1, 1, 1, 1),
       {row(" 1", "first", "", "")}},
      {"only the first item holding a code, within the item range",
       {row(" 1", "x", "01", "01") + "rest"},
       {{"01", "AB"}},
       area(1, 1, 1, 3),
       {row(" 1", "x", "AB", "01") + "rest"}},
      {"a record range over every item looks at item 0 first",
       {row("01", "01", "", ""), row(" 2", "02", "", "")},
       {{"01", "X"}, {"02", "Y"}},
       area(1, 2, 0, 3),
       {row("  ", "01", "", ""), row(" 2", "Y", "", "")}},  // the padding's last two bytes
      {"records outside the range stay",
       {row(" 1", "01", "", ""), row(" 2", "01", "", "")},
       {{"01", "AB"}},
       area(2, 2, 1, 1),
       {row(" 1", "01", "", ""), row(" 2", "AB", "", "")}},
      {"replacements of an odd number of bytes, one code after another",
       {row(" 1", "", "01", ""), row(" 2", "", "02", "")},
       {{"01", "ABCDEFGHI"}, {"02", "123456789"}},
       area(1, 2, 2, 2, CaseMode::kExact, {5, 9}),
       {row(" 1", "", " ABCDEFGHI", ""), row(" 2", "", " 123456789", "")}},
      {"item 0 of the code table as the replacement",
       {row(" 1", "", "01", "")},
       {{"01", "AB"}},
       area(1, 1, 2, 2, CaseMode::kExact, {1, 4}),
       {row(" 1", "", "      01  ", "")}},
      {"the data after the last item is blanked with it",
       {row(" 1", "", "", "01") + "after"},
       {{"01", "AB"}},
       area(1, 1, 3, 3),
       {row(" 1", "", "", "AB")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    openTable(c.table, fourItems());
    writeCodeTable(c.codes);
    const std::string codeTable = readHost("c.txt");
    replaceCodes(c.run);
    EXPECT_EQ(dataFile(), dataFileOf(c.after));
    EXPECT_EQ(readHost("c.txt"), codeTable);
    expectOnlyTheTable();
  }
}

// Enough codes that lookups probe past slots that other codes took, each code given twice (the
// first wins), and cells that hold no code between cells that do.
TEST_F(CodeReplacement, EveryCodeOfALargeCodeTableIsFound) {
  std::vector<std::pair<Bytes, Bytes>> codes;
  for (int n = 0; n < 300; ++n) codes.push_back({std::to_string(n), "c" + std::to_string(n)});
  for (int n = 0; n < 300; ++n) codes.push_back({std::to_string(n), "late"});
  RecordList table, after;
  for (int n = 0; n < 320; n += 3) {
    const Bytes id = n % 100 == 0 ? Bytes(" 1") : Bytes("  ");
    table.push_back(row(id, std::to_string(n), "", ""));
    after.push_back(row(id, n < 300 ? "c" + std::to_string(n) : std::to_string(n), "", ""));
  }
  openTable(table, fourItems());
  writeCodeTable(codes);
  replaceCodes(area(1, static_cast<long>(table.size()), 1, 1));
  EXPECT_EQ(dataFile(), dataFileOf(after));
}

TEST_F(CodeReplacement, ATableWithoutCodesIsNotRewritten) {
  openTable({row(" 1", "01", "", "")}, fourItems());
  writeCodeTable({{"99", "AB"}});
  struct stat before {};
  ASSERT_EQ(::stat(host("d/t.txt").c_str(), &before), 0);
  replaceCodes(area(1, 1, 1, 1));
  struct stat after {};
  ASSERT_EQ(::stat(host("d/t.txt").c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);  // the same file, not one put in its place
  EXPECT_EQ(dataFile(), dataFileOf({row(" 1", "01", "", "")}));
  expectOnlyTheTable();
}

// Both jobs on the crash fixture's table ("R<n>" in item 0 of 6 bytes, then 氏名 of 10 blank
// bytes), taking their keys and codes from the table's own file, which they only read: the
// first half ordered by every key (the second half's keys find nothing and leave blank records),
// and every ID replaced by the blank name of its record.
INSTANTIATE_TEST_SUITE_P(
    OtherTable, EveryJobCrash,
    ::testing::Values(
        CrashCase{"orderByOtherTable", kTimedKillRecords,
                  [] {
                    orderByOtherTable(
                        {u"T:\\d\\t.txt", {1, 6}, 1, crashRecords / 2, 0, CaseMode::kExact});
                  }},
        CrashCase{
            "replaceCodes", kTimedKillRecords,
            [] {
              replaceCodes({u"T:\\d\\t.txt", 6, {7, 10}, 1, crashRecords, 0, 0, CaseMode::kExact});
            }}),
    [](const ::testing::TestParamInfo<CrashCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zob
