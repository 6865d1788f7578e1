#pragma once
// Runs of the program as the user starts it: the executable, headless, in a copy of a scenario
// folder of tests/scenarios, with a key script and a table from that folder.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/temp_folder.h"

namespace zob_test {

inline std::string hostFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream content;
  content << in.rdbuf();
  return content.str();
}

// The scenario folder `name` of the sources.
inline std::filesystem::path scenarioSource(const std::string& name) {
  return std::filesystem::path(ZOB_TEST_DIR) / "scenarios" / name;
}

// A copy of the scenario folder `name` in a fresh temporary folder, for the program to run in
// and change; the sources' folder keeps the golden files to compare with.
class ScenarioCopy {
 public:
  explicit ScenarioCopy(const std::string& name)
      : source_(scenarioSource(name)), folder_("zob_" + name), dir_(folder_.path() / "run") {
    std::filesystem::copy(source_, dir_, std::filesystem::copy_options::recursive);
  }
  const std::filesystem::path& source() const { return source_; }
  const std::filesystem::path& dir() const { return dir_; }

 private:
  std::filesystem::path source_;
  TempFolder folder_;
  std::filesystem::path dir_;
};

// Runs the program in `dir` with the key script `keys` on the table `table`; what it says goes
// to `out`, its errors to "err". Returns the exit status.
inline int runHeadless(const std::filesystem::path& dir, const std::string& keys,
                       const std::string& table, const std::string& out) {
  std::string command = "cd '" + dir.string() + "' && " + ZOB_BINARY + " --headless --keys " +
                        keys + " " + table + " > " + out + " 2> err";
  return WEXITSTATUS(std::system(command.c_str()));
}

}  // namespace zob_test
