// The jobs that write a table beside the open one, killed at each step they take on the disk or
// meeting a full disk at each write: the output's data file and definition file are both as they
// were or both new, and once the program starts again in their folder no work file is left.

#include <sys/wait.h>

#include "../storage/job_crash_fixture.h"
#include "editing/block_lists.h"
#include "files/foreign_text_conversion.h"
#include "files/output_jobs.h"
#include "platform/error_text.h"
#include "platform/files/file_errors.h"
#include "storage/item_file.h"
#include "storage/storage_state.h"
#include "storage/table_swap.h"
#include "support/file_size_limit.h"

namespace zob {
namespace {

// The output T:\out.txt, in the folder the program starts in, with its definition file.
const DrivePath kOutput{u"T", u"\\out.txt"};
constexpr long kTableRecords = 3000;  // several write blocks of each job
constexpr long kOldRecords = 5;
// The text file the conversion reads, in the start folder.
constexpr char kTextSource[] = "notes.txt";

PreparedOutput outputWithTableLayout(long keptRecords) {
  PreparedOutput prepared{keptRecords, std::make_unique<OutputFiles>(kOutput)};
  if (!prepared.files->writeDefinition()) throw std::runtime_error("definition");
  return prepared;
}

void copyInto(long keptRecords, const TableCopy& copy) {
  PreparedOutput prepared = outputWithTableLayout(keptRecords);
  writeOutputCopy(prepared, copy);
}

// Every third record appended hit by hit, as both extractions append them.
void extractEveryThird() {
  OutputWorkFile output(outputWithTableLayout(kOldRecords));
  TableReader table(storage());
  long next = output.firstNewRecord();
  for (long r = 1; r <= table.count(); r += 3) output.put(next++, table.get(r));
  output.close();
}

// Items 2 and 0 of two blocks of records.
void extractBlocks() {
  StorageState& st = storage();
  st.refItemCount = 1;
  st.refItemName[0] = u"点数";
  st.refItemAlign[0] = u"R";
  st.refItemWidth[0] = 20;
  st.refItemName[1] = u"ID";
  st.refItemAlign[1] = u"R";
  st.refItemWidth[1] = 6;
  platform::WorkFile definition(platform::fileSystem(), u"T:\\kout.txt");
  writeRefItemFile(storage(), definition, u"memo", u"stamp");
  int step = 0;
  writeBlockTable(definition, u"T:\\out.txt", u"T:\\kout.txt",
                  {{kTableRecords / 2, kTableRecords}, {1, 10}}, {2, 0}, step);
}

// Lines ended by CR LF and by LF alone, one record each: as many as the table's records.
std::string textLines() {
  std::string text;
  for (long n = 1; n <= kTableRecords; ++n)
    text += "line " + std::to_string(n) + (n % 2 == 0 ? "\n" : "\r\n");
  return text;
}

// The text file converted into the output, as the job runs without a screen.
void convertText() {
  platform::FileSystem& fs = platform::fileSystem();
  const int source = fs.FreeFile();
  fs.Open(u"T:\\notes.txt", platform::OpenMode::kInput, source);
  JobHooks quiet;
  if (writeConvertedTable(source, kOutput, quiet) != ConversionEnd::kCompleted)
    throw std::runtime_error("conversion");
}

struct OutputCase {
  const char* name;
  std::function<void()> run;
};

std::ostream& operator<<(std::ostream& out, const OutputCase& c) {
  return out << c.name;
}

const OutputCase kOutputJobs[] = {
    {"saveAs", [] { copyInto(0, {.first = 1, .last = kTableRecords}); }},
    {"rangeCopy", [] { copyInto(kOldRecords, {.first = 2, .last = kTableRecords - 1}); }},
    {"sortedCopy",
     [] {
       copyInto(kOldRecords, {.first = 1,
                              .last = kTableRecords,
                              .keys = {{0, false}},
                              .sortFirst = 1,
                              .sortLast = kTableRecords});
     }},
    {"extraction", extractEveryThird},
    {"blockExtraction", extractBlocks},
    {"textConversion", convertText},
};

struct OutputPair {
  std::string data;
  std::string items;
  bool operator==(const OutputPair&) const = default;
};

class OutputJobCrash : public JobCrash, public ::testing::WithParamInterface<OutputCase> {
 protected:
  // The table of kTableRecords records open, and an output of the table's layout holding
  // kOldRecords others; the output's pair, each file unlike the one the job writes.
  OutputPair makeTableAndOutput() {
    openTable(numberedRecords(kTableRecords));
    std::string items = itemFile();  // the table's layout under another memo
    items.replace(items.find(",m,"), 3, ",old,");
    writeHost("kout.txt", items);
    std::string old;
    for (long n = 1; n <= kOldRecords; ++n) old += record("OLD" + std::to_string(n));
    writeHost("out.txt", old);
    writeHost(kTextSource, textLines());
    return output();
  }
  OutputPair output() const { return {readHost("out.txt"), readHost("kout.txt")}; }
  void putBack(const OutputPair& pair) const {
    writeHost("out.txt", pair.data);
    writeHost("kout.txt", pair.items);
  }
  // The start folder holds the output's pair, the table's folder, the clip file and the text
  // file; the table's folder the table alone.
  void expectNoWorkFileLeft() const {
    EXPECT_EQ(hostNames(),
              (std::vector<std::string>{"PIMCLip", "d", "kout.txt", kTextSource, "out.txt"}));
    expectOnlyTheTable();
  }
};

TEST_P(OutputJobCrash, KilledAtEachStepOnTheDiskLeavesTheOldOutputOrTheNewOne) {
  const OutputCase& job = GetParam();
  writeHost("PIMCLip", "the clip file of an earlier job\r\n");
  const OutputPair oldPair = makeTableAndOutput();
  zob_test::SharedStepLog log;
  ASSERT_TRUE(WIFEXITED(runChild([&] {
    log.record();
    job.run();
  })));
  const std::vector<platform::DiskStepEvent> steps = log.events();
  ASSERT_EQ(static_cast<int>(steps.size()), log.count()) << "more steps than the log holds";
  EXPECT_EQ(zob_test::replacementOrderFaults(steps), std::vector<std::string>{});
  const OutputPair newPair = output();
  ASSERT_NE(newPair.data, oldPair.data);
  ASSERT_NE(newPair.items, oldPair.items);
  expectNoWorkFileLeft();

  int oldSeen = 0, newSeen = 0;
  for (int point : killPoints(steps)) {
    SCOPED_TRACE("killed at step " + std::to_string(point) + " of " + std::to_string(steps.size()) +
                 ": " + steps[point].path);
    putBack(oldPair);
    EXPECT_TRUE(killed(runChild([&] {
      zob_test::killAtDiskStep(point);
      job.run();
    })));
    recoverTableFiles(kOutput.path, kOutput.drive);  // as the output is next opened or written
    reopen(kTableRecords);
    const OutputPair now = output();
    EXPECT_TRUE(now == oldPair || now == newPair);
    oldSeen += now == oldPair;
    newSeen += now == newPair;
    expectNoWorkFileLeft();
  }
  EXPECT_GT(oldSeen, 0);
  EXPECT_GT(newSeen, 0);
}

// A write that finds the disk full, from the first byte of a file to the last: the job fails as
// for a full disk and leaves the output as it was, and no work file.
TEST_P(OutputJobCrash, AFullDiskAtAnyWriteLeavesTheOldOutput) {
  const OutputCase& job = GetParam();
  writeHost("PIMCLip", "the clip file of an earlier job\r\n");
  const OutputPair oldPair = makeTableAndOutput();
  ASSERT_TRUE(WIFEXITED(runChild(job.run)));
  const OutputPair newPair = output();
  putBack(oldPair);
  const size_t longest = std::max(newPair.data.size(), newPair.items.size());
  for (const size_t room :
       {size_t{0}, size_t{30}, size_t{256}, size_t{70000}, longest / 2, longest - 1}) {
    SCOPED_TRACE("files may hold " + std::to_string(room) + " bytes");
    try {
      zob_test::FileSizeLimit full(room);
      job.run();
      ADD_FAILURE() << "the job did not fail";
    } catch (const platform::RuntimeError& failure) {
      EXPECT_EQ(failure.number(), platform::err::kDiskFull);
      EXPECT_NE(platform::failureMessage(failure).find(u"ディスクの空きがありません"), Text::npos);
    }
    EXPECT_TRUE(output() == oldPair);
    expectNoWorkFileLeft();
  }
}

INSTANTIATE_TEST_SUITE_P(EveryOutputJob, OutputJobCrash, ::testing::ValuesIn(kOutputJobs),
                         [](const ::testing::TestParamInfo<OutputCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace zob
