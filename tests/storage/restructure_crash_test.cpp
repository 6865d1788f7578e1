// The restructuring jobs, the sort and the clip file killed at spread moments
// (job_crash_fixture.h). Two children kill themselves at a chosen moment instead: a sort in its
// merge, and a delete while it writes the clip file.

#include <random>

#include "job_crash_fixture.h"
#include "platform/host/session.h"
#include "shell/start_up.h"
#include "speech/frm_doe.h"
#include "storage/item_restructure.h"
#include "storage/record_moves.h"
#include "storage/record_sort.h"
#include "storage/storage_state.h"

namespace zob {
namespace {

using platform::host::Session;
using platform::host::Waiting;

constexpr long kClipRecords = 10000;

// Small enough that the sort writes its runs to disk and merges them: 14 runs of the timed
// kills' table, 3 of the step kills'.
void sortDescending(const StopCheck& stop = neverStop) {
  const size_t budget = std::min(size_t{4} << 20, static_cast<size_t>(crashRecords) * 256 / 3);
  quickSortRecords(storage(), 1, crashRecords, 0, 2, stop, budget);
}

// The program opens the table from its command line; the user designates every record, presses
// Del and confirms: the records go to the clip file, then they are deleted. `atYield` sees each
// of the job's yields.
void deleteEveryRecordByKeys(const std::function<void()>& atYield = [] {}) {
  platform::fileSystem().Close();
  startFreshProgram();
  Session s;
  s.start([] { startSystem(u"\\d\\t.txt"); });
  for (const char* key : {"Alt+Down", "Ctrl+Down", "Enter", "Delete", "Enter"}) s.key(key);
  while (s.waiting() == Waiting::DoEvents) {
    atYield();
    s.host().resume();
  }
}

// The files as the job left them are the old ones or the new ones, the table's two files both old
// or both new, and a paste-undo file found with the table belongs to it; no work file is left once
// the table is opened again. Counts which of the two it was.
struct KillOutcomes {
  int old = 0;
  int new_ = 0;
};

void expectOldOrNew(const Files& now, const Files& oldFiles, const Files& newFiles,
                    KillOutcomes& seen) {
  const bool oldPair = now.data == oldFiles.data && now.items == oldFiles.items;
  const bool newPair = now.data == newFiles.data && now.items == newFiles.items;
  EXPECT_TRUE(oldPair || newPair) << "the data file and the definition file of different tables";
  EXPECT_TRUE(now.clip == oldFiles.clip || now.clip == newFiles.clip);
  EXPECT_TRUE(now.sortCopy == oldFiles.sortCopy || now.sortCopy == newFiles.sortCopy);
  EXPECT_TRUE(now.undo == (now.data == oldFiles.data ? oldFiles.undo : newFiles.undo) ||
              now.undo.empty());
  if (oldPair) {
    ++seen.old;
  } else {
    ++seen.new_;
  }
}

TEST_P(EveryJobCrash, AJobKilledAtEachStepOnTheDiskLeavesTheOldTableOrTheNewOne) {
  const CrashCase& job = GetParam();
  const SmallBatches batches(kStepKillBatchRecords);
  const long records = std::min(job.records, kStepKillRecords);
  const Files oldFiles = prepareJob(job, records);
  zob_test::SharedStepLog log;
  const int status = runChild([&] {
    log.record();
    job.run();
  });
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  const std::vector<platform::DiskStepEvent> steps = log.events();
  ASSERT_EQ(static_cast<int>(steps.size()), log.count()) << "more steps than the log holds";
  EXPECT_EQ(zob_test::replacementOrderFaults(steps), std::vector<std::string>{});
  reopen(records);
  const Files newFiles = onDisk();
  ASSERT_FALSE(newFiles == oldFiles);
  putBack(oldFiles);

  KillOutcomes seen;
  for (int point : killPoints(steps)) {
    SCOPED_TRACE("killed at step " + std::to_string(point) + " of " + std::to_string(steps.size()) +
                 ": " + steps[point].path);
    reopen(records);
    EXPECT_TRUE(killed(runChild([&] {
      zob_test::killAtDiskStep(point);
      job.run();
    })));
    reopen(records);
    const Files now = onDisk();
    expectOldOrNew(now, oldFiles, newFiles, seen);
    expectNoWorkFile();
    if (!(now == oldFiles)) putBack(oldFiles);
  }
  EXPECT_GT(seen.old, 0);
  EXPECT_GT(seen.new_, 0);
}

// The same at moments spread over the run of a large table: the long run.
TEST_P(EveryJobCrash, KilledAtTimedMomentsLeavesTheOldTableOrTheNewOne) {
  const CrashCase& job = GetParam();
  const Files oldFiles = prepareJob(job, job.records);
  auto start = std::chrono::steady_clock::now();
  int status = runChild(job.run);
  const double runTime =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  reopen(job.records);
  const Files newFiles = onDisk();
  ASSERT_FALSE(newFiles == oldFiles);
  putBack(oldFiles);

  std::mt19937 random(20261214);
  std::uniform_real_distribution<double> within(0.0, 1.0);
  KillOutcomes seen;
  for (int k = 0; k < kKills; ++k) {
    SCOPED_TRACE("kill " + std::to_string(k));
    reopen(job.records);
    runChild(job.run, runTime * (k + within(random)) / kKills);
    reopen(job.records);
    const Files now = onDisk();
    expectOldOrNew(now, oldFiles, newFiles, seen);
    expectNoWorkFile();
    if (!(now == oldFiles)) putBack(oldFiles);
  }
  RecordProperty("run_seconds", std::to_string(runTime));
  RecordProperty("old_after_kill", seen.old);
  RecordProperty("new_after_kill", seen.new_);
  EXPECT_GT(seen.old, 0);  // the kills reached into the job, not only after it
}

INSTANTIATE_TEST_SUITE_P(
    EveryJob, EveryJobCrash,
    ::testing::Values(
        CrashCase{"insertRecords", kTimedKillRecords,
                  quietly([](JobHooks& h) { return insertRecords(storage(), 3, h); })},
        CrashCase{"deleteRecords", kTimedKillRecords, quietly([](JobHooks& h) {
                    return deleteRecords(storage(), crashRecords / 4, crashRecords * 3 / 4, h);
                  })},
        CrashCase{"eraseRange", kTimedKillRecords, quietly([](JobHooks& h) {
                    return eraseRange(storage(), 1, crashRecords, 0, 0, h);
                  })},
        CrashCase{"insertItems", kTimedKillRecords,
                  quietly([](JobHooks& h) { return insertItems(storage(), 1, 2, h); })},
        CrashCase{"deleteItems", kTimedKillRecords,
                  quietly([](JobHooks& h) { return deleteItems(storage(), 1, 1, h); })},
        CrashCase{"moveItems", kTimedKillRecords,
                  quietly([](JobHooks& h) { return moveItems(storage(), 2, 2, 0, h); })},
        CrashCase{"moveRecords", kTimedKillRecords, quietly([](JobHooks& h) {
                    return moveRecords(storage(), 1000, crashRecords / 2, crashRecords * 3 / 4, h);
                  })},
        CrashCase{"sort", kTimedKillRecords, [] { sortDescending(); }},
        CrashCase{"clipFileAndDelete", kClipRecords, [] { deleteEveryRecordByKeys(); }}),
    [](const ::testing::TestParamInfo<CrashCase>& info) { return std::string(info.param.name); });

// A table kept as links: the jobs write the files the links name, and the links stay whatever
// step a kill hits.
INSTANTIATE_TEST_SUITE_P(
    LinkedTable, EveryJobCrash,
    ::testing::Values(CrashCase{"insertRecords", kTimedKillRecords,
                                quietly([](JobHooks& h) { return insertRecords(storage(), 3, h); }),
                                linkTableFiles},
                      CrashCase{"insertItems", kTimedKillRecords, quietly([](JobHooks& h) {
                                  return insertItems(storage(), 1, 2, h);
                                }),
                                linkTableFiles},
                      CrashCase{"sort", kTimedKillRecords, [] { sortDescending(); },
                                linkTableFiles}),
    [](const ::testing::TestParamInfo<CrashCase>& info) { return std::string(info.param.name); });

TEST_F(JobCrash, ASortKilledInItsMergeLeavesTheTableAndNoWorkFileOnceOpened) {
  // Enough records for the sort to look at its stop check while it merges.
  crashRecords = 40000;
  openTable(numberedRecords(crashRecords));
  const std::string data = dataFile();
  // The runs hold every record with its key, more than the table: past that, the sort merges.
  // It is killed once the runs and nearly half of its result lie beside the table.
  const uintmax_t merging = data.size() * 3 / 2;
  int status = runChild([&] {
    sortDescending([&] {
      if (leftoverBytes() > merging) raise(SIGKILL);
      return false;
    });
  });
  ASSERT_TRUE(killed(status));
  EXPECT_GT(leftoverBytes(), merging);  // what a killed sort used to leave for good
  reopen(crashRecords);
  EXPECT_TRUE(dataFile() == data);
  expectOnlyTheTable();
}

TEST_F(JobCrash, ADeleteKilledWhileItWritesTheClipFileLeavesNoWorkFileOnceOpened) {
  openTable(numberedRecords(kClipRecords));
  writeHost("PIMCLip", "the clip file of an earlier job\r\n");
  const Files before = onDisk();
  int status = runChild([] {
    deleteEveryRecordByKeys([] {
      if (!frmDOESlot().isLoaded()) return;
      const FrmDOE& progress = frmDOESlot().object();
      if (progress.Label1.Caption() == u"ｸﾘｯﾌﾟﾌｧｲﾙ作成中" &&
          progress.Label2.Caption() == u" 50%完了")
        raise(SIGKILL);
    });
  });
  ASSERT_TRUE(killed(status));
  EXPECT_EQ(hostNames(), (std::vector<std::string>{"PIMCLip", "PIMCLip.~zw0", "d"}));
  reopen(kClipRecords);
  EXPECT_TRUE(onDisk() == before);
  expectNoWorkFile();
}

}  // namespace
}  // namespace zob
