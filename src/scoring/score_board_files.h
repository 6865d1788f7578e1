#pragma once
// The scoring board's openers of its file dialogs (its Command4 and Command3): the save dialog
// frmSBHOZ and the read dialog frmSBread, each started on the open table's folder and shown
// modally; they return when the dialog is gone. `steps` are the board's own write and read
// steps, to which the dialogs hand the path the user named.

#include "files/board_file_dialog.h"

namespace zob {

void openBoardSaveDialog(const BoardFileSteps& steps);
void openBoardReadDialog(const BoardFileSteps& steps);

}  // namespace zob
