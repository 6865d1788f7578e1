// The executable starts the system: a key script against a table named on the command line (on
// a mapped drive too) gives the speech and the settings file of the golden files beside it.
// Each scenario folder holds `keys`, the expected `speech` and `pimTalk.expected`, and
// `t.txt.expected` where the table's bytes at the end matter; what else it holds is copied into
// the start folder of the run. A traced run's speech holds the trace lines too (what the
// keyboard's menus select, for one).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/temp_folder.h"

namespace zob {
namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream content;
  content << in.rdbuf();
  return content.str();
}

struct Scenario {
  const char* name;
  std::string arguments;  // {dir} stands for the run's start folder
};

void PrintTo(const Scenario& c, std::ostream* os) {
  *os << c.name;
}

class StartScenario : public ::testing::TestWithParam<Scenario> {};

TEST_P(StartScenario, SpeaksAndSavesAsTheGoldenFilesSay) {
  const Scenario& scenario = GetParam();
  fs::path source = fs::path(ZOB_TEST_DIR) / "scenarios" / scenario.name;
  zob_test::TempFolder folder("zob_start");
  const fs::path dir = folder.path() / scenario.name;
  fs::copy(source, dir, fs::copy_options::recursive);
  std::string arguments = scenario.arguments;
  for (size_t at; (at = arguments.find("{dir}")) != std::string::npos;)
    arguments.replace(at, 5, dir.string());
  std::string command = "cd '" + dir.string() + "' && " + ZOB_BINARY + " --headless --keys keys " +
                        arguments + " > out 2> err";
  EXPECT_EQ(WEXITSTATUS(std::system(command.c_str())), 0) << readFile(dir / "err");
  EXPECT_EQ(readFile(dir / "out"), readFile(source / "speech"));
  EXPECT_EQ(readFile(dir / "pimTalk"), readFile(source / "pimTalk.expected"));
  if (fs::exists(source / "t.txt.expected")) {
    EXPECT_EQ(readFile(dir / "t.txt"), readFile(source / "t.txt.expected"));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Runs, StartScenario,
    ::testing::Values(Scenario{"open_on_mapped_drive", "--drive D={dir}/tables 'D:\\t.txt'"},
                      Scenario{"not_a_table", "nope.txt"}, Scenario{"escape_at_the_end", "t.txt"},
                      Scenario{"reading_menu_by_keys", "--trace t.txt"},
                      Scenario{"menu_jumps_by_keys", "--trace t.txt"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zob
