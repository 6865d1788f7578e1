#pragma once
// The extraction of records by a table of item conditions. The user types the table in the grid
// Grid1 through the box Text1 (one condition a row: type L or N, item number, operator,
// condition), sets the three options and presses the search button, which checks and normalises
// the table and, when it is sound, hands the job ("MSRCH") to the output-file dialog. That
// dialog's execute gives the search button the focus, which is where the extraction run starts;
// its cancel gives the table back.
//
// The run (form7_run.cpp) checks the table again, prepares the output named in the dialog and
// scans the table from record 1, yielding at every record. Hits go to a work file of the output
// that takes its place when the run ends: at once in automatic mode; one by one, the scan stops at
// each hit until the user extracts it (Command3) or skips it (Command4), each of which scans on.
// Past the last record the end question offers to stay on the table, to go to the output or to
// search again, which a new run does into the same output when Command1 next gets the focus.
// The end button (Command2) asks a scan to stop and asks the same question with yes and no only.
//
// The grid's editor keeps the box on the grid's current cell in one of two modes: insert (the box
// shows the cell and writes every change into it) and overwrite (the box starts empty and Enter
// stores it); Enter checks the type and the item number and moves on, adding a row after the
// last; Shift+Ctrl+Ins and Shift+Ctrl+Del insert and delete a row. Every cell reached is said by
// its column's heading; every change of the box is said.

#include <array>
#include <memory>
#include <vector>

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/grid.h"
#include "platform/ui/inert_controls.h"
#include "platform/ui/textbox.h"
#include "search/condition_scan.h"
#include "search/condition_table.h"
#include "speech/focus_announce.h"
#include "speech/grid_cell_editor.h"
#include "speech/key_table.h"

namespace zob {

class OutputWorkFile;

class Form7 : public platform::ui::Form {
 public:
  platform::ui::TextBox Text1{this, "Text1"};
  platform::ui::CheckBox Check1{this, "Check1"};  // letter case counts
  platform::ui::CheckBox Check2{this, "Check2"};  // automatic, else one by one
  platform::ui::CheckBox Check3{this, "Check3"};  // negative logic
  platform::ui::CommandButton Command1{this, "Command1"};
  platform::ui::CommandButton Command2{this, "Command2"};
  platform::ui::CommandButton Command3{this, "Command3"};
  platform::ui::CommandButton Command4{this, "Command4"};
  platform::ui::Grid Grid1{this, "Grid1"};
  platform::ui::Label Label1{this, "Label1"};
  platform::ui::Label Label2{this, "Label2"};
  platform::ui::Label Label3{this, "Label3"};
  platform::ui::Label Label4{this, "Label4"};
  platform::ui::Label Label5{this, "Label5"};
  platform::ui::Label Label6{this, "Label6"};
  platform::ui::Label Label7{this, "Label7"};
  platform::ui::Label Label8{this, "Label8"};  // the editor's mode
  platform::ui::Label Label9{this, "Label9"};
  platform::ui::Line Line1{this, "Line1"};
  platform::ui::Line Line2{this, "Line2"};
  platform::ui::Line Line3{this, "Line3"};
  platform::ui::Line Line4{this, "Line4"};
  platform::ui::Line Line5{this, "Line5"};

  Form7();
  ~Form7() override;
  void Form_Load() override;
  void Form_Unload(int& cancel) override;
  void Form_KeyDown(int& keyCode, int& shift) override;
  void Form_KeyUp(int& keyCode, int& shift) override;

  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Command4_Click();
  void talkS(Text& kind);

  // The last row a scan tests (rows 0 .. lastConditionRow); never past the grid's last row.
  int lastConditionRow = 1;
  // The rows a scan tests (0 .. lastConditionRow), as the grid holds them.
  std::vector<ConditionRow> conditionRows();
  int stopRequest = 0;
  GridCellEditor gridEditor;

  // The window's key table as the key guides read it.
  static KeyTableView keyView();

 protected:
  void design() override;

 private:
  // --- the window (form7.cpp)
  void Command1_GotFocus();
  void sayButton(const char16_t* words);
  Text checkConditionTable();
  bool tableIsSound();
  void outputNamed();
  void outputCancelled();

  // --- the run (form7_run.cpp)
  bool runIsOpen() const;
  void startRun();
  bool prepareRun();
  void giveRunBack();
  void scanOn(ConditionLeg leg);
  void stopAtHit(ConditionLeg leg);
  void showStop();
  void askRunEnd(ConditionLeg leg);
  void endRun(int answer, bool closeForm2, bool quietEnd);
  void endRunByButton();
  void failRun(const std::exception& failure);
  bool legMayGoOn();
  void closeOutput();
  Text runQuestion(const Text& heading) const;

  // --- the grid's editor (form7_grid_editor.cpp)
  void wireGridEditor();
  void Grid1_RowColChange();
  void Label8_Click();
  void Text1_Change();
  void Text1_GotFocus();
  enum class KeyStage { kText1Down, kText1Press, kText1Up };
  using Key = KeyRow<FormKeyPress<Form7>, KeyStage>;
  static std::span<const Key> keys();
  void Text1_KeyDown(int& keyCode, int& shift);
  void Text1_KeyPress(int& keyAscii);
  void Text1_KeyUp(int keyCode, int shift);
  void chooseItem();
  void switchEditMode();
  void stepDown();
  void stepUp();
  void sayBoxReading();
  void sayCellReading();
  void sayTableGuide();
  void highlightColumn(int column);
  std::array<platform::ui::Label*, 5> headings();
  Text columnPrompt();
  Text cellReading();
  void landOn(int row, int col);
  void numberRow(int row);
  void addRowAtEnd();
  void commitBoxBeforeRowChange();
  void insertConditionRow();
  void deleteConditionRow();
  void moveSideways(int step);
  void enterCell();
  Text cellRefusal(int column, Text& boxText) const;

  // The output of the run that is open, from its start until the end question takes it.
  std::unique_ptr<OutputWorkFile> output_;
  bool preparingRun_ = false;  // a run checks its table and opens its output
  bool scanning_ = false;      // a scan yields: extract and skip wait for it
  bool waitsAtHit_ = false;    // one by one, the hit in work slot 1 waits for extract or skip
  FocusAnnouncer focus_;
};

// The window's default instance (loads it when it is not loaded).
Form7& form7();
// Its slot: whether it is loaded, and the object without loading it.
platform::ui::FormSlot<Form7>& form7Slot();

}  // namespace zob
