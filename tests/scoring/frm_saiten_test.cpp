// The scoring form: its layout by mode, every fault its run button finds (message, title, the box
// that gets the focus, nothing written), and how each way of ending it leaves the sheet.

#include "scoring/frm_saiten.h"

#include "scoring_fixture.h"
#include "search/search_state.h"
#include "sheet/sheet_state.h"
#include "stats_correlation/frm_mean.h"
#include "support/scenario_runs.h"

namespace zob {
namespace {

using platform::ui::TextBox;

class FrmSaiten : public ScoringTest {
 protected:
  void openScored() {
    openTable({line({u"A01", u"a", u"b", u"c", u"", u"", u"", u""}), line({u"A02", u"a"})});
  }
};

struct Boxes {
  const char16_t *raw, *t, *z, *level;
};

// Every fault of the run button, in scoring mode after the board's own checks and in both
// deviation modes.
TEST_F(FrmSaiten, EveryFaultIsToldWithItsTitleAndTheBoxAtFault) {
  using Q = ScoringTest::Question;
  const std::vector<Q> good = {{u"1", u"Q1", u"a", u"1"}};
  const Text board = u"採点表の記入ミス", boxes = u"記入欄指定ミス";
  struct Case {
    Job job;
    Boxes boxes;
    std::vector<Q> questions;
    const char16_t* message;
    const Text& title;
    TextBox FrmSAITEN::*focus;
  };
  const Case cases[] = {
      // Blank boxes compare equal; the last comparison wins.
      {Job::kScoring,
       {u"", u"", u"", u""},
       good,
       u"5段階値項目が素点記入項目と同じ",
       board,
       &FrmSAITEN::Text5},
      {Job::kScoring,
       {u"8", u"5", u"6", u"7"},
       good,
       u"素点記入項目番号が不適切",
       board,
       &FrmSAITEN::Text2},
      {Job::kScoring,
       {u"4", u"0", u"6", u"7"},
       good,
       u"Tscore記入項目番号が不適切",
       board,
       &FrmSAITEN::Text3},
      {Job::kScoring,
       {u"4", u"5", u"8", u"7"},
       good,
       u"Zscore記入項目番号が不適切",
       board,
       &FrmSAITEN::Text4},
      {Job::kScoring,
       {u"4", u"5", u"6", u"-1"},
       good,
       u"5段階値記入項目番号が不適切",
       board,
       &FrmSAITEN::Text5},
      {Job::kScoring,
       {u"4", u"4", u"6", u"7"},
       good,
       u"T得点記入項目が素点記入項目と同じ",
       board,
       &FrmSAITEN::Text3},
      {Job::kScoring,
       {u"4", u"5", u"4", u"7"},
       good,
       u"Z得点記入項目が素点記入項目と同じ",
       board,
       &FrmSAITEN::Text4},
      {Job::kScoring,
       {u"4", u"5", u"5", u"7"},
       good,
       u"Z得点記入項目がT得点記入項目と同じ",
       board,
       &FrmSAITEN::Text4},
      {Job::kScoring,
       {u"4", u"5", u"6", u"5"},
       good,
       u"5段階値記入項目がT値記入項目と同じ",
       board,
       &FrmSAITEN::Text5},
      {Job::kScoring,
       {u"4", u"5", u"6", u"6"},
       good,
       u"5段階値記入項目がZ得点記入項目と同じ",
       board,
       &FrmSAITEN::Text5},
      {Job::kScoring, {u"4", u"5", u"6", u"7"}, {}, u"ﾋｮｳが未記入", board, &FrmSAITEN::Text1},
      {Job::kScoring,
       {u"4", u"5", u"6", u"7"},
       {{u"1", u"Q1", u"", u"1"}},
       u"ﾋｮｳ未記入",
       board,
       &FrmSAITEN::Text1},
      {Job::kScoring,
       {u"4", u"5", u"6", u"7"},
       {{u"8", u"Q1", u"a", u"1"}},
       u"不適切な項目番号",
       board,
       &FrmSAITEN::Text1},
      {Job::kScoring,
       {u"4", u"5", u"6", u"7"},
       {{u"0", u"Q1", u"a", u"1"}},
       u"不適切な項目番号",
       board,
       &FrmSAITEN::Text1},
      {Job::kScoring,
       {u"4", u"5", u"6", u"7"},
       {{u"4", u"Q1", u"a", u"1"}},
       u"採点項目が素点記入項目",
       board,
       &FrmSAITEN::Text1},
      {Job::kScoring,
       {u"4", u"5", u"6", u"7"},
       {{u"5", u"Q1", u"a", u"1"}},
       u"採点項目がT値記入項目",
       board,
       &FrmSAITEN::Text1},
      {Job::kScoring,
       {u"4", u"5", u"6", u"7"},
       {{u"6", u"Q1", u"a", u"1"}},
       u"採点項目がZ値記入項目",
       board,
       &FrmSAITEN::Text1},
      {Job::kScoring,
       {u"4", u"5", u"6", u"7"},
       {{u"7", u"Q1", u"a", u"1"}},
       u"採点項目が5段階値記入項目",
       board,
       &FrmSAITEN::Text1},
      {Job::kScoring,
       {u"4", u"5", u"6", u"7"},
       {{u"1", u"Q1", u"a", u"1000"}},
       u"不適切な配点<1000 >-1000のこと",
       board,
       &FrmSAITEN::Text1},
      {Job::kScoring,
       {u"4", u"5", u"6", u"7"},
       {{u"1", u"Q1", u"a", u"-1000"}},
       u"不適切な配点<1000 >-1000のこと",
       board,
       &FrmSAITEN::Text1},
      // The board passes without a raw-score item; the run does not.
      {Job::kScoring,
       {u"", u"5", u"6", u"7"},
       good,
       u"素点項目の指定がありません",
       boxes,
       &FrmSAITEN::Text2},
      {Job::kDeviationScores,
       {u"8", u"5", u"", u""},
       {},
       u"素点欄の値が正しくありません｡存在しない項目番号が指定されてます",
       boxes,
       &FrmSAITEN::Text2},
      {Job::kDeviationScores,
       {u"4", u"-1", u"", u""},
       {},
       u"T得点欄の値が正しくありません｡存在しない項目番号が指定されてます",
       boxes,
       &FrmSAITEN::Text3},
      {Job::kCellBoxDeviation,
       {u"4", u"", u"8", u""},
       {},
       u"z得点欄の値が正しくありません｡存在しない項目番号が指定されてます",
       boxes,
       &FrmSAITEN::Text4},
      {Job::kDeviationScores,
       {u"4", u"", u"", u"7.5"},
       {},
       u"5段階値欄の値が正しくありません｡存在しない項目番号が指定されてます",
       boxes,
       &FrmSAITEN::Text5},
      {Job::kDeviationScores,
       {u"4", u"", u"", u""},
       {},
       u"記入項目の指定がありません",
       boxes,
       &FrmSAITEN::Text3},
      {Job::kDeviationScores,
       {u"", u"", u"", u""},
       {},
       u"記入項目の指定がありません",
       boxes,
       &FrmSAITEN::Text3},
      {Job::kDeviationScores,
       {u"", u"5", u"", u""},
       {},
       u"素点項目の指定がありません",
       boxes,
       &FrmSAITEN::Text2},
      {Job::kCellBoxDeviation,
       {u" ", u"", u"", u""},
       {},
       u"素点項目の指定がありません",
       boxes,
       &FrmSAITEN::Text2},
  };
  openScored();
  const Bytes before = readHost("t.txt");
  for (const Case& c : cases) {
    SCOPED_TRACE(platform::toUtf8(c.message) + " in " + testing::PrintToString(c.job));
    FrmSAITEN& form = reopenForm(c.job);
    setBoard(c.questions);
    setBoxes(c.boxes.raw, c.boxes.t, c.boxes.z, c.boxes.level);
    run();
    EXPECT_EQ(closeMessage(), std::make_pair(c.title, Text(c.message)));
    EXPECT_EQ(focused(), &(form.*c.focus));
    EXPECT_TRUE(form.Visible());
    EXPECT_EQ(sheet().job, c.job);
    EXPECT_EQ(readHost("t.txt"), before);
  }
}

// Points just inside the limits pass; the empty rows after the last used one are dropped before
// a fault of the board is found, and every row when none is used.
TEST_F(FrmSaiten, TheBoardKeepsItsRowsInUse) {
  openScored();
  FrmSAITEN& form = reopenForm(Job::kScoring);
  setBoard(
      {{u"1", u"Q1", u"a", u"999.5"}, {u"2", u"Q2", u"b", u"-999.5"}, {u"3", u"", u"c", u"1"}});
  setBoxes(u"4", u"", u"", u"");
  run();
  EXPECT_EQ(closeMessage().second, u"ﾋｮｳ未記入");
  EXPECT_EQ(form.Grid1.Rows(), 4);

  setBoard(
      {{u"1", u"Q1", u"a", u"999.5"}, {u"2", u"Q2", u"b", u"-999.5"}, {u"3", u"Q3", u"c", u"1"}});
  run();
  ASSERT_TRUE(summaryShown());
  EXPECT_EQ(frmMEAN().Label17.Caption(), u" 2");
  s().key("Enter");

  reopenForm(Job::kScoring);
  setBoxes(u"4", u"", u"", u"");
  run();
  EXPECT_EQ(closeMessage().second, u"ﾋｮｳが未記入");
  EXPECT_EQ(form.Grid1.Rows(), 2);
  EXPECT_EQ(search().hitCount, 0);
}

// Scoring mode: the board with its headers and question numbers, the run button off until the
// board's editor is reached.
TEST_F(FrmSaiten, ScoringModeShowsTheBoard) {
  openScored();
  FrmSAITEN& form = reopenForm(Job::kScoring);
  EXPECT_TRUE(form.Visible());
  EXPECT_EQ(form.Caption(), u"zobペルナ採点盤");
  EXPECT_TRUE(
      form.Label1.Caption().starts_with(u"採点項目､正解､配点と得点記入項目番号を指定すると"));
  EXPECT_TRUE(form.Label1.Caption().ends_with(
      u"ID項目を除き全項目が空白または*の者は欠席者として除外され計算。"));
  EXPECT_TRUE(form.Grid1.Visible());
  EXPECT_EQ(form.Grid1.Rows(), 11);
  EXPECT_EQ(form.Grid1.Cols(), 5);
  const char16_t* headers[] = {u"採点順", u"項目番号", u"項目名", u"正解", u"配点"};
  for (int col = 0; col < 5; ++col) EXPECT_EQ(form.Grid1.cellText(0, col), headers[col]);
  EXPECT_EQ(form.Grid1.cellText(1, 0), u" 1");
  EXPECT_EQ(form.Grid1.cellText(10, 0), u" 10");
  EXPECT_EQ(form.Grid1.Row(), 1);
  EXPECT_EQ(form.Grid1.Col(), 1);
  EXPECT_EQ(form.Text2.Text(), u"");
  EXPECT_FALSE(form.Command1.Enabled());
  s().click(form.Text1);
  EXPECT_TRUE(form.Command1.Enabled());
  EXPECT_TRUE(form.Option1.Value());
  EXPECT_FALSE(form.Option1.Enabled());
  EXPECT_FALSE(form.Option2.Value());
}

// Deviation modes: no board, the current item offered as the raw score, the run button on.
TEST_F(FrmSaiten, DeviationModesOfferTheCurrentItem) {
  openScored();
  moveTo(2, 5);
  for (Job job : {Job::kDeviationScores, Job::kCellBoxDeviation}) {
    SCOPED_TRACE(testing::PrintToString(job));
    FrmSAITEN& form = reopenForm(job);
    EXPECT_EQ(form.Caption(), u"偏差値記入");
    EXPECT_EQ(
        form.Label1.Caption(),
        u"指定した項目を素点として記録範囲のﾃﾞｰﾀのM,SD,Nを求め各人の偏差値（Ｔ、ｚ、５段階値）を"
        u"指定項目に記入します。なお前もっての範囲指定無き場合は、全記録を範囲とします。");
    EXPECT_EQ(form.Text2.Text(), u" 5");
    EXPECT_FALSE(form.Grid1.Visible());
    EXPECT_FALSE(form.Text1.Visible());
    EXPECT_FALSE(form.Text1.Enabled());
    EXPECT_TRUE(form.Command1.Enabled());
  }
}

// Opened from the formula key, the run needs no target: it counts and summarises as a deviation
// run and writes nothing.
TEST_F(FrmSaiten, TheFormulaKeysRunOnlySummarises) {
  openTable({line({u"A", u"", u"", u"", u"3"}), line({u"B", u"", u"", u"", u"5"})});
  const Bytes before = readHost("t.txt");
  moveTo(1, 4);
  s().click(f().txtinputbox);
  s().key("Ctrl+NumPad2");
  s().click(form().Command1);
  ASSERT_TRUE(summaryShown());
  EXPECT_EQ(frmMEAN().Label12.Caption(), u"偏差値記入ﾒﾆｭｰ実行結果－－－－");
  EXPECT_EQ(frmMEAN().Label14.Caption(), u" 4");
  EXPECT_EQ(s().runtime().activeForm()->ActiveControl(), &frmMEAN().Command2);
  s().key("Enter");
  EXPECT_EQ(readHost("t.txt"), before);
  EXPECT_EQ(sheet().job, Job::kNone);
  EXPECT_FALSE(frmSAITENSlot().isLoaded());
}

// Esc and closing the form end the job without a run; the sheet is back and the job word empty.
TEST_F(FrmSaiten, EveryEndLeavesNoJob) {
  openScored();
  const Bytes before = readHost("t.txt");
  for (bool byEsc : {true, false}) {
    reopenForm(Job::kScoring);
    setBoxes(u"4", u"", u"", u"");
    if (byEsc) {
      s().key("Esc");
    } else {
      s().call([] { frmSAITEN().Unload(); });
    }
    EXPECT_FALSE(frmSAITENSlot().isLoaded());
    EXPECT_EQ(sheet().job, Job::kNone);
    EXPECT_EQ(s().runtime().activeForm(), &f());
  }
  EXPECT_EQ(readHost("t.txt"), before);
}

// As the user meets it: Ctrl+NumPad2 on an item, the three target items typed into the boxes after
// it, the run and the summary closed with Enter; the table gets its T, z and 5-level values.
TEST(ScoringScenarios, DeviationScoresByKeys) {
  zob_test::expectGoldenRun("deviation_scores_by_keys", "t.txt");
}

// As the user meets it: the board opened from the menu and typed by ear, each cell and prompt
// said, the result items typed, the board saved beside the table and the run started from its
// button; the table gets each record's raw score and T score, the file the board's lines.
TEST(ScoringScenarios, ABoardTypedByKeysSavedAndRun) {
  zob_test::expectGoldenRun("scoring_board_by_keys", "--drive D=. 'D:\\t.txt'");
}

}  // namespace
}  // namespace zob
