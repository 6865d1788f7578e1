#pragma once
// The fixtures of table_test_fixture.h on the program's table: each test starts a fresh program,
// whose table the storage functions are handed, and leaves a fresh one behind.

#include "shell/program.h"
#include "storage/item_file.h"
#include "storage/record_batches.h"
#include "storage/storage_state.h"
#include "support/temp_folder.h"
#include "table_test_fixture.h"

namespace zob {

template <typename Fixture>
class OnTheProgram : public Fixture {
 protected:
  void SetUp() override {
    startFreshProgram();
    Fixture::SetUp();
  }
  void TearDown() override {
    Fixture::TearDown();
    startFreshProgram();
  }
  OpenTable& openedTable() override { return storage(); }
};

using StorageTest = OnTheProgram<TableFilesTest>;

// The batches of the jobs that work in batches hold `records` records while the object lives, so
// that a small table takes several.
class SmallBatches {
 public:
  explicit SmallBatches(long records) { setBatchRecords(records); }
  ~SmallBatches() { setBatchRecords(kBatchRecords); }
  SmallBatches(const SmallBatches&) = delete;
  SmallBatches& operator=(const SmallBatches&) = delete;
};

}  // namespace zob
