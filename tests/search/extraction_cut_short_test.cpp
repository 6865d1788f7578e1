// A run of the program that ends while an extraction waits at a hit with its output open: the
// run ends as any run with a line it cannot deliver (exit 1, the line named), and the output's
// work file goes with the job.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/scenario_runs.h"

namespace zob {
namespace {

TEST(ExtractionCutShort, TheRunEndsWithItsMessageAndLeavesNoWorkFile) {
  for (const char* keys : {"conditions.keys", "string.keys"}) {
    SCOPED_TRACE(keys);
    zob_test::TempFolder folder("zob_extraction_cut_short");
    const std::filesystem::path dir = zob_test::copyScenario("extraction_cut_short", folder);
    EXPECT_EQ(zob_test::runHeadless(dir, keys, "t.txt", "out"), 1);
    EXPECT_NE(zob_test::hostFile(dir / "err").find(": print frmNONE.X: no form named frmNONE"),
              std::string::npos)
        << zob_test::hostFile(dir / "err");
    for (const auto& entry : std::filesystem::directory_iterator(dir))
      EXPECT_EQ(entry.path().filename().string().find(".~zw"), std::string::npos)
          << entry.path().filename();
  }
}

}  // namespace
}  // namespace zob
