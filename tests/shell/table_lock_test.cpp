// One table, one writer: a table open in one run is marked beside it, a second run that opens it
// is told and does not get it, a mark left by a run that ended without removing it is taken
// over, and the mark goes with the run.

#include "storage/table_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "sheet/open_sequence.h"
#include "shell_test_fixture.h"
#include "speech/frm_ok.h"
#include "storage/record_cache.h"
#include "support/scenario_runs.h"

namespace zob {
namespace {

constexpr char16_t kInUse[] = u"\\t.txtは他のzobﾍﾟﾙﾅで使用中です。閉じられるまで開けません";

class TableLock : public ShellTest {
 protected:
  std::string lockFile() const { return host(".~lock.t.txt#"); }
  // Another run's hold on the mark: a lock on a descriptor of its own.
  int holdAsAnotherRun() const {
    const int fd = ::open(lockFile().c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    EXPECT_GE(fd, 0);
    EXPECT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    return fd;
  }
};

TEST_F(TableLock, ATableAnotherRunHoldsIsRefusedWithNothingOfItTouched) {
  writeTable("t", {"     1"});
  writeHost("t.txt.~zw0", "left by the other run's job");
  // The other run's job is still writing it, and holds it locked as every running job does.
  const int job = ::open(host("t.txt.~zw0").c_str(), O_RDWR | O_CLOEXEC);
  ASSERT_EQ(::flock(job, LOCK_EX | LOCK_NB), 0);
  const int other = holdAsAnotherRun();
  begin(u"t.txt");
  EXPECT_EQ(frmOK().Label1.Caption(), kInUse);
  s().key("Enter");
  EXPECT_FALSE(tableOpen());
  EXPECT_EQ(readHost("t.txt.~zw0"), "left by the other run's job");
  s().close(mainWindow());
  EXPECT_TRUE(std::filesystem::exists(lockFile()));  // the other run's, kept
  ::close(other);
  ::close(job);
}

// A run killed leaves its file without a lock: the next run takes it over, tells the user it
// cleared it, writes itself in it, and removes it at its end.
TEST_F(TableLock, AStaleMarkIsTakenOverAndTheMarkGoesWithTheRun) {
  writeTable("t", {"     1"});
  ::close(holdAsAnotherRun());
  begin(u"t.txt");
  ASSERT_TRUE(tableOpen());
  ASSERT_EQ(s().runtime().modalForm(), &frmOKSlot().object());
  EXPECT_EQ(frmOK().Label1.Caption(),
            u"T:\\t.txtの使用中の印は終了したzobﾍﾟﾙﾅが残したものだったため、片付けました");
  s().key("Enter");
  const std::string holder = readHost(".~lock.t.txt#");
  EXPECT_NE(holder.find("," + std::to_string(::getpid()) + ","), std::string::npos) << holder;
  const int probe = ::open(lockFile().c_str(), O_RDWR | O_CLOEXEC);
  EXPECT_EQ(::flock(probe, LOCK_EX | LOCK_NB), -1) << "held while the table is open";
  ::close(probe);
  s().close(mainWindow());
  ASSERT_TRUE(s().ended());
  EXPECT_FALSE(std::filesystem::exists(lockFile()));
}

// The open dialog tells it too, and the table that was current stays current and marked.
TEST_F(TableLock, TheOpenDialogTellsItAndKeepsTheCurrentTable) {
  writeTable("t", {"     1"});
  writeTable("u", {"     2"});
  const int other = holdAsAnotherRun();
  begin(u"u.txt");
  ASSERT_TRUE(tableOpen());
  s().call([] {
    try {
      openTableModel(storage(), u"\\t.txt", u"T");
      ADD_FAILURE() << "opened";
    } catch (const platform::RuntimeError& failure) {
      EXPECT_EQ(dataFileRefusal(u"\\t.txt", failure), kInUse);
    }
  });
  EXPECT_TRUE(std::filesystem::exists(host(".~lock.u.txt#")));
  ::close(other);
}

// Two runs of the program on one table: the second is told and gets no table; what the first
// typed is in the file after both ended, and no mark is left.
TEST(TableLockRuns, TheSecondRunIsToldAndTheFirstRunsEditIsKept) {
  zob_test::TempFolder folder("zob_lock");
  const std::filesystem::path dir = folder.path();
  const std::string table = std::string(254, ' ') + "\r\n";
  {
    std::ofstream(dir / "Kt.txt", std::ios::binary)
        << "100  ' 0,m,, 0\r\n1000 'A,L\r\n2000 ' 6\r\n";
    std::ofstream(dir / "t.txt", std::ios::binary) << table;
    std::ofstream(dir / "keys") << "key Enter\n";  // the message heard
  }
  const std::string first =
      "cd '" + dir.string() + "' && " + ZOB_BINARY + " --headless --keys - t.txt > out1 2> err1";
  FILE* firstRun = ::popen(first.c_str(), "w");
  ASSERT_NE(firstRun, nullptr);
  std::fputs("type ZZZZ\nkey Enter\n", firstRun);
  std::fflush(firstRun);
  for (int tries = 0; tries < 2400 && !std::filesystem::exists(dir / ".~lock.t.txt#"); ++tries)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  ASSERT_TRUE(std::filesystem::exists(dir / ".~lock.t.txt#"));

  EXPECT_EQ(zob_test::runHeadless(dir, "keys", "t.txt", "out2"), 0)
      << zob_test::hostFile(dir / "err");
  EXPECT_NE(zob_test::hostFile(dir / "out2").find("使用中です"), std::string::npos);
  EXPECT_EQ(::pclose(firstRun), 0) << zob_test::hostFile(dir / "err1");
  EXPECT_EQ(zob_test::hostFile(dir / "t.txt").substr(0, 6), "ZZZZ  ");
  EXPECT_FALSE(std::filesystem::exists(dir / ".~lock.t.txt#"));
}

}  // namespace
}  // namespace zob
