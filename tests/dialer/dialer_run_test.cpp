// The executable with a modem given on its command line: the dialer chosen from the main window
// by its access key dials through that device, as a headless key script drives it.

#include <gtest/gtest.h>

#include "support/pseudo_terminal.h"
#include "support/scenario_runs.h"

namespace zob {
namespace {

TEST(DialerRun, DialsThroughTheDeviceTheCommandLineGivesThePort) {
  zob_test::PseudoTerminal modem;
  zob_test::TempFolder folder("zob_dialer");
  const std::string name = "dialer_through_a_modem";
  const std::filesystem::path dir = zob_test::copyScenario(name, folder);
  EXPECT_EQ(
      zob_test::runHeadless(dir, "keys", "--serial COM2=" + modem.slavePath() + " t.txt", "out"), 0)
      << zob_test::hostFile(dir / "err");
  EXPECT_EQ(modem.read(), "ATDT06-9876-5432;\rATH\r");
  EXPECT_EQ(zob_test::hostFile(dir / "out"),
            zob_test::hostFile(zob_test::scenarioSource(name) / "speech"));
  zob_test::expectFilesAsExpected(name, dir);
}

}  // namespace
}  // namespace zob
