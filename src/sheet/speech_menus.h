#pragma once
// The main window's reading menu: the reading mode (data only, with record and item numbers,
// off), the always-shown item read with every cell, and the pacing interval of automatic
// announcements. The commands are Form1's own handlers; the interval's reading of the typed
// answer is here.
//
// Pure and total: nothing is thrown.

#include <optional>

#include "platform/text/encoding.h"

namespace zob {

// The pacing interval an answer of the interval dialog asks for, held between 0.1 and 1 second
// inclusive (a text without a number at its start counts as 0); nothing for an empty answer,
// which is also what a cancel gives.
std::optional<double> pacingIntervalOf(const platform::Text& answer);

}  // namespace zob
