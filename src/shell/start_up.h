#pragma once
// The start of the process. The start screen's load step sets the program-wide defaults, takes
// the start folder, resets the sample scoring board, reads the reading mode from the speech
// settings file and then opens the table the command line names straight into the main window.
// Without an argument the start screen is shown; a named table that cannot be opened leaves the
// main window up with no table. An argument that cannot be taken apart (a ":" first) ends the
// process after its message.

#include "shell/frm_lunch.h"

namespace zob {

// Starts the system with the command line's argument part; the program's start callback.
void startSystem(const Text& commandLine);

// The table the command line names, as a drive letter and a path without it: a name without a
// drive is taken in the start folder, also when it begins with "\". Nothing when no drive
// letter stands before the first ":".
struct TableName {
  Text drive;
  Text path;
};
bool resolveTableName(const Text& trimmedArgument, const Text& startFolder, TableName& name);

}  // namespace zob
