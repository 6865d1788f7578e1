/*
 * Reads and writes the two dial settings, accepting a file's pair as a whole or falling back to
 * the defaults.
 */
#include "dialer/dial_settings.h"

#include "platform/error.h"
#include "platform/files/file_system.h"
#include "storage/settings_file.h"
#include "storage/shell_state.h"

namespace zob {
namespace {

constexpr char16_t kDialSettingsFile[] = u"pimTEL";

bool isDialMode(const platform::Text& word) {
  return word == u"TONE" || word == u"PULSE";
}

bool isPort(const platform::Text& word) {
  return word == u"COM1" || word == u"COM2" || word == u"COM3";
}

}  // namespace

DialSettings readDialSettings() {
  platform::FileSystem& fs = platform::fileSystem();
  int fileNo = 0;
  DialSettings read;
  try {
    fileNo = fs.FreeFile();
    fs.Open(shell().startFolder + kDialSettingsFile, platform::OpenMode::kInput, fileNo);
    read.telTone = platform::toText(fs.InputField(fileNo));
    // After a bad first word the port is not read; the check below rejects the pair anyway.
    if (isDialMode(read.telTone)) read.telPort = platform::toText(fs.InputField(fileNo));
    fs.Close(fileNo);
  } catch (const platform::RuntimeError&) {
    // A number still 0 means FreeFile itself failed, so there is nothing to close.
    if (fileNo != 0) fs.Close(fileNo);
    return {};
  }
  // "PULSE" with "COM4" therefore gives "TONE" and "COM2", not "PULSE" with a default port.
  if (!isDialMode(read.telTone) || !isPort(read.telPort)) return {};
  return read;
}

bool writeDialSettings(const DialSettings& settings) {
  return writeSettingsFile(shell().startFolder + kDialSettingsFile,
                           {settings.telTone, settings.telPort});
}

}  // namespace zob
