// The format window: its opening, the example while a pattern is typed, the pattern box's speech,
// the text check box, the refusals of OK, and the rewrite of the range as the file shows it.

#include "../sheet/sheet_test_fixture.h"
#include "editing/frm_fmt.h"
#include "sheet/sheet_state.h"
#include "speech/speech.h"
#include "storage/records.h"
#include "storage/storage_state.h"
#include "support/scenario_runs.h"

namespace zob {
namespace {

using platform::toBytes;

// Items: ID (R 4), A (R 4), B (L 4), C (L 8).
Bytes recordOf(const Text& id, const Text& a, const Text& b, const Text& c) {
  return fitToItem(toBytes(id), 4, true) + fitToItem(toBytes(a), 4, true) +
         fitToItem(toBytes(b), 4, false) + fitToItem(toBytes(c), 8, false);
}

class FormatWindow : public SheetTest {
 protected:
  void open(const std::vector<Bytes>& data) {
    writeItems("t", {{u"ID", u"R", 4}, {u"A", u"R", 4}, {u"B", u"L", 4}, {u"C", u"L", 8}}, data);
    begin(u"t.txt");
    s().wait(1);
  }
  void designate(long firstRecord, long lastRecord, int firstItem, int lastItem) {
    s().call([=] {
      SheetState& sh = sheet();
      sh.rangeKind = 1;
      sh.rangeFirstRecord = firstRecord;
      sh.rangeLastRecord = lastRecord;
      sh.rangeFirstItem = firstItem;
      sh.rangeLastItem = lastItem;
    });
    s().wait(1);
  }
  // The window opened on item 3 of a one-record table holding `sample` there.
  void openOnSample(const Text& sample) {
    open({recordOf(u"1", u"", u"", sample)});
    moveTo(1, 3);
    designate(1, 1, 3, 3);
    openForm();
  }
  FrmFMT& form() { return frmFMTSlot().object(); }
  void openForm() {
    s().key("Ctrl+F");
    s().wait(1);
  }
  void typePattern(const Text& pattern) {
    s().call([this, pattern] { form().Text1.setText(pattern); });
    s().wait(1);
  }
  void pressOK() {
    s().call([this] { form().Command1.SetFocus(); });
    s().wait(1);
    s().key("Enter");
  }
  Bytes fileRecord(long n) const { return readHost("t.txt").substr((n - 1) * 256, 256); }
  Text cell(long n, int item) const {
    return platform::toText(itemBytes(storage(), fileRecord(n), item));
  }
  int beeps() { return s().host().beepCount(); }
  Text said(const Text& text) { return text + kSpeechEndMark; }
};

TEST_F(FormatWindow, WithoutARangeTheMenuOnlyTellsSo) {
  open({recordOf(u"1", u"5", u"", u"")});
  openForm();
  EXPECT_EQ(closeMessage(),
            (std::pair<Text, Text>{u"範囲の指定", u"範囲指定の上このメニュ－を選択して下さい。"}));
  EXPECT_FALSE(frmFMTSlot().isLoaded());
}

TEST_F(FormatWindow, OpensOnThePatternWithTheCurrentCellAsSample) {
  openOnSample(u" 12.3655");
  ASSERT_TRUE(form().Visible());
  EXPECT_EQ(form().Caption(), u"データフォーマットの取得");
  EXPECT_EQ(form().Text1.Text(), u"");
  EXPECT_EQ(form().Text2.Text(), u"12.3655");
  EXPECT_EQ(form().Check1.Value(), 0);
  EXPECT_EQ(form().Label3.Caption(), u"12.3655");
  EXPECT_EQ(focused(), &form().Text1);
  EXPECT_EQ(lastSaid(), said(u"。ﾌｫｰﾏｯﾄ文字列を入れてください。ﾃｷｽﾄﾎﾞｯｸｽ"));
  EXPECT_EQ(form().Label1.Caption(),
            u"指定範囲のﾃﾞｰﾀを　###.##、00.00　等の書式に従って書き換えます｡書式を入力して下さい。"
            u"0は必ず数字を、#は有効な数字だけを表示し、.は小数点、,は３桁区切りです。ﾃﾞｰﾀは数値と"
            u"して処理しますが､文字列式と考えてformat処理したい場合は文字列書式ﾁｴｯｸボックスをﾁｴｯｸ"
            u"して下さい｡");
}

TEST_F(FormatWindow, TheExampleFollowsThePatternTheSampleAndTheTextBox) {
  openOnSample(u"12.3655");
  struct Case {
    Text sample;
    Text pattern;
    Text shown;
  };
  for (const Case& c : {Case{u"12.3655", u"###.##", u"12.37"}, Case{u"12.3655", u"00.00", u"12.37"},
                        Case{u"12.3655", u"000.00", u"012.37"}, Case{u"12.3655", u"#,##0", u"12"},
                        Case{u"0.56", u"###.##", u".56"}, Case{u"12abc", u"0.0", u"12.0"},
                        Case{u"12", u"0;0", u"invalid!!"}}) {
    s().call([this, c] { form().Text2.setText(c.sample); });
    typePattern(c.pattern);
    EXPECT_EQ(form().Label3.Caption(), c.shown) << platform::toUtf8(c.pattern);
  }
  typePattern(u"###");
  s().call([this] { form().Text2.setText(u"12abc"); });
  EXPECT_EQ(form().Label3.Caption(), u"12");
  s().call([this] { form().Check1.setValue(1); });
  EXPECT_EQ(form().Label3.Caption(), u"12abc");
}

// Each change of the pattern says the box, its text without blanks at its ends; Ctrl+PageDown
// reads the example.
TEST_F(FormatWindow, ThePatternBoxSaysItselfAndReadsTheExample) {
  openOnSample(u"12.3655");
  typePattern(u" 00.00 ");
  EXPECT_EQ(lastSaid(), said(u"00.00､。ﾌｫｰﾏｯﾄ文字列を入れてください。ﾃｷｽﾄﾎﾞｯｸｽ"));
  s().key("Ctrl+PageDown");
  EXPECT_EQ(lastSaid(), said(u" 12.37 。ﾌｫｰﾏｯﾄに従った原稿を読みました。"));
  s().wait(1);
  s().key("Shift+PageDown");
  EXPECT_EQ(lastSaid(), said(u" 00.00 ﾌｫｰﾏｯﾄ記述ﾃｷｽﾄﾎﾞｯｸｽ　ﾌｫｰﾏｯﾄ文字列を入れてください、なお、"
                             u"ctrl+pagedownでﾌｫｰﾏｯﾄに従った例を読みます"));
}

// Enter on the text box: its state word at once, a second, then the pattern box focused and
// heard.
TEST_F(FormatWindow, EnterTogglesTheTextBoxAndReturnsToThePattern) {
  openOnSample(u"12abc");
  typePattern(u"0.0");
  s().key("Tab");
  s().wait(1);
  s().key("Tab");
  ASSERT_EQ(focused(), &form().Check1);
  EXPECT_EQ(lastSaid(), said(u"ノーチェック､文字列書式ﾁｪｯｸﾎﾞｯｸｽ"));
  s().wait(1);
  const size_t before = s().journal().size();
  const double pressed = platform::Timer();
  s().key("Enter");
  EXPECT_EQ(form().Check1.Value(), 1);
  EXPECT_GE(platform::Timer() - pressed, 1.0);
  EXPECT_EQ(focused(), &form().Text1);
  EXPECT_EQ(std::vector<Text>(s().journal().begin() + before, s().journal().end()),
            (std::vector<Text>{said(u"チェック"),
                               said(u"0.0､。ﾌｫｰﾏｯﾄ文字列を入れてください。ﾃｷｽﾄﾎﾞｯｸｽ")}));
  EXPECT_EQ(form().Label3.Caption(), u"12abc");
}

// Right-aligned items keep the last bytes of a text too long for them, left-aligned ones the
// first; OK closes the window and clears the range. (A 4-byte cell cannot hold 12345: "12E3"
// is 12000.)
TEST_F(FormatWindow, TheRewriteFitsEachTextToItsItem) {
  open({recordOf(u"1", u"12E3", u"12E3", u"12345"), recordOf(u"2", u"1", u"", u"x")});
  designate(1, 2, 1, 3);
  openForm();
  typePattern(u"#,##0");
  pressOK();
  EXPECT_EQ(cell(1, 1), u",000");
  EXPECT_EQ(cell(1, 2), u"12,0");
  EXPECT_EQ(cell(1, 3), u"12,345  ");
  EXPECT_EQ(cell(2, 1), u"   1");
  EXPECT_EQ(cell(2, 2), u"0   ");
  EXPECT_EQ(cell(2, 3), u"0       ");
  EXPECT_EQ(cell(1, 0), u"   1");
  EXPECT_FALSE(frmFMTSlot().isLoaded());
  EXPECT_EQ(sheet().rangeKind, 0);
  EXPECT_EQ(focused(), &f().txtinputbox);
  EXPECT_EQ(f().txtinputbox.Text(), u"");
}

// "#" makes the pattern numeric whatever the text box says; without it only numbers change.
TEST_F(FormatWindow, ANumericOrATextPattern) {
  struct Case {
    Text pattern;
    bool asText;
    std::vector<Text> cells;  // of item 3 in records 1 .. 3: blank, "3", "12abc"
  };
  for (const Case& c : {Case{u"###.##", false, {u".       ", u"3.      ", u"12.     "}},
                        Case{u"0.0", false, {u"        ", u"3.0     ", u"12abc   "}},
                        Case{u"###", true, {u"        ", u"3       ", u"12      "}}}) {
    SCOPED_TRACE(platform::toUtf8(c.pattern));
    open({recordOf(u"1", u"", u"", u""), recordOf(u"2", u"", u"", u"3"),
          recordOf(u"3", u"", u"", u"12abc")});
    designate(1, 3, 3, 3);
    openForm();
    if (c.asText) s().call([this] { form().Check1.setValue(1); });
    typePattern(c.pattern);
    pressOK();
    for (long n = 1; n <= 3; ++n) EXPECT_EQ(cell(n, 3), c.cells[n - 1]) << n;
  }
}

TEST_F(FormatWindow, AnInvalidPatternIsEmptiedWithABeep) {
  open({recordOf(u"1", u"5", u"", u"")});
  moveTo(1, 1);
  designate(1, 1, 1, 1);
  openForm();
  typePattern(u"0.00E+00");
  ASSERT_EQ(form().Label3.Caption(), u"invalid!!");
  const std::string before = readHost("t.txt");
  const int beepsBefore = beeps();
  pressOK();
  EXPECT_EQ(beeps() - beepsBefore, 1);
  EXPECT_EQ(form().Text1.Text(), u"");
  EXPECT_EQ(focused(), &form().Text1);
  EXPECT_EQ(form().Label3.Caption(), u"5");
  EXPECT_EQ(readHost("t.txt"), before);
  EXPECT_EQ(sheet().rangeKind, 1);
}

// An empty pattern only writes the current record back, typed into it while the window was open.
TEST_F(FormatWindow, AnEmptyPatternOnlyWritesTheCurrentRecordBack) {
  open({recordOf(u"1", u"5", u"", u"")});
  moveTo(1, 2);
  designate(1, 1, 1, 3);
  openForm();
  s().call([] { storeTextInCell(storage(), u"xy"); });
  pressOK();
  EXPECT_TRUE(form().Visible());
  EXPECT_EQ(fileRecord(1), record(recordOf(u"1", u"5", u"xy", u"")));
  EXPECT_EQ(sheet().rangeKind, 1);
}

// A range cleared on the sheet while the window was open leaves nothing to rewrite.
TEST_F(FormatWindow, ARangeClearedMeanwhileIsRefused) {
  open({recordOf(u"1", u"5", u"", u"")});
  designate(1, 1, 1, 3);
  openForm();
  typePattern(u"0.0");
  s().call([] { sheet().clearRange(); });
  const std::string before = readHost("t.txt");
  const int beepsBefore = beeps();
  pressOK();
  EXPECT_EQ(beeps() - beepsBefore, 1);
  EXPECT_EQ(closeMessage(),
            (std::pair<Text, Text>{u"範囲の指定", u"範囲指定の上このメニュ－を選択して下さい。"}));
  EXPECT_EQ(readHost("t.txt"), before);
  EXPECT_TRUE(form().Visible());
}

// Esc writes nothing of the pattern and keeps the range; what was typed into the current record
// meanwhile reaches the file before the page is read again.
TEST_F(FormatWindow, EscKeepsTheRangeAndTheCurrentRecordsEdit) {
  open({recordOf(u"1", u"5", u"", u"")});
  moveTo(1, 2);
  designate(1, 1, 1, 3);
  openForm();
  typePattern(u"0.0");
  s().call([] { storeTextInCell(storage(), u"xy"); });
  s().key("Esc");
  EXPECT_FALSE(frmFMTSlot().isLoaded());
  EXPECT_EQ(fileRecord(1), record(recordOf(u"1", u"5", u"xy", u"")));
  EXPECT_EQ(sheet().rangeKind, 1);
  EXPECT_EQ(sheet().rangeLastItem, 3);
  EXPECT_EQ(focused(), &f().txtinputbox);
}

// As the user meets it: an item designated by keys, Ctrl+F, the pattern typed and its example
// read as a number and as a text, and OK.
TEST(FormatScenarios, AnItemThroughAPattern) {
  zob_test::expectGoldenRun("format_item_by_pattern", "t.txt");
}

}  // namespace
}  // namespace zob
