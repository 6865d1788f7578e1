// What a job keeps of the files it writes besides their bytes: which file a name finds (names
// compared as the disk spells them), the mode and the owner of a table it replaces, a link the
// table is kept as.

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/error_text.h"
#include "platform/files/work_file.h"
#include "restructure_test_fixture.h"
#include "storage/item_restructure.h"
#include "storage/record_moves.h"
#include "storage/record_sort.h"
#include "storage/table_lock.h"
#include "support/another_user.h"

namespace zob {
namespace {

namespace fs = std::filesystem;

using zob_test::kNobodyUser;
constexpr char16_t kOwnerNotKeptText[] =
    u"他の利用者のﾌｧｲﾙのため、持ち主を変えずに書き直すことができません";

struct ReplacingJob {
  const char* what;
  std::function<JobEnd(OpenTable&, JobHooks&)> run;
};

// Every job that replaces the table's data file or its definition file whole.
std::vector<ReplacingJob> replacingJobs() {
  return {
      {"insertRecords", [](OpenTable& t, JobHooks& h) { return insertRecords(t, 2, h); }},
      {"deleteRecords", [](OpenTable& t, JobHooks& h) { return deleteRecords(t, 1, 1, h); }},
      {"eraseRange", [](OpenTable& t, JobHooks& h) { return eraseRange(t, 1, 2, 0, 0, h); }},
      {"moveRecords", [](OpenTable& t, JobHooks& h) { return moveRecords(t, 1, 1, 3, h); }},
      {"insertItems", [](OpenTable& t, JobHooks& h) { return insertItems(t, 1, 1, h); }},
      {"deleteItems", [](OpenTable& t, JobHooks& h) { return deleteItems(t, 1, 1, h); }},
      {"moveItems", [](OpenTable& t, JobHooks& h) { return moveItems(t, 2, 2, 0, h); }},
      {"sort",
       [](OpenTable& t, JobHooks&) {
         quickSortRecords(t, 1, 3, 0, 2);
         return JobEnd::kCompleted;
       }},
      {"writeItemFile",
       [](OpenTable& t, JobHooks&) {
         t.itemAlign[1] = u"R";
         return writeItemFile(t, t.filePath, t.fileDrive).failed() ? JobEnd::kRefused
                                                                   : JobEnd::kCompleted;
       }},
  };
}

class TableFilesKept : public RestructureTest {
 protected:
  // Writes the table d/<name> and its definition file d/<itemName>: three items, `records`
  // numbered records.
  void writeTableAs(const std::string& name, const std::string& itemName, long records,
                    const std::vector<ItemDef>& items = threeItems()) {
    writeHost("d/" + itemName, definitionBytes(layoutLines(items)));
    writeHost("d/" + name, dataFileOf(numberedRecords(records)));
  }
  mode_t modeOf(const std::string& relative) const {
    struct stat st {};
    EXPECT_EQ(::stat(host(relative).c_str(), &st), 0) << relative;
    return st.st_mode & 07777;
  }
  struct stat statOf(const std::string& relative) const {
    struct stat st {};
    EXPECT_EQ(::stat(host(relative).c_str(), &st), 0) << relative;
    return st;
  }
  // Runs `body` as the user nobody, the test's folders opened to that user first.
  int asNobody(const std::function<int()>& body) {
    fs::permissions(root_, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    fs::permissions(host("d"), fs::perms::all);
    return zob_test::runAsNobody(body);
  }
};

// Two tables whose names differ in letter case alone are two tables: each job on the one leaves
// the other's two files as they were, and the definition file found is the one of its own name.
TEST_F(TableFilesKept, TablesWhoseNamesDifferInCaseAloneKeepApart) {
  struct Case {
    const char* what;
    std::string name, itemName, twin, twinItem;
  };
  const Case cases[] = {
      {"a.txt beside A.txt", "a.txt", "ka.txt", "A.txt", "kA.txt"},
      {"A.txt beside a.txt", "A.txt", "kA.txt", "a.txt", "ka.txt"},
      {"K before one, k before the other", "a.txt", "Ka.txt", "A.txt", "kA.txt"},
  };
  const std::vector<ItemDef> twinItems = {{u"X", u"L", 3}, {u"Y", u"L", 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(host("d"));
    writeTableAs(c.twin, c.twinItem, 7, twinItems);
    writeTableAs(c.name, c.itemName, 3);
    const std::string twinData = readHost("d/" + c.twin),
                      twinDefinition = readHost("d/" + c.twinItem);
    ASSERT_FALSE(
        openTableModel(openedTable(), u"\\d\\" + platform::fromUtf8(c.name), u"T").failed());
    EXPECT_EQ(openedTable().itemCount, 2);
    EXPECT_EQ(openedTable().itemWidth[1], 10);
    ASSERT_EQ(insertItems(openedTable(), 1, 1, hooks), JobEnd::kCompleted);
    EXPECT_EQ(readHost("d/" + c.twin), twinData);
    EXPECT_EQ(readHost("d/" + c.twinItem), twinDefinition);
    EXPECT_EQ(openedTable().itemCount, 3);
    EXPECT_NE(readHost("d/" + c.itemName).find(", 3\r\n"), std::string::npos);  // four items
    std::vector<std::string> four{c.twin, c.name, c.itemName, c.twinItem};
    std::sort(four.begin(), four.end());
    EXPECT_EQ(hostNames("d"), four);
    fs_->Close();
    releaseTableLocks();
  }
}

// A table made where names ignore case: its definition file is found under another case only when
// neither of its own names is there, and a job writes that same file back, making no second one.
// One whose other-case name is spelled for another table that is there is no definition file of
// this one.
TEST_F(TableFilesKept, ADefinitionFileUnderAnotherCaseIsFoundOnlyWhenNoneOfItsOwnIs) {
  writeTableAs("b.txt", "KB.TXT", 3);
  ASSERT_FALSE(openTableModel(openedTable(), u"\\d\\b.txt", u"T").failed());
  ASSERT_EQ(insertItems(openedTable(), 1, 1, hooks), JobEnd::kCompleted);
  EXPECT_EQ(hostNames("d"), (std::vector<std::string>{"KB.TXT", "b.txt"}));
  EXPECT_NE(readHost("d/KB.TXT").find(", 3\r\n"), std::string::npos);
  fs_->Close();
  releaseTableLocks();

  fs::remove_all(host("d"));
  writeTableAs("C.txt", "kC.txt", 3);
  writeHost("d/c.txt", dataFileOf(numberedRecords(3)));
  EXPECT_TRUE(openTableModel(openedTable(), u"\\d\\c.txt", u"T").failed());
}

// A private table stays private, a table shared with its group stays so, whichever job replaces
// its files; as root, another user's table stays that user's.
TEST_F(TableFilesKept, AReplacedFileKeepsItsModeAndItsOwner) {
  const bool root = ::geteuid() == 0;
  for (const ReplacingJob& job : replacingJobs()) {
    for (mode_t mode : {mode_t{0600}, mode_t{0640}}) {
      SCOPED_TRACE(std::string(job.what) + " on mode " + std::to_string(mode));
      writeTableAs("t.txt", "Kt.txt", 3);
      ::chmod(host("d/t.txt").c_str(), mode);
      ::chmod(host("d/Kt.txt").c_str(), mode);
      if (root) {
        ASSERT_EQ(::chown(host("d/t.txt").c_str(), kNobodyUser, kNobodyUser), 0);
        ASSERT_EQ(::chown(host("d/Kt.txt").c_str(), kNobodyUser, kNobodyUser), 0);
      }
      const ino_t dataBefore = statOf("d/t.txt").st_ino, itemsBefore = statOf("d/Kt.txt").st_ino;
      ASSERT_FALSE(openTableModel(openedTable(), u"\\d\\t.txt", u"T").failed());
      ASSERT_EQ(job.run(openedTable(), hooks), JobEnd::kCompleted);
      // The job did replace a file, else it shows nothing here.
      EXPECT_TRUE(statOf("d/t.txt").st_ino != dataBefore ||
                  statOf("d/Kt.txt").st_ino != itemsBefore);
      for (const char* file : {"d/t.txt", "d/Kt.txt"}) {
        EXPECT_EQ(modeOf(file), mode) << file;
        if (root) {
          EXPECT_EQ(statOf(file).st_uid, kNobodyUser) << file;
          EXPECT_EQ(statOf(file).st_gid, kNobodyUser) << file;
        }
      }
      expectOnlyTheTable();
      fs_->Close();
      releaseTableLocks();
    }
  }
}

// Another user's table that this user may write (its group's, or everyone's), but whose owner a
// new file of this user's could not keep: the job refuses before it writes, saying why, and the
// table stays that user's, as it was.
TEST_F(TableFilesKept, AJobThatCouldNotKeepTheOwnerRefusesBeforeWriting) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to make another user's table";
  writeTableAs("t.txt", "Kt.txt", 3);
  ::chmod(host("d/t.txt").c_str(), 0666);
  ::chmod(host("d/Kt.txt").c_str(), 0666);
  const std::string data = readHost("d/t.txt"), items = readHost("d/Kt.txt");
  for (const ReplacingJob& job : replacingJobs()) {
    SCOPED_TRACE(job.what);
    const int code = asNobody([&] {
      // What the user hears: the file, and why it is not written.
      auto saysWhy = [](const Text& message) {
        return message.find(u"T:\\d\\") != Text::npos &&
               message.find(kOwnerNotKeptText) != Text::npos;
      };
      try {
        if (openTableModel(openedTable(), u"\\d\\t.txt", u"T").failed()) return 4;
        JobHooks quiet;
        if (job.run(openedTable(), quiet) == JobEnd::kCompleted) return 0;
        return !told.empty() && saysWhy(told.back().first) ? 1 : 2;
      } catch (const platform::OwnerNotKept& refusal) {
        return saysWhy(platform::failureMessage(refusal)) ? 1 : 2;
      } catch (...) {
        return 3;
      }
    });
    EXPECT_EQ(code, 1);
    EXPECT_EQ(readHost("d/t.txt"), data);
    EXPECT_EQ(readHost("d/Kt.txt"), items);
    EXPECT_EQ(statOf("d/t.txt").st_uid, 0u);
    EXPECT_EQ(statOf("d/Kt.txt").st_uid, 0u);
    expectOnlyTheTable();
  }
}

class LinkedTable : public TableFilesKept {
 protected:
  // The table kept in "r", opened through links in "d" to its two files.
  void linkTable(long records) {
    writeTableAs("t.txt", "Kt.txt", records);
    fs::create_directories(host("r"));
    fs::rename(host("d/t.txt"), host("r/t.txt"));
    fs::rename(host("d/Kt.txt"), host("r/Kt.txt"));
    fs::create_symlink("../r/t.txt", host("d/t.txt"));
    fs::create_symlink("../r/Kt.txt", host("d/Kt.txt"));
    ASSERT_FALSE(openTableModel(openedTable(), u"\\d\\t.txt", u"T").failed());
  }
  // Both links stand and lead to the table's files, and nothing else is left in either folder.
  void expectLinksKept() const {
    EXPECT_TRUE(fs::is_symlink(host("d/t.txt")));
    EXPECT_TRUE(fs::is_symlink(host("d/Kt.txt")));
    EXPECT_EQ(hostNames("d"), (std::vector<std::string>{"Kt.txt", "t.txt"}));
    EXPECT_EQ(hostNames("r"), (std::vector<std::string>{"Kt.txt", "t.txt"}));
  }
};

// Every job writes the files the links name and keeps the links, so that both names hold the
// same table: a cell edit, and each whole-table job on a table of its own.
TEST_F(LinkedTable, EveryJobWritesTheFileTheLinkNamesAndKeepsTheLink) {
  linkTable(3);
  OpenTable& table = openedTable();
  table.currentRecord = 2;
  table.currentItem = 1;
  storeTextInCell(table, u"edited");
  flushRecord(table);
  EXPECT_NE(readHost("r/t.txt").find("edited"), std::string::npos);
  EXPECT_TRUE(fs::is_symlink(host("d/t.txt")));
  for (const ReplacingJob& job : replacingJobs()) {
    SCOPED_TRACE(job.what);
    fs_->Close();
    releaseTableLocks();
    fs::remove_all(host("d"));
    fs::remove_all(host("r"));
    linkTable(3);
    const std::string data = readHost("r/t.txt"), items = readHost("r/Kt.txt");
    ASSERT_EQ(job.run(table, hooks), JobEnd::kCompleted);
    EXPECT_TRUE(readHost("r/t.txt") != data || readHost("r/Kt.txt") != items);
    expectLinksKept();
    EXPECT_EQ(readHost("d/t.txt"), readHost("r/t.txt"));
    EXPECT_EQ(readHost("d/Kt.txt"), readHost("r/Kt.txt"));
  }
}

// A table whose two links lead to two folders cannot have both files replaced at once: a job that
// changes the layout refuses, and the table stays as it was; one on the records alone goes on.
// A link another user put at the table's name is not written through: the job replaces it.
TEST_F(LinkedTable, ALinkIsFollowedOnlyWhereTheTableStaysWhole) {
  linkTable(3);
  fs_->Close();
  releaseTableLocks();
  fs::remove(host("d/Kt.txt"));
  fs::copy_file(host("r/Kt.txt"), host("d/Kt.txt"));
  const std::string data = readHost("r/t.txt"), items = readHost("d/Kt.txt");
  ASSERT_FALSE(openTableModel(openedTable(), u"\\d\\t.txt", u"T").failed());
  EXPECT_THROW(insertItems(openedTable(), 1, 1, hooks), platform::RuntimeError);
  EXPECT_EQ(readHost("r/t.txt"), data);
  EXPECT_EQ(readHost("d/Kt.txt"), items);
  ASSERT_EQ(insertRecords(openedTable(), 1, hooks), JobEnd::kCompleted);
  EXPECT_TRUE(fs::is_symlink(host("d/t.txt")));
  EXPECT_EQ(fs::file_size(host("r/t.txt")), 4u * 256);
  fs_->Close();
  releaseTableLocks();

  if (::geteuid() != 0) return;
  ASSERT_EQ(::lchown(host("d/t.txt").c_str(), kNobodyUser, kNobodyUser), 0);
  const std::string linked = readHost("r/t.txt");
  ASSERT_FALSE(openTableModel(openedTable(), u"\\d\\t.txt", u"T").failed());
  ASSERT_EQ(insertRecords(openedTable(), 1, hooks), JobEnd::kCompleted);
  EXPECT_FALSE(fs::is_symlink(host("d/t.txt")));
  EXPECT_EQ(readHost("r/t.txt"), linked);
}

}  // namespace
}  // namespace zob
