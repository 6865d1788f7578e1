// The executable started without a table, as the user starts it: a key script on the start
// screen gives the speech and the files of the golden files beside it. Each scenario folder holds
// `keys`, the expected `speech` and, for each file whose bytes at the end matter, that file's
// name with ".expected"; everything else in it is the start folder, over the shipped data/ where
// the scenario says so.

#include <gtest/gtest.h>

#include <filesystem>

#include "support/scenario_runs.h"
#include "support/temp_folder.h"

namespace zob {
namespace {

namespace fs = std::filesystem;

struct StartScreenCase {
  const char* name;
  bool overShippedData;  // the start folder as the run script fills it from data/
};

void PrintTo(const StartScreenCase& c, std::ostream* os) {
  *os << c.name;
}

class StartScreenScenario : public ::testing::TestWithParam<StartScreenCase> {};

TEST_P(StartScreenScenario, SpeaksAndLeavesTheFilesAsTheGoldenFilesSay) {
  const StartScreenCase& scenario = GetParam();
  const fs::path source = zob_test::scenarioSource(scenario.name);
  zob_test::TempFolder folder("zob_start_screen");
  const fs::path dir = folder.path() / "run";
  fs::create_directory(dir);
  if (scenario.overShippedData) fs::copy(fs::path(ZOB_TEST_DIR) / ".." / "data", dir);
  fs::copy(source, dir, fs::copy_options::overwrite_existing | fs::copy_options::recursive);
  EXPECT_EQ(zob_test::runHeadless(dir, "keys", "", "out"), 0) << zob_test::hostFile(dir / "err");
  EXPECT_EQ(zob_test::hostFile(dir / "out"), zob_test::hostFile(source / "speech"));
  for (const auto& entry : fs::directory_iterator(source)) {
    const fs::path expected = entry.path();
    if (expected.extension() != ".expected") continue;
    EXPECT_EQ(zob_test::hostFile(dir / expected.stem()), zob_test::hostFile(expected))
        << expected.stem();
  }
}

INSTANTIATE_TEST_SUITE_P(Runs, StartScreenScenario,
                         ::testing::Values(StartScreenCase{"start_screen_open_sample", true},
                                           StartScreenCase{"start_screen_model_restored", false},
                                           StartScreenCase{"start_screen_end", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zob
