// Runs beside each other in one folder, each a process of its own (fork): their work files,
// journals and marks never meet, a run's files are passed by while it lives, and names planted in
// the folder (links, a held mark) are refused with a reason rather than written through.

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/files/disk_steps.h"
#include "restructure_test_fixture.h"
#include "storage/item_restructure.h"
#include "storage/settings_file.h"
#include "storage/sort_work_file.h"
#include "storage/table_lock.h"

namespace zob {
namespace {

using RunJob = std::function<JobEnd(OpenTable&, RecordingHooks&)>;

// A one-way pipe for a byte at a time: how a child and the test wait for each other.
class Signal {
 public:
  Signal() { EXPECT_EQ(::pipe(fds_), 0); }
  ~Signal() {
    ::close(fds_[0]);
    ::close(fds_[1]);
  }
  void send() const { EXPECT_EQ(::write(fds_[1], "!", 1), 1); }
  bool wait() const {
    char byte;
    return ::read(fds_[0], &byte, 1) == 1;
  }

 private:
  int fds_[2] = {-1, -1};
};

class RunsInOneFolder : public RestructureTest {
 protected:
  // Writes the table d/<name> of `records` numbered records and three items.
  void writeTable(const std::string& name, long records) {
    writeHost("d/K" + name, definitionBytes(layoutLines(threeItems())));
    writeHost("d/" + name, dataFileOf(numberedRecords(records)));
  }
  Text tablePath(const std::string& name) const { return u"\\d\\" + platform::fromUtf8(name); }
  // Opens d/<name> in this process and runs `job` on it: the code a child ends with, 0 when the
  // job completed, 3 when it did not, 4 when the open failed, 5 when something was thrown.
  int openAndRun(const std::string& name, const RunJob& job) {
    try {
      if (openTableModel(openedTable(), tablePath(name), u"T").failed()) return 4;
      RecordingHooks own;
      return job(openedTable(), own) == JobEnd::kCompleted ? 0 : 3;
    } catch (...) {
      return 5;
    }
  }
  // What `job` makes of d/<name> run alone: the table's two files after it.
  std::pair<std::string, std::string> aloneResult(const std::string& name, long records,
                                                  const RunJob& job) {
    writeTable(name, records);
    EXPECT_EQ(openAndRun(name, job), 0);
    std::pair<std::string, std::string> result{readHost("d/" + name), readHost("d/K" + name)};
    releaseTableLocks();
    writeTable(name, records);
    return result;
  }
  // Forks a child running `body`; its pid.
  static pid_t child(const std::function<int()>& body) {
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(body());
    EXPECT_GT(pid, 0);
    return pid;
  }
  static int exitCode(pid_t pid) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // The same for a child that must end by itself within `seconds`: one that has not is killed, and
  // gives -2.
  static int exitCodeWithin(pid_t pid, int seconds) {
    for (int waited = 0; waited < seconds * 100; ++waited) {
      int status = 0;
      if (::waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      ::usleep(10'000);
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    return -2;
  }
};

JobEnd insertThousand(OpenTable& table, RecordingHooks& hooks) {
  table.currentRecord = 2;
  const JobEnd end = insertRecords(table, 1000, hooks);
  // What the run said: its own count, not another run's.
  return hooks.announced == std::vector<Text>{u" 1000業挿入されました。"} ? end : JobEnd::kRefused;
}
JobEnd deleteFirstThree(OpenTable& table, RecordingHooks& hooks) {
  return deleteRecords(table, 1, 3, hooks);
}
JobEnd deleteItemOne(OpenTable& table, RecordingHooks& hooks) {
  return deleteItems(table, 1, 1, hooks);
}
JobEnd moveLastItemFirst(OpenTable& table, RecordingHooks& hooks) {
  return moveItems(table, 2, 2, 0, hooks);
}

// Run A stops just before its first rename, its work files (and, for a job that changes the
// layout, its journal) complete and held; run B then opens its own table in the same folder,
// which clears the folder's leftovers, and runs its whole job; then A goes on. Each table ends as
// its own job alone makes it, again and again, whichever jobs meet.
TEST_F(RunsInOneFolder, EachTableEndsAsItsOwnJobMadeIt) {
  struct Case {
    const char* what;
    RunJob a;
    RunJob b;
  };
  const Case cases[] = {
      {"records inserted beside records deleted", insertThousand, deleteFirstThree},
      {"an item deleted beside records deleted", deleteItemOne, deleteFirstThree},
      {"records inserted beside an item moved", insertThousand, moveLastItemFirst},
      {"an item moved beside an item deleted", moveLastItemFirst, deleteItemOne},
  };
  constexpr long kARecords = 1000, kBRecords = 300;
  for (int round = 0; round < 2; ++round) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + ", round " + std::to_string(round));
      const auto aAlone = aloneResult("a.txt", kARecords, c.a);
      const auto bAlone = aloneResult("b.txt", kBRecords, c.b);
      Signal aAtRename, aGoesOn;
      const pid_t a = child([&] {
        bool paused = false;
        platform::watchDiskSteps([&](const platform::DiskStepEvent& e) {
          if (e.step != platform::DiskStep::kRename || e.done || paused) return;
          paused = true;
          aAtRename.send();
          aGoesOn.wait();
        });
        return openAndRun("a.txt", c.a);
      });
      ASSERT_TRUE(aAtRename.wait());
      const pid_t b = child([&] { return openAndRun("b.txt", c.b); });
      EXPECT_EQ(exitCode(b), 0);
      aGoesOn.send();
      EXPECT_EQ(exitCode(a), 0);
      EXPECT_EQ(readHost("d/a.txt"), aAlone.first);
      EXPECT_EQ(readHost("d/Ka.txt"), aAlone.second);
      EXPECT_EQ(readHost("d/b.txt"), bAlone.first);
      EXPECT_EQ(readHost("d/Kb.txt"), bAlone.second);
      EXPECT_EQ(hostNames("d"), (std::vector<std::string>{"Ka.txt", "Kb.txt", "a.txt", "b.txt"}));
    }
  }
}

// A link planted at a name the program writes: a job that writes a file of its own there passes
// it by for the next free number and ends as it ends alone; a file the program keeps under a fixed
// name and writes whole (the copy a sort by several keys leaves, the settings files) takes the
// link's place rather than being written through it. Either way what the link leads to stays
// untouched.
TEST_F(RunsInOneFolder, ALinkAtANameTheProgramWritesIsNeverWrittenThrough) {
  enum class Link { kPassedBy, kReplaced };
  struct Case {
    const char* planted;
    RunJob write;
    Link link;
  };
  const RunJob copyBeforeTheSort = [](OpenTable& table, RecordingHooks&) {
    writeSortWorkFile(table);
    return JobEnd::kCompleted;
  };
  const RunJob readingModeKept = [](OpenTable&, RecordingHooks&) {
    return writeSettingsFile(u"T:\\pimTalk", {u" 2 "}) ? JobEnd::kCompleted : JobEnd::kRefused;
  };
  const Case cases[] = {
      {"d/t.txt.~zw0", insertThousand, Link::kPassedBy},  // the data work file
      {"d/t.txt.~zw0", deleteItemOne, Link::kPassedBy},
      {"d/Kt.txt.~zw0", deleteItemOne, Link::kPassedBy},  // the definition work file
      {"d/t.txt.~zj0", deleteItemOne, Link::kPassedBy},   // the journal
      {"pim.$$$", copyBeforeTheSort, Link::kReplaced},
      {"pim.$$$.~zw0", copyBeforeTheSort, Link::kPassedBy},
      {"pimTalk", readingModeKept, Link::kReplaced},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.planted);
    const auto [data, items] = aloneResult("t.txt", 20, c.write);
    for (const char* made : {"pim.$$$", "pimTalk"}) std::filesystem::remove(host(made));
    writeHost("victim.txt", "the victim");
    std::filesystem::create_symlink(host("victim.txt"), host(c.planted));
    ASSERT_FALSE(openTableModel(openedTable(), u"\\d\\t.txt", u"T").failed());
    RecordingHooks own;
    EXPECT_EQ(c.write(openedTable(), own), JobEnd::kCompleted);
    EXPECT_EQ(readHost("victim.txt"), "the victim");
    EXPECT_EQ(std::filesystem::is_symlink(host(c.planted)), c.link == Link::kPassedBy);
    EXPECT_EQ(readHost("d/t.txt"), data);
    EXPECT_EQ(readHost("d/Kt.txt"), items);
    for (const char* made : {c.planted, "pim.$$$", "pimTalk"}) std::filesystem::remove(host(made));
    releaseTableLocks();
  }
}

// The mark's name taken by a link (to the data file itself, or anywhere), a second name of another
// file, a folder or a pipe: the table is refused, not opened unmarked, and what the link leads to
// stays as it was. The open runs
// in a child given seconds to end, so that a mark taken through the link, which loses its name
// over and over, fails here rather than holding the run.
TEST_F(RunsInOneFolder, AMarkThatIsNoFileRefusesTheTable) {
  const std::string mark = "d/.~lock.t.txt#";
  const std::vector<std::pair<const char*, std::function<void()>>> plantings = {
      {"a link elsewhere",
       [&] { std::filesystem::create_symlink(host("victim.txt"), host(mark)); }},
      {"a link to the table",
       [&] { std::filesystem::create_symlink(host("d/t.txt"), host(mark)); }},
      {"a second name of another file",
       [&] { std::filesystem::create_hard_link(host("victim.txt"), host(mark)); }},
      {"a folder", [&] { std::filesystem::create_directory(host(mark)); }},
      {"a pipe", [&] { ASSERT_EQ(::mkfifo(host(mark).c_str(), 0644), 0); }},
  };
  for (const auto& [what, plant] : plantings) {
    SCOPED_TRACE(what);
    writeTable("t.txt", 3);
    writeHost("victim.txt", "the victim");
    plant();
    const pid_t opening = child([&] {
      try {
        openTableModel(openedTable(), u"\\d\\t.txt", u"T");
        return 0;
      } catch (const TableLockNotAFile&) {
        return 1;
      } catch (...) {
        return 2;
      }
    });
    EXPECT_EQ(exitCodeWithin(opening, 10), 1) << "0 opened, 2 other failure, -2 did not end";
    EXPECT_EQ(readHost("victim.txt"), "the victim");
    EXPECT_EQ(readHost("d/t.txt"), dataFileOf(numberedRecords(3)));
    std::filesystem::remove(host(mark));
  }
}

// Opening another table moves the run's mark to it: the first table's mark goes.
TEST_F(RunsInOneFolder, OpeningAnotherTableDropsTheFirstTablesMark) {
  writeTable("t.txt", 3);
  writeTable("u.txt", 3);
  ASSERT_FALSE(openTableModel(openedTable(), tablePath("t.txt"), u"T").failed());
  EXPECT_TRUE(std::filesystem::exists(host("d/.~lock.t.txt#")));
  ASSERT_FALSE(openTableModel(openedTable(), tablePath("u.txt"), u"T").failed());
  EXPECT_FALSE(std::filesystem::exists(host("d/.~lock.t.txt#")));
  EXPECT_TRUE(std::filesystem::exists(host("d/.~lock.u.txt#")));
}

// A table another run holds is refused to a run of another user too: the mark is readable by all
// and its lock is tested through a descriptor for reading. Once the holder is gone, that user's
// run takes the table.
TEST_F(RunsInOneFolder, AHeldTableIsRefusedToARunOfAnotherUser) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to run as another user";
  constexpr uid_t kNobody = 65534;
  namespace fs = std::filesystem;
  fs::permissions(root_, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  writeTable("t.txt", 3);
  fs::permissions(host("d"), fs::perms::all);
  auto otherUserTakes = [&] {
    return child([&] {
      if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
        return 9;
      try {
        TableLockHold hold(u"T:\\d\\t.txt");
        return 0;
      } catch (const TableInUse&) {
        return 1;
      } catch (...) {
        return 2;
      }
    });
  };
  Signal held, done;
  const pid_t holder = child([&] {
    TableLockHold hold(u"T:\\d\\t.txt");
    hold.keepAlone();
    held.send();
    done.wait();
    return 0;
  });
  ASSERT_TRUE(held.wait());
  EXPECT_EQ(exitCode(otherUserTakes()), 1);
  EXPECT_THROW(TableLockHold(u"T:\\d\\t.txt"), TableInUse);  // and to another run of its user
  done.send();
  EXPECT_EQ(exitCode(holder), 0);
  EXPECT_EQ(exitCode(otherUserTakes()), 0);
}

}  // namespace
}  // namespace zob
