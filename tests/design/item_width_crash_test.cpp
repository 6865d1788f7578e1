// The width dialog's Confirm killed at random moments leaves the old table or the new one: the
// records and the definition file with the new width are replaced together.

#include "../storage/job_crash_fixture.h"
#include "design/item_width_change.h"

namespace zob {
namespace {

// The name item (氏名, L, 10 bytes in the test table) made one byte narrower, as one Ctrl+Space
// in the dialog leaves it, and confirmed.
JobEnd confirmNarrowerName(JobHooks& hooks) {
  StorageState& st = storage();
  const ItemWidths start = st.itemWidth;
  st.itemWidth[1] = start[1] - 1;
  confirmItemWidths(start, hooks);
  return JobEnd::kCompleted;
}

INSTANTIATE_TEST_SUITE_P(ItemWidth, EveryJobCrash,
                         ::testing::Values(CrashCase{"confirmItemWidths", kTimedKillRecords,
                                                     quietly(confirmNarrowerName)}),
                         [](const ::testing::TestParamInfo<CrashCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace zob
