#pragma once
// The scoring form. Its opener hands it its mode (scoringBoardFor) and sets the same job on the
// sheet: kCellBoxDeviation or kDeviationScores open it for deviation scores of an existing item
// ("偏差値記入", no board, the current item offered as the raw score), kScoring for scoring a test
// against the board ("zobペルナ採点盤"); the openers set its two board-file buttons after the
// show. Deviation scores asked from the cell box need no target box until their first run, which
// turns the mode into kDeviationScores.
//
// The run button checks the board and the four item boxes, tells the first fault with a message
// and leaves the focus on the box at fault; nothing is written before every check has passed.
// Then the table is scored (scoring_pass.h), the form closes, and when a record took part the
// summary window shows the item's figures; when none did, that is said, so that a run without a
// result does not end in silence. Command2 (Esc) and closing the form end the job without
// a run. Every end leaves the job empty and the sheet redrawn; a run keeps the range.
//
// The board is typed through the editor box Text1, which always shows the grid's current cell
// (board_editor.cpp); Command4 and Command3 save the board to a file beside the table and read
// one back (score_board_files.h).

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/grid.h"
#include "platform/ui/option_button.h"
#include "platform/ui/textbox.h"
#include "scoring/score_board_files.h"
#include "scoring/scoring_pass.h"
#include "sheet/job.h"
#include "speech/focus_announce.h"
#include "speech/key_table.h"

namespace zob {

// Said after a run in which no record had a usable raw score.
inline constexpr char16_t kNoScoresTakePart[] = u"素点ﾉｱﾙ記録ｶﾞﾅｲﾀﾒ､集計ﾊ ｱﾘﾏｾﾝ｡";

class FrmSAITEN : public platform::ui::Form {
 public:
  FrmSAITEN();

  platform::ui::Label Label1{this, "Label1"};    // the instruction
  platform::ui::Label Label11{this, "Label11"};  // "採点盤"
  platform::ui::Grid Grid1{this, "Grid1"};       // the board
  platform::ui::TextBox Text1{this, "Text1"};    // the board's editor
  platform::ui::Label Label6{this, "Label6"};    // "採点結果記入項目番号"
  platform::ui::Label Label2{this, "Label2"};
  platform::ui::TextBox Text2{this, "Text2"};  // raw-score item
  platform::ui::Label Label3{this, "Label3"};
  platform::ui::TextBox Text3{this, "Text3"};  // T-score item
  platform::ui::Label Label4{this, "Label4"};
  platform::ui::TextBox Text4{this, "Text4"};  // z-score item
  platform::ui::Label Label5{this, "Label5"};
  platform::ui::TextBox Text5{this, "Text5"};  // 5-level item
  platform::ui::TextBox Text6{this, "Text6"};  // board name
  platform::ui::Label Label7{this, "Label7"};  // the guide line
  // The last record scored: its number, ID and score.
  platform::ui::Label Label8{this, "Label8"};
  platform::ui::Label Label9{this, "Label9"};
  platform::ui::Label Label10{this, "Label10"};
  platform::ui::OptionButton Option1{this, "Option1"};
  platform::ui::OptionButton Option2{this, "Option2"};
  platform::ui::CommandButton Command1{this, "Command1"};  // "実行"
  platform::ui::CommandButton Command2{this, "Command2"};  // "中止(ESC)"
  platform::ui::CommandButton Command3{this, "Command3"};  // "採点盤読込"
  platform::ui::CommandButton Command4{this, "Command4"};  // "採点盤保存"

  // 1 while the form fills its own boxes: nothing is said then.
  int editorSetByProgram = 0;

  void Form_Load() override;
  void Form_Unload(int& cancel) override;
  void Form_KeyDown(int& keyCode, int& shift) override;
  void Form_KeyUp(int& keyCode, int& shift) override;
  // The form's announcer of its active control; silent while editorSetByProgram is 1.
  void talkS(platform::Text& kind);
  // The focus put on one of the form's controls. The load gives the first box the focus while
  // the form says nothing, so a box that has it already says its arrival now.
  void focusOn(platform::ui::Control& control);

 protected:
  void design() override;

 private:
  // A fault found by the checks: its message and the box that gets the focus.
  struct Fault {
    platform::Text message;
    platform::ui::Control* box = nullptr;
  };

  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Command4_Click();
  // The board's editor (board_editor.cpp).
  std::vector<FocusRow> focusRows();
  void wireBoardEditor();
  void showColumnPrompt();
  void Text1_Change();
  void Text1_GotFocus();
  // The form's keys: the editor box's moves over the board, each followed by the column's
  // prompt, then its other keys; the item-number boxes' and the board name box's keys. A key in
  // an item box comes with the box: 0 for Text2 .. 3 for Text5.
  struct BoxKeyPress {
    FrmSAITEN& form;
    int& keyCode;
    int& shift;
    int itemBox = 0;
  };
  enum class KeyStage {
    kBoardMove,
    kText1Down,
    kText1Press,
    kItemBoxDown,
    kItemBoxPress,
    kText6Up
  };
  using Key = KeyRow<BoxKeyPress, KeyStage>;
  static std::span<const Key> keys();
  void Text1_KeyDown(int& keyCode, int& shift);
  void stepDown();
  void stepUp();
  void clearAndMoveAcross(int step);
  void chooseBoardItem();
  void Text1_KeyPress(int& keyAscii);
  void itemBoxGotFocus(const platform::Text& guide);
  void itemBox_KeyDown(int box, int& keyCode, int& shift);
  void itemBox_KeyPress(int box, int& keyAscii);
  static bool choosesItem(const BoxKeyPress& press);
  static bool entersItemNumber(const BoxKeyPress& press);
  void Text6_KeyUp(int& keyCode, int& shift);
  void sayText6Selection(int keyCode);
  void sayText6Guide();
  void moveAcross(int step);
  void appendBoardRow();
  void insertBoardRow();
  void deleteBoardRow();
  void commitAndAdvance();
  void sayBoxText(const platform::ui::TextBox& box);

 public:
  // The window's key table as the key guides read it.
  static KeyTableView keyView();

  // What the opener handed (scoringBoardFor).
  Job mode = Job::kScoring;

 private:
  // The board-file dialogs' steps: the board on the form written, a board read shown.
  BoardFileSteps boardFileSteps();
  ScoreBoard boardOnForm() const;
  void showBoard(const ScoreBoard& board);
  void setBoardCell(int row, int col, const Text& text);

  Fault checkScoringBoard();
  Fault checkResultBoxes();
  void dropEmptyBoardRows();
  Fault checkBoardRow(int row);
  bool runScoring();
  ScoringJob scoringJob() const;
  void showProgress(const LastScored& last);

  long text6SelLength = 0;  // Text6's selection at its last key release
  FocusAnnouncer focus_;
};

// The form's default instance (loads it when it is not loaded).
FrmSAITEN& frmSAITEN();
// Its slot: whether it is loaded, and the object without loading it.
platform::ui::FormSlot<FrmSAITEN>& frmSAITENSlot();
// The form handed its mode, then loaded when it is not.
FrmSAITEN& scoringBoardFor(Job mode);

// The guide line of a board column: for the answer and the points it names the question by the
// row's item number and the first ten characters of its name.
platform::Text boardColumnPrompt(int col, const platform::Text& item, const platform::Text& name);

// The deviation-score modes of the form; any other opens it for scoring.
bool isDeviationMode(Job job);

}  // namespace zob
