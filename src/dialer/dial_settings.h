#pragma once
// The dial settings file "pimTEL" in the start folder: two lines, each ended by CR LF, the dial
// mode ("TONE" or "PULSE") and the modem's port ("COM1", "COM2" or "COM3"), compared exactly.

#include "platform/text/encoding.h"

namespace zob {

struct DialSettings {
  platform::Text telTone = u"TONE";
  platform::Text telPort = u"COM2";
};

// The file's settings; "TONE" and "COM2" when it is missing or unreadable, or when either line
// holds another word (a good first line is then not kept either). A line ends its word at a
// comma too.
DialSettings readDialSettings();
// Writes the file through a work file put in its place when complete; false when it cannot be
// written (the old file, if any, stays as it was).
bool writeDialSettings(const DialSettings& settings);

}  // namespace zob
