// The scoring board's editor: the keys of the editor box over the board, the item numbers it
// takes on Enter, the column prompts, the item-number boxes' Enter and item list, and what every
// box and button of the form says when it gets the focus.

#include "platform/clock/clock.h"
#include "platform/text/strings.h"
#include "scoring/frm_saiten.h"
#include "scoring_fixture.h"
#include "speech/frm_item_list.h"
#include "speech/frm_ok.h"
#include "speech/speech_state.h"

namespace zob {
namespace {

class BoardEditor : public ScoringTest {
 protected:
  FrmSAITEN& openBoard() {
    openTable({line({u"A01", u"a", u"b", u"c"})});
    FrmSAITEN& f = openForm(Job::kScoring);
    s().click(f.Text1);
    return f;
  }
  int beeps() { return s().host().beepCount(); }
  std::vector<Text> numbers(const FrmSAITEN& f) {
    std::vector<Text> cells;
    for (int row = 1; row < f.Grid1.Rows(); ++row) cells.push_back(f.Grid1.cellText(row, 0));
    return cells;
  }
  void setCell(int row, int col, const Text& text) {
    s().call([&] {
      platform::ui::Grid& g = form().Grid1;
      const int r = g.Row(), c = g.Col();
      g.setRow(row);
      g.setCol(col);
      g.setText(text);
      g.setRow(r);
      g.setCol(c);
    });
  }
  platform::ui::Control* focused() { return s().runtime().activeForm()->ActiveControl(); }
};

TEST(BoardPrompts, EachColumnAsksForWhatItHolds) {
  struct Case {
    int col;
    Text prompt;
  };
  const Case cases[] = {
      {1, u"採点対象となる項目番号を記入して下さい"},
      {2, u"何の意味もなしませんが、項目名を書き換えて下さい"},
      {3, u"問題3一二三四五六七八九十の正解を記入して下さい"},  // ten characters of the name
      {4, u"問題3一二三四五六七八九十の配点を記入して下さい"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(boardColumnPrompt(c.col, u"3", u"一二三四五六七八九十壱"), c.prompt) << c.col;
  EXPECT_EQ(boardColumnPrompt(3, u"", u""), u"問題の正解を記入して下さい");
}

// The key table walked through one board: where the cursor lands, how many rows the grid has,
// and whether the key beeped.
TEST_F(BoardEditor, TheKeysMoveOverTheBoardAndBeepAtItsEdges) {
  FrmSAITEN& f = openBoard();
  struct Step {
    std::function<void()> act;
    int row, col, rows;
    bool beeped;
  };
  auto key = [&](const char* name) { return [this, name] { s().key(name); }; };
  auto type = [&](const char16_t* text) { return [this, text] { s().type(text); }; };
  const std::vector<Step> steps = {
      {key("Up"), 1, 1, 11, true},
      {key("Left"), 1, 1, 11, true},
      {key("Right"), 1, 3, 11, false},  // past the name column
      {key("Right"), 1, 4, 11, false},
      {key("Right"), 1, 4, 11, true},
      {key("Left"), 1, 3, 11, false},
      {key("Left"), 1, 1, 11, false},
      {type(u"ab"), 1, 1, 11, false},
      {key("Home"), 1, 1, 11, false},
      {key("Left"), 1, 1, 11, false},        // a filled box moves its caret
      {key("Ctrl+Right"), 1, 3, 11, false},  // the cell emptied first
      {type(u"x"), 1, 3, 11, false},
      {key("Ctrl+Left"), 1, 1, 11, false},
      {[this] {
         for (int i = 0; i < 9; ++i) s().key("Down");
       },
       10, 1, 11, false},
      {key("Down"), 11, 1, 12, false},  // appended
      {[&] { setCell(11, 2, u"名"); }, 11, 1, 12, false},
      {key("Up"), 10, 1, 11, false},  // an empty last row goes, its name not looked at
      {key("Down"), 11, 1, 12, false},
      {key("Right"), 11, 3, 12, false},
      {type(u"a"), 11, 3, 12, false},
      {key("Up"), 10, 3, 12, false},  // one with an answer stays
      {key("Down"), 11, 3, 12, false},
      {key("Ctrl+Delete"), 11, 3, 12, true},
  };
  for (size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE("step " + std::to_string(i));
    const int before = beeps();
    steps[i].act();
    EXPECT_EQ(f.Grid1.Row(), steps[i].row);
    EXPECT_EQ(f.Grid1.Col(), steps[i].col);
    EXPECT_EQ(f.Grid1.Rows(), steps[i].rows);
    EXPECT_EQ(beeps() > before, steps[i].beeped);
    EXPECT_EQ(f.Text1.Text(), f.Grid1.Text());  // the box always shows the cell
  }
  EXPECT_EQ(f.Grid1.cellText(1, 1), u"");
  EXPECT_EQ(f.Grid1.cellText(1, 3), u"");
  EXPECT_EQ(f.Grid1.cellText(11, 0), u" 11");
  EXPECT_EQ(f.Grid1.cellText(11, 3), u"a");
}

TEST_F(BoardEditor, RowsAreInsertedAndDeletedAtTheCursorAndNumberedAgain) {
  FrmSAITEN& f = openBoard();
  for (int row = 1; row <= 10; ++row) setCell(row, 3, platform::Str(row * 10));
  s().key("Down");
  s().key("Down");
  ASSERT_EQ(f.Grid1.Row(), 3);
  s().call([] { platform::ui::Clipboard::SetText(u"mine"); });
  s().key("Ctrl+Insert");
  EXPECT_EQ(speech().savedClipText, u"mine");  // the key's release is the form's all the same
  EXPECT_EQ(f.Grid1.Rows(), 12);
  EXPECT_EQ(f.Grid1.Row(), 3);
  EXPECT_EQ(f.Grid1.Col(), 1);
  std::vector<Text> expected;
  for (int row = 1; row <= 11; ++row) expected.push_back(platform::Str(row));
  EXPECT_EQ(numbers(f), expected);
  EXPECT_EQ(f.Grid1.cellText(3, 3), u"");
  EXPECT_EQ(f.Grid1.cellText(4, 3), u" 30");
  EXPECT_EQ(f.Grid1.cellText(5, 3), u" 40");
  EXPECT_EQ(f.Grid1.cellText(11, 3), u" 100");

  s().key("Down");
  s().key("Ctrl+Delete");
  EXPECT_EQ(f.Grid1.Rows(), 11);
  EXPECT_EQ(f.Grid1.Row(), 4);
  EXPECT_EQ(f.Grid1.cellText(4, 3), u" 40");
  EXPECT_EQ(f.Grid1.cellText(10, 3), u" 100");
  expected.pop_back();
  EXPECT_EQ(numbers(f), expected);
}

// Enter in the item column: the number's item named, the cursor on to the answer; a number no
// item has is refused and kept.
TEST_F(BoardEditor, EnterTakesAnItemNumberAndNamesItsItem) {
  FrmSAITEN& f = openBoard();
  struct Case {
    Text typed;
    std::optional<Text> name;  // nothing: refused
  };
  const Case cases[] = {
      {u"", u"ID"},       {u"ab", u"ID"},        {u"2.5", u"Q2"},
      {u" 7 ", u"5段階"}, {u"-1", std::nullopt}, {u"8", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(platform::toUtf8(c.typed));
    s().type(c.typed);
    s().key("Enter");
    if (c.name) {
      EXPECT_FALSE(frmOKSlot().isLoaded());
      EXPECT_EQ(f.Grid1.cellText(1, 2), *c.name);
      EXPECT_EQ(f.Grid1.Col(), 3);
      s().key("Ctrl+Left");
    } else {
      EXPECT_EQ(closeMessage(),
                (std::pair<Text, Text>{u"項目番号", u"そんな番号の項目はありません"}));
      EXPECT_EQ(f.Grid1.Col(), 1);
      EXPECT_EQ(f.Grid1.cellText(1, 1), platform::Trim(c.typed));
      EXPECT_EQ(focused(), &f.Text1);
    }
    s().key("Ctrl+Right");  // the item cell emptied for the next case
    s().key("Ctrl+Left");
    ASSERT_EQ(f.Grid1.Col(), 1);
  }
}

TEST_F(BoardEditor, CtrlLPicksTheItemInTheItemColumnOnly) {
  FrmSAITEN& f = openBoard();
  s().type(u"3");
  s().key("Ctrl+L");
  ASSERT_TRUE(frmItemListSlot().isLoaded());
  s().key("Esc");  // cancelled: the box's text is committed all the same
  EXPECT_EQ(f.Grid1.cellText(1, 2), u"Q3");
  EXPECT_EQ(f.Grid1.Col(), 3);
  const int before = beeps();
  s().key("Ctrl+L");
  EXPECT_EQ(beeps(), before + 1);
  EXPECT_FALSE(frmItemListSlot().isLoaded() && frmItemList().Visible());
}

// Enter on the points ends the row: the next row's item column, its cell and prompt said.
TEST_F(BoardEditor, EnterOnThePointsGoesToTheNextRow) {
  FrmSAITEN& f = openBoard();
  setCell(6, 1, u"2");
  for (int i = 0; i < 4; ++i) s().key("Down");
  s().key("Right");
  s().key("Right");
  s().type(u"5");
  s().wait(1);
  s().key("Enter");
  EXPECT_EQ(f.Grid1.Row(), 6);
  EXPECT_EQ(f.Grid1.Col(), 1);
  EXPECT_EQ(f.Grid1.cellText(5, 4), u"5");
  EXPECT_EQ(f.Text1.Text(), u"2");
  EXPECT_EQ(f.Label7.Caption(), u"採点対象となる項目番号を記入して下さい");
  EXPECT_EQ(lastSaid(), u"2､。採点対象となる項目番号を記入して下さい､ｸﾞﾘｯﾄﾞ入力ﾃｷｽﾄﾎﾞｯｸｽ。｡.");
  for (int i = 0; i < 4; ++i) s().key("Down");  // row 10, the last
  s().key("Right");
  s().key("Right");
  s().key("Enter");
  EXPECT_EQ(f.Grid1.Rows(), 12);
  EXPECT_EQ(f.Grid1.Row(), 11);
}

// A cell loaded into the box says nothing; typed full-width characters become half width with
// the caret at the end; the answer and points prompts name the question.
TEST_F(BoardEditor, TheBoxLoadsSilentlyAndTypesHalfWidth) {
  FrmSAITEN& f = openBoard();
  setCell(2, 1, u"1");
  setCell(2, 2, u"国語の第一問の答えの欄");
  setCell(2, 3, u"ア");
  s().key("Right");
  s().wait(1);
  const size_t said = s().journal().size();
  s().key("Down");
  EXPECT_EQ(s().journal().size(), said);  // Down's key release says nothing either
  EXPECT_EQ(f.Text1.Text(), u"ア");
  EXPECT_EQ(f.Grid1.cellText(2, 3), u"ア");
  EXPECT_EQ(f.Label7.Caption(), u"問題1国語の第一問の答えのの正解を記入して下さい");
  s().key("Up");
  s().key("Right");
  s().key("Down");
  EXPECT_EQ(f.Label7.Caption(), u"問題1国語の第一問の答えのの配点を記入して下さい");
  s().type(u"１２");
  EXPECT_EQ(f.Text1.Text(), u"12");
  EXPECT_EQ(f.Text1.SelStart(), 2);
  EXPECT_EQ(f.Grid1.cellText(2, 4), u"12");
}

// What each box and button says when it gets the focus, after the guide line is set.
TEST_F(BoardEditor, EveryBoxAndButtonSaysWhatItIs) {
  FrmSAITEN& f = openBoard();
  s().call([&] { f.Text2.setText(u"4"); });
  s().call([&] { f.Text6.setText(u"期末"); });
  struct Case {
    platform::ui::Control* control;
    Text guide;
    Text said;
  };
  const Case cases[] = {
      {&f.Text2, u"素点記入項目番号を記入して下さい",
       u"素点記入項目番号を記入して下さい､テキストボックス。｡."},
      {&f.Text3, u"T得点記入項目番号を記入して下さい",
       u"T得点記入項目番号を記入して下さい､テキストボックス。｡."},
      {&f.Text4, u"z得点記入項目番号を記入して下さい",
       u"z得点記入項目番号を記入して下さい､テキストボックス。｡."},
      {&f.Text5, u"5段階値記入項目番号を記入して下さい",
       u"5段階値記入項目番号を記入して下さい､テキストボックス。｡."},
      {&f.Text6, u"5段階値記入項目番号を記入して下さい",  // unchanged
       u"期末､採点版ファイル名.ﾃｷｽﾄﾎﾞｯｸｽこのﾃｷｽﾄﾎﾞｯｸｽは入力できません。｡."},
      {&f.Command1, u"CRで採点を実行します", u"実行コマンドボタン。｡."},
      {&f.Command2, u"採点作業を中止します", u"中止(esc)コマンドボタン。｡."},
      {&f.Command3, u"CRで採点盤を読み込みます", u"採点盤読込ｺﾏﾝﾄﾞﾎﾞﾀﾝ。｡."},
      {&f.Command4, u"CRで採点盤を保存します", u"採点盤保存ｺﾏﾝﾄﾞﾎﾞﾀﾝ。｡."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control->name());
    s().wait(1);
    s().call([&] { c.control->SetFocus(); });
    EXPECT_EQ(f.Label7.Caption(), c.guide);
    EXPECT_EQ(lastSaid(), c.said);
  }
  s().wait(1);
  s().call([&] { f.Text1.SetFocus(); });
  EXPECT_EQ(lastSaid(), u"。採点対象となる項目番号を記入して下さい､ｸﾞﾘｯﾄﾞ入力ﾃｷｽﾄﾎﾞｯｸｽ。｡.");
  s().wait(1);
  s().key("Shift+PageDown");
  EXPECT_EQ(lastSaid(), u"採点対象となる項目番号を記入して下さい　テキストボックス。｡.");
  s().call([&] { f.Text2.SetFocus(); });
  s().wait(1);
  s().key("Shift+PageDown");
  EXPECT_EQ(lastSaid(), u"4　素点記入項目番号テキストボックス。｡.");
  s().wait(1);
  s().key("Ctrl+Shift+A");
  EXPECT_EQ(lastSaid(), u"zobペルナ採点盤。" + f.Label1.Caption() + u"。｡.");
}

// The load fills the boxes and gives the first of them the focus without a word, in either mode;
// what the user hears next is where the opener puts the focus.
TEST_F(BoardEditor, TheFormSaysNothingWhileItIsBuilt) {
  openTable({line({u"A01", u"a", u"b", u"c"})});
  for (Job job : {Job::kScoring, Job::kDeviationScores}) {
    SCOPED_TRACE(testing::PrintToString(job));
    s().call([] {
      if (frmSAITENSlot().isLoaded()) frmSAITENSlot().object().Unload();
    });
    s().wait(1);
    const size_t said = s().journal().size();
    openForm(job);
    EXPECT_EQ(s().journal().size(), said);
  }
  EXPECT_EQ(focused(), &form().Text2);
}

// The board name can be read but not typed in: its selection, its character at the caret and,
// on the say-again keys, the guide line.
TEST_F(BoardEditor, TheBoardNameBoxReadsItsSelection) {
  FrmSAITEN& f = openBoard();
  s().call([&] {
    f.Text6.setText(u"期末試験");
    f.Text6.SetFocus();
  });
  s().key("Home");
  const Text selected = u"。ｶﾞｾﾝﾀｸｻﾚﾃｲﾏｽ.ｶｰｿﾙﾜ ﾖﾐｱｹﾞｹﾞﾝｺｳﾉ ";
  struct Step {
    const char* key;
    Text said;
  };
  for (const Step& step : std::vector<Step>{
           {"Shift+Right", u"期" + selected + u" ｵﾜﾘﾆ ｱﾘﾏｽ。｡."},
           {"Shift+Right", u"期末" + selected + u" ｵﾜﾘﾆ ｱﾘﾏｽ。｡."},
           {"Shift+Left", u"期" + selected + u" ｵﾜﾘﾆ ｱﾘﾏｽ。｡."},
           {"Right", u"末。｡."},
           {"Shift+PageDown", u"期末試験､。採点対象となる項目番号を記入して下さい､ﾃｷｽﾄﾎﾞｯｸｽ。｡."},
       }) {
    s().wait(1);
    s().key(step.key);
    EXPECT_EQ(lastSaid(), step.said) << step.key;
  }
  EXPECT_EQ(f.Text6.Text(), u"期末試験");
}

// Enter in an item-number box: half width, then the next box; the last goes to the board, or
// to the run button where there is none. Ctrl+L offers the item list for the box.
TEST_F(BoardEditor, EnterInTheItemBoxesMovesOn) {
  for (Job job : {Job::kScoring, Job::kDeviationScores}) {
    SCOPED_TRACE(testing::PrintToString(job));
    openTable({line({u"A01", u"a", u"b", u"c"})});
    FrmSAITEN& f = openForm(job);
    s().call([&] {
      f.Text2.SetFocus();
      f.Text2.setText(u"");
    });
    s().type(u"４");
    s().key("Enter");
    EXPECT_EQ(f.Text2.Text(), u"4");
    EXPECT_EQ(focused(), &f.Text3);
    // said at once after the typed digit: the box waits for the pacing itself
    EXPECT_EQ(lastSaid(), u"T得点記入項目番号を記入して下さい､テキストボックス。｡.");
    s().key("Enter");
    EXPECT_EQ(focused(), &f.Text4);
    s().key("Ctrl+L");
    ASSERT_TRUE(frmItemListSlot().isLoaded());
    s().key("End");
    s().key("Enter");
    EXPECT_EQ(f.Text4.Text(), u"7");
    EXPECT_EQ(focused(), &f.Text4);
    s().key("Enter");
    s().key("Enter");
    EXPECT_EQ(focused(), job == Job::kDeviationScores
                             ? static_cast<platform::ui::Control*>(&f.Command1)
                             : &f.Text1);
  }
}

}  // namespace
}  // namespace zob
