/*
 * Runs the form that scores answers against a board of questions, or works out deviation scores
 * from an item already holding raw scores; mode decides which. Execute checks the boxes and the
 * board, packs them into a ScoringJob, passes it to scoreTable and puts the outcome into frmMEAN.
 * The number of board rows in use travels in search().hitCount: the board check sets it and
 * building the job reads it, so in scoring mode the check has to come first. Boards are also
 * written to and read from files through steps handed to the file dialogs.
 */
#include "scoring/frm_saiten.h"

#include <algorithm>
#include <limits>

#include "files/frm_sbhoz.h"
#include "files/frm_sbread.h"
#include "platform/number/number.h"
#include "platform/text/strings.h"
#include "platform/ui/runtime.h"
#include "scoring/score_board_files.h"
#include "search/search_state.h"
#include "sheet/form1.h"
#include "sheet/range_masks.h"
#include "sheet/sheet_redraw.h"
#include "sheet/sheet_state.h"
#include "sheet/status_boxes.h"
#include "speech/frm_ok.h"
#include "speech/speech.h"
#include "stats_correlation/frm_mean.h"
#include "storage/storage_state.h"

namespace zob {
namespace {

using platform::Text;
using platform::Trim;
using platform::Val;

constexpr int kBoardRows = 11;  // the header and ten questions
constexpr int kBoardColumns = 5;
constexpr double kPointsLimit = 1000;  // points lie strictly between -1000 and 1000

bool isBlank(const Text& text) {
  return Trim(text).empty();
}

// The text of a board cell, trimmed.
Text boardCell(const platform::ui::Grid& grid, int row, int col) {
  return Trim(grid.cellText(row, col));
}

// Brings the sheet back after the form: what every way of ending it does.
void returnToSheet() {
  sheet().job = Job::kNone;
  StorageState& st = storage();
  refreshSheet(st.currentItem);
  setMainCaption();
  updateStatusBoxes(st.currentRecord, st.currentItem, u"");
}

// The board-file dialogs go with the form.
void unloadBoardFileDialogs() {
  // The slot is asked first, so a dialog that is not open is left alone.
  if (frmSBHOZSlot().isLoaded()) frmSBHOZSlot().object().Unload();
  if (frmSBreadSlot().isLoaded()) frmSBreadSlot().object().Unload();
}

// Two numbers joined as the summary shows a band: " 65 ---  55".
Text band(double high, double low) {
  return platform::Str(high) + u" --- " + platform::Str(low);
}

// Fills frmMEAN's boxes while that window is still unseen; Command1_Click shows it once this form
// has closed. The deviation flag changes only the heading.
void fillSummary(const ScoreSummary& s, int rawItem, bool deviation) {
  using platform::Str;
  FrmMEAN& form = frmMEAN();
  form.Text1.setText(Str(s.firstRecord));
  form.Text2.setText(Str(s.lastRecord));
  form.Text3.setText(Str(rawItem));
  form.Label25.setCaption(Trim(storage().itemName[rawItem]));
  form.Label12.setCaption(deviation ? u"偏差値記入ﾒﾆｭｰ実行結果－－－－"
                                    : u"採点メニュ－実行による結果－－－－");
  form.Label13.setCaption(Str(s.sum));
  form.Label14.setCaption(Str(s.mean));
  form.Label15.setCaption(Str(s.sd));
  form.Label16.setCaption(Str(s.sd1));
  form.Label17.setCaption(Str(s.n));
  // The records of the range that were left out of the figures: records 1 to 40 with n 37 give 3.
  form.Label23.setCaption(Str(s.lastRecord - s.firstRecord + 1 - s.n));
  form.Label18.setCaption(band(s.maximum, s.minimum));
  // The three bands reach half, one and one and a half SDs to either side of the mean. A mean of
  // 60 with an SD of 10 gives 65 to 55, 70 to 50 and 75 to 45.
  form.Label19.setCaption(band(s.mean + 0.5 * s.sd, s.mean - 0.5 * s.sd));
  form.Label20.setCaption(band(s.mean + s.sd, s.mean - s.sd));
  form.Label21.setCaption(band(s.mean + 1.5 * s.sd, s.mean - 1.5 * s.sd));
}

}  // namespace

// Both deviation jobs share the layout without a board and skip the board check. They differ until
// runScoring turns the cell box one into kDeviationScores.
bool isDeviationMode(Job job) {
  return job == Job::kCellBoxDeviation || job == Job::kDeviationScores;
}

// The last argument tells the announcer when to keep quiet: while editorSetByProgram is 1, as
// Form_Load sets it during the build.
FrmSAITEN::FrmSAITEN()
    : Form("frmSAITEN"),
      focus_(*this, nullptr, nullptr, focusRows(), [this] { return editorSetByProgram == 1; }) {
  Command1.onClick = [this] { Command1_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
  Command3.onClick = [this] { Command3_Click(); };
  Command4.onClick = [this] { Command4_Click(); };
  wireBoardEditor();
}

void FrmSAITEN::design() {
  Move(0, 0, 9600, 7200);
  setKeyPreview(true);
  Label1.setCaption(
      u"採点項目､正解､配点と得点記入項目番号を指定すると採点欄に素点Ｔスコア､ｚ得点、５段階評価値が"
      u"記入されます。正答が二つ以上ある場合は同じ項目を複数指定してください。採点結果を記入したく"
      u"な"
      u"ければ項目番号を空欄にしておいて下さい。但し素点記入項目は必ず指定のこと。ID項目を除き全項"
      u"目"
      u"が空白または*の者は欠席者として除外され計算。");
  Label1.Move(120, 120, 9300, 960);
  Label1.setWordWrap(true);
  Label11.setCaption(u"採点盤");
  Label11.Move(120, 1140, 1200, 300);
  Grid1.Move(120, 1440, 5400, 3600);
  Text1.Move(120, 5100, 5400, 315);
  Label6.setCaption(u"採点結果記入項目番号");
  Label6.Move(5760, 1140, 3600, 300);
  const struct {
    platform::ui::Label& label;
    const char16_t* caption;
    platform::ui::TextBox& box;
  } boxes[] = {{Label2, u"素点", Text2},
               {Label3, u"Ｔ得点", Text3},
               {Label4, u"ｚ得点", Text4},
               {Label5, u"5段階値", Text5}};
  int top = 1440;
  for (const auto& row : boxes) {
    row.label.setCaption(row.caption);
    row.label.Move(5760, top, 1200, 300);
    row.box.Move(7080, top, 1215, 315);
    top += 480;
  }
  // Four boxes at steps of 480 from 1440 leave top at 3360, and the controls below are placed from
  // there. This locked box shows the board's name, which showBoard fills in.
  Text6.Move(5760, top, 3600, 315);
  Text6.setLocked(true);
  Label7.setCaption(u"素点記入項目を記入してください");
  Label7.Move(5760, top + 480, 3600, 300);
  Label8.Move(5760, top + 840, 1200, 300);
  Label9.Move(7080, top + 840, 1200, 300);
  Label10.Move(8280, top + 840, 1200, 300);
  Option1.setCaption(u"平均、SD、範囲の表示");
  Option1.Move(120, 5520, 3600, 300);
  Option1.setValue(true);
  Option1.setEnabled(false);
  Option2.setCaption(u"個人ﾃﾞｰﾀのﾌﾟﾘﾝﾄｱｳﾄ");
  Option2.Move(3840, 5520, 3600, 300);
  Option2.setEnabled(false);
  Command1.setCaption(u"実行");
  Command1.Move(120, 6120, 1455, 495);
  Command2.setCaption(u"中止(ESC)");
  Command2.setCancel(true);
  Command2.Move(1680, 6120, 1455, 495);
  Command3.setCaption(u"採点盤読込");
  Command3.Move(3240, 6120, 1455, 495);
  Command4.setCaption(u"採点盤保存");
  Command4.Move(4800, 6120, 1455, 495);
}

// Nothing is said while the form is built.
void FrmSAITEN::Form_Load() {
  editorSetByProgram = 1;
  if (isDeviationMode(mode)) {
    Text1.setEnabled(false);
    Text1.setVisible(false);
    Grid1.setVisible(false);
    // The sheet's current item is offered as the raw score item; the user can still change it.
    Text2.setText(platform::Str(storage().currentItem));
    Label1.setCaption(Text(u"指定した項目を素点として記録範囲のﾃﾞｰﾀのM,SD,"
                           u"Nを求め各人の偏差値（Ｔ、ｚ、５段階値）を"
                           u"指定項目に記入します。") +
                      u"なお前もっての範囲指定無き場合は、全記録を範囲とします。");
    setCaption(u"偏差値記入");
  } else {
    // Execute stays disabled on a fresh board. Reading a board file enables it through the last of
    // the boardFileSteps.
    Command1.setEnabled(false);
    Text1.setEnabled(true);
    Grid1.setRows(kBoardRows);
    Grid1.setCols(kBoardColumns);
    const char16_t* headers[] = {u"採点順", u"項目番号", u"項目名", u"正解", u"配点"};
    for (int col = 0; col < kBoardColumns; ++col) {
      // The grid writes its text into the current cell, so row and column are set before each
      // setText.
      Grid1.setRow(0);
      Grid1.setCol(col);
      Grid1.setText(headers[col]);
    }
    const long unit = sheet().charWidthUnit;
    // Widths of columns 1 to 4 in character units, hence the col - 1 below. The item name gets 19
    // units, and column 0 keeps the width it has.
    const int widths[] = {9, 19, 6, 6};
    for (int col = 1; col < kBoardColumns; ++col)
      Grid1.setColWidth(col, static_cast<int>(widths[col - 1] * unit));
    Grid1.setCol(0);
    for (int row = 1; row < kBoardRows; ++row) {
      Grid1.setRow(row);
      Grid1.setText(platform::Str(row));
    }
    // The filling above moved the current cell; it goes back to the item number of the first
    // question, where entry begins.
    Grid1.setRow(1);
    Grid1.setCol(1);
    setCaption(u"zobペルナ採点盤");
  }
  // The form is shown before the flag is cleared, so focus moves caused by showing it are still
  // covered by the silence.
  Show();
  editorSetByProgram = 0;
}

void FrmSAITEN::Form_Unload(int&) {
  returnToSheet();
}

// The run: the checks, then the pass; the form closes and the summary follows when a record took
// part.
void FrmSAITEN::Command1_Click() {
  // A deviation run has its grid hidden and uses no questions, so only the result boxes are
  // checked.
  if (!isDeviationMode(mode)) {
    const Fault fault = checkScoringBoard();
    // checkScoringBoard has already beeped and moved the focus, so only the message is left to
    // give. For the result boxes below, the focus is set here after the message.
    if (fault.box) {
      msgOK(fault.message, u"採点表の記入ミス");
      return;
    }
  }
  const Fault fault = checkResultBoxes();
  if (fault.box) {
    msgOK(fault.message, u"記入欄指定ミス");
    fault.box->SetFocus();
    return;
  }
  // The pass reads the boxes and the grid and writes the progress labels, so it runs before the
  // form is unloaded.
  const bool summarised = runScoring();
  Unload();
  unloadBoardFileDialogs();
  if (summarised) {
    // Modal: the call returns when the user closes the summary, and only then does endJob below
    // run.
    frmMEAN().Show(platform::ui::vbModal);
  } else {
    Text said = kNoScoresTakePart;
    talk(said);
  }
  endJob(1);
}

void FrmSAITEN::Command2_Click() {
  // The sheet is brought back by Form_Unload, so nothing more is needed for it here.
  Unload();
  unloadBoardFileDialogs();
}

void FrmSAITEN::Command3_Click() {
  openBoardReadDialog(boardFileSteps());
}

void FrmSAITEN::Command4_Click() {
  openBoardSaveDialog(boardFileSteps());
}

// The steps for writing, showing and finishing work on the form at the moment a dialog calls them,
// so a save takes the board as it stands then, not as it was when the dialog opened. They hold a
// pointer to this form and must not be called after it is gone.
BoardFileSteps FrmSAITEN::boardFileSteps() {
  return {[this](const Text& path) { writeBoardFile(path, boardOnForm()); },
          [this](const Text& path) { showBoard(readBoardFile(path)); },
          [this] {
            // Enabling comes first, as a disabled button cannot take the focus.
            Command1.setEnabled(true);
            Command1.SetFocus();
          }};
}

// Texts are taken as typed, untrimmed, and rows without text are included. The item name in column
// 2 is left out because showBoard looks it up again in the open table.
ScoreBoard FrmSAITEN::boardOnForm() const {
  ScoreBoard board{Text6.Text(), Text2.Text(), Text3.Text(), Text4.Text(), Text5.Text(), {}};
  for (int row = 1; row < Grid1.Rows(); ++row)
    board.questions.push_back(
        {Grid1.cellText(row, 1), Grid1.cellText(row, 3), Grid1.cellText(row, 4)});
  return board;
}

// The board read replaces the boxes and, when it has questions, the rows; each row's name is the
// open table's name of its item.
void FrmSAITEN::showBoard(const ScoreBoard& board) {
  Text6.setText(board.name);
  Text2.setText(board.raw);
  Text3.setText(board.t);
  Text4.setText(board.z);
  Text5.setText(board.level);
  // A file without questions changes the boxes only; the rows on the form stay.
  if (board.questions.empty()) return;
  // setBoardCell moves the current cell, so the user's place is noted here and restored at the
  // end.
  const int row = Grid1.Row(), col = Grid1.Col();
  Grid1.setRows(static_cast<int>(board.questions.size()) + 1);
  for (int r = 1; r < Grid1.Rows(); ++r) {
    const BoardQuestion& q = board.questions[r - 1];
    setBoardCell(r, 0, platform::Str(r));
    setBoardCell(r, 1, q.item);
    setBoardCell(r, 2, storage().itemName[*boardItemNumber(q.item)]);
    setBoardCell(r, 3, q.answer);
    setBoardCell(r, 4, q.points);
  }
  // The new board may be shorter: with the cell on row 8, a board of five questions has 6 grid
  // rows, and the cell goes to row 5.
  Grid1.setRow(std::min(row, Grid1.Rows() - 1));
  Grid1.setCol(col);
}

void FrmSAITEN::setBoardCell(int row, int col, const Text& text) {
  Grid1.setRow(row);
  Grid1.setCol(col);
  Grid1.setText(text);
}

// The four boxes against the items of the table and against each other, then the board. The box
// at fault gets the focus.
FrmSAITEN::Fault FrmSAITEN::checkScoringBoard() {
  const int itemCount = storage().itemCount;
  const struct {
    platform::ui::TextBox& box;
    const char16_t* message;
  } items[] = {{Text2, u"素点記入項目番号が不適切"},
               {Text3, u"Tscore記入項目番号が不適切"},
               {Text4, u"Zscore記入項目番号が不適切"},
               {Text5, u"5段階値記入項目番号が不適切"}};
  Fault fault;
  for (const auto& item : items) {
    // A blank box is no fault at this point; checkResultBoxes later insists on the raw score item.
    if (isBlank(item.box.Text())) continue;
    const double number = Val(item.box.Text());
    if (number <= 0 || number > itemCount) {
      fault = {item.message, &item.box};
      break;
    }
  }
  if (!fault.box) {
    // Every pair is compared; the last that names one item twice is told.
    const Text raw = Trim(Text2.Text()), t = Trim(Text3.Text()), z = Trim(Text4.Text()),
               level = Trim(Text5.Text());
    if (t == raw) fault = {u"T得点記入項目が素点記入項目と同じ", &Text3};
    if (z == raw) fault = {u"Z得点記入項目が素点記入項目と同じ", &Text4};
    if (level == raw) fault = {u"5段階値項目が素点記入項目と同じ", &Text5};
    // T, z and level may each be left blank, so they are compared with one another only when the
    // first of the pair is filled in. Two blanks are not a clash.
    if (!t.empty()) {
      if (z == t) fault = {u"Z得点記入項目がT得点記入項目と同じ", &Text4};
      if (level == t) fault = {u"5段階値記入項目がT値記入項目と同じ", &Text5};
    }
    if (!z.empty() && level == z) fault = {u"5段階値記入項目がZ得点記入項目と同じ", &Text5};
  }
  if (!fault.box) {
    // This sets hitCount, which the two lines below depend on. Board faults point at Text1, the
    // board's editor, and the loop stops at the first faulty row.
    dropEmptyBoardRows();
    if (search().hitCount == 0) fault = {u"ﾋｮｳが未記入", &Text1};
    for (int row = 1; !fault.box && row <= search().hitCount; ++row) fault = checkBoardRow(row);
  }
  if (fault.box) {
    platform::ui::Beep();
    fault.box->SetFocus();
  }
  return fault;
}

// The board rows in use are those up to the last with any text; the grid loses the empty rows
// after it, down to one board row.
void FrmSAITEN::dropEmptyBoardRows() {
  // A reference, so each decrement below changes the shared count itself.
  long& used = search().hitCount;
  used = Grid1.Rows() - 1;
  // Works upward from the bottom, since setRows takes rows off the end. With 11 grid rows and text
  // in questions 1 to 3, rows 10 to 4 go, leaving 4 grid rows and a count of 3. An empty row
  // between filled ones stays and is refused by checkBoardRow.
  for (int row = Grid1.Rows() - 1; row >= 1; --row) {
    bool empty = true;
    for (int col = 1; col < kBoardColumns; ++col)
      empty = empty && boardCell(Grid1, row, col).empty();
    if (!empty) break;
    // The header and one question row are kept even when the board is wholly empty; the count
    // still drops to 0, which the caller reports.
    if (Grid1.Rows() > 2) Grid1.setRows(Grid1.Rows() - 1);
    --used;
  }
}

FrmSAITEN::Fault FrmSAITEN::checkBoardRow(int row) {
  auto faultOnBoard = [this](const char16_t* message) { return Fault{message, &Text1}; };
  // All four columns must be filled, the item name included.
  for (int col = 1; col < kBoardColumns; ++col)
    if (boardCell(Grid1, row, col).empty()) return faultOnBoard(u"ﾋｮｳ未記入");
  const double item = Val(boardCell(Grid1, row, 1));
  if (item < 1 || item > storage().itemCount) return faultOnBoard(u"不適切な項目番号");
  const struct {
    const platform::ui::TextBox& box;
    const char16_t* message;
  } results[] = {{Text2, u"採点項目が素点記入項目"},
                 {Text3, u"採点項目がT値記入項目"},
                 {Text4, u"採点項目がZ値記入項目"},
                 {Text5, u"採点項目が5段階値記入項目"}};
  // An item being scored may not also receive a result, since writing the result would replace the
  // answers in it.
  for (const auto& result : results)
    if (!isBlank(result.box.Text()) && Val(result.box.Text()) == item)
      return faultOnBoard(result.message);
  const double points = Val(boardCell(Grid1, row, 4));
  // Both limits are excluded: 999.5 passes, 1000 does not. Negative points are allowed.
  if (!(points > -kPointsLimit && points < kPointsLimit))
    return faultOnBoard(u"不適切な配点<1000 >-1000のこと");
  return {};
}

// The item boxes against the table, in every mode: the first fault found.
FrmSAITEN::Fault FrmSAITEN::checkResultBoxes() {
  const int itemCount = storage().itemCount;
  const struct {
    platform::ui::TextBox& box;
    const char16_t* field;
  } fields[] = {
      {Text2, u"素点欄"}, {Text3, u"T得点欄"}, {Text4, u"z得点欄"}, {Text5, u"5段階値欄"}};
  for (const auto& field : fields) {
    const double number = Val(field.box.Text());
    // Zero passes here, because a blank box reads as 0 and T, z and level may be blank.
    if (number < 0 || number > itemCount)
      return {Text(field.field) + u"の値が正しくありません｡存在しない項目番号が指定されてます",
              &field.box};
  }
  // With the mode at kDeviationScores the raw scores already exist, so at least one of T, z and
  // level must be named. A scoring run may leave all three blank and write raw scores alone.
  if (mode == Job::kDeviationScores && isBlank(Text3.Text()) && isBlank(Text4.Text()) &&
      isBlank(Text5.Text()))
    return {u"記入項目の指定がありません", &Text3};
  if (isBlank(Text2.Text())) return {u"素点項目の指定がありません", &Text2};
  return {};
}

// The pass over the table; true when it filled the summary.
bool FrmSAITEN::runScoring() {
  // Must come before scoringJob, which takes only kDeviationScores for a deviation run; a cell box
  // run left as it was would be built as a scoring run. The sheet's job is changed along with the
  // form's mode.
  if (mode == Job::kCellBoxDeviation) mode = sheet().job = Job::kDeviationScores;
  const ScoringJob job = scoringJob();
  const ScoringOutcome outcome = scoreTable(job);
  // The last record is shown even when no summary follows.
  if (outcome.lastScored) showProgress(*outcome.lastScored);
  if (!outcome.summary) return false;
  fillSummary(*outcome.summary, job.rawItem, job.mode == ScoringMode::kDeviation);
  return true;
}

ScoringJob FrmSAITEN::scoringJob() const {
  const SheetState& sh = sheet();
  ScoringJob job;
  job.mode = mode == Job::kDeviationScores ? ScoringMode::kDeviation : ScoringMode::kScoring;
  job.rawItem = platform::CLng(Val(Text2.Text()));
  // A blank box becomes kNoItem instead of the 0 that Val would give, so that it is not taken for
  // item 0.
  auto target = [](const platform::ui::TextBox& box) {
    return isBlank(box.Text()) ? kNoItem : static_cast<int>(platform::Int(Val(box.Text())));
  };
  job.tItem = target(Text3);
  job.zItem = target(Text4);
  job.levelItem = target(Text5);
  if (job.mode == ScoringMode::kScoring) {
    // Takes exactly the rows that checkScoringBoard counted and checked. Rows naming the same item
    // stay separate entries, which is how the form has the user give a second right answer.
    for (int row = 1; row <= search().hitCount; ++row)
      job.board.push_back({platform::CLng(Val(boardCell(Grid1, row, 1))),
                           platform::toBytes(boardCell(Grid1, row, 3)),
                           Val(boardCell(Grid1, row, 4))});
  }
  // The bounds may have been set from either end: a range made from record 30 back to 12 runs from
  // 12 to 30. With any other kind of range, or none, the whole table is taken.
  if (sh.rangeKind == kRecordRange) {
    job.firstRecord = std::min(sh.rangeFirstRecord, sh.rangeLastRecord);
    job.lastRecord = std::max(sh.rangeFirstRecord, sh.rangeLastRecord);
  } else {
    job.firstRecord = 1;
    job.lastRecord = std::numeric_limits<long>::max();  // to the end of the file
  }
  return job;
}

// The progress lines show the last record scored: the pass does not yield, so only its last
// values are ever seen.
void FrmSAITEN::showProgress(const LastScored& last) {
  Label9.setCaption(platform::toText(last.id));
  Label8.setCaption(u"rec." + platform::CStr(last.record));
  Label10.setCaption(platform::Str(last.score) + u"点");
}

// The slot is created on the first call and lives until the program ends. Going through it reaches
// the form without loading it, which scoringBoardFor relies on.
platform::ui::FormSlot<FrmSAITEN>& frmSAITENSlot() {
  static platform::ui::FormSlot<FrmSAITEN> slot;
  return slot;
}
FrmSAITEN& frmSAITEN() {
  return frmSAITENSlot()();
}
// The mode is set on the object before frmSAITEN() loads it, because Form_Load chooses the layout
// by the mode.
FrmSAITEN& scoringBoardFor(Job mode) {
  frmSAITENSlot().object().mode = mode;
  return frmSAITEN();
}

}  // namespace zob
