#pragma once
// The small settings files in the start folder ("pimTalk", "pimTEL"): written whole through a
// work file that takes the file's place only when it is complete, so that a failure or a crash
// leaves the old settings rather than half of the new ones.

#include <vector>

#include "platform/text/encoding.h"

namespace zob {

// Writes the lines, each ended by CR LF, as the file `path` (the caller's settings file in the
// start folder). False when it cannot be written (a read-only file, a folder that takes no new
// files): the file, if any, stays as it was.
bool writeSettingsFile(const platform::Text& path, const std::vector<platform::Text>& lines);

}  // namespace zob
