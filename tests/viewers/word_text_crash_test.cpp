// The word editor's save killed at random moments leaves the old table or the new one: the
// records of the text and the definition file with the new width are replaced together.

#include "../storage/job_crash_fixture.h"
#include "viewers/word_text.h"

namespace zob {
namespace {

// The table read as the editor's text and saved at 20 bytes a line.
JobEnd saveTableTextNarrower(JobHooks& hooks) {
  std::optional<Text> text = wordText(kRecordDataBytes, hooks);
  return saveWordText(*text, 20, hooks);
}

INSTANTIATE_TEST_SUITE_P(
    WordText, EveryJobCrash,
    ::testing::Values(CrashCase{"saveWordText", kTimedKillRecords, quietly(saveTableTextNarrower)}),
    [](const ::testing::TestParamInfo<CrashCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zob
