// The formula table window: the table it opens with, the rows Up and Down choose, what typing,
// Enter and Esc (or the frame) keep in the formula slots and put into the main window's cell
// box, the item reference of Ctrl+L, and what it says.

#include "editing/frm_fomula.h"

#include "../sheet/sheet_test_fixture.h"
#include "sheet/sheet_state.h"
#include "speech/frm_item_list.h"
#include "speech/speech.h"
#include "support/scenario_runs.h"

namespace zob {
namespace {

const std::array<Text, 7> kSlots = {u"@1+@2", u"", u"(@3-@1)/2", u"", u"@5+@", u"", u"9"};

// Items ID, A .. H (L 4 each) of one record, 10, 20, 30, ... in A, B, C, ...; the formula slots
// preset, the window opened from the menu.
class FormulaTable : public SheetTest {
 protected:
  void SetUp() override {
    SheetTest::SetUp();
    std::vector<ItemSpec> items{{u"ID", u"R", 4}};
    Bytes data = "   1";
    for (int i = 1; i <= 8; ++i) {
      items.push_back({Text(1, static_cast<char16_t>(u'@' + i)), u"L", 4});
      data += std::to_string(i * 10) + "  ";
    }
    writeItems("t", items, {data});
    begin(u"t.txt");
    s().call([] { sheet().formulaSlots = kSlots; });
    moveTo(1, 3);
    s().wait(1);
    s().menu(f().mnuFOMULA);
  }
  FrmFOMULA& w() { return frmFOMULASlot().object(); }
  Text cell(int row, int col) { return w().Grid1.cellText(row, col); }
  const Text& box() { return f().txtinputbox.Text(); }
  int beeps() { return s().host().beepCount(); }
};

TEST_F(FormulaTable, OpensOnTheFirstFormulaRowWithTheSevenFormulasOfTheRun) {
  EXPECT_TRUE(w().Visible());
  EXPECT_EQ(w().Caption(), u"式値入力登録画面");
  EXPECT_EQ(focused(), &w().Text1);
  EXPECT_EQ(w().Grid1.Row(), 4);
  EXPECT_EQ(w().Grid1.Col(), 1);
  EXPECT_EQ(w().Label2.Caption(), u"ctrl+ 3の式");
  EXPECT_EQ(w().Text1.Text(), u"@1+@2");
  const Text fixed[4][2] = {{u"ｷｰ操作", u" 式 "},
                            {u"ctrl+ 0", u"左項目横合計"},
                            {u"ctrl+ 1", u"上項目縦合計"},
                            {u"ctrl+ 2", u"縦項目ﾃﾞｰﾀのMean,SD,u,Nの記入"}};
  for (int row = 0; row < 4; ++row) {
    EXPECT_EQ(cell(row, 0), fixed[row][0]);
    EXPECT_EQ(cell(row, 1), fixed[row][1]);
  }
  for (int row = 4; row <= 10; ++row) {
    EXPECT_EQ(cell(row, 0), u"ctrl+ " + platform::CStr(row - 1));
    EXPECT_EQ(cell(row, 1), kSlots[row - 4]);
  }
  // The filling said nothing; the named row says the box once.
  EXPECT_EQ(lastSaid(), Text(u"@1+@2､ctrl+ 3の式入力ﾃｷｽﾄﾎﾞｯｸｽ") + kSpeechEndMark);
}

TEST_F(FormulaTable, UpAndDownStayAmongTheFormulaRowsAndSayTheRowTheyReach) {
  int before = beeps();
  s().key("Up");
  EXPECT_EQ(beeps() - before, 1);
  EXPECT_EQ(w().Grid1.Row(), 4);
  for (int row = 5; row <= 10; ++row) {
    s().wait(1);
    s().key("Down");
    EXPECT_EQ(w().Grid1.Row(), row);
    EXPECT_EQ(w().Text1.Text(), kSlots[row - 4]);
    // Said once the row is renamed, never with the name of the row left; an empty box's "､"
    // is dropped.
    const Text text = kSlots[row - 4].empty() ? Text() : kSlots[row - 4] + u"､";
    EXPECT_EQ(lastSaid(),
              text + u"ctrl+ " + platform::CStr(row - 1) + u"の式入力ﾃｷｽﾄﾎﾞｯｸｽ" + kSpeechEndMark);
  }
  before = beeps();
  s().key("Down");
  EXPECT_EQ(beeps() - before, 1);
  EXPECT_EQ(w().Grid1.Row(), 10);
  EXPECT_EQ(w().Label2.Caption(), u"ctrl+ 9の式");
}

TEST_F(FormulaTable, TypingChangesTheTableAtOnceAndEscKeepsEveryRowTrimmed) {
  s().key("Down");
  s().type(u" @4*2 ");
  EXPECT_EQ(cell(5, 1), u" @4*2 ");
  EXPECT_EQ(sheet().formulaSlots[1], u"") << "kept only by Enter or the end";
  s().key("Down");
  s().key("Down");
  s().type(u"１＋２");  // full width, kept as typed
  s().key("Esc");
  EXPECT_FALSE(frmFOMULASlot().isLoaded());
  const std::array<Text, 7> kept = {u"@1+@2", u"@4*2", u"(@3-@1)/2", u"１＋２", u"@5+@", u"", u"9"};
  EXPECT_EQ(sheet().formulaSlots, kept);
  EXPECT_EQ(sheet().job, Job::kNone);
  EXPECT_EQ(s().runtime().focusedControl(), &f().txtinputbox);
}

// Enter keeps the row as typed and tries it on the main window's current cell; the end of the
// window then leaves the cell box empty.
TEST_F(FormulaTable, EnterKeepsTheRowAndPutsItsValueIntoTheCellBox) {
  s().key("Down");
  s().type(u"@2*2 ");
  s().key("Enter");
  EXPECT_EQ(sheet().formulaSlots[1], u"@2*2 ");
  EXPECT_EQ(box(), u"40");
  EXPECT_EQ(w().Text1.Text(), u"@2*2 ") << "Enter types nothing";
  EXPECT_EQ(focused(), &w().Text1);
  s().wait(1);
  s().key("Esc");
  EXPECT_EQ(box(), u"");
  EXPECT_EQ(lastSaid(), Text(u"データ入力ﾃｷｽﾄﾎﾞｯｸｽ") + kSpeechEndMark)
      << "the box is said as it is found, not with the value tried";
  EXPECT_EQ(sheet().formulaSlots[1], u"@2*2");
  s().key("Ctrl+NumPad4");
  EXPECT_EQ(box(), u"40");
}

TEST_F(FormulaTable, AFormulaThatFailsIsToldAndStaysAsTyped) {
  s().key("Down");
  s().type(u"@2*");
  s().key("Enter");
  EXPECT_EQ(closeMessage(),
            std::make_pair(Text(u"error in atai"), Text(u"式値入力記述式に誤りがあります")));
  EXPECT_EQ(sheet().formulaSlots[1], u"@2*");
  EXPECT_EQ(w().Text1.Text(), u"@2*");
  EXPECT_EQ(box(), u"");
}

TEST_F(FormulaTable, CtrlLAddsTheChosenItemAsAReferenceWithTheCaretAtTheEnd) {
  s().key("Down");
  s().type(u"2*");
  s().key("Ctrl+L");
  ASSERT_TRUE(frmItemListSlot().isLoaded());
  for (int i = 0; i < 8; ++i) s().key("Down");  // from no line to item 7
  s().key("Enter");
  EXPECT_FALSE(frmItemListSlot().isLoaded());
  EXPECT_EQ(w().Text1.Text(), u"2*@7");
  EXPECT_EQ(w().Text1.SelStart(), 4);
  EXPECT_EQ(cell(5, 1), u"2*@7");
  EXPECT_EQ(speech().dialogAnswer, 0);
}

// A double click on a row tries it as Enter does; a click elsewhere in the grid sends the
// keyboard back to the box, now on the clicked row.
TEST_F(FormulaTable, TheMouseChoosesAndTriesRows) {
  s().dblclick(w().Grid1, 6, 1);
  EXPECT_EQ(box(), u"10");  // (@3-@1)/2 = (30-10)/2
  EXPECT_EQ(w().Label2.Caption(), u"ctrl+ 5の式");
  EXPECT_EQ(focused(), &w().Text1);
  s().dblclick(w().Grid1, 1, 1);  // the fixed key of the row: the sum left of the cursor
  EXPECT_EQ(box(), u"30");
}

TEST_F(FormulaTable, TheFrameEndsTheWindowAsEscDoes) {
  s().key("Down");
  s().type(u" 7 ");
  s().close(w());
  EXPECT_FALSE(frmFOMULASlot().isLoaded());
  EXPECT_EQ(sheet().formulaSlots[1], u"7");
}

TEST_F(FormulaTable, SaysTheBoxAsItChangesAndOnTheRepeatKeys) {
  s().wait(1);
  s().type(u"1");  // at the caret, which a row's text leaves at its start
  EXPECT_EQ(lastSaid(), Text(u"1@1+@2。ctrl+ 3の式入力ﾎﾞｯｸｽ") + kSpeechEndMark);
  s().wait(1);
  s().key("Shift+PageDown");
  EXPECT_EQ(lastSaid(), Text(u"1@1+@2ctrl+ 3の式式記述ﾃｷｽﾄﾎﾞｯｸｽ") + kSpeechEndMark);
  s().wait(1);
  s().key("Tab");
  EXPECT_EQ(lastSaid(), Text(u"終了(esc)ｺﾏﾝﾄﾞﾎﾞﾀﾝ") + kSpeechEndMark);
}

TEST_F(FormulaTable, CtrlShiftASaysTheGuide) {
  s().wait(1);
  s().key("Ctrl+Shift+A");
  const Text guide =
      u"式値入力登録画面。"
      u"この画面終了後は､ctrl+数字ｷｰで､登録した式を使って計算した数値が､書き込みセルに入力されま"
      u"す。下のｸﾞﾘｯﾄﾞの5行目以下に自由に式を登録できます。式記述子の数字､演算子記号のプラス､アス"
      u"タリスク､ｶｹﾙの意味、スラッシュ,割るの意味、マイナス、円マーク,整数の割るの意味、ハット、累"
      u"乗の意味と括弧、およびアットマークを使って式を書いてください。なお、アットマークは項目ﾃﾞｰﾀ"
      u"の値という意味です。アットマーク５は第5項目の値という意味で、アットマークだけはカーソルの"
      u"ある項目の値という意味です。たとえばアットマークかっこ５プラス＋アットマーク括弧閉じるアス"
      u"タリスク１２、というように書いた場合、第五項目と、カーソルのある、いまの書き込み項目のﾃﾞｰﾀ"
      u"を加算して、１２倍するという意味です。上下矢印キーで、ｃｔｒｌ+数字操作に対応する欄を選んで"
      u"から、式を記述してください。式記述が完成した後は、escｷｰをたたいてください。シキチ登録画面"
      u"が消え、以後ｃｔｒｌ＋数字キーでしきちが入力されます。なお、ctr+0､ctrl+1､ctrl+2はすでに設定"
      u"してあり書き換えできません。ctrl+0はカーソルセルまでのID項目を除く横合計が入力されます。"
      u"ctrl+1わ、カーソルのあるセルの上の記録の同一項目ﾃﾞｰﾀの合計が入力され、ctrl+3わ指定項目の値"
      u"を素点とした場合の偏差値が指定の項目に記入されます。項目指定画面があらわれるので、項目指定"
      u"後効力を発します。";
  EXPECT_EQ(lastSaid(), guide + kSpeechEndMark);
}

// The window as the user meets it: a formula typed and tried, another written with references
// from the item list, both kept by Esc and then put into two cells by their keys. The table is
// opened on a drive of its own, so that the item list says the same path on every run.
TEST(FormulaTableScenario, TwoFormulasWrittenTriedAndUsedFromTheCellBox) {
  zob_test::expectGoldenRun("formula_table", "--drive D=. 'D:\\t.txt'");
}

}  // namespace
}  // namespace zob
