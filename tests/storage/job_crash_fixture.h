#pragma once
// Kills a job and checks that the table is then wholly old or wholly new, byte for byte, and that
// opening it again leaves no work file behind. Each job runs in a child made with fork(); the
// parent kills it, opens the table again (which finishes or clears what the job left) and
// compares the files with the old and the new ones. The tests themselves are
// restructure_crash_test.cpp's; a job of another subsystem is put under them by instantiating
// EveryJobCrash with its own CrashCase.
//
// Two ways of killing: at each step the job takes on the disk (before and after every flush,
// rename, folder flush and removal, and before a spread of its writes), on a table of a few
// batches; and at timed moments spread over the run of a large table, the long run
// (ctest -L long).

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "platform/files/disk_steps.h"
#include "platform/files/host_io.h"
#include "restructure_test_fixture.h"
#include "storage/storage_state.h"
#include "storage_test_fixture.h"
#include "support/disk_step_log.h"

namespace zob {

// The records of the table a job runs on ("R1" .. "R<crashRecords>"): set before the table is
// made, read by the jobs.
inline long crashRecords = 200000;
constexpr long kTimedKillRecords = 200000;
constexpr int kKills = 20;
// For the kills at each step, a small table that still takes several of the jobs' batches (of
// the batch size set for them), several of their writes, and several runs of the sort: each kill
// runs the job again, up to its step.
constexpr long kStepKillRecords = 4000;
constexpr long kStepKillBatchRecords = 1024;

// Record data "R<n>": the number reaches the test table's item 1 (past the 6 bytes of item 0)
// only from 100000 on.
inline Bytes numberedRecord(long n) {
  return "R" + std::to_string(n);
}
// Record data "R100001", "R100002" ...: the number's last digit lies in item 1 in every record.
inline Bytes numberReachingItem1(long n) {
  return "R" + std::to_string(100000 + n);
}

struct CrashCase {
  const char* name;
  long records;               // for the timed kills
  std::function<void()> run;  // in the child; returns when the job is done
  // Run before the files are taken as the old ones: the files the job reads besides the table.
  std::function<void()> prepare = [] {};
  // The data of the table's record n.
  std::function<Bytes(long n)> recordData = numberedRecord;
};

inline std::ostream& operator<<(std::ostream& out, const CrashCase& c) {
  return out << c.name;
}

// The files a job may change: the table's two and its paste-undo file, and the clip file and the
// copy a sort by several keys leaves in the current folder ("" for a file that is not there).
struct Files {
  std::string data;
  std::string items;
  std::string clip;
  std::string undo;
  std::string sortCopy;
  bool operator==(const Files&) const = default;
};

class JobCrash : public OnTheProgram<RestructureTest> {
 protected:
  Files onDisk() const {
    return {dataFile(), itemFile(), readHost("PIMCLip"), readHost("d/t.txt.~zu"),
            readHost("pim.$$$")};
  }
  void putBack(const Files& files) const {
    writeHost("d/t.txt", files.data);
    writeHost("d/Kt.txt", files.items);
    writeHost("PIMCLip", files.clip);
    std::filesystem::remove(host("d/t.txt.~zu"));
    if (!files.undo.empty()) writeHost("d/t.txt.~zu", files.undo);
    std::filesystem::remove(host("pim.$$$"));
    if (!files.sortCopy.empty()) writeHost("pim.$$$", files.sortCopy);
  }
  // Makes the job's table of `records` records, and the files it reads, and opens it; the files
  // before the job.
  Files prepareJob(const CrashCase& job, long records);
  void reopen(long records) {
    ASSERT_FALSE(openTableModel(storage(), u"\\d\\t.txt", u"T").failed());
    storage().currentRecord = records / 2;  // where insertRecords puts its records
  }
  // No work file of the table is left: its folder holds its two files and a paste-undo file, the
  // current folder nothing but its folder, the clip file, a sort's copy and the files this run
  // (the test) holds.
  void expectNoWorkFile() const {
    std::vector<std::string> tableFolder = hostNames("d");
    std::erase(tableFolder, "t.txt.~zu");
    EXPECT_EQ(tableFolder, (std::vector<std::string>{"Kt.txt", "t.txt"}));
    // A table kept as links to its files in "r" (linkTableFiles): the links stand, and nothing
    // is left beside the files they name.
    if (std::filesystem::exists(host("r"))) {
      EXPECT_TRUE(std::filesystem::is_symlink(host("d/t.txt")));
      EXPECT_TRUE(std::filesystem::is_symlink(host("d/Kt.txt")));
      EXPECT_EQ(hostNames("r"), (std::vector<std::string>{"Kt.txt", "t.txt"}));
    }
    std::vector<std::string> names = hostNames();
    std::erase(names, "pim.$$$");
    std::erase(names, "r");
    std::erase_if(names, [this](const std::string& name) { return heldByThisRun(host(name)); });
    EXPECT_EQ(names, (std::vector<std::string>{"PIMCLip", "d"}));
  }
  // Bytes of the files beside the table's two.
  uintmax_t leftoverBytes() const {
    uintmax_t bytes = 0;
    for (const auto& entry : std::filesystem::directory_iterator(host("d")))
      if (entry.path().filename() != "t.txt" && entry.path().filename() != "Kt.txt")
        bytes += entry.file_size();
    return bytes;
  }
  // Runs the job in a child and kills it after `delay` seconds unless that is negative; the
  // child's wait status.
  static int runChild(const std::function<void()>& job, double delay = -1) {
    // The thread that closes replaced files may be starting still, in the allocator: a fork then
    // could leave the child a lock it holds. Waited for, a few seconds at most.
    for (int waited = 0; platform::hostClosesInFlight() > 0 && waited < 5000; ++waited)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    pid_t pid = fork();
    if (pid == 0) {
      try {
        job();
        _exit(0);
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
    return status;
  }
  // Whether a live run keeps its lock on the file: the test's own, its children being gone.
  static bool heldByThisRun(const std::string& hostPath) {
    const int fd = ::open(hostPath.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
  }
  static bool killed(int status) { return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL; }
};

inline Files JobCrash::prepareJob(const CrashCase& job, long records) {
  crashRecords = records;
  std::vector<Bytes> data;
  for (long n = 1; n <= records; ++n) data.push_back(job.recordData(n));
  openTable(data);
  writeHost("PIMCLip", "the clip file of an earlier job\r\n");
  job.prepare();
  Files before = onDisk();
  reopen(records);
  return before;
}

// The indexes of the reported steps to kill at: before and after every step but a write, and
// before a few writes spread over the run (a job writes hundreds of blocks).
inline std::vector<int> killPoints(const std::vector<platform::DiskStepEvent>& steps) {
  constexpr size_t kWritesKilled = 6;
  std::vector<int> points, writes;
  for (int i = 0; i < static_cast<int>(steps.size()); ++i) {
    if (steps[i].step != platform::DiskStep::kWrite) {
      points.push_back(i);
    } else if (!steps[i].done) {
      writes.push_back(i);
    }
  }
  for (size_t k = 0; k < kWritesKilled && k < writes.size(); ++k)
    points.push_back(writes[k * writes.size() / kWritesKilled]);
  std::sort(points.begin(), points.end());
  return points;
}

// A CrashCase's prepare for a table kept as links: its two files moved to the folder "r" beside
// "d", and links to them put in their places.
inline void linkTableFiles() {
  namespace fs = std::filesystem;
  const fs::path data = platform::fileSystem().hostPath(u"T:\\d\\t.txt");
  const fs::path real = data.parent_path().parent_path() / "r";
  fs::create_directories(real);
  for (const char* name : {"t.txt", "Kt.txt"}) {
    fs::rename(data.parent_path() / name, real / name);
    fs::create_symlink(fs::path("../r") / name, data.parent_path() / name);
  }
}

class EveryJobCrash : public JobCrash, public ::testing::WithParamInterface<CrashCase> {};

// Runs a restructuring job as a child does, without any screen; it must complete.
inline std::function<void()> quietly(std::function<JobEnd(JobHooks&)> job) {
  return [job] {
    JobHooks quiet;
    if (job(quiet) != JobEnd::kCompleted) _exit(1);
  };
}

}  // namespace zob
