// The executable starts the system: a key script against a table named on the command line (on
// The executable starts the system: a key script against a table named on the command line (on
// a mapped drive, in the host's form too, with the user's clipboard text given) gives the speech
// and the files of the golden files beside it, and a job the script started ends before the
// closing. Each scenario folder holds `keys`, the expected `speech`, and for every file whose
// bytes at the end matter that file's name with ".expected" (`pimTalk.expected` always); what
// else it holds is copied into the start folder of the run. A traced run's speech holds the trace
// lines too (what the keyboard's menus select, for one).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/scenario_runs.h"

namespace zob {
namespace {

namespace fs = std::filesystem;

struct Scenario {
  const char* name;
  const char* folder;                      // under tests/scenarios
  std::string arguments;                   // {dir} stands for the run's start folder
  std::vector<std::string> readOnly = {};  // files of the run made read-only before it starts
};

void PrintTo(const Scenario& c, std::ostream* os) {
  *os << c.name;
}

class StartScenario : public ::testing::TestWithParam<Scenario> {};

TEST_P(StartScenario, SpeaksAndSavesAsTheGoldenFilesSay) {
  const Scenario& scenario = GetParam();
  zob_test::TempFolder folder("zob_start");
  const fs::path dir = zob_test::copyScenario(scenario.folder, folder);
  for (const std::string& file : scenario.readOnly)
    fs::permissions(dir / file,
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
  std::string arguments = scenario.arguments;
  for (size_t at; (at = arguments.find("{dir}")) != std::string::npos;)
    arguments.replace(at, 5, dir.string());
  EXPECT_EQ(zob_test::runHeadless(dir, "keys", arguments, "out"), 0)
      << zob_test::hostFile(dir / "err");
  EXPECT_EQ(zob_test::hostFile(dir / "out"),
            zob_test::hostFile(zob_test::scenarioSource(scenario.folder) / "speech"));
  EXPECT_TRUE(fs::exists(zob_test::scenarioSource(scenario.folder) / "pimTalk.expected"));
  zob_test::expectFilesAsExpected(scenario.folder, dir);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, StartScenario,
    ::testing::Values(
        Scenario{"open_on_mapped_drive", "open_on_mapped_drive",
                 "--drive D={dir}/tables 'D:\\t.txt'"},
        Scenario{"not_a_table", "not_a_table", "nope.txt"},
        Scenario{"escape_at_the_end", "escape_at_the_end", "t.txt"},
        Scenario{"host_form_relative", "host_form_names", "sub/t.txt"},
        Scenario{"host_form_absolute", "host_form_names", "'{dir}/sub/t.txt'"},
        Scenario{"read_only_table", "read_only_table", "--drive D={dir} 'D:\\t.txt'", {"t.txt"}},
        Scenario{"read_only_definition", "read_only_definition", "t.txt", {"Kt.txt"}},
        Scenario{"reading_menu_by_keys", "reading_menu_by_keys", "--trace t.txt"},
        Scenario{"job_ends_before_the_close", "job_ends_before_the_close", "t.txt"},
        Scenario{"clipboard_given_back", "clipboard_given_back",
                 "--clipboard 'ユーザーのメモ 1' t.txt"},
        Scenario{"menu_jumps_by_keys", "menu_jumps_by_keys", "--trace t.txt"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zob
