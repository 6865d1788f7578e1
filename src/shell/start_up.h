#pragma once
// The start of the process. The start screen's load step sets the program-wide defaults, takes
// the start folder, resets the sample scoring board, reads the reading mode from the speech
// settings file and then opens the table the command line names straight into the main window.
// Without an argument, or when the table cannot be opened, the main window stays up with no
// table. An argument that cannot be taken apart (a ":" first) ends the process after its
// message.

#include "platform/ui/controls.h"
#include "platform/ui/form.h"

namespace zob {

using platform::Text;

class FrmLunch : public platform::ui::Form {
 public:
  platform::ui::CheckBox Check2{this, "Check2"};

  FrmLunch() : Form("FrmLunch") {}
  void Form_Load() override;

 protected:
  void design() override;
};

FrmLunch& frmLunch();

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
