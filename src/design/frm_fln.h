#pragma once
// The item width dialog "項目幅の変更": changes the width of the current item one byte at a time
// with a preview on the sheet's page, then confirms it for the whole table (Enter), gives it up
// (Esc), steps back to the widths it started with on the page only, or restores the widths the
// table was read with. Its openers (openWidthDialog, below) write the current
// record back, set the job to kItemWidth, show it modeless and give Text1 the focus; the cell
// editor's openers then take the first step of the preview. While the job is kItemWidth the main
// window hands the focus back to Text1.
//
// While it is loaded, and until a confirmed width is in both files of the table, the main window
// and the sheet views are disabled, so nothing the user does there can reach the previewed page.
// The preview never reaches the files: every way out but Confirm (Esc, the cancel button, the
// window frame) brings back the widths of the start and reads the page again from the file, and
// Confirm and Restore rewrite the records from the file, not from the page. After a Restore the
// restored widths are the start widths, so a later Confirm, Cancel or Back to start goes from
// what the files hold.
//
// Expects the table open as file #1 with its page loaded.

#include <optional>

#include "design/item_width_change.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/textbox.h"
#include "speech/key_table.h"
#include "storage/cell_shifts.h"

namespace zob {

class FrmFLN : public platform::ui::Form {
 public:
  FrmFLN();

  platform::ui::TextBox Text1{this, "Text1"};              // the keys of the dialog
  platform::ui::CommandButton Command1{this, "Command1"};  // Widen
  platform::ui::CommandButton Command2{this, "Command2"};  // Narrow
  platform::ui::CommandButton Command3{this, "Command3"};  // Restore
  platform::ui::CommandButton Command4{this, "Command4"};  // Confirm (Enter)
  platform::ui::CommandButton Command5{this, "Command5"};  // Cancel (Esc)
  platform::ui::CommandButton Command6{this, "Command6"};  // Back to start

  // The widths of items 0 .. itemCount the table's files hold while the dialog is open: those
  // it was loaded with, or those a Restore wrote.
  ItemWidths itemWidthAtStart{};

  void Form_Load() override;
  void Form_Activate() override;
  void Form_Unload(int& cancel) override;
  void Form_KeyDown(int& keyCode, int& shift) override;
  void talkS(Text& kind);

  // The window's key table as the key guides read it.
  static KeyTableView keyView();

 protected:
  void design() override;

 private:
  enum class KeyStage { kText1Down, kButtonUp };
  using Key = KeyRow<FormKeyPress<FrmFLN>, KeyStage>;
  static std::span<const Key> keys();
  void sayGuide();
  void emptyKeyBox();
  Text guideText() const;
  void Text1_KeyDown(int& keyCode, int& shift);
  void buttonKeyUp(int& keyCode, int& shift);
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Command4_Click();
  void Command5_Click();
  void Command6_Click();
  void showPreviewStep(std::optional<WidthPreview> preview);
  void showMaskedPage();
  void endWidthChange(const ItemWidths& widths);

  bool confirming_ = false;  // Confirm has unloaded the dialog and ends the preview itself
};

// The dialog's default instance (loads it when it is not loaded).
FrmFLN& frmFLN();
// Its slot: whether it is loaded, and the object without loading it.
platform::ui::FormSlot<FrmFLN>& frmFLNSlot();

// Opens the item width dialog as every opener does: the current record written back, the job
// kItemWidth, the dialog shown modeless with its key box Text1 focused. Nothing without a table.
void openWidthDialog();

// What the screen shows of a width preview step: the new width said (paced) after talkTag3,
// the sheet redrawn for the item and the status boxes brought up to date.
void showWidthPreview(const WidthPreview& preview);

}  // namespace zob
