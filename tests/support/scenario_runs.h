#pragma once
// Runs of the program as the user starts it: the executable, headless, in a copy of a scenario
// folder of tests/scenarios, with a key script and a table (or other arguments) from that folder.
//
// A scenario folder holds the key script, the golden speech, the files the run starts from, and
// for every file whose bytes at the end matter that file's name with ".expected".

#include <gtest/gtest.h>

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

// A copy of the scenario folder `name` inside `folder`, for one run to change.
inline std::filesystem::path copyScenario(const std::string& name, const TempFolder& folder) {
  const std::filesystem::path dir = folder.path() / name;
  std::filesystem::copy(scenarioSource(name), dir, std::filesystem::copy_options::recursive);
  return dir;
}

// Runs the program in `dir` with the key script `keys` and the command-line arguments
// `arguments` (the table, with any options before it); what it says goes to `out`, its errors
// to "err". Returns the exit status.
inline int runHeadless(const std::filesystem::path& dir, const std::string& keys,
                       const std::string& arguments, const std::string& out) {
  std::string command = "cd '" + dir.string() + "' && " + ZOB_BINARY + " --headless --keys " +
                        keys + " " + arguments + " > " + out + " 2> err";
  return WEXITSTATUS(std::system(command.c_str()));
}

// Every "<file>.expected" of the scenario `name` against <file> in the run's folder `dir`.
inline void expectFilesAsExpected(const std::string& name, const std::filesystem::path& dir) {
  namespace fs = std::filesystem;
  const fs::path source = scenarioSource(name);
  for (const auto& entry : fs::recursive_directory_iterator(source)) {
    if (entry.path().extension() != ".expected") continue;
    fs::path file = fs::relative(entry.path(), source).replace_extension();
    EXPECT_EQ(hostFile(dir / file), hostFile(entry.path())) << file;
  }
}

// One run of the scenario `name`: its `keys` against `arguments`, the speech as `speech` says,
// and every file as expected.
inline void expectGoldenRun(const std::string& name, const std::string& arguments) {
  TempFolder folder("zob_" + name);
  const std::filesystem::path dir = copyScenario(name, folder);
  EXPECT_EQ(runHeadless(dir, "keys", arguments, "out"), 0) << hostFile(dir / "err");
  EXPECT_EQ(hostFile(dir / "out"), hostFile(scenarioSource(name) / "speech"));
  expectFilesAsExpected(name, dir);
}

}  // namespace zob_test
