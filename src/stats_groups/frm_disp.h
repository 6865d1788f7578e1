#pragma once
// The frequency count of data kinds: the user marks items in a grid (one row for each item
// 0 .. itemCount, the mark "1" in column 0, the label in column 1), chooses the folder of the
// results file and whether it starts afresh, and Execute counts how many records of the range
// hold each kind of every marked item's data (data_kind_report.h), the help viewer showing the
// report as it grows and keeping it, with the focus, when the form closes at the end.
//
// The numeric keypad's 1 marks the current row and any other key (the arrows, PageUp and
// PageDown apart) clears a mark; a click turns the mark over. Cancel (Esc) closes the form and
// the viewer and, while a count runs, asks it to stop; so does the viewer's cancel. The folder
// lists are those of viewers/results_folder_lists.h; a folder change shows the results path in
// Label1. The opener shows the form, then sets its caption and Label1.

#include <vector>

#include "platform/ui/controls.h"
#include "platform/ui/file_lists.h"
#include "platform/ui/form.h"
#include "platform/ui/grid.h"
#include "sheet/item_mark_grid.h"
#include "speech/focus_announce.h"
#include "viewers/results_folder_lists.h"

namespace zob {

class FrmDISP : public platform::ui::Form {
 public:
  FrmDISP();

  // in tab order
  platform::ui::Grid Grid1{this, "Grid1"};
  platform::ui::Label Label2{this, "Label2"};  // "kekka.txtのパス"
  platform::ui::DirListBox Dir1{this, "Dir1"};
  platform::ui::DriveListBox Drive1{this, "Drive1"};
  platform::ui::FileListBox File1{this, "File1"};
  platform::ui::CheckBox Check1{this, "Check1"};           // "kekka.text追加/新規"
  platform::ui::CommandButton Command1{this, "Command1"};  // "実行(CR)"
  platform::ui::CommandButton Command2{this, "Command2"};  // "ｷｬﾝｾﾙ(ESC)"
  platform::ui::CommandButton Command3{this, "Command3"};  // "フォルダ作成(&F)"
  platform::ui::Label Label1{this, "Label1"};              // the guide

  void Form_Load() override;
  void Form_KeyDown(int& keyCode, int& shift) override;
  // The form's speaker: silent while the form itself moves the grid's current cell.
  void talkS(Text kind);

 protected:
  void design() override;

 private:
  void Grid1_KeyDown(int keyCode, int shift);
  void Grid1_MouseDown();
  void Grid1_GotFocus();
  void Grid1_KeyUp(int keyCode, int shift);
  void Grid1_RowColChange();
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Command3_GotFocus();
  void Dir1_Changed();
  void countDataKinds();
  // The current row's mark, read from column 0, and the current cell back in column 1.
  Text markBackInLabel();
  void sayRow(const Text& state);
  // What a key asks of the current row (item_mark_grid.h): a mark cleared, or group 1.
  void markRow(int group);
  // The current row, marked or not.
  void sayCurrentRow();
  std::vector<int> chosenItems();

  // 1 while the form's own code moves Grid1's current cell.
  int gridBusy = 0;
  ItemGridKeys gridKeys_{gridBusy, [this](int group) { markRow(group); },
                         [this] { sayCurrentRow(); }};
  ResultsFolderLists lists{Drive1, Dir1, File1, [this] { Dir1_Changed(); }};
  FocusAnnouncer focus_;
};

// The window's default instance (loads it when it is not loaded).
FrmDISP& frmDISP();
// Its slot: whether it is loaded, and the object without loading it.
platform::ui::FormSlot<FrmDISP>& frmDISPSlot();

}  // namespace zob
