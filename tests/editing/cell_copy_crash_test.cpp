// The copy and the move of a cell block over the whole table, killed at each step on the disk and
// at random moments, leave the old table or the new one: the records go to the work file, which
// then takes the data file's place.

#include "../storage/job_crash_fixture.h"
#include "editing/cell_copy.h"

namespace zob {
namespace {

// Item 0 of nearly every record into item 2 of the record ten rows down.
void copyItem0TenRowsDown() {
  copyCells({1, crashRecords - 10, 0, 0}, 11, 2, false);
}

// Items 0 and 1 of every record but the last moved one row down and one item right: the block
// overlaps its destination, so most records are both a source and a destination.
void moveItems0And1DownAndRight() {
  copyCells({1, crashRecords - 1, 0, 1}, 2, 1, true);
}

INSTANTIATE_TEST_SUITE_P(
    CellCopy, EveryJobCrash,
    ::testing::Values(CrashCase{"blockCopy", kTimedKillRecords, copyItem0TenRowsDown},
                      CrashCase{"blockMove", kTimedKillRecords, moveItems0And1DownAndRight}),
    [](const ::testing::TestParamInfo<CrashCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zob
