#pragma once
// The rank correlation window ("RS"): the first and last items of group 1 (Text1, Text2) and of
// group 2 (Text3, Text4), whether 0 takes part (Check1 ticked) and whether KEKKA.TXT starts
// afresh (Check2 ticked), and the folder of KEKKA.TXT in the drive and folder lists. The opener
// shows it, then fills the boxes and the lists with speech off.
//
// Every control speaks itself when the focus arrives and again on the say-again keys; a box says
// its text and its guide when it changes, the character at the caret on Left and Right and the
// selection on Shift+Left and Shift+Right, each box remembering its own last selection length.
// Ctrl+L in a box opens the item list, which writes the chosen item's number into it. The lists
// are those of viewers/results_folder_lists.h, their folder moves unsaid; a folder change shows
// the results path in Label1, unless what the opener handed (rankWindowFor) shows the change in
// another window.
//
// Run (a click or Enter on the button; it is not the default) checks the two item ranges
// (rank_ranges.h) and runs the Spearman job (spearman_job.h) over the designated record range or
// the whole table; while it runs the button starts nothing. A completed run closes the window;
// one that could not write KEKKA.TXT leaves it open. Cancel (Esc) closes the window, ends the job
// on the sheet and sets the job kStop, which stops a run before its next pair.

#include <array>
#include <functional>
#include <span>

#include "platform/ui/controls.h"
#include "platform/ui/file_lists.h"
#include "platform/ui/form.h"
#include "platform/ui/textbox.h"
#include "speech/focus_announce.h"
#include "speech/key_table.h"
#include "viewers/results_folder_lists.h"

namespace zob {

class FrmRS : public platform::ui::Form {
 public:
  FrmRS();

  // in tab order
  platform::ui::TextBox Text1{this, "Text1"};              // group 1: first item
  platform::ui::TextBox Text2{this, "Text2"};              // group 1: last item
  platform::ui::TextBox Text3{this, "Text3"};              // group 2: first item
  platform::ui::TextBox Text4{this, "Text4"};              // group 2: last item
  platform::ui::CheckBox Check1{this, "Check1"};           // "0排除/含める"
  platform::ui::CheckBox Check2{this, "Check2"};           // "kekka.text追加/新規"
  platform::ui::CommandButton Command1{this, "Command1"};  // "実行"
  platform::ui::CommandButton Command2{this, "Command2"};  // "ｷｬﾝｾﾙ"
  platform::ui::DriveListBox Drive1{this, "Drive1"};
  platform::ui::DirListBox Dir1{this, "Dir1"};
  platform::ui::CommandButton Command3{this, "Command3"};  // "フォルダ作成(&F)"
  platform::ui::FileListBox File1{this, "File1"};
  platform::ui::Label Label1{this, "Label1"};  // the guide, then the results path
  platform::ui::Label Label2{this, "Label2"};
  platform::ui::Label Label4{this, "Label4"};
  platform::ui::Label Label5{this, "Label5"};
  platform::ui::Label Label6{this, "Label6"};
  platform::ui::Label Label3{this, "Label3"};

  void Form_KeyDown(int& keyCode, int& shift) override;
  void Form_KeyUp(int& keyCode, int& shift) override;
  void Form_Unload(int& cancel) override;
  // The window's announcer of its own active control.
  void talkS(Text kind);

  // The window's key table as the key guides read it.
  static KeyTableView keyView();

  // What the opener handed (rankWindowFor): run at each folder change; true when another window
  // has shown the change, and Label1 then stays as it is. Empty: the change is always this
  // window's.
  std::function<bool()> folderShownElsewhere;

 protected:
  void design() override;

 private:
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Command3_GotFocus();
  // A key in item box `box` (0 .. 3).
  struct BoxKeyPress {
    FrmRS& form;
    int& keyCode;
    int& shift;
    int box;
  };
  enum class KeyStage { kItemBoxDown, kItemBoxUp };
  using Key = KeyRow<BoxKeyPress, KeyStage>;
  static std::span<const Key> keys();
  static bool choosesItem(const BoxKeyPress& press);
  static bool saysSelection(const BoxKeyPress& press);
  static bool saysCaretChar(const BoxKeyPress& press);
  void itemBox_Change(int box);
  void itemBox_KeyDown(int box, int keyCode, int shift);
  void itemBox_KeyUp(int box, int keyCode, int shift);
  void Dir1_Changed();
  platform::ui::TextBox& itemBox(int box);

  // Per item box, the selection length at its last Shift+Left or Shift+Right release.
  std::array<int, 4> prevSelLength{};
  bool running_ = false;
  ResultsFolderLists lists{Drive1, Dir1, File1, [this] { Dir1_Changed(); }, false};
  FocusAnnouncer focus_;
};

// The window's default instance (loads it when it is not loaded).
FrmRS& frmRS();
// Its slot: whether it is loaded, and the object without loading it.
platform::ui::FormSlot<FrmRS>& frmRSSlot();
// The window handed what a folder change does beside it, then loaded when it is not.
FrmRS& rankWindowFor(std::function<bool()> folderShownElsewhere);

}  // namespace zob
