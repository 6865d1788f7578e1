// A continuous replacement over the whole table, killed at random moments, leaves the old table or
// the replaced one: the records go to the work file, which then takes the data file's place.

#include "../storage/job_crash_fixture.h"
#include "search/replacement.h"
#include "storage/storage_state.h"

namespace zob {
namespace {

class NeverAsked : public ReplaceHooks {
 public:
  HitAnswer hit(RecordBlocks&) override { throw std::logic_error("a continuous run asked"); }
};

// The test table's records hold "R1" .. "R<crashRecords>" from byte 1: every record has a hit.
void replaceEveryR() {
  NeverAsked hooks;
  const ReplaceOptions options{.searchText = u"R", .replacementText = u"S", .continuous = true};
  replaceInArea(options, {1, crashRecords, 0, storage().itemCount}, 1, 0, hooks);
}

INSTANTIATE_TEST_SUITE_P(
    ReplaceAll, EveryJobCrash,
    ::testing::Values(CrashCase{"continuousReplacement", kTimedKillRecords, replaceEveryR}),
    [](const ::testing::TestParamInfo<CrashCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zob
