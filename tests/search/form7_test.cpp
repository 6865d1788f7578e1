// The condition extraction window as the user types a condition table: the two modes of the box,
// the moves and row edits with what they say, Enter's checks, Ctrl+L, and the search button's
// check with its hand-over to the output-file dialog.

#include "search/form7.h"

#include "files/form_hozon.h"
#include "search_window_fixture.h"
#include "sheet/sheet_state.h"
#include "speech/frm_item_list.h"
#include "speech/frm_ok.h"

namespace zob {
namespace {

using Rows = std::vector<std::vector<Text>>;  // columns 0 to 4 of each row

constexpr char16_t kTypePrompt[] = u"判断ﾀｲﾌﾟ(文字型：Ｌ　数値型：Ｎ)ｦ　ﾆｭｳﾘｮｸｼﾃｸﾀﾞｻｲ";
constexpr char16_t kItemPrompt[] = u"判断ﾃﾞｰﾀ項目番号ｦ　ﾆｭｳﾘｮｸｼﾃｸﾀﾞｻｲ";

// The 4-item table of the search fixture (items 0 to 3) with the window open on it, the pacing
// interval passed.
class ConditionWindow : public SearchWindowTest {
 protected:
  void SetUp() override {
    SearchWindowTest::SetUp();
    open();
    s().menu(f().mnuMFIND);
    s().wait(1);
  }
  Form7& w() { return form7(); }
  platform::ui::Grid& grid() { return w().Grid1; }
  std::pair<int, int> cell() { return {grid().Row(), grid().Col()}; }
  Rows table() {
    Rows rows;
    for (int r = 0; r < grid().Rows(); ++r) {
      rows.emplace_back();
      for (int c = 0; c <= 4; ++c) rows.back().push_back(grid().cellText(r, c));
    }
    return rows;
  }
  // The rows' typed columns put straight into the grid, the cursor back on row 0, column 1.
  void fill(const Rows& typed) {
    s().call([this, typed] {
      platform::ui::Grid& g = grid();
      g.setRows(static_cast<int>(typed.size()));
      for (int r = 0; r < g.Rows(); ++r) {
        g.setRow(r);
        g.setCol(0);
        g.setText(platform::Str(r + 1));
        for (int c = 1; c <= 4; ++c) {
          g.setCol(c);
          g.setText(typed[r][c - 1]);
        }
      }
      g.setRow(0);
      g.setCol(1);
    });
  }
  // Types a text into the box and presses Enter.
  void enter(const Text& text) {
    s().type(text);
    s().key("Enter");
  }
  void paced() { s().wait(1); }
};

TEST_F(ConditionWindow, OpensOnTheFirstTypeCellInInsertMode) {
  EXPECT_EQ(focused(), &w().Text1);
  EXPECT_EQ(sheet().job, Job::kSearch);
  EXPECT_EQ(table(), (Rows{{u" 1", u"", u"", u"", u""}, {u" 2", u"", u"", u"", u""}}));
  EXPECT_EQ(cell(), std::make_pair(0, 1));
  EXPECT_EQ(w().Label8.Caption(), u"挿入");
  EXPECT_EQ(w().Label3.BackColor(), 0xFFFF);
  for (platform::ui::Label* other : {&w().Label2, &w().Label4, &w().Label5, &w().Label6})
    EXPECT_EQ(other->BackColor(), 0xFFFFFF);
  EXPECT_FALSE(w().Command3.Enabled());
  EXPECT_FALSE(w().Command4.Enabled());
  EXPECT_EQ(lastSaid(), Text(kTypePrompt) + u"､セルニュウリョクテキストボックス。｡.");
  paced();
  s().key("Ctrl+Shift+A");
  const Text guideStart = u"項目ﾃﾞｰﾀ条件による記録の抽出。検索条件ヒョウの検索条件に合致";
  EXPECT_EQ(lastSaid().substr(0, guideStart.size()), guideStart);
}

// Tab goes round the box, the options and the buttons that are on; the grid is left out.
TEST_F(ConditionWindow, TabGoesRoundTheBoxTheOptionsAndTheButtons) {
  std::vector<platform::ui::Control*> reached;
  for (int i = 0; i < 6; ++i) {
    s().key("Tab");
    reached.push_back(focused());
  }
  EXPECT_EQ(reached,
            (std::vector<platform::ui::Control*>{&w().Check1, &w().Check2, &w().Check3,
                                                 &w().Command1, &w().Command2, &w().Text1}));
}

TEST_F(ConditionWindow, OverwriteModeStartsEveryCellEmptyAndKeepsTheCellOnAnEmptyEnter) {
  enter(u"L");  // insert mode: on to the item number
  s().key("Insert");
  EXPECT_EQ(w().Label8.Caption(), u"上書");
  EXPECT_EQ(beeps(), 1);
  s().key("Left");
  EXPECT_EQ(cell(), std::make_pair(0, 1));
  EXPECT_EQ(w().Text1.Text(), u"");
  EXPECT_EQ(grid().Text(), u"L");
  s().key("Enter");
  EXPECT_EQ(grid().cellText(0, 1), u"L");
  EXPECT_EQ(cell(), std::make_pair(0, 2));
  s().key("Left");
  s().type(u"n");
  EXPECT_EQ(grid().Text(), u"L");  // the cell waits for Enter
  s().key("Enter");
  EXPECT_EQ(grid().cellText(0, 1), u"N");
  s().key("Left");
  enter(u"Ｌ");
  EXPECT_EQ(grid().cellText(0, 1), u"L");
  // the label's click switches back
  s().click(w().Label8);
  EXPECT_EQ(w().Label8.Caption(), u"挿入");
}

TEST_F(ConditionWindow, InsertModeWritesEveryKeystrokeAndSaysIt) {
  s().key("Right");  // the box is empty: the cursor moves
  s().key("Right");
  s().key("Right");
  ASSERT_EQ(cell(), std::make_pair(0, 4));
  paced();
  s().type(u"a");
  EXPECT_EQ(grid().Text(), u"a");
  EXPECT_EQ(lastSaid(), u"ｺﾓｼﾞｴｰ。｡.");
  paced();
  s().type(u"<");
  EXPECT_EQ(grid().Text(), u"a<");
  EXPECT_EQ(lastSaid(), u"ﾊﾝｶｸ ｼｮｳﾅﾘ。｡.");
  paced();
  s().type(u"xyz");
  EXPECT_EQ(grid().Text(), u"a<xyz");
  // Left and Right with text in the box move the caret, not the cursor
  s().key("Left");
  EXPECT_EQ(cell(), std::make_pair(0, 4));
  // entering a filled cell loads the box with it
  s().key("Up");  // beeps on row 0
  s().key("Down");
  s().key("Up");
  EXPECT_EQ(w().Text1.Text(), u"a<xyz");
  paced();
  s().key("Ctrl+PageDown");
  EXPECT_EQ(lastSaid(),
            u"a<xyz。ｲﾏﾉ セル　ｦ ﾖﾐｱｹﾞﾏｼﾀ　条件ﾊﾞﾝｺﾞｳ 1 ノ　条件(@+数字は数字項目のﾃﾞｰﾀ)ｦ　ﾆｭｳﾘｮｸｼ"
            u"ﾃｸﾀﾞｻｲ。｡.");
}

// What a key released in the box reads: the box, a selection made with Shift, the guide.
TEST_F(ConditionWindow, KeyReleasesReadTheBoxTheSelectionAndTheGuide) {
  s().key("Right");
  s().key("Right");
  s().key("Right");
  s().type(u"abc");
  const Text selectionWords = u"ﾆｭｳﾘｮｸﾎﾞｯｸｽﾅｲｹﾞﾝｺｳｦ ﾖﾐｱｹﾞﾏｼﾀ､ｵﾄｺｺﾞｴﾜ ｾﾝﾀｸｻﾚﾀ ﾃｷｽﾄﾌﾞﾃﾞｽ";
  struct Step {
    const char* key;
    Text said;
  } steps[] = {
      {"Shift+PageDown", u"abc"},
      {"Shift+Left", u"c。ｶﾞｾﾝﾀｸｻﾚﾃｲﾏｽ.ｶｰｿﾙﾜ ﾖﾐｱｹﾞｹﾞﾝｺｳﾉ  ﾊｼﾞﾒﾆ ｱﾘﾏｽ"},
      {"Shift+Left", u"bc。ｶﾞｾﾝﾀｸｻﾚﾃｲﾏｽ.ｶｰｿﾙﾜ ﾖﾐｱｹﾞｹﾞﾝｺｳﾉ  ﾊｼﾞﾒﾆ ｱﾘﾏｽ"},
      {"Shift+Right", u"c。ｶﾞｾﾝﾀｸｻﾚﾃｲﾏｽ.ｶｰｿﾙﾜ ﾖﾐｱｹﾞｹﾞﾝｺｳﾉ  ﾊｼﾞﾒﾆ ｱﾘﾏｽ"},  // shorter
      {"Shift+PageDown", u"abc。､" + selectionWords},
      {"Ctrl+Shift+PageDown",
       u"ｹﾝｻｸｼﾞｮｳｹﾝﾋｮｳ　ﾉ　ｷｼﾞｭﾂﾆｼﾀｶﾞｯﾃ ｶｸｷﾞｮｳ　ｼﾃｲｺｳﾓｸ　ﾉ　ﾃﾞｰﾀ ｶﾞ　ｶﾞｲﾄｳｽﾙｶ　ﾄﾞｳｶ　ｦ"
       u"ｼﾗﾍﾞ　ｶﾞｲﾄｳｽﾚﾊﾞ　ｿﾉｷﾞｮｳを　ﾁｭｳｼｭﾂｼﾏｽ　ｹﾝｻｸﾋｮｳﾆ　ｼﾞｮｳｹﾝをｷﾆｭｳして　ください "
       u"ｶｸｼﾞｮｳｹﾝｺﾞﾄﾆ　ﾊﾝﾀﾞﾝﾉﾀｲﾌﾟ　ﾓｼﾞﾃﾞｰﾀﾄｼﾃﾊﾝﾀﾞﾝｽﾙｶ　数値の場合Ｎ　文字列　判断は　Ｎで"
       u"ﾊﾝﾀﾞﾝﾉ対象二なるﾃﾞｰﾀの書かれているｺｳﾓｸﾊﾞﾝｺﾞｳ　"
       u"比較判断し､ダイショウ､イコール､コのジガタの左右かっこ　ﾀﾃﾎﾞｳ符号とケンサク文字列を使ってキ"
       u"ジュツしてください"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.key);
    paced();
    s().key(step.key);
    EXPECT_EQ(lastSaid(), step.said + u"。｡.");
  }
  // an empty box
  s().call([this] { w().Text1.setText(u""); });
  paced();
  s().key("Shift+PageDown");
  EXPECT_EQ(lastSaid(), u"ﾌﾞﾗﾝｸ。。｡.");
}

TEST_F(ConditionWindow, CellMovesSayTheColumnAndStopAtTheEdges) {
  struct Step {
    const char* key;
    std::pair<int, int> cell;
    bool beeps;
  } steps[] = {
      {"Left", {0, 1}, true},   {"Up", {0, 1}, true},     {"Right", {0, 2}, false},
      {"Right", {0, 3}, false}, {"Right", {0, 4}, false}, {"Right", {0, 4}, true},
      {"Down", {1, 4}, false},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.key);
    const int before = beeps();
    paced();
    s().key(step.key);
    EXPECT_EQ(cell(), step.cell);
    EXPECT_EQ(beeps() - before, step.beeps ? 1 : 0);
  }
  paced();
  s().key("Left");
  EXPECT_EQ(lastSaid(), u"比較判断記号(<>=<==>[ ] |を使って記述)ｦ　ﾆｭｳﾘｮｸｼﾃｸﾀﾞｻｲ。｡.");
}

TEST_F(ConditionWindow, EnterRefusesABadTypeOrItemNumberAndEmptiesTheCell) {
  struct Case {
    int column;
    Text typed, message, stored;
  } cases[] = {
      {1, u"x", u"Ｌ(文字比較)かＮ(数値比較）のみを入力して下さい", u""},
      {1, u"NN", u"Ｌ(文字比較)かＮ(数値比較）のみを入力して下さい", u""},
      {1, u" ｎ ", u"", u"N"},
      {2, u"300", u"そんな項目番号はありません", u""},
      {2, u"4", u"そんな項目番号はありません", u""},
      {2, u"-1", u"そんな項目番号はありません", u""},
      {2, u"３", u"", u"３"},    // checked in half width, stored as typed
      {2, u"abc", u"", u"abc"},  // no number: 0, the ID item
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(platform::toUtf8(c.typed));
    s().call([this, c] {
      grid().setRow(0);
      grid().setCol(c.column);
      w().Text1.setText(u"");  // the box writes through: the cell is emptied too
    });
    const int before = beeps();
    enter(c.typed);
    if (c.message.empty()) {
      EXPECT_EQ(grid().cellText(0, c.column), c.stored);
      EXPECT_EQ(cell(), std::make_pair(0, c.column + 1));
      continue;
    }
    EXPECT_EQ(beeps() - before, 1);
    EXPECT_EQ(closeMessage(), std::make_pair(Text(), c.message));
    EXPECT_EQ(cell(), std::make_pair(0, c.column));
    EXPECT_EQ(w().Text1.Text(), u"");
    EXPECT_EQ(grid().cellText(0, c.column), u"");
  }
}

// After a refused text the next keystroke is said against the emptied box.
TEST_F(ConditionWindow, TheFirstKeyAfterARefusalIsSaidAsTyped) {
  enter(u"300x");
  closeMessage();
  paced();
  s().type(u"L");
  EXPECT_EQ(lastSaid(), u"ｵｵﾓｼﾞｴﾙ。｡.");
}

TEST_F(ConditionWindow, RowsAreAddedAfterTheLastWithTheirNumber) {
  s().key("Down");
  s().call([this] { grid().setCol(3); });
  paced();
  s().key("Down");  // past the last row
  EXPECT_EQ(grid().Rows(), 3);
  EXPECT_EQ(grid().cellText(2, 0), u" 3");
  EXPECT_EQ(cell(), std::make_pair(2, 1));
  EXPECT_EQ(w().lastConditionRow, 2);
  EXPECT_EQ(lastSaid(), Text(kTypePrompt) + u"。｡.");
  // Enter in the condition of the last row
  s().call([this] { grid().setCol(4); });
  enter(u"abc");
  EXPECT_EQ(grid().Rows(), 4);
  EXPECT_EQ(grid().cellText(3, 0), u" 4");
  EXPECT_EQ(cell(), std::make_pair(3, 1));
  EXPECT_EQ(w().lastConditionRow, 3);
}

TEST_F(ConditionWindow, RowInsertAndDeleteMoveAndRenumberTheRows) {
  fill({{u"X", u"", u"", u""}, {u"Y", u"", u"", u""}});
  s().key("Shift+Ctrl+Insert");
  EXPECT_EQ(table(), (Rows{{u" 1", u"", u"", u"", u""},
                           {u" 2", u"X", u"", u"", u""},
                           {u" 3", u"Y", u"", u"", u""}}));
  EXPECT_EQ(cell(), std::make_pair(0, 1));
  EXPECT_EQ(w().Text1.Text(), u"");
  EXPECT_EQ(w().lastConditionRow, 2);
  // the first row goes, the rest move up
  s().key("Shift+Ctrl+Delete");
  EXPECT_EQ(table(), (Rows{{u" 1", u"X", u"", u"", u""}, {u" 2", u"Y", u"", u"", u""}}));
  EXPECT_EQ(w().Text1.Text(), u"X");
  EXPECT_EQ(w().lastConditionRow, 1);
  // the last row goes, the cursor to the row above
  s().key("Down");
  s().key("Shift+Ctrl+Delete");
  EXPECT_EQ(table(), (Rows{{u" 1", u"X", u"", u"", u""}}));
  EXPECT_EQ(cell(), std::make_pair(0, 1));
  EXPECT_EQ(w().lastConditionRow, 0);
  // the only row stays
  const int before = beeps();
  s().key("Shift+Ctrl+Delete");
  EXPECT_EQ(beeps(), before + 1);
  EXPECT_EQ(table(), (Rows{{u" 1", u"X", u"", u"", u""}}));
}

// In overwrite mode the typed box is stored before the rows move; an empty one leaves the cell.
TEST_F(ConditionWindow, RowInsertKeepsWhatTheBoxHolds) {
  s().key("Insert");
  fill({{u"X", u"", u"", u""}});
  s().type(u"L");
  s().key("Shift+Ctrl+Insert");
  EXPECT_EQ(grid().cellText(1, 1), u"L");
  s().key("Down");
  s().key("Shift+Ctrl+Insert");
  EXPECT_EQ(grid().cellText(2, 1), u"L");
}

TEST_F(ConditionWindow, CtrlLPutsTheChosenItemNumberInTheBox) {
  s().key("Right");
  s().key("Ctrl+L");
  ASSERT_TRUE(frmItemListSlot().isLoaded());
  s().key("Down");
  s().key("Down");
  s().key("Enter");
  EXPECT_FALSE(frmItemListSlot().isLoaded());
  EXPECT_EQ(focused(), &w().Text1);
  EXPECT_EQ(w().Text1.Text(), u"1");
  s().key("Enter");
  EXPECT_EQ(grid().cellText(0, 2), u"1");
  EXPECT_EQ(cell(), std::make_pair(0, 3));
}

TEST_F(ConditionWindow, TheSearchButtonNamesTheFirstFaultOnItsCell) {
  struct Case {
    Rows typed;
    Text message;
    std::pair<int, int> cell;
    Rows after;  // typed columns of the rows kept
  } cases[] = {
      {{{u"", u"", u"", u""}, {u"", u"", u"", u""}},
       u"検索条件表が全く未記入です",
       {0, 1},
       {{u"", u"", u"", u""}, {u"", u"", u"", u""}}},
      {{{u"ｌ", u"０３", u"> =", u"abc"}, {u"", u"", u"", u""}, {u"n", u"1", u"<>", u"1"}},
       u"条件 2は判断タイプはＬかＮを入れて下さい",
       {1, 1},
       {{u"L", u"03", u">=", u"abc"}, {u"", u"", u"", u""}, {u"n", u"1", u"<>", u"1"}}},
      {{{u"N", u"1", u"<>", u"1"}, {u"", u"", u"", u""}},
       u"条件 1は<,>,<=,>=,=を入れて下さい",
       {0, 3},
       {{u"N", u"1", u"<>", u"1"}}},
      {{{u"L", u"4", u"=", u"a"}},
       u"条件 1は存在する項目番号を入れて下さい",
       {0, 2},
       {{u"L", u"4", u"=", u"a"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(platform::toUtf8(c.message));
    fill(c.typed);
    const int before = beeps();
    s().click(w().Command1);
    EXPECT_EQ(beeps() - before, 1);
    ASSERT_TRUE(frmOKSlot().isLoaded());
    EXPECT_EQ(frmOK().Caption(), u"検索条件表の誤り");
    EXPECT_EQ(closeMessage().second, c.message);
    EXPECT_EQ(cell(), c.cell);
    EXPECT_EQ(focused(), &w().Text1);
    EXPECT_EQ(sheet().job, Job::kSearch);
    Rows kept;
    for (const auto& row : table()) kept.push_back({row.begin() + 1, row.end()});
    EXPECT_EQ(kept, c.after);
  }
}

TEST_F(ConditionWindow, ASoundTableGoesToTheOutputDialogAndItsCancelComesBack) {
  fill({{u"ｌ", u"０３", u"> =", u" abc "}, {u"", u"", u"", u""}});
  s().call([this] {
    grid().setRow(1);  // on the blank row the check drops
    w().Command1.SetFocus();
  });
  paced();
  const size_t before = session->journal().size();
  s().key("Enter");
  for (const Text& said : saidSince(before))  // the dialog is heard, no cell of the table
    EXPECT_EQ(said.find(u"ﾆｭｳﾘｮｸｼﾃｸﾀﾞｻｲ"), Text::npos) << platform::toUtf8(said);
  EXPECT_EQ(table(), (Rows{{u" 1", u"L", u"03", u">=", u"abc"}}));
  EXPECT_EQ(w().lastConditionRow, 0);
  EXPECT_EQ(sheet().job, Job::kConditionSearch);
  EXPECT_TRUE(formHOZONSlot().isLoaded() && formHOZON().Visible());
  for (platform::ui::CommandButton* button :
       {&w().Command1, &w().Command2, &w().Command3, &w().Command4})
    EXPECT_FALSE(button->Enabled());
  s().key("Esc");
  EXPECT_FALSE(formHOZONSlot().isLoaded());
  EXPECT_EQ(sheet().job, Job::kNone);
  EXPECT_TRUE(w().Command1.Enabled());
  EXPECT_TRUE(w().Command2.Enabled());
  EXPECT_EQ(focused(), &w().Text1);
}

TEST_F(ConditionWindow, CheckBoxesToggleWithEnterAndGiveTheFocusBack) {
  s().key("Tab");
  ASSERT_EQ(focused(), &w().Check1);
  EXPECT_FALSE(w().Command1.Default());
  EXPECT_EQ(lastSaid(), u"ノーチェック､大文字小文字無区別／区別ﾁｪｯｸﾎﾞｯｸｽ。｡.");
  s().key("Enter");
  EXPECT_EQ(w().Check1.Value(), 1);
  EXPECT_EQ(focused(), &w().Text1);
  EXPECT_TRUE(w().Command1.Default());
}

TEST_F(ConditionWindow, EscClosesTheWindowAndEndsTheJob) {
  s().key("Esc");
  EXPECT_FALSE(form7Slot().isLoaded());
  EXPECT_EQ(sheet().job, Job::kNone);
}

}  // namespace
}  // namespace zob
