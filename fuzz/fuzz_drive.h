#pragma once
// What every fuzz target stands on: the runtime's files on a temporary host folder of this
// process, mapped as drive T: and made current (the start folder), and a fresh program with the
// start-up's values for each input. Failures the program tells go to `told` instead of a dialog.
// A broken invariant is reported with `require`, which aborts so that libFuzzer keeps the input.

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/error.h"
#include "platform/files/file_system.h"
#include "shell/program.h"
#include "speech/speech.h"
#include "speech/speech_state.h"
#include "storage/item_file.h"
#include "storage/record_cache.h"
#include "storage/records.h"
#include "storage/shell_state.h"
#include "storage/storage_state.h"

namespace zob_fuzz {

using platform::Bytes;
using platform::Text;

inline void require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "broken invariant: %s\n", what);
  std::abort();
}

class Drive {
 public:
  Drive() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zob_fuzz_XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    root_ = pattern;
  }
  ~Drive() {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }

  // The one drive of the process, fresh for this input: empty, no file open, a new program.
  static Drive& fresh() {
    Drive& drive = instance();
    drive.reset();
    return drive;
  }

  void write(const std::string& name, std::string_view bytes) const {
    std::ofstream(root_ / name, std::ios::binary) << bytes;
  }
  std::string read(const std::string& name) const {
    std::ifstream in(root_ / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  bool exists(const std::string& name) const { return std::filesystem::exists(root_ / name); }
  // The names in the folder, so that a target can see that a job left no work file behind; the
  // mark of the table the program holds open is not one of them.
  std::vector<std::string> names() const {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(root_)) {
      std::string name = entry.path().filename().string();
      if (!name.starts_with(".~lock.")) found.push_back(std::move(name));
    }
    std::sort(found.begin(), found.end());
    return found;
  }

  std::vector<std::pair<Text, Text>> told;  // message, title

 private:
  static Drive& instance() {
    static Drive drive;
    return drive;
  }

  void reset() {
    zob::setFailureReporter({});
    if (fs_) {
      try {
        fs_->Close();
      } catch (const platform::RuntimeError&) {
      }
    }
    for (const auto& entry : std::filesystem::directory_iterator(root_))
      std::filesystem::remove_all(entry.path());
    fs_ = std::make_shared<platform::FileSystem>();
    fs_->mapDrive(u'T', root_.string());
    fs_->ChDrive(u"T");
    platform::setFileSystem(fs_);
    zob::startFreshProgram();
    zob::StorageState& st = zob::storage();
    st.recordLength = 256;
    st.blankRecord = Bytes(zob::kRecordDataBytes, ' ');
    st.slashRecord = Bytes(zob::kRecordDataBytes, '/');
    st.pageSize = 20;
    zob::shell().startFolder = u"T:\\";
    zob::SpeechState& sp = zob::speech();
    sp.speechEndMark = zob::kSpeechEndMark;
    sp.speechMode = 2;
    sp.talkPause = u"。";
    sp.talkComma = u"､";
    sp.talkInterval = 0.2;
    told.clear();
    zob::setFailureReporter(
        [this](const Text& message, const Text& title) { told.emplace_back(message, title); });
  }

  std::filesystem::path root_;
  std::shared_ptr<platform::FileSystem> fs_;
};

// The CP932 lines of a definition file, each ended by CR LF.
inline std::string linesWithCrLf(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

// The definition file of a table of three items: A right-aligned in 10 bytes, B left-aligned in
// 20, C right-aligned in 30.
inline const std::string kThreeItems =
    linesWithCrLf({"100  ' 0,t,, 2", "1000 'A,R", "1001 'B,L", "1002 'C,R", "2000 ' 10",
                   "2001 ' 20", "2002 ' 30"});

// Opens an empty table T:\t.txt of the three items as the program opens a table.
inline void openEmptyThreeItemTable(Drive& drive) {
  drive.write("Kt.txt", kThreeItems);
  drive.write("t.txt", "");
  require(!zob::openTableModel(zob::storage(), u"\\t.txt", u"T").failed(),
          "the table did not open");
}

}  // namespace zob_fuzz
