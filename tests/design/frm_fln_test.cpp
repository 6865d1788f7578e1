// The item width dialog as the user meets it: the guide said when it opens, each step said with
// the new width, its keys, the limits, Confirm rewriting both files of the table, and the ways
// back (Cancel, Back to start, Restore). While it is open, and until a confirmed width is in
// both files, the sheet's windows take no input; short of Confirm and Restore no file of the
// table ever holds a previewed width, and what is typed next lands where the files' layout puts
// it.

#include "design/frm_fln.h"

#include <filesystem>

#include "../sheet/view_test_fixture.h"
#include "sheet/sheet_state.h"
#include "speech/frm_doe.h"
#include "speech/frm_ok.h"
#include "speech/speech.h"
#include "storage/storage_state.h"
#include "support/file_size_limit.h"
#include "support/said.h"
#include "support/scenario_runs.h"

namespace zob {
namespace {

using platform::host::Waiting;

// Items A (L, 4), B (L, 6), C (R, 4) and D (R, 5).
const std::vector<ItemSpec> kItems = {
    {u"A", u"L", 4}, {u"B", u"L", 6}, {u"C", u"R", 4}, {u"D", u"R", 5}};
const std::vector<Bytes> kRecords = {"AB  second123412345", "CD  third 567867890"};

// What the dialog says when it opens on item `item` of width `width`.
Text guideOf(int width, int item, const Text& name) {
  return u"Width" + platform::Str(width) + u"､項目幅操作テキストボックス。現在項目" +
         platform::Str(item) + name +
         u"の項目幅操作中です。ｺﾝﾄﾛｰﾙｽﾍﾟｰｽで現在の項目幅縮小、ｼﾌﾄｽﾍﾟｰｽで拡大、CRで確定、エスケー"
         u"プで元通りです。";
}

class WidthDialog : public ViewTest {
 protected:
  void openTable(const std::vector<ItemSpec>& items = kItems,
                 const std::vector<Bytes>& records = kRecords) {
    writeItems("t", items, records);
    definitionBefore = readHost("Kt.txt");
    dataBefore = readHost("t.txt");
    begin(u"t.txt");
    s().wait(1);
  }
  // The cursor on `item` of record 1 and the dialog opened by `key` in the cell box.
  void openOn(int item, const char* key) {
    moveTo(1, item);
    s().wait(1);
    s().key(key);
  }
  FrmFLN& dialog() { return frmFLNSlot().object(); }
  // Tab from the key box to the `tabs`-th button, which says its caption, then Space on it.
  void pressButton(int tabs) {
    for (int tab = 0; tab < tabs; ++tab) s().key("Tab");
    s().wait(1);
    s().key("Space");
  }
  bool dialogOpen() const { return frmFLNSlot().isLoaded(); }
  std::vector<int> widths() const {
    const StorageState& st = storage();
    return {st.itemWidth.begin(), st.itemWidth.begin() + st.itemCount + 1};
  }
  std::vector<int> starts() const {
    const StorageState& st = storage();
    return {st.itemStart.begin(), st.itemStart.begin() + st.itemCount + 1};
  }
  // The definition file of kItems with other widths, memo "memo".
  std::string definitionWith(const std::vector<int>& w) const {
    std::vector<Text> lines{u"100  ' 0,memo,, 3"};
    for (int i = 0; i <= 3; ++i)
      lines.push_back(platform::CStr(1000 + i) + u" '" + kItems[i].name + u"," + kItems[i].align);
    for (int i = 0; i <= 3; ++i)
      lines.push_back(platform::CStr(2000 + i) + u" '" + platform::Str(w[i]));
    return definitionBytes(lines);
  }
  // The sheet's windows take input again and the keys are back in the cell box.
  void expectSheetBack() {
    EXPECT_FALSE(dialogOpen());
    EXPECT_EQ(sheet().job, Job::kNone);
    EXPECT_FALSE(standard().LblMUSK.Visible());
    EXPECT_TRUE(f().Enabled());
    EXPECT_TRUE(standard().Enabled());
    EXPECT_EQ(focused(), &f().txtinputbox);
  }

  std::string definitionBefore, dataBefore;
};

enum class Exit { kFrame, kEsc, kCancelButton };

TEST_F(WidthDialog, EveryWayOutButConfirmGivesThePreviewUpBeforeAnythingIsWritten) {
  struct Step {
    const char* key;
    int item;
    Bytes previewed;     // record 1 on the page while the dialog is open
    Bytes typedRecord1;  // record 1 in the file after Z is typed into the next item
  };
  const Step steps[] = {
      {"Shift+Space", 0, "AB   second123412345", "AB  Z     123412345"},
      {"Ctrl+Space", 2, "AB  second23412345", "AB  second1234    Z"},  // the "1" comes back
  };
  const std::pair<Exit, const char*> exits[] = {
      {Exit::kFrame, "the window frame"},
      {Exit::kEsc, "Esc"},
      {Exit::kCancelButton, "Tab to the cancel button, then Enter"},
  };
  for (const Step& step : steps) {
    for (const auto& [exit, how] : exits) {
      SCOPED_TRACE(std::string(step.key) + " left by " + how);
      openTable();
      openOn(step.item, step.key);
      ASSERT_TRUE(dialog().Visible());
      EXPECT_EQ(storage().recordCache[2], record(step.previewed));
      EXPECT_FALSE(f().Enabled());
      EXPECT_FALSE(standard().Enabled());

      switch (exit) {
        case Exit::kFrame:
          s().close(dialog());
          break;
        case Exit::kEsc:
          s().key("Esc");
          break;
        case Exit::kCancelButton:
          for (int tab = 0; tab < 4; ++tab) s().key("Tab");
          s().wait(1);
          s().key("Tab");
          EXPECT_EQ(lastSaid(), said(u"中止(ESC)ｺﾏﾝﾄﾞﾎﾞﾀﾝ"));
          s().key("Enter");
          break;
      }
      expectSheetBack();
      EXPECT_EQ(widths(), std::vector<int>({4, 6, 4, 5}));
      EXPECT_EQ(starts(), std::vector<int>({1, 5, 11, 15}));
      EXPECT_EQ(storage().recordCache[2], record(kRecords[0])) << "the page as the file holds it";
      EXPECT_EQ(f().txtWIDTH.Text(), platform::CStr(kItems[step.item].width));
      EXPECT_EQ(f().txtinputbox.Text(), u"");

      s().key("Right");
      s().type(u"Z");
      s().key("Down");
      EXPECT_EQ(readHost("t.txt"), record(step.typedRecord1) + record(kRecords[1]));
      EXPECT_EQ(readHost("Kt.txt"), definitionBefore);
    }
  }
}

TEST_F(WidthDialog, TheGuideIsSaidWhenItOpensAndEachStepSaysTheNewWidth) {
  openTable();
  openOn(1, "Shift+Space");
  const std::vector<Text>& journal = s().journal();
  ASSERT_GE(journal.size(), 2u);
  EXPECT_EQ(journal[journal.size() - 2], said(guideOf(6, 1, u"B")));
  EXPECT_EQ(lastSaid(), said(u"Width7"));
  struct Step {
    const char* what;
    std::function<void()> act;
    Text width;
  };
  const Step steps[] = {
      {"Shift+Space in the box", [this] { s().key("Shift+Space"); }, u"Width8"},
      {"Ctrl+Space in the box", [this] { s().key("Ctrl+Space"); }, u"Width7"},
      {"the widen button, reached by Tab", [this] { pressButton(1); }, u"Width8"},
      {"the narrow button, reached by Tab", [this] { pressButton(2); }, u"Width7"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    s().wait(1);
    step.act();
    EXPECT_EQ(lastSaid(), said(step.width));
    EXPECT_EQ(f().txtWIDTH.Text(), step.width.substr(5));
    EXPECT_EQ(focused(), &dialog().Text1);
    EXPECT_TRUE(standard().LblMUSK.Visible());
  }
  EXPECT_EQ(readHost("t.txt"), dataBefore);
  EXPECT_EQ(readHost("Kt.txt"), definitionBefore);
}

TEST_F(WidthDialog, TheKeyBoxTakesItsKeysAndBeepsAtAnyOther) {
  struct Case {
    const char* key;
    Text said;  // "" when nothing new is said
    int beeps;
  };
  const Case cases[] = {
      {"Shift+PageDown", guideOf(7, 1, u"B"), 0},
      {"Ctrl+Shift+S", guideOf(7, 1, u"B"), 0},
      {"Ctrl+Shift+A", u"項目幅の変更", 0},
      {"Alt+N", u"", 0},
      {"Shift", u"", 0},
      {"Ctrl", u"", 0},
      {"A", u"", 1},
      {"1", u"", 1},
      {"Delete", u"", 1},
      {"F5", u"", 1},
  };
  openTable();
  openOn(1, "Shift+Space");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    s().wait(1);
    const size_t spoken = s().journal().size();
    const int before = beeps();
    s().key(c.key);
    EXPECT_EQ(beeps() - before, c.beeps);
    if (!c.said.empty()) {
      EXPECT_EQ(lastSaid(), said(c.said));
    }
    if (c.said.empty() && std::string(c.key) != "Alt+N") {
      EXPECT_EQ(s().journal().size(), spoken);
    }
    EXPECT_EQ(dialog().Text1.Text(), u"");
    EXPECT_EQ(widths(), std::vector<int>({4, 7, 4, 5}));
    EXPECT_EQ(focused(), &dialog().Text1);
  }
}

TEST_F(WidthDialog, WideningAtATotalOf254AndNarrowingAWidthOf1OnlyBeep) {
  // Items A 1 wide and B 249: the table is 254 wide.
  const std::vector<ItemSpec> full = {{u"A", u"L", 1}, {u"B", u"L", 249}, {u"C", u"R", 4}};
  struct Case {
    const char* what;
    std::function<void(FrmFLN&)> act;
  };
  const Case cases[] = {
      {"Shift+Space in the box", [this](FrmFLN&) { s().key("Shift+Space"); }},
      {"the widen button", [this](FrmFLN& d) { s().click(d.Command1); }},
      {"Ctrl+Space in the box on A", [this](FrmFLN&) { s().key("Ctrl+Space"); }},
      {"the narrow button on A", [this](FrmFLN& d) { s().click(d.Command2); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    openTable(full, {"xy"});
    openOn(0, "Ctrl+Space");  // A is 1 wide: refused, the dialog opened from the label instead
    EXPECT_FALSE(dialogOpen());
    s().click(f().lblWIDTH);
    ASSERT_TRUE(dialogOpen());
    const Bytes page = storage().recordCache[2];
    const int before = beeps();
    c.act(dialog());
    EXPECT_EQ(beeps() - before, 1);
    EXPECT_EQ(widths(), std::vector<int>({1, 249, 4}));
    EXPECT_EQ(storage().recordCache[2], page);
    s().key("Esc");
    EXPECT_EQ(readHost("t.txt"), dataBefore);
    EXPECT_EQ(readHost("Kt.txt"), definitionBefore);
  }
}

TEST_F(WidthDialog, ConfirmRewritesEveryRecordAndTheDefinitionFileWhileTheSheetWaits) {
  struct Case {
    const char* what;
    int item;
    std::vector<const char*> keys;
    std::vector<Bytes> records;
    std::vector<int> widths;
  };
  const Case cases[] = {
      {"an L item narrowed keeps its first bytes",
       1,
       {"Ctrl+Space", "Ctrl+Space"},
       {"AB  seco123412345", "CD  thir567867890"},
       {4, 4, 4, 5}},
      {"an R item narrowed keeps its last bytes",
       2,
       {"Ctrl+Space"},
       {"AB  second23412345", "CD  third 67867890"},
       {4, 6, 3, 5}},
      {"an R item widened gets its blanks in front",
       3,
       {"Shift+Space"},
       {"AB  second1234 12345", "CD  third 5678 67890"},
       {4, 6, 4, 6}},
      {"no change still rewrites every record",
       0,
       {"Shift+Space", "Ctrl+Space"},
       kRecords,
       {4, 6, 4, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    openTable();
    moveTo(1, c.item);
    s().wait(1);
    for (const char* key : c.keys) s().key(key);
    s().wait(1);
    s().key("Enter");
    // The rewrite yields once for each record; the sheet's windows wait for it.
    ASSERT_EQ(s().waiting(), Waiting::DoEvents);
    EXPECT_FALSE(dialogOpen());
    EXPECT_FALSE(f().Enabled());
    EXPECT_FALSE(standard().Enabled());
    ASSERT_TRUE(frmDOESlot().isLoaded());
    EXPECT_EQ(frmDOE().Label1.Caption(), u"データ書き換え中  中止不可");
    EXPECT_FALSE(frmDOE().Command1.Enabled());
    s().key("Esc");  // the stop button is off: nothing stops the rewrite
    s().settle();
    EXPECT_FALSE(frmDOESlot().isLoaded());
    expectSheetBack();
    EXPECT_EQ(lastSaid(), said(u"書き換え終了"));
    std::string data;
    for (const Bytes& r : c.records) data += record(r);
    EXPECT_EQ(readHost("t.txt"), data);
    EXPECT_EQ(readHost("Kt.txt"), definitionWith(c.widths));
    EXPECT_EQ(widths(), c.widths);
    EXPECT_EQ(storage().recordCache[2], record(c.records[0])) << "the page read again";
    EXPECT_EQ(storage().itemWidthLoaded[c.item], kItems[c.item].width);
  }
}

// Confirm ends the change with the widths of the start; Restore keeps the dialog and its preview.
TEST_F(WidthDialog, ARewriteThatCannotWriteTellsSoAndKeepsTheTableAsItWas) {
  struct Case {
    const char* what;
    std::function<void()> press;
    bool dialogStays;
    std::vector<int> widths;
  };
  const Case cases[] = {
      {"Confirm", [this] { s().key("Enter"); }, false, {4, 6, 4, 5}},
      {"Restore", [this] { s().click(dialog().Command3); }, true, {4, 5, 4, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    openTable();
    openOn(1, "Ctrl+Space");
    {
      const zob_test::FileSizeLimit full(100);  // the work files cannot be written whole
      c.press();
      s().settle();
    }
    ASSERT_TRUE(frmOKSlot().isLoaded());
    EXPECT_EQ(frmOK().Caption(), u"ディスクエラー");
    EXPECT_EQ(frmOK().Label1.Caption(), u"ﾌｧｲﾙに書き込めませんでした。項目幅は元のままです");
    s().key("Enter");
    if (c.dialogStays) {
      EXPECT_TRUE(dialogOpen());
      EXPECT_EQ(focused(), &dialog().Text1);
    } else {
      expectSheetBack();
      EXPECT_EQ(storage().recordCache[2], record(kRecords[0]));
    }
    EXPECT_EQ(widths(), c.widths);
    EXPECT_EQ(readHost("t.txt"), dataBefore);
    EXPECT_EQ(readHost("Kt.txt"), definitionBefore);
    EXPECT_FALSE(std::filesystem::exists(host("Kt.txt.~zw0"))) << "no work file left";
  }
}

// Back to start re-fits the page from what it shows, so text a narrowing cut off stays lost
// there; Cancel reads the page again from the file, which never lost it.
TEST_F(WidthDialog, BackToStartKeepsWhatTheNarrowingCutOffAndCancelBringsItBack) {
  openTable();
  openOn(2, "Ctrl+Space");  // C "1234" shows "234"
  EXPECT_EQ(storage().recordCache[2], record("AB  second23412345"));
  s().click(dialog().Command6);
  EXPECT_TRUE(dialogOpen());
  EXPECT_EQ(focused(), &dialog().Text1);
  EXPECT_EQ(widths(), std::vector<int>({4, 6, 4, 5}));
  EXPECT_EQ(storage().recordCache[2], record("AB  second 23412345"));
  EXPECT_TRUE(standard().LblMUSK.Visible());
  EXPECT_EQ(readHost("t.txt"), dataBefore);
  s().key("Esc");
  EXPECT_EQ(storage().recordCache[2], record(kRecords[0]));
  EXPECT_EQ(readHost("t.txt"), dataBefore);
  EXPECT_EQ(readHost("Kt.txt"), definitionBefore);
}

// Confirm moves a cell's bytes as they are; Restore brings back the widths the table was read
// with, each cell re-fitted from its text. What Restore wrote is then where the dialog starts
// from: Esc keeps it.
TEST_F(WidthDialog, RestoreReFitsTheTextToTheWidthsTheTableWasReadWith) {
  const std::vector<ItemSpec> items = {{u"A", u"L", 4}, {u"B", u"R", 4}};
  std::vector<int> loaded{4, 4};
  auto definition = [&items](int a) {
    std::vector<Text> lines{u"100  ' 0,memo,, 1", u"1000 'A,L", u"1001 'B,R"};
    lines.push_back(u"2000 '" + platform::Str(a));
    lines.push_back(u"2001 '" + platform::Str(items[1].width));
    return definitionBytes(lines);
  };
  openTable(items, {"  abwxyz"});
  openOn(0, "Shift+Space");
  s().key("Enter");
  s().settle();
  EXPECT_EQ(readHost("t.txt"), record("  ab wxyz"));
  EXPECT_EQ(readHost("Kt.txt"), definition(5));

  s().wait(1);
  s().key("Shift+Space");  // the dialog again, A now 6 wide on the page
  ASSERT_TRUE(dialogOpen());
  const size_t spoken = s().journal().size();
  s().click(dialog().Command3);
  EXPECT_EQ(s().journal().size(), spoken) << "Restore says nothing";
  EXPECT_TRUE(dialogOpen());
  EXPECT_EQ(focused(), &dialog().Text1);
  EXPECT_EQ(readHost("t.txt"), record("ab  wxyz"));
  EXPECT_EQ(readHost("Kt.txt"), definition(4));
  EXPECT_EQ(widths(), loaded);
  EXPECT_EQ(storage().recordCache[2], record("ab  wxyz"));
  EXPECT_TRUE(standard().LblMUSK.Visible());

  s().key("Shift+Space");
  s().key("Esc");
  expectSheetBack();
  EXPECT_EQ(widths(), loaded);
  EXPECT_EQ(storage().recordCache[2], record("ab  wxyz"));
  EXPECT_EQ(readHost("t.txt"), record("ab  wxyz"));
  EXPECT_EQ(readHost("Kt.txt"), definition(4));
}

TEST_F(WidthDialog, TheWidthLabelOpensTheDialogWhenNoJobRuns) {
  struct Case {
    const char* what;
    Job job;
    bool dblclick;
    bool opens;
  };
  const Case cases[] = {
      {"a click", Job::kNone, false, true},
      {"a double click", Job::kNone, true, true},
      {"a click during another job", Job::kSearch, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    openTable();
    s().key("Right");
    s().type(u"x");
    s().key("Enter");  // stored in the page, not yet in the file
    s().call([&c] { sheet().job = c.job; });
    if (c.dblclick) {
      s().dblclick(f().lblWIDTH);
    } else {
      s().click(f().lblWIDTH);
    }
    EXPECT_EQ(dialogOpen(), c.opens);
    if (!c.opens) {
      EXPECT_EQ(sheet().job, c.job);
      continue;
    }
    EXPECT_EQ(sheet().job, Job::kItemWidth);
    EXPECT_EQ(focused(), &dialog().Text1);
    EXPECT_EQ(readHost("t.txt").substr(0, 10), "AB  x     ") << "the record written back first";
    EXPECT_EQ(widths(), std::vector<int>({4, 6, 4, 5}));
  }
}

TEST_F(WidthDialog, TheGridViewIsKeptAwayWhileTheDialogIsOpenAndGivenBackAfter) {
  openTable();
  s().click(standard().Command3);  // the card
  s().click(card().Command1);      // the grid
  ASSERT_EQ(sheet().displayKind, 2);
  s().key("Shift+Space");
  ASSERT_TRUE(dialog().Visible());
  EXPECT_FALSE(gridView().Enabled());
  EXPECT_FALSE(f().Enabled());
  s().key("Esc");
  EXPECT_TRUE(gridView().Enabled());
  EXPECT_TRUE(f().Enabled());
  EXPECT_EQ(widths(), std::vector<int>({4, 6, 4, 5}));
  EXPECT_EQ(focused(), &f().txtinputbox);
}

// As the user meets it: Ctrl+Space on "1234" given up by Esc, Shift+Space given up by the window
// frame, each followed by typing into the next item. The definition file keeps its bytes; the
// data file differs only by the two typed cells.
TEST(WidthDialogScenario, APreviewGivenUpLeavesBothFilesAsTheyWerePlusWhatIsTyped) {
  zob_test::expectGoldenRun("width_preview_given_up", "t.txt");
}

}  // namespace
}  // namespace zob
