// Kills a job at random moments and checks that the table is then wholly old or wholly new.
// Each job runs in a child made with fork(); the parent kills it with SIGKILL, opens the table
// again (which finishes or clears a cut-short swap) and compares both files with the old and
// the new pair.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <random>
#include <thread>

#include "restructure_test_fixture.h"
#include "storage/item_restructure.h"
#include "storage/record_moves.h"

namespace zob {
namespace {

constexpr long kRecords = 200000;
constexpr int kKills = 20;

struct CrashCase {
  const char* name;
  std::function<JobEnd(JobHooks&)> run;
};

std::ostream& operator<<(std::ostream& out, const CrashCase& c) {
  return out << c.name;
}

struct FilePair {
  size_t data;
  size_t items;
  bool operator==(const FilePair&) const = default;
};

class JobCrash : public RestructureTest, public ::testing::WithParamInterface<CrashCase> {
 protected:
  FilePair pairOnDisk() const {
    std::hash<std::string> hash;
    return {hash(dataFile()), hash(itemFile())};
  }
  void reopen() {
    ASSERT_FALSE(openTableModel(u"\\d\\t.txt", u"T").failed());
    storage().currentRecord = kRecords / 2;  // where insertRecords puts its records
  }
  // Runs the job in a child; kills it after `delay` unless it is negative. The child's run
  // time, when it was not killed.
  double runChild(double delay) {
    auto start = std::chrono::steady_clock::now();
    pid_t pid = fork();
    if (pid == 0) {
      JobHooks quiet;
      try {
        _exit(GetParam().run(quiet) == JobEnd::kCompleted ? 0 : 1);
      } catch (...) {
        _exit(2);
      }
    }
    EXPECT_GT(pid, 0);
    if (delay >= 0) {
      std::this_thread::sleep_for(std::chrono::duration<double>(delay));
      kill(pid, SIGKILL);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (delay < 0) {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
};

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
