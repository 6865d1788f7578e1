// The text conversion window: its pairs of boxes and their speech, the refusals, which cells a
// run takes, the question one by one with its answers, the continuous run, and the close.

#include "../sheet/sheet_test_fixture.h"
#include "editing/frm_eocr.h"
#include "sheet/range_masks.h"
#include "sheet/sheet_state.h"
#include "speech/question_dialogs.h"
#include "speech/speech.h"
#include "storage/records.h"
#include "storage/storage_state.h"
#include "support/scenario_runs.h"

namespace zob {
namespace {

using platform::toBytes;

// Items: ID (R 4), A (L 6), B (R 6), C (L 8).
Bytes conversionRecord(const Text& id, const Text& a, const Text& b, const Text& c) {
  return fitToItem(toBytes(id), 4, true) + fitToItem(toBytes(a), 6, false) +
         fitToItem(toBytes(b), 6, true) + fitToItem(toBytes(c), 8, false);
}

class TextConversionWindow : public SheetTest {
 protected:
  // Records 1 .. count, each "ab", "Cd" and "ｶﾞｯｺｳ" in items 1 to 3 unless `data` is given.
  void open(long count, std::vector<Bytes> data = {}) {
    for (long n = static_cast<long>(data.size()) + 1; n <= count; ++n)
      data.push_back(conversionRecord(platform::CStr(n), u"ab", u"Cd", u"ｶﾞｯｺｳ"));
    writeItems("t", {{u"ID", u"R", 4}, {u"A", u"L", 6}, {u"B", u"R", 6}, {u"C", u"L", 8}}, data);
    begin(u"t.txt");
    s().wait(1);
  }
  FrmEOCR& form() { return frmEOCRSlot().object(); }
  void openForm() {
    s().menu(f().mnuEOCR);
    s().wait(1);
  }
  void check(std::initializer_list<platform::ui::CheckBox*> boxes) {
    s().call([boxes] {
      for (platform::ui::CheckBox* box : boxes) box->setValue(1);
    });
    s().wait(1);
  }
  // The run button reached and pressed as the user does, a key after its announcement.
  void run() {
    s().call([this] { form().Command1.SetFocus(); });
    s().wait(1);
    s().key("Enter");
  }
  Bytes fileRecord(long n) const { return readHost("t.txt").substr((n - 1) * 256, 256); }
  Text cell(long n, int item) const {
    return platform::toText(itemBytes(storage(), fileRecord(n), item));
  }
  bool asking() { return frmCMSGSlot().isLoaded(); }
  Text question() { return frmCMSG().lblMSG.Caption(); }
  int beeps() { return s().host().beepCount(); }
  Text said(const Text& text) { return text + kSpeechEndMark; }
};

TEST_F(TextConversionWindow, OpensOnItsFirstBoxWithAllBoxesUnchecked) {
  open(3);
  openForm();
  ASSERT_TRUE(form().Visible());
  EXPECT_EQ(form().Caption(), u"英数ｶﾅ部変換とﾃﾞｰﾀ中の空白部の削除");
  EXPECT_EQ(focused(), &form().Check2);
  EXPECT_TRUE(form().Command1.Enabled());
  EXPECT_TRUE(form().Command2.Enabled());
  for (auto* box : {&form().Check1, &form().Check2, &form().Check3, &form().Check4, &form().Check5,
                    &form().Check6, &form().Check7, &form().Check8, &form().Check9})
    EXPECT_EQ(box->Value(), 0) << box->path();
  EXPECT_EQ(lastSaid(), said(u"ノーチェック､ｽﾍﾟｰｽ削除ﾁｪｯｸﾎﾞｯｸｽ"));
}

// Enter toggles the focused box; checking one of a pair unchecks the other without a word, so the
// user hears the box pressed; unchecking leaves the partner alone.
TEST_F(TextConversionWindow, TheBoxesOfAPairExcludeEachOther) {
  open(3);
  openForm();
  struct Pair {
    platform::ui::CheckBox* box;
    platform::ui::CheckBox* partner;
  };
  for (const Pair& p : {Pair{&form().Check3, &form().Check4}, Pair{&form().Check5, &form().Check6},
                        Pair{&form().Check7, &form().Check8}}) {
    SCOPED_TRACE(p.box->path());
    s().call([p] { p.box->SetFocus(); });
    s().wait(1);
    s().key("Enter");
    EXPECT_EQ(p.box->Value(), 1);
    s().call([p] { p.partner->SetFocus(); });
    s().wait(1);
    s().key("Enter");
    EXPECT_EQ(p.partner->Value(), 1);
    EXPECT_EQ(p.box->Value(), 0);
    EXPECT_EQ(lastSaid(), said(u"チェック､" + p.partner->Caption() + u"ﾁｪｯｸﾎﾞｯｸｽ"));
    s().wait(1);
    s().key("Enter");
    EXPECT_EQ(p.partner->Value(), 0);
    EXPECT_EQ(p.box->Value(), 0);
    EXPECT_EQ(lastSaid(), said(u"ノーチェック､" + p.partner->Caption() + u"ﾁｪｯｸﾎﾞｯｸｽ"));
  }
}

// The item box names what it chooses; its click is paced like the others'.
TEST_F(TextConversionWindow, TheItemBoxSaysWhatItChooses) {
  open(3);
  openForm();
  s().call([this] { form().Check1.SetFocus(); });
  EXPECT_EQ(lastSaid(), said(u"ノーチェック､今の項目　/　全項目､編集対象ﾁｪｯｸﾎﾞｯｸｽ"));
  s().wait(1);
  s().key("Enter");
  EXPECT_EQ(lastSaid(), said(u"チェック､編集対象今の項目　/　全項目ﾁｪｯｸﾎﾞｯｸｽ"));
  const size_t before = s().journal().size();
  s().call([this] { form().Check1.setValue(0); });  // within the pacing interval
  EXPECT_EQ(s().journal().size(), before);
}

TEST_F(TextConversionWindow, WithoutAConversionBoxNothingIsRead) {
  open(3);
  openForm();
  check({&form().Check1, &form().Check9});
  const std::string before = readHost("t.txt");
  run();
  EXPECT_EQ(closeMessage(), (std::pair<Text, Text>{u"", u"チｪックボックスをチェックしてください"}));
  EXPECT_TRUE(form().Command1.Enabled());
  EXPECT_EQ(readHost("t.txt"), before);
}

TEST_F(TextConversionWindow, ATableWithoutRecordsIsRefused) {
  open(0);
  openForm();
  check({&form().Check4, &form().Check9});
  run();
  EXPECT_EQ(closeMessage(), (std::pair<Text, Text>{u"", u"全く未記入です"}));
  EXPECT_EQ(readHost("t.txt"), "");
  EXPECT_EQ(storage().currentRecord, 1);
  EXPECT_TRUE(form().Command1.Enabled());
  // The message came while the run button was off: the window came back on its first box.
  EXPECT_EQ(focused(), &form().Check2);
}

// Without a range and with Check1 every record and every item but the ID; the converted texts
// fitted to their items, a record without a change left as it was.
TEST_F(TextConversionWindow, AContinuousRunOverAllItemsLeavesTheIdAlone) {
  open(3, {conversionRecord(u"ab", u"abcdef", u"abcdef", u"ab"),
           conversionRecord(u"2", u"ＡＢ", u"", u"")});
  openForm();
  check({&form().Check4, &form().Check1, &form().Check9});
  moveTo(2, 2);
  run();
  EXPECT_EQ(closeMessage(), (std::pair<Text, Text>{u"編集終わり確認", u"編集終わりました"}));
  EXPECT_EQ(fileRecord(1).substr(0, 24), toBytes(u"  abａｂｃｄｅｆａｂ    "));
  EXPECT_EQ(fileRecord(2), record(conversionRecord(u"2", u"ＡＢ", u"", u"")));
  EXPECT_EQ(cell(3, 1), u"ａｂ  ");
  EXPECT_EQ(cell(3, 2), u"  Ｃｄ");
  EXPECT_EQ(cell(3, 3), u"ｶﾞｯｺｳ   ");  // katakana are not alphanumerics
  EXPECT_EQ(storage().currentRecord, 2);
  EXPECT_EQ(storage().currentItem, 2);
  EXPECT_EQ(sheet().job, Job::kNone);
  EXPECT_TRUE(form().Command1.Enabled());
  EXPECT_EQ(focused(), &form().Command1);
}

// A range of records 10 to 12 with Check1 off: the cursor's item of those records only; the
// range stays after the run.
TEST_F(TextConversionWindow, ARecordRangeTakesOnlyTheCursorsItem) {
  open(14);
  openForm();
  check({&form().Check6, &form().Check9});
  moveTo(11, 3);
  s().call([] {
    SheetState& sh = sheet();
    sh.rangeKind = 2;
    sh.rangeFirstRecord = 12;  // as the range window leaves a range designated upwards
    sh.rangeLastRecord = 10;
    sh.rangeFirstItem = 0;
    sh.rangeLastItem = 3;
  });
  run();
  closeMessage();
  for (long n = 1; n <= 14; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(cell(n, 3), n >= 10 && n <= 12 ? u"ガッコウ" : u"ｶﾞｯｺｳ   ");
    EXPECT_EQ(cell(n, 1), u"ab    ");
  }
  EXPECT_EQ(sheet().rangeKind, 2);
}

// Letters are cased before they are widened; a cell already as the boxes want it is not asked
// about.
TEST_F(TextConversionWindow, OneByOneAsksOnlyAboutCellsThatChange) {
  open(2, {conversionRecord(u"1", u"Abc", u"ＡＢＣ", u""),
           conversionRecord(u"2", u"ａｂｃ", u"ABC", u"")});
  openForm();
  check({&form().Check4, &form().Check8, &form().Check1});
  run();
  ASSERT_TRUE(asking());
  EXPECT_EQ(question(), u"ぎょう 1.項目 1Abc.該当します。変換しますか");
  EXPECT_EQ(f().txtinputbox.Text(), u"ＡＢＣ");
  s().key("Y");
  ASSERT_TRUE(asking());
  EXPECT_EQ(question(), u"ぎょう 2.項目 1ａｂｃ.該当します。変換しますか");
  s().key("Y");
  ASSERT_TRUE(asking());
  EXPECT_EQ(question(), u"ぎょう 2.項目 2ABC.該当します。変換しますか");
  s().key("N");
  EXPECT_EQ(closeMessage(), (std::pair<Text, Text>{u"編集終わり確認", u"編集終わりました"}));
  EXPECT_EQ(cell(1, 1), u"ＡＢＣ");
  EXPECT_EQ(cell(2, 1), u"ＡＢＣ");
  EXPECT_EQ(cell(2, 2), u"   ABC");
}

// The question names the record and the item in sign-place form and the old text; the sheet shows
// the cell with the converted text in the cell box, and the question is what is heard.
TEST_F(TextConversionWindow, TheQuestionIsHeardWithTheCellOnTheSheet) {
  std::vector<Bytes> data;
  for (int n = 1; n <= 5; ++n) data.push_back(conversionRecord(platform::CStr(n), u"", u"", u""));
  data[4] = conversionRecord(u"5", u"", u"", u"ａｂｃ");
  open(6, data);
  openForm();
  check({&form().Check3, &form().Check1});
  s().call([this] { form().Command1.SetFocus(); });
  s().wait(1);
  const size_t before = s().journal().size();
  s().key("Enter");
  ASSERT_TRUE(asking());
  EXPECT_EQ(question(), u"ぎょう 5.項目 3ａｂｃ.該当します。変換しますか");
  ASSERT_GT(s().journal().size(), before);
  EXPECT_EQ(s().journal()[before],
            said(u"はい／いいえ／ｷｬﾝｾﾙぎょう 5.項目 3ａｂｃ.該当します。変換しますか"
                 u"。はい､はＹ、いいえ、はＮ、ｷｬﾝｾﾙ　わ　esc　を　叩きます"));
  EXPECT_EQ(storage().currentRecord, 5);
  EXPECT_EQ(storage().currentItem, 3);
  EXPECT_EQ(f().txtinputbox.Text(), u"abc");
  EXPECT_EQ(f().txtItemnum.Text(), u" 3");
  s().key("Y");
  closeMessage();
  EXPECT_EQ(cell(5, 3), u"abc     ");
  EXPECT_EQ(fileRecord(5).substr(254), "\r\n");
}

TEST_F(TextConversionWindow, NoToEveryQuestionLeavesTheFileAndEndsOnTheStartCell) {
  open(4);
  openForm();
  check({&form().Check6, &form().Check4, &form().Check1});
  moveTo(2, 1);
  const std::string before = readHost("t.txt");
  run();
  int questions = 0;
  while (asking()) {
    ++questions;
    s().key("N");
  }
  EXPECT_EQ(questions, 12);
  EXPECT_EQ(closeMessage(), (std::pair<Text, Text>{u"編集終わり確認", u"編集終わりました"}));
  EXPECT_EQ(readHost("t.txt"), before);
  EXPECT_EQ(storage().currentRecord, 2);
  EXPECT_EQ(storage().currentItem, 1);
  EXPECT_EQ(f().txtinputbox.Text(), u"");
  EXPECT_EQ(focused(), &form().Command1);
}

// Cancel stops where it is: the answers given so far are in the file, the cursor stays on the
// cell asked about, the range stays and the window may run again.
TEST_F(TextConversionWindow, CancelAtTheThirdQuestionKeepsTheTwoYesAnswers) {
  open(3);
  openForm();
  check({&form().Check4, &form().Check6, &form().Check1});
  moveTo(3, 0);
  run();
  s().key("Y");
  s().key("Y");
  ASSERT_TRUE(asking());
  EXPECT_EQ(question(), u"ぎょう 1.項目 3ｶﾞｯｺｳ.該当します。変換しますか");
  s().key("Esc");
  EXPECT_FALSE(asking());
  EXPECT_FALSE(frmOKSlot().isLoaded());
  EXPECT_EQ(cell(1, 1), u"ａｂ  ");
  EXPECT_EQ(cell(1, 2), u"  Ｃｄ");
  EXPECT_EQ(storage().currentRecord, 1);
  EXPECT_EQ(storage().currentItem, 3);
  EXPECT_EQ(cell(1, 3), u"ｶﾞｯｺｳ   ");
  EXPECT_EQ(cell(2, 1), u"ab    ");
  EXPECT_TRUE(form().Command1.Enabled());
  EXPECT_EQ(focused(), &form().Command1);
}

// What was typed into the current record before the run is converted with it, not lost.
TEST_F(TextConversionWindow, TheCurrentRecordsEditsReachTheFileFirst) {
  open(2);
  moveTo(1, 1);
  s().type(u"xy");
  s().key("Enter");
  openForm();
  check({&form().Check8, &form().Check9});
  s().call([] { storage().currentItem = 1; });
  run();
  closeMessage();
  EXPECT_EQ(cell(1, 1), u"XY    ");
  EXPECT_EQ(cell(2, 1), u"AB    ");
}

// Command2 (Esc) closes the window and clears the range; the boxes start unchecked again.
TEST_F(TextConversionWindow, EscClosesAndClearsTheRange) {
  open(3);
  openForm();
  check({&form().Check2});
  s().call([] {
    SheetState& sh = sheet();
    sh.rangeKind = 2;
    sh.rangeFirstRecord = 1;
    sh.rangeLastRecord = 2;
    sh.rangeLastItem = 3;
  });
  s().key("Esc");
  EXPECT_FALSE(frmEOCRSlot().isLoaded());
  EXPECT_EQ(sheet().rangeKind, 0);
  EXPECT_EQ(sheet().rangeLastRecord, 0);
  EXPECT_EQ(focused(), &f().txtinputbox);
  openForm();
  EXPECT_EQ(form().Check2.Value(), 0);
}

// As the user meets them: the boxes checked by Tab and Enter, the questions answered by keys up to
// a cancel; and a continuous run over a range designated by keys, with its end message.
TEST(TextConversionScenarios, OneByOneUpToACancel) {
  zob_test::expectGoldenRun("convert_cells_one_by_one", "t.txt");
}

TEST(TextConversionScenarios, ContinuouslyOverARecordRange) {
  zob_test::expectGoldenRun("convert_cells_continuously", "t.txt");
}

}  // namespace
}  // namespace zob
