#pragma once
// The item width dialog: changes the width of the current item one byte at a time. Its openers
// write the current record back, set jobTag to "chfln", show it modeless and give Text1 the
// focus; the cell editor's openers then take the first step of the preview on the page. While
// jobTag is "chfln" the main window hands the focus back to Text1.
//
// While it is loaded the main window and the sheet views are disabled, so nothing the user does
// there can reach the previewed page. Every way out of it (Esc, its cancel button, its window
// frame) brings back the widths it was loaded with and reads the page again from the file
// before anything else runs; the preview never reaches either file of the table.
//
// For now that is all of it: the key box Text1 and the cancel button. Widening and narrowing by
// its own keys and buttons, and confirming the new width, come with the width change itself.
//
// Expects the table open as file #1 with its page loaded.

#include <array>

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/textbox.h"
#include "storage/storage_state.h"

namespace zob {

class FrmFLN : public platform::ui::Form {
 public:
  FrmFLN();

  platform::ui::TextBox Text1{this, "Text1"};
  platform::ui::CommandButton Command5{this, "Command5"};  // cancel (Esc)

  // The widths of items 0 .. itemCount when the dialog was loaded: the layout the table's files
  // hold while the dialog is open.
  std::array<int, kMaxItems> itemWidthAtStart{};

  void Form_Load() override;
  void Form_Unload(int& cancel) override;

 protected:
  void design() override;

 private:
  void Command5_Click();
  void Command5_GotFocus();
};

// The dialog's default instance (loads it when it is not loaded).
FrmFLN& frmFLN();

}  // namespace zob
