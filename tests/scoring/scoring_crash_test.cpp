// A scoring run killed at random moments leaves the old table or the scored one: the raw scores
// and the deviation scores go to the work file together and replace the data file once. Every
// record's number has its last digit in item 1, which the scores read.

#include "../storage/job_crash_fixture.h"
#include "scoring/scoring_pass.h"

namespace zob {
namespace {

void deviationScores() {
  scoreTable({.mode = ScoringMode::kDeviation,
              .board = {},
              .rawItem = 1,
              .tItem = 2,
              .levelItem = 0,
              .firstRecord = 1,
              .lastRecord = crashRecords});
}

void scoring() {
  scoreTable({.mode = ScoringMode::kScoring,
              .board = {{1, "5", 3}, {1, "7", 2}},
              .rawItem = 2,
              .tItem = 0,
              .firstRecord = 1,
              .lastRecord = crashRecords});
}

INSTANTIATE_TEST_SUITE_P(
    Scoring, EveryJobCrash,
    ::testing::Values(CrashCase{"deviationScores", kTimedKillRecords, deviationScores, [] {},
                                numberReachingItem1},
                      CrashCase{"scoring", kTimedKillRecords, scoring, [] {}, numberReachingItem1}),
    [](const ::testing::TestParamInfo<CrashCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zob
