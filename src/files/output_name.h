#pragma once
// What the output-file dialog makes of the text of its name box before a job writes: whether it
// names a file at all, whether it already ends in ".txt", and the one full path that the data
// file, its item-definition file and the switch to the new table all use.
//
// Pure and total: nothing is thrown.

#include "platform/text/encoding.h"

namespace zob {

using platform::Text;

// True when the text names no file: it ends in a folder ("\" with nothing but blanks after
// it), it is only a drive and ":", or it is blank.
bool lacksFileName(const Text& name);

// True when the last four characters are ".txt" in any mix of cases.
bool endsInTxt(const Text& name);

// The name as a full drive path. A name with a drive stays as it is; a name starting with "\"
// gets the drive of `folder` (the folder list's folder, "T:\data" or "T:\"); any other name lies
// in `folder`.
Text outputPathIn(const Text& name, const Text& folder);

// A data file's drive path split at its first ":" into the drive letter and the path on it
// (without a ":" the drive is `defaultDrive` and the path the whole text).
struct DrivePath {
  Text drive;
  Text path;
};
DrivePath splitAtDrive(const Text& name, const Text& defaultDrive);

}  // namespace zob
