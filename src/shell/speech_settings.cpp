#include "shell/speech_settings.h"

#include "platform/error.h"
#include "platform/files/file_system.h"
#include "platform/files/work_file.h"
#include "platform/number/number.h"
#include "shell/shell_state.h"
#include "speech/speech_state.h"

namespace zob {
namespace {

platform::Text settingsFile() {
  return shell().startFolder + u"pimTalk";
}

}  // namespace

std::optional<int> readSpeechSettings() {
  platform::FileSystem& fs = platform::fileSystem();
  int fileNo = 0;
  try {
    fileNo = fs.FreeFile();
    fs.Open(settingsFile(), platform::OpenMode::kInput, fileNo);
    int mode = platform::CInt(fs.InputNumber(fileNo));
    fs.Close(fileNo);
    return mode;
  } catch (const platform::RuntimeError&) {
    if (fileNo != 0) fs.Close(fileNo);
    return std::nullopt;
  }
}

bool writeSpeechSettings() {
  platform::FileSystem& fs = platform::fileSystem();
  int fileNo = 0;
  try {
    platform::WorkFile work(fs, settingsFile());
    fileNo = fs.FreeFile();
    fs.Open(work.path(), platform::OpenMode::kOutput, fileNo);
    fs.Print(fileNo, {platform::Str(speech().speechMode) + u" "});
    fs.Close(fileNo);
    work.commit();
    return true;
  } catch (const platform::RuntimeError&) {
    if (fileNo != 0) fs.Close(fileNo);
    return false;
  }
}

}  // namespace zob
