// The records of a scan read and written back a block at a time.

#include "storage/record_blocks.h"

#include <string>

#include "platform/files/file_system.h"
#include "storage/record_cache.h"
#include "storage/records.h"
#include "table_test_fixture.h"

namespace zob {
namespace {

class RecordBlocksTest : public TableFilesTest {
 protected:
  // `count` records, record n holding its number; more than one block's worth when count is large.
  void open(long count) {
    std::vector<Bytes> rows;
    for (long n = 1; n <= count; ++n) rows.push_back(std::to_string(n));
    writeTable("t", rows);
    ASSERT_FALSE(openTableModel(openedTable(), u"t.txt", u"T").failed());
  }
  Bytes fileRecord(long n) const { return readHost("t.txt").substr((n - 1) * 256, 256); }
};

constexpr long kSeveralBlocks = 5000;

TEST_F(RecordBlocksTest, RecordsPutAreInTheFileOnceWrittenBackOrOnceTheScanMovesOn) {
  open(kSeveralBlocks);
  RecordBlocks records(openedTable());
  EXPECT_EQ(records.count(), kSeveralBlocks);
  EXPECT_EQ(records.get(3), record("3"));
  records.put(3, record("three"));
  EXPECT_EQ(records.get(3), record("three"));
  EXPECT_EQ(fileRecord(3), record("3"));
  records.writeBack();
  EXPECT_EQ(fileRecord(3), record("three"));

  records.put(4000, record("four thousand"));
  EXPECT_EQ(records.get(4999), record("4999"));  // another block: the first one goes out
  EXPECT_EQ(fileRecord(4000), record("four thousand"));
  records.put(4999, "short");
  EXPECT_EQ(records.get(1), record("1"));
  EXPECT_EQ(fileRecord(4999), Bytes("short") + Bytes(251, '\0'));
  EXPECT_EQ(records.get(4000), record("four thousand"));  // read again from the file
}

// Only the records put reach the file: the others keep their bytes, also a tail that is no
// whole record.
TEST_F(RecordBlocksTest, WhatWasPutIsWrittenWhenTheObjectGoes) {
  open(3);
  writeHost("t.txt", readHost("t.txt") + "tail");
  Bytes before = readHost("t.txt");
  {
    RecordBlocks records(openedTable());
    EXPECT_EQ(records.count(), 3);
    records.get(2);
    records.put(2, record("two"));
  }
  Bytes expected = before;
  expected.replace(256, 256, record("two"));
  EXPECT_EQ(readHost("t.txt"), expected);
}

TEST_F(RecordBlocksTest, ARecordOutsideTheTableIsAnError) {
  open(2);
  RecordBlocks records(openedTable());
  for (long n : {0L, 3L}) {
    try {
      records.get(n);
      ADD_FAILURE() << n;
    } catch (const platform::RuntimeError& e) {
      EXPECT_EQ(e.number(), platform::err::kBadRecordNumber);
    }
  }
  EXPECT_EQ(readHost("t.txt").size(), 2u * 256);
}

}  // namespace
}  // namespace zob
