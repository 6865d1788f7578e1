#pragma once
// The string search window: the user types a string, sets four options and presses Enter; the
// main window's cursor goes to the next cell that holds the string, forward or backward with
// wrap-around, and the hit is said ("見つかりました!!ぎょう 12項目 3"). Enter again finds the
// next one, up to the cell where the run of searches began, which is tested last. Esc ends the
// search with the cursor on the hit; 検索前状態 puts it back where the window was opened.
//
// The main window's search command shows it modeless for Job::kSearch (normal mode); a graph
// window asks through askGraphSearch (graph mode), where the search button only hands the string
// and the options back (the item to search in SearchState::searchItem).
//
// While a scan runs the main window and the sheet are disabled and only this window's own
// controls act: Esc, the cancel button or the close box stop the scan after the record it is
// reading. The run of searches (searchStart) outlives the window's closing.

#include <optional>

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/inert_controls.h"
#include "platform/ui/textbox.h"
#include "platform/ui/timer_control.h"
#include "search/string_search.h"
#include "speech/focus_announce.h"
#include "speech/key_table.h"

namespace zob {

// What a graph window's search asked for; no string: closed without a search.
struct GraphSearch {
  std::optional<Text> searched;
  bool allItems = false, wholeCell = false, caseMatters = false;
};

class FrmSRCH : public platform::ui::Form {
 public:
  platform::ui::Label Label1{this, "Label1"};
  platform::ui::TextBox Text1{this, "Text1"};
  platform::ui::CommandButton Command1{this, "Command1"};
  platform::ui::Frame Frame1{this, "Frame1"};
  platform::ui::CheckBox Check1{this, "Check1"};  // all items, else only searchItem
  platform::ui::CheckBox Check2{this, "Check2"};  // equal, else contains
  platform::ui::CheckBox Check3{this, "Check3"};  // letter case counts
  platform::ui::CheckBox Check4{this, "Check4"};  // backward
  platform::ui::Label Label3{this, "Label3"};
  platform::ui::Label Label2{this, "Label2"};  // "全項目" or searchItem
  platform::ui::Label LabelIX{this, "LabelIX"};
  platform::ui::CommandButton Command2{this, "Command2"};
  platform::ui::CommandButton Command3{this, "Command3"};
  platform::ui::TimerControl Timer1{this, "Timer1"};

  FrmSRCH();
  void Form_Load() override;
  void Form_Activate() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  void Form_Unload(int& cancel) override;
  void Form_KeyDown(int& keyCode, int& shift) override;
  void Form_KeyUp(int& keyCode, int& shift) override;

  // 1 disables the main window and the sheet for a scan; any other value enables them.
  void frm1lock(int& lock);
  void talkS(Text& kind);

  // The window's own key table as the key guides read it.
  static KeyTableView keyView();

  // The run of searches: element 0 (open), 1 and 2 (its start cell).
  SearchRun searchStart;

  // What the opener handed: shown by a graph window, nothing is scanned (searchWindowFor).
  bool graphMode = false;
  // What the user chose in graph mode: set as the search button closes the window.
  GraphSearch chosen;

 protected:
  void design() override;

 private:
  class Scan;
  enum class KeyStage { kCheck1Press, kText1Press };
  using Key = KeyRow<FormKeyPress<FrmSRCH>, KeyStage>;
  static std::span<const Key> keys();

  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Check1_Click();
  void Check1_KeyPress(int& keyAscii);
  void Check1_Enter();
  void Text1_GotFocus();
  void Text1_Change();
  void Text1_KeyPress(int& keyAscii);
  void Text1_Enter();
  void Timer1_Timer();
  Text text1Description() const;

  void startScan();
  void handBack();
  void showHit();
  void endRound(const SearchOptions& options);
  SearchOptions options() const;

  long openRecord = 0;
  int openItem = 0;
  int stopRequest = 0;
  bool scanning_ = false;
  int loads_ = 0;  // loads so far: a scan stops when its window was closed meanwhile

  FocusAnnouncer focus_;
};

// The window's default instance (loads it when it is not loaded).
FrmSRCH& frmSRCH();
// Its slot: whether it is loaded, and the object without loading it.
platform::ui::FormSlot<FrmSRCH>& frmSRCHSlot();
// The window handed whether a graph window shows it, then loaded when it is not.
FrmSRCH& searchWindowFor(bool graphMode);
// A graph window's search: the window shown modal in graph mode until the user searches or
// closes it. `withDirection` false: the back button and the direction box are off as it shows.
GraphSearch askGraphSearch(bool withDirection);

}  // namespace zob
