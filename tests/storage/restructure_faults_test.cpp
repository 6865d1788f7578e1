#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "restructure_test_fixture.h"
#include "storage/item_restructure.h"
#include "storage/record_moves.h"
#include "storage/records.h"
#include "storage/storage_state.h"
#include "storage/table_swap.h"
#include "support/file_size_limit.h"

namespace zob {
namespace {

using Job = std::function<JobEnd(OpenTable&, JobHooks&)>;
using Labels = std::vector<std::pair<long, Text>>;

struct NamedJob {
  const char* what;
  Job run;
};

// Every job that shows progress and can be stopped, on a table of 10 records.
std::vector<NamedJob> stoppableJobs() {
  return {
      {"insertRecords", [](OpenTable& t, JobHooks& h) { return insertRecords(t, 2, h); }},
      {"deleteRecords", [](OpenTable& t, JobHooks& h) { return deleteRecords(t, 3, 4, h); }},
      {"eraseRange", [](OpenTable& t, JobHooks& h) { return eraseRange(t, 2, 9, 0, 0, h); }},
      {"moveItems", [](OpenTable& t, JobHooks& h) { return moveItems(t, 2, 2, 0, h); }},
      {"moveRecords", [](OpenTable& t, JobHooks& h) { return moveRecords(t, 2, 3, 8, h); }},
  };
}

Labels tenSteps(long firstRecord, long everyRecords) {
  Labels labels;
  for (int k = 1; k <= 10; ++k)
    labels.emplace_back(firstRecord + (k - 1) * everyRecords, platform::Str(10 * k) + u"%完了");
  return labels;
}

class JobFaults : public RestructureTest {};

TEST_F(JobFaults, ProgressLabelsAtEachTenPercentRoundedHalfToEven) {
  Labels halves{{1, u" 0%完了"}};  // 100 * 1 / 200 = 0.5 rounds to 0
  for (const auto& label : tenSteps(19, 20)) halves.push_back(label);  // 9.5 rounds to 10
  struct Case {
    const char* what;
    long records;
    Job run;
    Labels labels;
  };
  const Case cases[] = {
      {"deleteRecords over 200 records", 200,
       [](OpenTable& t, JobHooks& h) { return deleteRecords(t, 1, 1, h); }, halves},
      {"insertRecords: 2 into 8 records", 8,
       [](OpenTable& t, JobHooks& h) { return insertRecords(t, 2, h); }, tenSteps(1, 1)},
      {"eraseRange of records 900 .. 1000",
       1000,
       [](OpenTable& t, JobHooks& h) { return eraseRange(t, 900, 1000, 0, 0, h); },
       {{900, u" 90%完了"}, {995, u" 100%完了"}}},
      {"moveItems over 20 records", 20,
       [](OpenTable& t, JobHooks& h) { return moveItems(t, 1, 2, 0, h); }, tenSteps(2, 2)},
      {"moveRecords over 10 records", 10,
       [](OpenTable& t, JobHooks& h) { return moveRecords(t, 5, 5, 1, h); }, tenSteps(1, 1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    openTable(numberedRecords(c.records));
    RecordingHooks h;
    EXPECT_EQ(c.run(openedTable(), h), JobEnd::kCompleted);
    EXPECT_EQ(h.labels, c.labels);
  }
}

TEST(JobProgressLabels, EachMultipleOfTenAtTheFirstRecordThatRoundsToIt) {
  Labels million{{1, u" 0%完了"}};
  for (const auto& label : tenSteps(95000, 100000)) million.push_back(label);  // 9.5 rounds to 10
  struct Case {
    long total;
    Labels labels;
  };
  const Case cases[] = {
      {1000000, million},
      {7, {{7, u" 100%完了"}}},  // 14, 29, 43, 57, 71, 86: no multiple of ten before the end
      {15,
       {{3, u" 20%完了"},
        {6, u" 40%完了"},
        {9, u" 60%完了"},
        {12, u" 80%完了"},
        {15, u" 100%完了"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.total);
    RecordingHooks h;
    JobProgress progress(h, u"job");
    for (long done = 1; done <= c.total; ++done) progress.step(done, c.total);
    EXPECT_EQ(h.yields, c.total);
    EXPECT_EQ(h.labels, c.labels);
  }
}

TEST_F(JobFaults, AStopLeavesBothFilesAsTheyWereAndNoWorkFile) {
  for (const NamedJob& job : stoppableJobs()) {
    SCOPED_TRACE(job.what);
    openTable(numberedRecords(10));
    std::string data = dataFile(), items = itemFile();
    RecordingHooks h;
    h.stopAtYield = 5;
    EXPECT_EQ(job.run(openedTable(), h), JobEnd::kStopped);
    EXPECT_EQ(h.yields, 5);
    EXPECT_EQ(dataFile(), data);
    EXPECT_EQ(itemFile(), items);
    expectOnlyTheTable();
    EXPECT_EQ(recordCount(openedTable(), kTableFile), 10);  // still open on the table
    EXPECT_TRUE(h.announced.empty());
    EXPECT_TRUE(h.pauses.empty());
  }
}

TEST_F(JobFaults, AStopWhileTheClipFileIsMadeChangesNothing) {
  const NamedJob jobs[] = {
      {"deleteRecords", [](OpenTable& t, JobHooks& h) { return deleteRecords(t, 3, 4, h); }},
      {"eraseRange", [](OpenTable& t, JobHooks& h) { return eraseRange(t, 2, 9, 0, 0, h); }},
  };
  for (const NamedJob& job : jobs) {
    SCOPED_TRACE(job.what);
    openTable(numberedRecords(10));
    std::string data = dataFile();
    RecordingHooks h;
    h.clipStops = true;
    EXPECT_EQ(job.run(openedTable(), h), JobEnd::kStopped);
    EXPECT_TRUE(h.titles.empty());
    EXPECT_EQ(dataFile(), data);
    expectOnlyTheTable();
  }
}

TEST_F(JobFaults, AStopRequestLeftFromAnEarlierJobIsClearedAtTheStart) {
  for (const NamedJob& job : stoppableJobs()) {
    SCOPED_TRACE(job.what);
    openTable(numberedRecords(10));
    std::string data = dataFile();
    RecordingHooks h;
    h.stopRequested = true;
    EXPECT_EQ(job.run(openedTable(), h), JobEnd::kCompleted);
    EXPECT_NE(dataFile(), data);
  }
}

TEST_F(JobFaults, AFailureLeavesTheTableAndNoWorkFile) {
  openTable(numberedRecords(4));
  std::string data = dataFile(), items = itemFile();
  {
    const zob_test::FileSizeLimit full(200);  // the work files cannot be written whole
    EXPECT_THROW(insertItems(openedTable(), 1, 1, hooks), platform::RuntimeError);
  }
  EXPECT_EQ(dataFile(), data);
  EXPECT_EQ(itemFile(), items);
  EXPECT_EQ(hostNames("d"), (std::vector<std::string>{"Kt.txt", "t.txt"}));
  EXPECT_EQ(recordCount(openedTable(), kTableFile), 4);
}

// Whatever stands at a work file's first name (a folder, a pipe) is passed by: the job takes the
// next number and ends as it would, and leaves what it found there.
TEST_F(JobFaults, SomethingAtAWorkFilesNameIsPassedBy) {
  const std::vector<std::pair<const char*, std::function<void(const std::string&)>>> plantings = {
      {"a folder", [](const std::string& at) { std::filesystem::create_directory(at); }},
      {"a pipe", [](const std::string& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0); }},
  };
  for (const auto& [what, plant] : plantings) {
    for (const std::string name : {"t.txt.~zw0", "Kt.txt.~zw0"}) {
      SCOPED_TRACE(std::string(what) + " at " + name);
      openTable(numberedRecords(4));
      plant(host("d/" + name));
      EXPECT_EQ(insertItems(openedTable(), 1, 1, hooks), JobEnd::kCompleted);
      EXPECT_EQ(openedTable().itemCount, 3);
      std::vector<std::string> left{"Kt.txt", name, "t.txt"};
      std::sort(left.begin(), left.end());
      EXPECT_EQ(hostNames("d"), left);
      std::filesystem::remove(host("d/" + name));
    }
  }
}

// A file of the pair that may not be written refuses every job that would replace it: the item
// jobs meet a read-only definition file, the record jobs a data file made read-only while the
// table is open. The job raises the read-only error, both files stay as they were, the refused
// file keeps its mode, and no work file is left.
TEST_F(JobFaults, AReadOnlyFileOfThePairRefusesEveryJobThatWouldReplaceIt) {
  namespace fs = std::filesystem;
  struct Case {
    const char* what;
    const char* readOnly;
    Job run;
  };
  const Case cases[] = {
      {"insertItems", "d/Kt.txt",
       [](OpenTable& t, JobHooks& h) { return insertItems(t, 1, 1, h); }},
      {"deleteItems", "d/Kt.txt",
       [](OpenTable& t, JobHooks& h) { return deleteItems(t, 1, 1, h); }},
      {"moveItems", "d/Kt.txt", [](OpenTable& t, JobHooks& h) { return moveItems(t, 2, 2, 0, h); }},
      {"insertRecords", "d/t.txt",
       [](OpenTable& t, JobHooks& h) { return insertRecords(t, 2, h); }},
      {"deleteRecords", "d/t.txt",
       [](OpenTable& t, JobHooks& h) { return deleteRecords(t, 3, 4, h); }},
  };
  const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    openTable(numberedRecords(10));
    const std::string data = dataFile(), items = itemFile();
    fs::permissions(host(c.readOnly), readOnly);
    try {
      c.run(openedTable(), hooks);
      ADD_FAILURE() << "not refused";
    } catch (const platform::RuntimeError& refused) {
      EXPECT_EQ(refused.number(), platform::err::kPathFileAccess);
    }
    EXPECT_EQ(dataFile(), data);
    EXPECT_EQ(itemFile(), items);
    EXPECT_EQ(fs::status(host(c.readOnly)).permissions(), readOnly);
    expectOnlyTheTable();
    fs::permissions(host(c.readOnly), fs::perms::owner_write, fs::perm_options::add);
  }
}

// A swap of both files cut short: the new files as work files, each named in a journal that
// was written to its end, or not.
class SwapRecovery : public RestructureTest {
 protected:
  void SetUp() override {
    RestructureTest::SetUp();
    writeHost("d/Kt.txt", oldItems);
    writeHost("d/t.txt", oldData);
  }
  static std::string journal(bool complete) {
    std::string text = "zob table swap\nt.txt.~zw0\n" + std::to_string(newData.size()) +
                       "\nt.txt\nKt.txt.~zw0\n" + std::to_string(newItems.size()) + "\nKt.txt\n";
    return complete ? text + "end\n" : text;
  }
  void expectTable(const std::string& data, const std::string& items) {
    ASSERT_FALSE(openTableModel(openedTable(), u"\\d\\t.txt", u"T").failed());
    EXPECT_EQ(dataFile(), data);
    EXPECT_EQ(itemFile(), items);
    expectOnlyTheTable();
  }

  static inline const std::string oldData = dataFileOf(numberedRecords(3));
  static inline const std::string oldItems =
      definitionBytes(layoutLines({{u"A", u"L", 4}, {u"B", u"L", 4}}));
  static inline const std::string newData = dataFileOf(numberedRecords(5));
  static inline const std::string newItems = definitionBytes(layoutLines({{u"A", u"L", 4}}));
};

TEST_F(SwapRecovery, ACompleteJournalIsFinishedBeforeTheTableOpens) {
  writeHost("d/t.txt.~zw0", newData);
  writeHost("d/Kt.txt.~zw0", newItems);
  writeHost("d/t.txt.~zj0", journal(true));
  expectTable(newData, newItems);
  EXPECT_EQ(openedTable().itemCount, 0);  // the layout read is the new one
}

TEST_F(SwapRecovery, ACompleteJournalWhoseDataIsInPlaceAlreadyIsFinished) {
  writeHost("d/t.txt", newData);
  writeHost("d/Kt.txt.~zw0", newItems);
  writeHost("d/t.txt.~zj0", journal(true));
  expectTable(newData, newItems);
}

TEST_F(SwapRecovery, WorkFilesWithoutACompleteJournalAreRemoved) {
  for (bool withJournal : {false, true}) {
    SCOPED_TRACE(withJournal ? "journal cut short" : "no journal");
    writeHost("d/t.txt.~zw0", newData);
    writeHost("d/Kt.txt.~zw0", newItems);
    writeHost("d/Kt.txt.~zw1", "100  ");  // the definition work file half written
    if (withJournal) writeHost("d/t.txt.~zj0", journal(false));
    expectTable(oldData, oldItems);
  }
}

// A journal cut anywhere, at any byte before its end line is whole, names a swap that never
// began: the table keeps its old pair, whichever names the cut leaves in it.
TEST_F(SwapRecovery, AJournalCutAnywhereLeavesTheOldPair) {
  const std::string whole = journal(true);
  for (size_t cut = 0; cut + 1 < whole.size(); ++cut) {
    SCOPED_TRACE("cut after byte " + std::to_string(cut));
    writeHost("d/t.txt", oldData);
    writeHost("d/Kt.txt", oldItems);
    writeHost("d/t.txt.~zw0", newData);
    writeHost("d/Kt.txt.~zw0", newItems);
    writeHost("d/t.txt.~zj0", whole.substr(0, cut));
    expectTable(oldData, oldItems);
  }
}

// Journals this program could not have written for the table: found beside it, left as they
// are, named for the user to be told, and nothing they name is touched.
TEST_F(SwapRecovery, AJournalNotWrittenForTheTableIsLeftAndNamed) {
  namespace fs = std::filesystem;
  const std::string size = std::to_string(newData.size());
  struct Case {
    const char* what;
    const char* name;
    std::string text;
    std::function<void()> plant;
  };
  const Case cases[] = {
      {"another name's, putting a file over the user's notes", "x.~zj1",
       "zob table swap\njunk.txt\n5\nnotes.txt\nend\n",
       [&] { writeHost("d/junk.txt", "junk\n"); }},
      {"the table's, putting a file not its own over the table", "t.txt.~zj0",
       "zob table swap\njunk.txt\n5\nt.txt\nend\n", [&] { writeHost("d/junk.txt", "junk\n"); }},
      {"the table's, putting its work file over the user's notes", "t.txt.~zj0",
       "zob table swap\nt.txt.~zw0\n" + size + "\nnotes.txt\nend\n",
       [&] { writeHost("d/t.txt.~zw0", newData); }},
      {"the table's, naming a link as its work file", "t.txt.~zj0",
       "zob table swap\nt.txt.~zw0\n" + size + "\nt.txt\nend\n",
       [&] {
         writeHost("d/junk.txt", newData);
         fs::create_symlink("junk.txt", host("d/t.txt.~zw0"));
       }},
      {"the table's, naming a work file with a second name", "t.txt.~zj0",
       "zob table swap\nt.txt.~zw0\n" + size + "\nt.txt\nend\n",
       [&] {
         writeHost("d/junk.txt", newData);
         fs::create_hard_link(host("d/junk.txt"), host("d/t.txt.~zw0"));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    writeHost("d/t.txt", oldData);
    writeHost("d/Kt.txt", oldItems);
    writeHost("d/notes.txt", "the user's");
    c.plant();
    writeHost(std::string("d/") + c.name, c.text);
    ASSERT_FALSE(openTableModel(openedTable(), u"\\d\\t.txt", u"T").failed());
    EXPECT_EQ(dataFile(), oldData);
    EXPECT_EQ(itemFile(), oldItems);
    EXPECT_EQ(readHost("d/notes.txt"), "the user's");
    EXPECT_EQ(readHost(std::string("d/") + c.name), c.text);
    EXPECT_EQ(openedTable().journalsLeft,
              std::vector<Text>{u"T:\\d\\" + platform::fromUtf8(c.name)});
    for (const std::string& name : hostNames("d"))
      if (name != "t.txt" && name != "Kt.txt") fs::remove(host("d/" + name));
  }
}

// What an older version of the program left in a folder: one journal for the folder and work
// files named alike for every table. Its swap is finished where its journal is complete and spelled
// as that version spelled it; anything else of those names stays, as a user's file may carry them.
TEST_F(SwapRecovery, ASwapAnOlderVersionLeftUnfinishedIsFinishedAndNothingElseOfItsIsTouched) {
  const std::string older = "zob table swap\nWORK.QQQ\n" + std::to_string(newData.size()) +
                            "\nt.txt\nKWORK.QQQ\n" + std::to_string(newItems.size()) +
                            "\nKt.txt\nend\n";
  struct Case {
    const char* what;
    const char* journalName;
    std::string journalText;
    bool finished;
  };
  const Case cases[] = {
      {"complete", "JWORK.QQQ", older, true},
      {"cut short", "JWORK.QQQ", older.substr(0, older.size() - 4), false},
      {"spelled otherwise: the user's", "jwork.qqq", older, false},
      {"naming another file", "JWORK.QQQ",
       "zob table swap\nnotes.txt\n" + std::to_string(newData.size()) + "\nt.txt\nend\n", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    writeHost("d/t.txt", oldData);
    writeHost("d/Kt.txt", oldItems);
    writeHost("d/WORK.QQQ", newData);
    writeHost("d/KWORK.QQQ", newItems);
    writeHost("d/notes.txt", newData);
    writeHost(std::string("d/") + c.journalName, c.journalText);
    std::vector<std::string> left = {"Kt.txt", "notes.txt", "t.txt"};
    if (!c.finished) left.insert(left.end(), {c.journalName, "KWORK.QQQ", "WORK.QQQ"});
    std::sort(left.begin(), left.end());
    ASSERT_FALSE(openTableModel(openedTable(), u"\\d\\t.txt", u"T").failed());
    EXPECT_EQ(dataFile(), c.finished ? newData : oldData);
    EXPECT_EQ(itemFile(), c.finished ? newItems : oldItems);
    EXPECT_EQ(hostNames("d"), left);
    for (const std::string& name : hostNames("d"))
      if (name != "t.txt" && name != "Kt.txt") std::filesystem::remove(host("d/" + name));
  }
}

// A disk that fills at the journal: the swap fails before anything is renamed, and no journal
// stays to name it.
TEST_F(SwapRecovery, AJournalThatCannotBeWrittenWholeLeavesNothing) {
  writeHost("d/WORK.QQQ", "new");
  writeHost("d/KWORK.QQQ", "new");
  bool journaled = false;
  try {
    const zob_test::FileSizeLimit full(16);  // the work files fit, their journal does not
    swapTableFiles(u"T:\\d\\",
                   {{u"T:\\d\\WORK.QQQ", u"T:\\d\\t.txt"}, {u"T:\\d\\KWORK.QQQ", u"T:\\d\\Kt.txt"}},
                   [&] { journaled = true; });
    ADD_FAILURE() << "the swap did not fail";
  } catch (const platform::RuntimeError& failure) {
    EXPECT_EQ(failure.number(), platform::err::kDiskFull);
  }
  EXPECT_FALSE(journaled);
  EXPECT_EQ(hostNames("d"), (std::vector<std::string>{"KWORK.QQQ", "Kt.txt", "WORK.QQQ", "t.txt"}));
  EXPECT_EQ(dataFile(), oldData);
  EXPECT_EQ(itemFile(), oldItems);
}

// Files that jobs which never ended (killed, or the machine stopped) left: opening a table
// removes its own work files and nothing else; those of other files are theirs to clear.
class LeftoverWorkFiles : public RestructureTest {
 protected:
  // Writes the table "<folder>/<name>" with its definition file, and opens it.
  void writeAndOpen(const std::string& folder, const std::string& name) {
    writeHost(folder + "/" + name, dataFileOf(numberedRecords(3)));
    writeHost(folder + "/K" + name, definitionBytes(layoutLines(threeItems())));
    ASSERT_FALSE(
        openTableModel(openedTable(), platform::fromUtf8("\\" + folder + "\\" + name), u"T")
            .failed());
  }
};

TEST_F(LeftoverWorkFiles, OpeningATableRemovesItsWorkFilesAndNothingElse) {
  const std::vector<std::string> workFiles = {
      "d/t.txt.~zw0",  "d/T.TXT.~zw17",  // a sort's result and runs
      "d/Kt.txt.~zw0",                   // the definition file being written
      "d/Kt.txt.~zw1", "d/t.txt.~zj2",   // a restructuring job, its journal cut short
      "PIMCLip.~zw3",                    // the clip file, in the current folder
  };
  const std::vector<std::string> otherFiles = {
      "d/u.txt",        "d/Ku.txt",                       // another table
      "d/t.txt.~zw",    "d/t.txt.~zw1a",  "d/t.txt.bak",  // names alike
      "d/WORK.QQQ.txt", "d/pim.$$$",      "PIMCLip",     "PIMCLip.bak",
      "d/WORK.QQQ",     "d/KWORK.QQQ",    "d/JWORK.QQQ",  // names only a user gives
      "d/t.txt.~ZW2",   "d/t.txt.~zw007", "d/t.txt.~zj", "d/u.txt.~ZJ0",
      "d/t.txt.~zw5",  // a work file that cannot be removed: read-only
      "d/u.txt.~zw0",  "d/xt.txt.~zw0",  // another table's sort, an output's data file
  };
  for (const std::string& name : workFiles) writeHost(name, "left");
  for (const std::string& name : otherFiles) writeHost(name, "kept");
  std::filesystem::permissions(host("d/t.txt.~zw5"), std::filesystem::perms::owner_read);
  writeAndOpen("d", "t.txt");
  std::vector<std::string> inFolder{"Kt.txt", "t.txt"};
  for (const std::string& name : otherFiles)
    if (name.starts_with("d/")) inFolder.push_back(name.substr(2));
  std::sort(inFolder.begin(), inFolder.end());
  EXPECT_EQ(hostNames("d"), inFolder);
  EXPECT_EQ(hostNames(), (std::vector<std::string>{"PIMCLip", "PIMCLip.bak", "d"}));
  for (const std::string& name : otherFiles) EXPECT_EQ(readHost(name), "kept") << name;
}

TEST_F(LeftoverWorkFiles, ATableNamedAsAWorkFileKeepsItsFiles) {
  for (const std::string name : {"t.txt.~zw0", "t.txt.~zj0"}) {
    SCOPED_TRACE(name);
    const std::string folder = "table named " + name;
    writeAndOpen(folder, name);
    std::vector<std::string> tableFiles{"K" + name, name};
    std::sort(tableFiles.begin(), tableFiles.end());
    EXPECT_EQ(hostNames(folder), tableFiles);
    EXPECT_EQ(recordCount(openedTable(), kTableFile), 3);
  }
}

}  // namespace
}  // namespace zob
