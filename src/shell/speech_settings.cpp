#include "shell/speech_settings.h"

#include "platform/error.h"
#include "platform/files/file_system.h"
#include "platform/number/number.h"
#include "speech/speech_state.h"
#include "storage/settings_file.h"
#include "storage/shell_state.h"

namespace zob {
namespace {

constexpr char16_t kSettingsFile[] = u"pimTalk";

// The number the line starts with, as the reader takes it: leading blanks skipped, the number
// ending at a blank, a comma or the line end. A line without one there (empty, blanks, a comma,
// letters) holds no number, which is not the same as a 0.
std::optional<double> leadingNumber(const platform::Text& line) {
  size_t start = line.find_first_not_of(u' ');
  if (start == platform::Text::npos) return std::nullopt;
  platform::Text field = line.substr(start, line.find_first_of(u" ,", start) - start);
  size_t i = 0;
  if (i < field.size() && (field[i] == u'+' || field[i] == u'-')) ++i;
  if (i < field.size() && field[i] == u'.') ++i;
  if (i == field.size() || field[i] < u'0' || field[i] > u'9') return std::nullopt;
  return platform::Val(field);
}

}  // namespace

std::optional<int> readSpeechSettings() {
  platform::FileSystem& fs = platform::fileSystem();
  int fileNo = 0;
  try {
    fileNo = fs.FreeFile();
    fs.Open(shell().startFolder + kSettingsFile, platform::OpenMode::kInput, fileNo);
    platform::Text line = fs.LineInput(fileNo);
    fs.Close(fileNo);
    std::optional<double> mode = leadingNumber(line);
    if (!mode) return std::nullopt;
    return platform::CInt(*mode);
  } catch (const platform::RuntimeError&) {
    if (fileNo != 0) fs.Close(fileNo);
    return std::nullopt;
  }
}

bool writeSpeechSettings() {
  return writeSettingsFile(shell().startFolder + kSettingsFile,
                           {platform::Str(speech().speechMode) + u" "});
}

}  // namespace zob
