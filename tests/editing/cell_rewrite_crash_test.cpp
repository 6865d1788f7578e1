// The text conversion's continuous run and the format window's rewrite, killed at random moments,
// leave the old table or the new one: the records go to the work file and replace the data file
// together.

#include "../storage/job_crash_fixture.h"
#include "editing/cell_rewrite.h"
#include "editing/format_pattern.h"
#include "editing/text_conversion.h"

namespace zob {
namespace {

// Items 1 and 2 of every record. The conversion's table has the last digit of each record's number
// in item 1, so it changes every record, and so does the format.
void widenItems1And2() {
  const TextConversions wide{.alnumFull = true};
  rewriteCells({1, crashRecords, 1, 2},
               [&](std::u16string_view cell, int) { return convertedCell(cell, wide); });
}

void formatItems1And2() {
  rewriteCells({1, crashRecords, 1, 2},
               [](std::u16string_view cell, int) { return formatCellText(cell, u"#,##0"); });
}

INSTANTIATE_TEST_SUITE_P(
    CellRewrite, EveryJobCrash,
    ::testing::Values(CrashCase{"continuousConversion", kTimedKillRecords, widenItems1And2, [] {},
                                numberReachingItem1},
                      CrashCase{"formatRewrite", kTimedKillRecords, formatItems1And2}),
    [](const ::testing::TestParamInfo<CrashCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zob
