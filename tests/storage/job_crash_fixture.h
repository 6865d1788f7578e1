#pragma once
// Kills a job at random moments and checks that the table is then wholly old or wholly new.
// Each job runs in a child made with fork(); the parent kills it with SIGKILL, opens the table
// again (which finishes or clears a cut-short swap) and compares both files with the old and
// the new pair. The test itself is restructure_crash_test.cpp's; a job of another subsystem is
// put under it by instantiating JobCrash with its own CrashCase.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <ostream>
#include <string>
#include <thread>

#include "restructure_test_fixture.h"

namespace zob {

constexpr long kRecords = 200000;
constexpr int kKills = 20;

struct CrashCase {
  const char* name;
  std::function<JobEnd(JobHooks&)> run;
};

inline std::ostream& operator<<(std::ostream& out, const CrashCase& c) {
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

}  // namespace zob
