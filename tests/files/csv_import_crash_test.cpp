// A CSV file read into an existing table, killed at random moments, leaves the old table or the
// imported one: the new design and the records replace the table's two files together. And a file
// of one endless line is read in bounded memory, in a child of its own like the kills.

#include <sys/mman.h>
#include <sys/resource.h>

#include <fstream>

#include "../storage/job_crash_fixture.h"
#include "files/csv_import.h"
#include "platform/host/session.h"
#include "shell/program.h"
#include "shell/start_up.h"
#include "storage/storage_state.h"

namespace zob {
namespace {

// The design's commit for an import over an existing table leaves its files alone and the new
// design in the item variables: two left-aligned items, 8 and 12 bytes wide.
void designForTheImport() {
  StorageState& st = storage();
  st.itemCount = 1;
  st.itemName[0] = u"ID";
  st.itemName[1] = u"氏名";
  st.itemAlign[0] = st.itemAlign[1] = u"L";
  st.itemWidth[0] = 8;
  st.itemWidth[1] = 12;
  st.tableMemo = u"CSV";
}

// The program opens the table, as the design's commit leaves it open, and reads `csv` (a drive
// path) into it.
void importIntoTheTable(const Text& csv) {
  platform::fileSystem().Close();
  startFreshProgram();
  platform::host::Session s;
  s.start([] { startSystem(u"\\d\\t.txt"); });
  s.call([&] {
    designForTheImport();
    readCsvIntoTable(csv);
  });
  s.settle();
}

// The table's own data file as the CSV file: each record one line, its first field the record's
// "R<n>".
void importOverTheTable() {
  importIntoTheTable(u"T:\\d\\t.txt");
}

INSTANTIATE_TEST_SUITE_P(
    CsvImport, EveryJobCrash,
    ::testing::Values(CrashCase{"importOverTheTable", kTimedKillRecords, importOverTheTable}),
    [](const ::testing::TestParamInfo<CrashCase>& info) { return std::string(info.param.name); });

constexpr long long kMiB = 1024 * 1024;

class CsvLineJobCrash : public JobCrash {
 protected:
  // The memory a child took to import a CSV file of one line of `bytes` bytes into the table,
  // over what it held when it began.
  long long memoryForALineOf(long long bytes) {
    {
      std::ofstream csv(host("line.csv"), std::ios::binary);
      const std::string block(kMiB, 'x');
      for (long long left = bytes; left > 0; left -= kMiB)
        csv.write(block.data(), std::min(left, kMiB));
    }
    auto* grown = static_cast<long long*>(mmap(nullptr, sizeof(long long), PROT_READ | PROT_WRITE,
                                               MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    *grown = -1;
    const int status = runChild([grown] {
      long pages = 0, resident = 0;
      std::ifstream("/proc/self/statm") >> pages >> resident;
      const long long before = static_cast<long long>(resident) * sysconf(_SC_PAGESIZE);
      importIntoTheTable(u"T:\\line.csv");
      rusage usage{};
      getrusage(RUSAGE_SELF, &usage);
      *grown = static_cast<long long>(usage.ru_maxrss) * 1024 - before;
    });
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const long long result = *grown;
    munmap(grown, sizeof(long long));
    std::filesystem::remove(host("line.csv"));
    return result;
  }
  // The import of a line of `bytes` bytes took less than 100 MiB and left the table as it was.
  void expectBoundedImport(long long bytes) {
    openTable(numberedRecords(3));
    const std::string data = dataFile(), items = itemFile();
    const long long grown = memoryForALineOf(bytes);
    RecordProperty("grown_bytes", std::to_string(grown));
    EXPECT_GE(grown, 0);
    EXPECT_LT(grown, 100 * kMiB);
    EXPECT_EQ(dataFile(), data);
    EXPECT_EQ(itemFile(), items);
  }
};

// Larger than the bound: a line held whole, even once, would pass it.
TEST_F(CsvLineJobCrash, ACsvFileOfOneEndlessLineIsReadInBoundedMemory) {
  expectBoundedImport(128 * kMiB);
}

// The same for a line of a gigabyte: the long run.
TEST_F(CsvLineJobCrash, AGigabyteLineIsReadInBoundedMemoryInTheLongRun) {
  expectBoundedImport(1024 * kMiB);
}

}  // namespace
}  // namespace zob
