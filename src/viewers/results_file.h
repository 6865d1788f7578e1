#pragma once
// The results file KEKKA.TXT, into which every statistics run writes its report: its path in the
// folder chosen in the results-folder dialog (frm_outf.h), and the one way a run opens it.

#include <optional>
#include <string_view>

#include "platform/error.h"
#include "platform/text/encoding.h"

namespace zob {

// The file number a run writes its report to.
inline constexpr int kResultsFileNumber = 2;

// KEKKA.TXT in the folder, whose own "\" at the end is not doubled: "C:\DATA" gives
// "C:\DATA\KEKKA.TXT", "C:\" gives "C:\KEKKA.TXT".
platform::Text resultsPath(std::u16string_view folder);

// Opens KEKKA.TXT in the dialog's folder as file #2: appending while "新規" is not ticked (the
// file is made when missing), emptied and started afresh while it is. Reaching the dialog creates
// it unseen when it is not loaded. Returns the path; a file that cannot be opened (a missing
// folder, a read-only file, a link or anything but a file at its name, which is neither followed
// nor emptied) is told naming the path and why, and nothing comes back, nothing left open.
std::optional<platform::Text> openResultsFile();
// The same for a run that has lists of its own: KEKKA.TXT in `folder`, emptied when `fresh`.
std::optional<platform::Text> openResultsFile(std::u16string_view folder, bool fresh);

// Closes file #2 where a run ends on a stop or a failure; a close that fails is not told, as the
// failure that ended the run has been.
void closeResultsFileQuietly();
// Opens the results file at `path` as file #2, emptied when `fresh`, else appended to (made when
// missing), and tells nothing: 0 when it is open, else the number of the runtime error.
int openResultsPath(const platform::Text& path, bool fresh);

// What failed on the results file, for tellResultsFileFault.
enum class ResultsFileStep { kOpen, kWrite };
// Tells that the results file at `path` could not be opened or written, naming the path and what
// `failure` says of it.
void tellResultsFileFault(const platform::Text& path, ResultsFileStep step,
                          const platform::RuntimeError& failure);

}  // namespace zob
