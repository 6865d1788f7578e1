#pragma once
// The other table's item dialog: the user chooses a second table (never the one being edited)
// with the speaking drive, folder and file lists, which list tables by their item-definition
// files ("K" and the data file's name), hears its items in the item list and picks one. The
// main window's getfileno shows it modally for the jobs that take their order or their data
// from another table.
//
// What it leaves for its opener, also after a cancel: otherPath and otherDrive name the last
// table chosen (its data file), the ref item lists hold that table's layout, and otherTableItem
// holds the chosen item (the index of the item list's line), or -1 when the dialog was
// cancelled. A cancel also reads the open table's layout again and ends the job on the sheet.
// The open table stays open as #1 whatever was chosen.

#include <string_view>

#include "platform/ui/controls.h"
#include "platform/ui/file_lists.h"
#include "platform/ui/form.h"
#include "platform/ui/listbox.h"
#include "speech/file_chooser.h"
#include "speech/key_table.h"

namespace zob {

class FrmFileNo : public platform::ui::Form {
 public:
  FrmFileNo();

  // in tab order
  platform::ui::DriveListBox Drive1{this, "Drive1"};
  platform::ui::DirListBox Dir1{this, "Dir1"};
  platform::ui::FileListBox File1{this, "File1"};
  platform::ui::ListBox List1{this, "List1"};              // the chosen table's items
  platform::ui::CommandButton Command1{this, "Command1"};  // show the items
  platform::ui::CommandButton Command2{this, "Command2"};  // cancel
  platform::ui::CommandButton Command3{this, "Command3"};  // finish
  // A switch of the dialog that its openers keep off; it takes no part in the choice.
  platform::ui::CheckBox Check1{this, "Check1"};

  void Form_KeyDown(int& keyCode, int& shift) override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  // The dialog's announcer of its active control.
  void talkS(Text kind);

  // The dialog's key table as the key guides read it.
  static KeyTableView keyView();

 protected:
  void design() override;

 private:
  enum class KeyStage { kDir1Press, kFile1Press, kList1Press, kButtonUp };
  using Key = KeyRow<FormKeyPress<FrmFileNo>, KeyStage>;
  static std::span<const Key> keys();
  void enterHighlightedFolder();
  void focusItemList();
  void Dir1_KeyPress(int& keyAscii);
  void File1_Click();
  void File1_KeyPress(int& keyAscii);
  void File1_MouseUp(int button);
  void List1_GotFocus();
  void List1_Click();
  void List1_KeyPress(int& keyAscii);
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Command3_GotFocus();
  void buttonKeyUp(int& keyCode, int& shift);

  void zdispItem();
  void showOwnItems();
  bool chosenIsTableBeingEdited() const;
  Text selectedLine() const;

  FileChooser chooser;
};

// The dialog's default instance (loads it when it is not loaded).
FrmFileNo& frmFileNo();
// Its slot: whether it is loaded, and the object without loading it.
platform::ui::FormSlot<FrmFileNo>& frmFileNoSlot();

// A line of the item list for item `item` of the chosen table: the number with its sign place
// right-aligned in 5 characters, ":", the name without blanks at its ends, "(", the width with
// its sign place, "/", the alignment and ")": "    3:ABC( 10/L)".
Text fileNoListLine(int item, std::u16string_view name, int width, std::u16string_view align);

}  // namespace zob
