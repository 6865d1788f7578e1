#pragma once
// The speech settings file "pimTalk" in the start folder: one line holding the reading mode as
// the runtime prints a number to a file (" 2 " and CR LF for mode 2).

#include <optional>

namespace zob {

// The number the file's first line starts with; nothing when the file is missing or empty or
// that line holds no number (a blank line, blanks, a comma, letters), which start-up takes for
// the full reading mode 2 rather than for silence.
std::optional<int> readSpeechSettings();
// Writes speechMode into the file through a work file. False when it cannot be written (a
// read-only file or folder): the mode is then simply not kept.
bool writeSpeechSettings();

}  // namespace zob
