#pragma once
// A table of the test's own with the start-up's values and a fresh file system whose drive T: is a
// temporary host folder of this test alone, made current; failures told to the user are
// collected in `told`. Everything is put back afterwards. Nothing here needs more than storage/.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/error.h"
#include "platform/files/file_system.h"
#include "storage/item_file.h"
#include "support/temp_folder.h"

namespace zob {

// The values the start-up sets before any table is opened.
inline void setStartValues(OpenTable& st) {
  st.recordLength = 256;
  st.blankRecord = Bytes(kRecordDataBytes, ' ');
  st.slashRecord = Bytes(kRecordDataBytes, '/');
  st.pageSize = 20;
}

// A record of the data file: `data` padded with blanks to 254 bytes, then CR LF.
inline Bytes record(const Bytes& data) {
  Bytes r = data;
  r.resize(kRecordDataBytes, ' ');
  return r + "\r\n";
}

class TableFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = folder_.path().string();
    fs_ = std::make_shared<platform::FileSystem>();
    fs_->mapDrive(u'T', root_);
    fs_->ChDrive(u"T");
    platform::setFileSystem(fs_);
    setStartValues(openedTable());
    setFailureReporter(
        [this](const Text& message, const Text& title) { told.emplace_back(message, title); });
  }
  void TearDown() override {
    setFailureReporter({});
    try {
      fs_->Close();
    } catch (const platform::RuntimeError&) {
    }
    platform::setFileSystem(std::make_shared<platform::FileSystem>());
  }

  // The table the storage functions are handed: the fixture's own, or the program's in the
  // fixtures of the program's tests.
  virtual OpenTable& openedTable() { return table_; }

  std::string host(const std::string& relative) const { return root_ + "/" + relative; }
  void writeHost(const std::string& relative, const std::string& bytes) const {
    std::filesystem::create_directories(std::filesystem::path(host(relative)).parent_path());
    std::ofstream(host(relative), std::ios::binary) << bytes;
  }
  std::string readHost(const std::string& relative) const {
    std::ifstream in(host(relative), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  // The names in a folder, but for the mark of the table this run holds open (its own tests
  // look at it).
  std::vector<std::string> hostNames(const std::string& relative = "") const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(host(relative))) {
      std::string name = entry.path().filename().string();
      if (!name.starts_with(".~lock.")) names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  // The lines as a definition file holds them: CP932, each ended by CR LF.
  static std::string definitionBytes(const std::vector<Text>& lines) {
    std::string bytes;
    for (const Text& line : lines) bytes += platform::toBytes(line) + "\r\n";
    return bytes;
  }

  // A table "<name>.txt" with its "K<name>.txt" in the drive's root: items ID (R, 6),
  // 氏名 (L, 10) and 点数 (R, 20), memo "test", and the given records' data.
  void writeTable(const std::string& name, const std::vector<Bytes>& data) const {
    writeHost("K" + name + ".txt", definitionBytes(threeItemLines()));
    std::string records;
    for (const Bytes& d : data) records += record(d);
    writeHost(name + ".txt", records);
  }
  static std::vector<Text> threeItemLines() {
    return {u"100  ' 0,test,, 2", u"1000 'ID,R", u"1001 '氏名,L", u"1002 '点数,R",
            u"2000 ' 6",          u"2001 ' 10",  u"2002 ' 20"};
  }

  std::vector<std::pair<Text, Text>> told;  // message, title
  std::shared_ptr<platform::FileSystem> fs_;
  zob_test::TempFolder folder_{"zob_storage"};
  std::string root_;

 private:
  OpenTable table_;
};

}  // namespace zob
