// The entry-item form: its rows, the marks typed and clicked, what it says, and how OK, Cancel
// and the frame leave the input scope; the entry-item label's switch; the marks following the
// items that remain when an item is deleted.

#include "editing/form5.h"

#include "../sheet/sheet_test_fixture.h"
#include "sheet/sheet_state.h"
#include "speech/question_dialogs.h"
#include "speech/speech.h"
#include "storage/storage_state.h"
#include "support/scenario_runs.h"

namespace zob {
namespace {

// Items 0 .. 12 (ID, then A .. L, 2 bytes each) of two records; the form opened from the menu.
class EntryItems : public SheetTest {
 protected:
  void SetUp() override {
    SheetTest::SetUp();
    std::vector<ItemSpec> items{{u"ID", u"R", 4}};
    for (char16_t c = u'A'; c <= u'L'; ++c) items.push_back({Text(1, c), u"L", 2});
    writeItems("t", items, {"   1", "   2"});
    begin(u"t.txt");
    s().wait(1);
  }
  void mark(std::initializer_list<int> items) {
    s().call([items] {
      for (int item : items) sheet().entryItem[item] = 1;
    });
  }
  void openForm() {
    s().wait(1);
    s().menu(f().mnuItem);
  }
  Form5& form() { return form5Slot().object(); }
  Text markCell(int row) { return form().Grid1.cellText(row, 1); }
  std::vector<int> flags(int count) const {
    return {sheet().entryItem.begin(), sheet().entryItem.begin() + count};
  }
  int beeps() { return s().host().beepCount(); }
  Text said(const Text& text) { return text + kSpeechEndMark; }
};

TEST_F(EntryItems, OpensWithARowPerItemAndSaysItselfAfterItsLoad) {
  mark({0, 3});
  const size_t before = s().journal().size();
  const double opened = platform::Timer();
  openForm();
  EXPECT_EQ(sheet().allItemsInput, 0);
  ASSERT_TRUE(form().Visible());
  EXPECT_EQ(form().Grid1.Rows(), 13);
  EXPECT_EQ(form().Grid1.FixedRows(), 0);
  EXPECT_EQ(form().Grid1.cellText(0, 0), u" 0");
  EXPECT_EQ(form().Grid1.cellText(0, 2), u"ID");
  EXPECT_EQ(form().Grid1.cellText(12, 0), u" 12");
  EXPECT_EQ(form().Grid1.cellText(12, 2), u"L");
  for (int row = 0; row <= 12; ++row)
    EXPECT_EQ(markCell(row), row == 0 || row == 3 ? u"Y" : u"") << row;
  EXPECT_EQ(form().Grid1.Row(), 0);
  EXPECT_EQ(form().Grid1.Col(), 1);
  EXPECT_EQ(focused(), &form().Grid1);
  // The load's moves say nothing: the load's words, then after the pacing interval the window's.
  const std::vector<Text> journal(s().journal().begin() + before, s().journal().end());
  EXPECT_EQ(journal, (std::vector<Text>{
                         said(u"書き込み項目を指定します｡じょうげ、矢印キ－で項目を移動して、"
                              u"何かのｷｰｦ叩くと指定または指定解除できます。ＯＫﾎﾞﾀﾝﾃﾞ、指定"
                              u"終わりです"),
                         said(u"記入項目の指定フォームが開かれました。特定の記入項目を指定しま"
                              u"す。" +
                              form().Label1.Caption())}));
  EXPECT_GT(platform::Timer() - opened, speech().talkInterval);
  EXPECT_EQ(
      form().Label1.Caption(),
      u"↑↓で項目を移動してＹ又はその他のキーをﾀｯﾁするか、ｸﾘｯｸする事で項目指定が出来ます。"
      u"その後OKﾎﾞﾀﾝを｡中止はescを｡以後､ｾﾙ記入が終われば自動的に､指定項目にｶｰｿﾙが移動します｡");
}

// Each typed character marks ("Y" in either width or case) or clears the row and moves one down,
// where the next row and its state are said.
TEST_F(EntryItems, TypingMarksOrClearsTheRowAndMovesDown) {
  mark({2, 3, 4});
  openForm();
  s().type(u"Ｙ");
  EXPECT_EQ(lastSaid(), said(u"項目 1A.指定なし"));
  s().type(u"y");
  EXPECT_EQ(lastSaid(), said(u"項目 2B.指定"));
  s().type(u"n");
  s().key("Space");
  s().key("Enter");
  EXPECT_EQ(form().Grid1.Row(), 5);
  EXPECT_EQ(lastSaid(), said(u"項目 5E.指定なし"));
  EXPECT_EQ(flags(6), (std::vector<int>{1, 1, 0, 0, 0, 0}));
  for (int row = 0; row <= 4; ++row) EXPECT_EQ(markCell(row), row < 2 ? u"Y" : u"") << row;
  EXPECT_TRUE(form().Visible()) << "Enter reaches the grid: OK is not the default button";
}

TEST_F(EntryItems, OnTheLastRowAMarkSendsTheFocusToOk) {
  openForm();
  s().key("Ctrl+End");
  s().type(u"Y");
  EXPECT_EQ(form().Grid1.Row(), 12);
  EXPECT_EQ(sheet().entryItem[12], 1);
  EXPECT_EQ(focused(), &form().Command1);
  EXPECT_EQ(lastSaid(), said(u"OKｺﾏﾝﾄﾞﾎﾞﾀﾝ"));
  s().click(form().Grid1, 12, 2);
  EXPECT_EQ(sheet().entryItem[12], 0);
  EXPECT_EQ(form().Grid1.Row(), 12);
  EXPECT_EQ(focused(), &form().Command1);
}

// A click on any cell of a row turns its mark over and makes the mark column current.
TEST_F(EntryItems, AClickOnARowsNameTurnsItsMarkOver) {
  openForm();
  s().click(form().Grid1, 5, 2);
  EXPECT_EQ(form().Grid1.Col(), 1);
  EXPECT_EQ(form().Grid1.LeftCol(), 1);
  EXPECT_EQ(markCell(5), u"Y");
  EXPECT_EQ(sheet().entryItem[5], 1);
  EXPECT_EQ(lastSaid(), said(u".指定"));
  s().click(form().Grid1, 5, 1);
  EXPECT_EQ(markCell(5), u"");
  EXPECT_EQ(sheet().entryItem[5], 0);
  EXPECT_EQ(lastSaid(), said(u".指定解除"));
  EXPECT_EQ(form().Grid1.Row(), 5) << "a click does not move on";
}

// OK goes on to the first entry item from the cursor, in the same record.
TEST_F(EntryItems, OkPutsTheCursorOnTheFirstEntryItemFromWhereItStands) {
  struct Case {
    int from;
    int to;
  };
  for (const Case& c : {Case{6, 2}, Case{5, 5}, Case{1, 2}}) {
    SCOPED_TRACE(c.from);
    moveTo(1, c.from);
    openForm();
    s().click(form().Grid1, 2, 1);
    s().click(form().Grid1, 5, 1);
    s().click(form().Command1);
    EXPECT_FALSE(form5Slot().isLoaded());
    EXPECT_EQ(storage().currentItem, c.to);
    EXPECT_EQ(storage().currentRecord, 1);
    EXPECT_EQ(sheet().allItemsInput, 0);
    EXPECT_EQ(f().Label11.Caption(), u"2,5,");
    EXPECT_EQ(s().runtime().focusedControl(), &f().txtinputbox);
    s().call([] { sheet().entryItem.fill(0); });
  }
}

TEST_F(EntryItems, OkWithNothingMarkedBeepsAndGoesBackToAllItems) {
  moveTo(1, 6);
  openForm();
  int before = beeps();
  s().click(form().Command1);
  EXPECT_EQ(beeps() - before, 1);
  EXPECT_EQ(sheet().allItemsInput, 1);
  EXPECT_EQ(storage().currentItem, 6);
  EXPECT_EQ(f().Label11.Caption(), u"全項目");
  EXPECT_EQ(s().runtime().focusedControl(), &f().txtinputbox);
}

TEST_F(EntryItems, CancelGoesBackToAllItemsAndKeepsTheMarksForTheNextOpening) {
  openForm();
  s().key("Down");
  s().key("Down");
  s().key("Down");
  s().type(u"YY");
  int before = beeps();
  s().key("Esc");
  EXPECT_EQ(beeps() - before, 1);
  EXPECT_FALSE(form5Slot().isLoaded());
  EXPECT_EQ(sheet().allItemsInput, 1);
  EXPECT_EQ(f().Label11.Caption(), u"全項目");
  openForm();
  for (int row = 0; row <= 12; ++row)
    EXPECT_EQ(markCell(row), row == 3 || row == 4 ? u"Y" : u"") << row;
}

// The label switches back to all items without the form, and to the form again; never while a
// job runs.
TEST_F(EntryItems, TheEntryItemLabelSwitchesTheScope) {
  mark({2});
  openForm();
  s().click(form().Command1);
  s().click(f().Label6);
  EXPECT_EQ(sheet().allItemsInput, 1);
  EXPECT_EQ(f().Label11.Caption(), u"全項目(0～ 12)");
  EXPECT_FALSE(form5Slot().isLoaded());
  s().click(f().Label6);
  EXPECT_EQ(sheet().allItemsInput, 0);
  EXPECT_TRUE(form().Visible());
  s().click(form().Command1);
  s().call([] { sheet().job = Job::kSearch; });
  int before = beeps();
  s().click(f().Label6);
  EXPECT_EQ(beeps() - before, 1);
  EXPECT_EQ(sheet().allItemsInput, 0);
}

// The frame only closes the form: input stays over the entry items even with none marked, and
// the cell editor then steps over all items.
TEST_F(EntryItems, TheFrameLeavesTheScopeAndTheEditorStillSteps) {
  moveTo(1, 3);
  openForm();
  s().close(form());
  EXPECT_FALSE(form5Slot().isLoaded());
  EXPECT_EQ(sheet().allItemsInput, 0);
  s().click(f().txtinputbox);
  s().type(u"x");
  s().key("Enter");
  EXPECT_EQ(storage().currentItem, 4);
}

TEST_F(EntryItems, TheButtonsSayThemselvesAndTheGuideIsSaidOnCtrlShiftA) {
  openForm();
  s().wait(1);
  s().key("Ctrl+Shift+A");
  EXPECT_EQ(lastSaid(), said(u"記入項目の指定。" + form().Label1.Caption()));
  s().key("Tab");
  EXPECT_EQ(lastSaid(), said(u"OKｺﾏﾝﾄﾞﾎﾞﾀﾝ"));
  s().key("Tab");
  EXPECT_EQ(lastSaid(), said(u"キャンセルﾎﾞﾀﾝ"));
  s().wait(1);
  s().key("Shift+PageDown");
  EXPECT_EQ(lastSaid(), said(u"キャンセルｺﾏﾝﾄﾞﾎﾞﾀﾝ"));
}

// Deleting an item carries the marks of the items after it to their new numbers.
TEST_F(EntryItems, DeletingAnItemCarriesTheMarksOfTheItemsAfterIt) {
  moveTo(1, 2);
  openForm();
  s().click(form().Grid1, 1, 1);
  s().click(form().Grid1, 3, 1);
  s().click(form().Command1);
  moveTo(1, 2);
  s().key("Alt+Right");
  s().key("Enter");
  s().key("Delete");
  s().key("Enter");
  s().settle();
  EXPECT_EQ(storage().itemCount, 11);
  EXPECT_EQ(flags(3), (std::vector<int>{0, 1, 1}));
  moveTo(1, 0);
  s().type(u"9");
  s().key("Enter");
  EXPECT_EQ(storage().currentItem, 1);
  s().type(u"9");
  s().key("Enter");
  EXPECT_EQ(storage().currentItem, 2);
}

// Entry items as the user meets them: two marked by typing, OK, then four values typed with
// Enter land in those two items of two records.
TEST(EntryItemsScenario, TwoEntryItemsMarkedThenTheCellsTypedVisitOnlyThem) {
  zob_test::expectGoldenRun("entry_items", "t.txt");
}

}  // namespace
}  // namespace zob
