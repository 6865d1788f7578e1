// The executable starts the system: a key script against a table named on the command line (on
// a mapped drive, in the host's form too) gives the speech and the files of the golden files
// beside it. Each scenario folder holds `keys`, the expected `speech`, and for every file whose
// bytes at the end matter that file's name with ".expected" (`pimTalk.expected` always); what
// else it holds is copied into the start folder of the run.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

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
  fs::path source = fs::path(ZOB_TEST_DIR) / "scenarios" / scenario.folder;
  zob_test::TempFolder folder("zob_start");
  const fs::path dir = folder.path() / scenario.folder;
  fs::copy(source, dir, fs::copy_options::recursive);
  for (const std::string& file : scenario.readOnly)
    fs::permissions(dir / file,
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
  std::string arguments = scenario.arguments;
  for (size_t at; (at = arguments.find("{dir}")) != std::string::npos;)
    arguments.replace(at, 5, dir.string());
  std::string command = "cd '" + dir.string() + "' && " + ZOB_BINARY + " --headless --keys keys " +
                        arguments + " > out 2> err";
  EXPECT_EQ(WEXITSTATUS(std::system(command.c_str())), 0) << readFile(dir / "err");
  EXPECT_EQ(readFile(dir / "out"), readFile(source / "speech"));
  EXPECT_TRUE(fs::exists(source / "pimTalk.expected"));
  for (const auto& entry : fs::recursive_directory_iterator(source)) {
    if (entry.path().extension() != ".expected") continue;
    fs::path file = fs::relative(entry.path(), source).replace_extension();
    EXPECT_EQ(readFile(dir / file), readFile(entry.path())) << file;
  }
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
        Scenario{"read_only_definition", "read_only_definition", "t.txt", {"Kt.txt"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zob
