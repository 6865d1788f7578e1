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

namespace zob {
namespace {

using platform::host::Session;
using platform::host::Waiting;

constexpr long kClipRecords = 10000;
// Small enough that the sort writes its runs to disk and merges them (14 runs of the table).
constexpr size_t kSortBudget = size_t{4} << 20;

void sortDescending(const StopCheck& stop = neverStop) {
  quickSortRecords(1, kRecords, 0, 2, stop, kSortBudget);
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

TEST_P(EveryJobCrash, AKilledJobLeavesTheOldTableOrTheNewOne) {
  const CrashCase& job = GetParam();
  openTable(numberedRecords(job.records));
  writeHost("PIMCLip", "the clip file of an earlier job\r\n");
  job.prepare();
  const Files oldFiles = onDisk();
  reopen(job.records);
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
  int oldSeen = 0, newSeen = 0;
  for (int k = 0; k < kKills; ++k) {
    SCOPED_TRACE("kill " + std::to_string(k));
    reopen(job.records);
    runChild(job.run, runTime * (k + within(random)) / kKills);
    reopen(job.records);
    const Files now = onDisk();
    EXPECT_TRUE(now.data == oldFiles.data || now.data == newFiles.data);
    EXPECT_TRUE(now.items == oldFiles.items || now.items == newFiles.items);
    EXPECT_TRUE(now.clip == oldFiles.clip || now.clip == newFiles.clip);
    EXPECT_TRUE(now.sortCopy == oldFiles.sortCopy || now.sortCopy == newFiles.sortCopy);
    // The paste-undo file belongs to the table it is found with, or is gone.
    EXPECT_TRUE(now.undo == (now.data == oldFiles.data ? oldFiles.undo : newFiles.undo) ||
                now.undo.empty());
    expectNoWorkFile();
    if (now.data == oldFiles.data) {
      ++oldSeen;
    } else {
      ++newSeen;
    }
    if (!(now == oldFiles)) putBack(oldFiles);
  }
  RecordProperty("run_seconds", std::to_string(runTime));
  RecordProperty("old_after_kill", oldSeen);
  RecordProperty("new_after_kill", newSeen);
  EXPECT_GT(oldSeen, 0);  // the kills reached into the job, not only after it
}

INSTANTIATE_TEST_SUITE_P(
    EveryJob, EveryJobCrash,
    ::testing::Values(
        CrashCase{"insertRecords", kRecords,
                  quietly([](JobHooks& h) { return insertRecords(3, h); })},
        CrashCase{"deleteRecords", kRecords,
                  quietly([](JobHooks& h) { return deleteRecords(50000, 150000, h); })},
        CrashCase{"eraseRange", kRecords,
                  quietly([](JobHooks& h) { return eraseRange(1, kRecords, 0, 0, h); })},
        CrashCase{"insertItems", kRecords,
                  quietly([](JobHooks& h) { return insertItems(1, 2, h); })},
        CrashCase{"deleteItems", kRecords,
                  quietly([](JobHooks& h) { return deleteItems(1, 1, h); })},
        CrashCase{"moveItems", kRecords,
                  quietly([](JobHooks& h) { return moveItems(2, 2, 0, h); })},
        CrashCase{"moveRecords", kRecords,
                  quietly([](JobHooks& h) { return moveRecords(1000, 100000, 150000, h); })},
        CrashCase{"sort", kRecords, [] { sortDescending(); }},
        CrashCase{"clipFileAndDelete", kClipRecords, [] { deleteEveryRecordByKeys(); }}),
    [](const ::testing::TestParamInfo<CrashCase>& info) { return std::string(info.param.name); });

TEST_F(JobCrash, ASortKilledInItsMergeLeavesTheTableAndNoWorkFileOnceOpened) {
  openTable(numberedRecords(kRecords));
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
  reopen(kRecords);
  EXPECT_TRUE(dataFile() == data);
  expectOnlyTheTable();
}

TEST_F(JobCrash, ADeleteKilledWhileItWritesTheClipFileLeavesNoWorkFileOnceOpened) {
  openTable(numberedRecords(kClipRecords));
  writeHost("PIMCLip", "the clip file of an earlier job\r\n");
  const Files before = onDisk();
  int status = runChild([] {
    deleteEveryRecordByKeys([] {
      if (!program().frmDOE.isLoaded()) return;
      const FrmDOE& progress = program().frmDOE.object();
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
