// The input limit and the switch between all items and the entry items, with the main window's
// labels that show them.

#include "cell_editor_fixture.h"
#include "editing/form5.h"
#include "sheet/entry_items.h"
#include "sheet/input_limit.h"
#include "speech/question_dialogs.h"
#include "speech/text_input_dialog.h"

namespace zob {
namespace {

using InputScope = CellEditorTest;

TEST_F(InputScope, ATypedLimitIsTakenWithinItsBoundsAndAskedAgainOutsideThem) {
  struct Case {
    Text answer;
    int limit;  // -1: asked again, then cancelled
  };
  // 2.6 is rounded to 3, and an empty answer counts as 0, which means no limit. 249 is the highest
  // value taken; 250 and -1 lie just outside the two bounds. The 249 case has to stay last,
  // because the label checks after the loop read the limit it leaves.
  const Case cases[] = {{u"８", 8},   {u"2.6", 3}, {u"", 0},     {u"0", 0},
                        {u"250", -1}, {u"-1", -1}, {u"249", 249}};
  open({"     1"});
  for (const Case& c : cases) {
    SCOPED_TRACE(platform::toUtf8(c.answer));
    // A limit left by the case before would make the command ask about clearing it instead of
    // asking for a new one.
    s().call([] { sheet().inputLimit = 0; });
    int before = beeps();
    s().call(toggleInputLimit);
    EXPECT_EQ(frmTin().Caption(), u"データ入力字数制限");
    s().type(c.answer);
    s().key("Enter");
    if (c.limit < 0) {
      EXPECT_TRUE(frmTinSlot().isLoaded());
      EXPECT_EQ(beeps() - before, 1);
      s().key("Esc");
    }
    EXPECT_FALSE(frmTinSlot().isLoaded());
    // A refused answer leaves the 0 set at the start of the pass, so the marker -1 is compared as
    // 0.
    EXPECT_EQ(sheet().inputLimit, std::max(c.limit, 0));
  }
  EXPECT_EQ(mainWindow().Label8.Caption(), u"入力字数制限: 249");
  EXPECT_EQ(mainWindow().Label8.BackColor(), 0x00FFFF);
}

TEST_F(InputScope, ASetLimitIsClearedOnlyAfterAnOk) {
  open({"     1"});
  s().call([] { sheet().inputLimit = 5; });
  s().call(toggleInputLimit);
  EXPECT_EQ(frmOKCAN().Label1.Caption(), u"入力文字数を項目幅とします");
  s().key("Esc");
  EXPECT_EQ(sheet().inputLimit, 5);
  // The Esc above kept the limit of 5, so the same question comes up again and can now be answered
  // with Enter.
  s().call(toggleInputLimit);
  s().key("Enter");
  EXPECT_EQ(sheet().inputLimit, 0);
  EXPECT_EQ(mainWindow().Label8.Caption(), u"入力字数制限:項目幅");
  EXPECT_EQ(mainWindow().Label8.BackColor(), 0x00FF00);
}

TEST_F(InputScope, EntryItemsAreSwitchedOnThroughTheFormAndOffAtOnce) {
  open({"     1"});
  s().call(toggleEntryItems);
  EXPECT_EQ(sheet().allItemsInput, 0);
  Form5& form = form5Slot().object();
  EXPECT_TRUE(form.Visible());
  EXPECT_EQ(form.Caption(), u"記入項目の指定");
  EXPECT_EQ(s().runtime().focusedControl(), &form.Grid1);
  EXPECT_EQ(mainWindow().Label11.BackColor(), 0xFFFFFF);
  // The switch to entry items was made before the form came up, so cancelling has to undo it.
  s().click(form.Command2);  // cancelled: all items again
  EXPECT_EQ(sheet().allItemsInput, 1);
  // Set directly, without the form, so that the next command starts in the entry-item state and
  // has to switch back without showing the form.
  s().call([] { sheet().allItemsInput = 0; });
  s().call(toggleEntryItems);
  EXPECT_EQ(sheet().allItemsInput, 1);
  EXPECT_EQ(mainWindow().Label11.Caption(), u"全項目(0～ 2)");
}

TEST_F(InputScope, TheStatusLabelsStartTheirCommandsAndShowTheirState) {
  open({"     1"});
  s().click(mainWindow().Label8);
  EXPECT_EQ(frmTin().Caption(), u"データ入力字数制限");
  s().key("Esc");
  s().click(mainWindow().Label4);
  EXPECT_EQ(frmTin().Caption(), u"ID番号の初期値");
  s().key("Enter");  // the proposed start value 1
  EXPECT_EQ(mainWindow().Label13.Caption(), u"1(自動更新！)");
  s().click(mainWindow().Label6);
  EXPECT_EQ(sheet().allItemsInput, 0);
  // Items 0 and 2 are marked directly instead of through the grid. The label then lists their
  // numbers with a comma after each, the last one included.
  s().call([] { sheet().entryItem[0] = sheet().entryItem[2] = 1; });
  s().call([] { form1().txtinputbox.SetFocus(); });  // from the entry-item form's grid
  s().key("Down");
  EXPECT_EQ(mainWindow().Label11.Caption(), u"0,2,");
}

}  // namespace
}  // namespace zob
