// A redesign's rewrite killed at random moments leaves the old table or the new one: the records
// and the definition file are replaced together.

#include "../storage/job_crash_fixture.h"
#include "design/table_redesign.h"

namespace zob {
namespace {

// Every item of the test table (ID R 6, 氏名 L 10, 点数 R 20) gets another width.
JobEnd rewriteEveryWidth(JobHooks&) {
  rewriteTable(storedLayoutOfTable(),
               {{u"ID", u"R", 8, 0}, {u"氏名", u"L", 12, 1}, {u"点数", u"R", 16, 2}});
  return JobEnd::kCompleted;
}

INSTANTIATE_TEST_SUITE_P(
    Redesign, EveryJobCrash,
    ::testing::Values(CrashCase{"rewriteTable", kTimedKillRecords, quietly(rewriteEveryWidth)}),
    [](const ::testing::TestParamInfo<CrashCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zob
