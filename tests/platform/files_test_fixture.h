#pragma once
// A fresh FileSystem whose drive T: is a temporary host folder of this test alone (tests run
// in parallel processes), made current; the folder is removed afterwards.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/error.h"
#include "platform/files/file_system.h"
#include "support/temp_folder.h"

namespace platform {

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = folder_.path().string();
    fs_.mapDrive(u'T', root_);
    fs_.ChDrive(u"T");
  }
  void TearDown() override {
    try {
      fs_.Close();
    } catch (const RuntimeError&) {
    }
  }

  std::string host(const std::string& relative) const { return root_ + "/" + relative; }
  void writeHost(const std::string& relative, const std::string& bytes) const {
    std::ofstream(host(relative), std::ios::binary) << bytes;
  }
  std::string readHost(const std::string& relative) const {
    std::ifstream in(host(relative), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  void makeHostFolder(const std::string& relative) const {
    std::filesystem::create_directories(host(relative));
  }
  void makeReadOnly(const std::string& relative) const {
    std::filesystem::permissions(host(relative), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
  }
  // The names in a host folder, sorted.
  std::vector<std::string> hostNames(const std::string& relative = "") const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(host(relative)))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  // The runtime error number `f` raises, or 0.
  template <typename F>
  static int errorOf(F&& f) {
    try {
      f();
    } catch (const RuntimeError& e) {
      return e.number();
    }
    return 0;
  }

  FileSystem fs_;
  zob_test::TempFolder folder_{"zob_files"};
  std::string root_;
};

}  // namespace platform
