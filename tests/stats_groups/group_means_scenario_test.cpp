// Group means as the user runs them by keys, on a table of drive D:, with the speech heard and
// KEKKA.TXT's bytes as the run leaves them; with speech off, the distribution windows it leaves,
// driven by the script's menu lines.

#include <gtest/gtest.h>

#include "support/scenario_runs.h"
#include "support/temp_folder.h"

namespace zob {
namespace {

TEST(GroupMeansScenario, TheRunByKeysWithItsReportAndSummary) {
  const std::string name = "group_means_by_keys";
  zob_test::TempFolder folder("zob_" + name);
  const std::filesystem::path dir = zob_test::copyScenario(name, folder);
  EXPECT_EQ(zob_test::runHeadless(dir, "keys", "--drive D=" + dir.string() + " 'D:\\t.txt'", "out"),
            0)
      << zob_test::hostFile(dir / "err");
  EXPECT_EQ(zob_test::hostFile(dir / "out"),
            zob_test::hostFile(zob_test::scenarioSource(name) / "speech"));
  zob_test::expectFilesAsExpected(name, dir);
}

TEST(GroupMeansScenario, TheWindowsLeftWithSpeechOffTakeTheScriptsMenus) {
  zob_test::expectGoldenRun("group_windows_by_keys", "t.txt");
}

}  // namespace
}  // namespace zob
