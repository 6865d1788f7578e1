// Ctrl with a numeric-pad digit in the cell box: the two sums and the user formulas, the
// question when the number is wider than the item, and what only beeps or is told.

#include "../sheet/sheet_test_fixture.h"
#include "scoring/frm_saiten.h"
#include "sheet/sheet_state.h"
#include "speech/question_dialogs.h"
#include "speech/speech.h"
#include "storage/records.h"
#include "storage/storage_state.h"

namespace zob {
namespace {

// Items ID (R 4), A, B, C (L 6 each), D (R 4), E (R 3) and F (L 2); D is item 4, E item 5.
class FormulaInput : public SheetTest {
 protected:
  void open(const std::vector<Bytes>& data) {
    writeItems("t",
               {{u"ID", u"R", 4},
                {u"A", u"L", 6},
                {u"B", u"L", 6},
                {u"C", u"L", 6},
                {u"D", u"R", 4},
                {u"E", u"R", 3},
                {u"F", u"L", 2}},
               data);
    begin(u"t.txt");
    s().wait(1);
  }
  static Bytes row(const Bytes& a, const Bytes& b, const Bytes& c) {
    auto cell = [](const Bytes& text) { return text + Bytes(6 - text.size(), ' '); };
    return "   1" + cell(a) + cell(b) + cell(c);
  }
  void setSlot(int slot, const Text& formula) {
    s().call([slot, formula] { sheet().formulaSlots.at(slot) = formula; });
  }
  // The item's bytes in the current record as the page holds it.
  Bytes cachedItem(int item) const {
    return itemBytes(storage(), storage().recordCache[currentSlot(storage())], item);
  }
  const Text& box() { return f().txtinputbox.Text(); }
  int beeps() { return s().host().beepCount(); }
};

// What each key puts into the box, with the question when the number does not fit. A text as
// wide as the item is stored by the box as typed text is, and the cursor steps on.
TEST_F(FormulaInput, EachKeyPutsItsNumberOrAsksWhenItIsTooWide) {
  struct Case {
    const char* name;
    Bytes a, b, c;
    Text formula;  // for Ctrl with pad 3
    const char* key;
    int item;
    const char* answer;  // to the width question; nullptr: none asked
    Text inBox;          // the box afterwards
    Bytes stored;        // the item afterwards ("" : blank)
  };
  const Case cases[] = {
      {"row sum", "1.5", "2", "abc", u"", "Ctrl+NumPad0", 4, nullptr, u"3.5", ""},
      {"row sum too wide, OK", "1000", "234", "x", u"", "Ctrl+NumPad0", 5, "Enter", u"", "%12"},
      {"row sum too wide, Cancel", "1000", "234", "x", u"", "Ctrl+NumPad0", 5, "Esc", u"", ""},
      {"row sum as wide as the item", "1000", "234", "", u"", "Ctrl+NumPad0", 4, nullptr, u"",
       "1234"},
      {"formula a byte narrower, OK", "1000", "234", "", u"@1+@2", "Ctrl+NumPad3", 4, "Enter", u"",
       "%123"},
      {"formula a byte narrower, Cancel", "1000", "234", "", u"@1+@2", "Ctrl+NumPad3", 4, "Esc",
       u"", ""},
      {"a half", "1", "2", "", u"@1/@2", "Ctrl+NumPad3", 4, nullptr, u".5", ""},
      {"the current item", "", "", "", u"@+1", "Ctrl+NumPad3", 4, nullptr, u"1", ""},
      {"full width: one number", "", "", "", u"＠５＋＠", "Ctrl+NumPad3", 4, nullptr, u"0", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open({row(c.a, c.b, c.c)});
    setSlot(0, c.formula);
    moveTo(1, c.item);
    s().key(c.key);
    ASSERT_EQ(frmOKCANSlot().isLoaded(), c.answer != nullptr);
    if (c.answer) {
      EXPECT_EQ(frmOKCAN().Caption(), u"表示巾超過");
      s().key(c.answer);
    }
    EXPECT_EQ(box(), c.inBox);
    const int width = storage().itemWidth[c.item];
    EXPECT_EQ(cachedItem(c.item), Bytes(width - c.stored.size(), ' ') + c.stored);
    EXPECT_EQ(storage().currentItem, c.stored.empty() ? c.item : c.item + 1);
  }
}

TEST_F(FormulaInput, TheQuestionShowsTheWholeNumber) {
  open({row("1000", "234", "")});
  moveTo(1, 5);
  s().key("Ctrl+NumPad0");
  EXPECT_EQ(frmOKCAN().Label1.Caption(), u"計算結果は規定の表示巾を越しています\rSum=1234");
  s().key("Esc");
}

// A sum on the line after the last record adds every record of the file.
TEST_F(FormulaInput, TheColumnSumBelowTheLastRecordAddsThemAll) {
  open({row("1", "", ""), row("2.5", "", ""), row("abc", "", "")});
  moveTo(4, 1);
  s().key("Ctrl+NumPad1");
  EXPECT_EQ(box(), u"3.5");
  EXPECT_EQ(itemBytes(storage(), storage().recordCache[1], 1), "abc   ") << "the last record read";
}

TEST_F(FormulaInput, EmptyFormulasOnlyBeep) {
  open({row("1", "2", "")});
  moveTo(1, 5);
  setSlot(1, u"   ");
  s().type(u"7");
  for (const char* key : {"Ctrl+NumPad3", "Ctrl+NumPad4", "Ctrl+NumPad9"}) {
    SCOPED_TRACE(key);
    int before = beeps();
    s().key(key);
    EXPECT_EQ(beeps() - before, 1);
    EXPECT_EQ(box(), u"7");
    EXPECT_EQ(sheet().job, Job::kNone);
  }
}

// Pad 2 opens the scoring form for deviation scores with the current item offered as the raw
// score, the board-file buttons off and the focus on that box, which says what it asks for; then
// it beeps: it takes no formula.
TEST_F(FormulaInput, PadTwoOpensTheDeviationScoresOnTheRawScoreBox) {
  open({row("1", "2", "")});
  moveTo(1, 2);
  s().type(u"7");
  const int before = beeps();
  s().key("Ctrl+NumPad2");
  EXPECT_EQ(beeps() - before, 1);
  EXPECT_EQ(sheet().job, Job::kCellBoxDeviation);
  ASSERT_TRUE(frmSAITENSlot().isLoaded());
  FrmSAITEN& form = frmSAITEN();
  EXPECT_TRUE(form.Visible());
  EXPECT_EQ(form.Caption(), u"偏差値記入");
  EXPECT_EQ(form.Text2.Text(), u" 2");
  EXPECT_FALSE(form.Command3.Enabled());
  EXPECT_FALSE(form.Command4.Enabled());
  EXPECT_EQ(focused(), &form.Text2);
  EXPECT_EQ(form.Label7.Caption(), u"素点記入項目番号を記入して下さい");
  EXPECT_EQ(lastSaid(), u"素点記入項目番号を記入して下さい､テキストボックス。｡.");
}

// A fault is told with what the user can mend where it is known (an item number, a divisor, a
// value out of reach), and the box keeps what it held.
TEST_F(FormulaInput, AFormulaThatFailsIsToldAndLeavesTheBox) {
  const Text fault = u"式値入力記述式に誤りがあります";
  const Text divisor = fault + u"｡0で割っています";
  const Text noValue = fault + u"｡計算できない値です(0÷0か大きすぎる値)";
  const Text item = fault + u"｡@後の項目番号が不正です";
  struct Case {
    Text formula, message;
  };
  for (const Case& c : std::vector<Case>{{u"1+", fault},
                                         {u"(1", fault},
                                         {u"1 + 2", fault},
                                         {u"@1/@3", divisor},
                                         {u"(2+@1)/(@2-2)", divisor},
                                         {u"0/0", noValue},
                                         {u"@9", item},
                                         {u"@1+@99999999999", item},
                                         {u"5000*2000", fault}}) {
    const Text& formula = c.formula;
    SCOPED_TRACE(platform::toUtf8(formula));
    open({row("1", "2", "0")});
    setSlot(6, formula);
    moveTo(1, 5);
    s().type(u"7");
    s().key("Ctrl+NumPad9");
    EXPECT_EQ(closeMessage(), std::make_pair(Text(u"error in atai"), c.message));
    EXPECT_EQ(box(), u"7");
    EXPECT_EQ(sheet().formulaSlots[6], formula) << "the formula itself stays";
  }
}

TEST_F(FormulaInput, CtrlWithShiftAndAPadDigitDoesNothing) {
  open({row("1", "2", "")});
  setSlot(0, u"1+1");
  moveTo(1, 5);
  int before = beeps();
  for (const char* key : {"Ctrl+Shift+NumPad3", "Ctrl+Shift+NumPad2", "Ctrl+Shift+NumPad1"})
    s().key(key);
  EXPECT_EQ(beeps(), before);
  EXPECT_EQ(box(), u"");
}

}  // namespace
}  // namespace zob
