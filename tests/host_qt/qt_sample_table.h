#pragma once
// The shipped sample address list (data/) copied into a fresh start folder for one run: the folder
// is drive T:, made current, so the system takes T:\ as its start folder; the program's state is
// fresh. The file system and a fresh program are put back when the fixture goes.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "../support/temp_folder.h"
#include "platform/error.h"
#include "platform/files/file_system.h"
#include "shell/program.h"

namespace zob_test {

inline constexpr char16_t kSampleTable[] = u"サンプル住所録.txt";

class SampleTableFolder {
 public:
  SampleTableFolder() {
    std::filesystem::copy(ZOB_DATA_DIR, folder_.path(), std::filesystem::copy_options::recursive);
    auto files = std::make_shared<platform::FileSystem>();
    files->mapDrive(u'T', folder_.path().string());
    files->ChDrive(u"T");
    platform::setFileSystem(files);
    zob::startFreshProgram();
  }
  ~SampleTableFolder() {
    try {
      platform::fileSystem().Close();
    } catch (const platform::RuntimeError&) {
    }
    platform::setFileSystem(std::make_shared<platform::FileSystem>());
    zob::startFreshProgram();
  }
  SampleTableFolder(const SampleTableFolder&) = delete;
  SampleTableFolder& operator=(const SampleTableFolder&) = delete;

  const std::filesystem::path& path() const { return folder_.path(); }
  std::string bytesOf(const std::filesystem::path& name) const {
    std::ifstream in(folder_.path() / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

 private:
  TempFolder folder_{"zob_qt_sample"};
};

// A small table for the trend window, line.txt with its item file: items ID (R 4), A and B (R 4),
// records (0, 40) and (80, 20).
inline void writeTrendTable(const std::filesystem::path& folder) {
  std::ofstream(folder / "Kline.txt", std::ios::binary)
      << "100  ' 0,memo,, 2\r\n1000 'ID,R\r\n1001 'A,R\r\n1002 'B,R\r\n"
         "2000 ' 4\r\n2001 ' 4\r\n2002 ' 4\r\n";
  std::ofstream data(folder / "line.txt", std::ios::binary);
  for (const char* cells : {"   1   0  40", "   2  80  20"})
    data << cells << std::string(242, ' ') << "\r\n";
}

}  // namespace zob_test
