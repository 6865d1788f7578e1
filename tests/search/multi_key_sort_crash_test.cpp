// The sort by a key table in place killed at spread moments (job_crash_fixture.h): the table is
// old or sorted, and the copy it leaves beforehand is whole or not there.

#include "../storage/job_crash_fixture.h"
#include "search/multi_key_sort.h"

namespace zob {
namespace {

// The records hold "R1" .. "R<crashRecords>" from byte 1: item 0 descending, then item 1 ascending.
void sortByTwoKeys() {
  sortTableByKeys({{0, false}, {1, true}}, neverStop);
}

INSTANTIATE_TEST_SUITE_P(
    SortByKeyTable, EveryJobCrash,
    ::testing::Values(CrashCase{"sortTableByKeys", kTimedKillRecords, sortByTwoKeys}),
    [](const ::testing::TestParamInfo<CrashCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zob
