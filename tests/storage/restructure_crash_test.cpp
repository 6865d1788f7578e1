// The restructuring jobs killed at random moments (job_crash_fixture.h).

#include <random>

#include "job_crash_fixture.h"
#include "storage/item_restructure.h"
#include "storage/record_moves.h"

namespace zob {
namespace {

TEST_P(JobCrash, AKilledJobLeavesTheOldTableOrTheNewOne) {
  openTable(numberedRecords(kRecords));
  const std::string oldData = dataFile(), oldItems = itemFile();
  const FilePair oldPair = pairOnDisk();
  auto restoreOld = [&] {
    writeHost("d/t.txt", oldData);
    writeHost("d/Kt.txt", oldItems);
  };
  reopen();
  const double runTime = runChild(-1);
  reopen();
  const FilePair newPair = pairOnDisk();
  ASSERT_FALSE(newPair == oldPair);
  restoreOld();

  std::mt19937 random(20261214);
  std::uniform_real_distribution<double> within(0.0, 1.0);
  int oldSeen = 0, newSeen = 0;
  for (int k = 0; k < kKills; ++k) {
    SCOPED_TRACE("kill " + std::to_string(k));
    reopen();
    runChild(runTime * (k + within(random)) / kKills);
    reopen();
    FilePair now = pairOnDisk();
    EXPECT_TRUE(now == oldPair || now == newPair);
    expectOnlyTheTable();
    if (now == newPair) {
      ++newSeen;
      restoreOld();
    } else {
      ++oldSeen;
    }
  }
  RecordProperty("run_seconds", std::to_string(runTime));
  RecordProperty("old_after_kill", oldSeen);
  RecordProperty("new_after_kill", newSeen);
  EXPECT_GT(oldSeen, 0);  // the kills reached into the job, not only after it
}

INSTANTIATE_TEST_SUITE_P(
    EveryJob, JobCrash,
    ::testing::Values(
        CrashCase{"insertRecords", [](JobHooks& h) { return insertRecords(3, h); }},
        CrashCase{"deleteRecords", [](JobHooks& h) { return deleteRecords(50000, 150000, h); }},
        CrashCase{"eraseRange", [](JobHooks& h) { return eraseRange(1, kRecords, 0, 0, h); }},
        CrashCase{"insertItems", [](JobHooks& h) { return insertItems(1, 2, h); }},
        CrashCase{"deleteItems", [](JobHooks& h) { return deleteItems(1, 1, h); }},
        CrashCase{"moveItems", [](JobHooks& h) { return moveItems(2, 2, 0, h); }},
        CrashCase{"moveRecords", [](JobHooks& h) { return moveRecords(1000, 100000, 150000, h); }}),
    [](const ::testing::TestParamInfo<CrashCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zob
