#pragma once
// The speech settings file "pimTalk" in the start folder: one line holding the reading mode as
// the runtime prints a number to a file (" 2 " and CR LF for mode 2).

#include <optional>

namespace zob {

// The first number of the file; nothing when the file is missing, empty or holds no number.
std::optional<int> readSpeechSettings();
// Writes speechMode into the file through a work file. False when it cannot be written (a
// read-only file or folder): the mode is then simply not kept.
bool writeSpeechSettings();

}  // namespace zob
