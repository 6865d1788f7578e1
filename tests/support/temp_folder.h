#pragma once
// A fresh host folder for one test, removed with everything in it when the test ends. Tests run
// in parallel processes (also from several checkouts at once), so every folder is unique.

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace zob_test {

class TempFolder {
 public:
  explicit TempFolder(const std::string& prefix = "zob") {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "_XXXXXX")).string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace zob_test
