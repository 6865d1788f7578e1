// The small files of the start folder that the program reads at start-up or before a job: the
// speech settings "pimTalk", the dial settings "pimTEL" and the clip file "PIMCLip" that a
// paste checks first. The input's first byte picks the file, the rest is its content. Reading
// changes no byte of it and gives the same settings twice; settings read and written back read
// back equal.

#include <cstdint>

#include "dialer/dial_settings.h"
#include "editing/paste.h"
#include "fuzz_drive.h"
#include "shell/speech_settings.h"
#include "speech/speech_state.h"

namespace {

using zob_fuzz::Drive;
using zob_fuzz::require;

void speechSettings(Drive& drive, std::string_view file) {
  drive.write("pimTalk", file);
  const std::optional<int> mode = zob::readSpeechSettings();
  require(zob::readSpeechSettings() == mode, "the speech settings read otherwise twice");
  require(drive.read("pimTalk") == file, "reading the speech settings changed them");
  if (!mode) return;
  zob::speech().speechMode = *mode;
  require(zob::writeSpeechSettings(), "the speech settings could not be written");
  require(zob::readSpeechSettings() == mode, "the speech mode written reads back otherwise");
}

void dialSettings(Drive& drive, std::string_view file) {
  drive.write("pimTEL", file);
  const zob::DialSettings read = zob::readDialSettings();
  const zob::DialSettings again = zob::readDialSettings();
  require(again.telTone == read.telTone && again.telPort == read.telPort,
          "the dial settings read otherwise twice");
  require(drive.read("pimTEL") == file, "reading the dial settings changed them");
  require(zob::writeDialSettings(read), "the dial settings could not be written");
  const zob::DialSettings back = zob::readDialSettings();
  require(back.telTone == read.telTone && back.telPort == read.telPort,
          "the dial settings written read back otherwise");
}

void clipFile(Drive& drive, std::string_view file) {
  drive.write("PIMCLip", file);
  const std::optional<zob::ClipShape> shape = zob::checkClipFile();
  require(drive.read("PIMCLip") == file, "checking the clip file changed it");
  if (shape) require(shape->records >= 1 && shape->items >= 1, "a clip file of no cells passed");
  const std::optional<zob::ClipShape> again = zob::checkClipFile();
  require(again.has_value() == shape.has_value() &&
              (!shape || (again->records == shape->records && again->items == shape->items)),
          "the clip file checked otherwise twice");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string_view file(reinterpret_cast<const char*>(data) + 1, size - 1);
  Drive& drive = Drive::fresh();
  switch (data[0] % 3) {
    case 0:
      speechSettings(drive, file);
      break;
    case 1:
      dialSettings(drive, file);
      break;
    default:
      clipFile(drive, file);
  }
  return 0;
}
