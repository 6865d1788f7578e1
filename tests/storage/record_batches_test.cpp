// A run of records made in batches side by side while the program's thread goes through them one
// by one: every record made once and written in order, and a job given up writing no batch it
// had not finished before.

#include "storage/record_batches.h"

#include <string>
#include <vector>

#include "restructure_test_fixture.h"
#include "storage/storage_state.h"

namespace zob {
namespace {

class RecordBatches : public RestructureTest {
 protected:
  static constexpr long kRecords = 40000;  // several batches

  void SetUp() override {
    RestructureTest::SetUp();
    openTable(numberedRecords(kRecords));
  }

  // Runs the job over first .. last, giving it up at `givenUpAt` (0: never); returns whether it
  // ran to the end, with the records seen one by one and the numbers written.
  bool run(long first, long last, long givenUpAt = 0) {
    std::vector<long> made[2][kBatchParts];
    const auto make = [&](size_t slot, size_t part, TableReader& table, long from, long end) {
      made[slot][part].clear();
      for (long r = from; r < end; ++r)
        made[slot][part].push_back(std::stol(std::string(table.get(r).substr(1, 8))));
    };
    const auto write = [&](size_t slot) {
      for (const std::vector<long>& numbers : made[slot])
        written.insert(written.end(), numbers.begin(), numbers.end());
    };
    const auto beforeRecord = [&](long r) {
      seen.push_back(r);
      return r != givenUpAt;
    };
    return runRecordBatches(openedTable(), first, last, beforeRecord, make, write);
  }

  std::vector<long> seen;
  std::vector<long> written;
};

std::vector<long> numbersFrom(long first, long last) {
  std::vector<long> numbers;
  for (long n = first; n <= last; ++n) numbers.push_back(n);
  return numbers;
}

TEST_F(RecordBatches, EveryRecordIsSeenInOrderAndWrittenOnceInOrder) {
  EXPECT_TRUE(run(3, kRecords - 7));
  EXPECT_TRUE(seen == numbersFrom(3, kRecords - 7));  // too long to be shown when they differ
  EXPECT_TRUE(written == numbersFrom(3, kRecords - 7));
}

TEST_F(RecordBatches, AJobGivenUpWritesOnlyBatchesMadeBeforeIt) {
  EXPECT_FALSE(run(1, kRecords, 20000));
  EXPECT_TRUE(seen == numbersFrom(1, 20000));
  ASSERT_LT(written.size(), 20000u);
  EXPECT_TRUE(written == numbersFrom(1, static_cast<long>(written.size())));
}

TEST_F(RecordBatches, AnEmptyRunMakesAndWritesNothing) {
  EXPECT_TRUE(run(5, 4));
  EXPECT_TRUE(seen.empty());
  EXPECT_TRUE(written.empty());
}

}  // namespace
}  // namespace zob
