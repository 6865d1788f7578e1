// A CSV file read into an existing table, killed at random moments, leaves the old table or the
// imported one: the new design and the records replace the table's two files together.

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

// The program opens the table, as the design's commit leaves it open, and reads the table's own
// data file as the CSV file: each record one line, its first field the record's "R<n>".
void importOverTheTable() {
  platform::fileSystem().Close();
  startFreshProgram();
  platform::host::Session s;
  s.start([] { startSystem(u"\\d\\t.txt"); });
  s.call([] {
    designForTheImport();
    readCsvIntoTable(u"T:\\d\\t.txt");
  });
  s.settle();
}

INSTANTIATE_TEST_SUITE_P(
    CsvImport, EveryJobCrash,
    ::testing::Values(CrashCase{"importOverTheTable", kTimedKillRecords, importOverTheTable}),
    [](const ::testing::TestParamInfo<CrashCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zob
