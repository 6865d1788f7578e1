// The input limit and the switch between all items and the entry items, with the main window's
// labels that show them.

#include "cell_editor_fixture.h"
#include "editing/form5.h"
#include "editing/half_width.h"
#include "sheet/input_limit.h"
#include "speech/form_routines.h"

namespace zob {
namespace {

using InputScope = CellEditorTest;

TEST(HalfWidthInput, TurnsFullWidthLettersDigitsSymbolsAndBlanks) {
  EXPECT_EQ(toHalfWidthInput(u"１０　ＡＢｚ！～"), u"10 ABz!~");
  EXPECT_EQ(toHalfWidthInput(u"山田ｱ1"), u"山田ｱ1");
}

TEST_F(InputScope, ATypedLimitIsTakenWithinItsBounds) {
  struct Case {
    Text answer;
    bool taken;
    int limit;
    int beeps;
  };
  const Case cases[] = {
      {u"８", true, 8, 0},   {u"2.6", true, 3, 0}, {u"", true, 0, 0},      {u"0", true, 0, 0},
      {u"250", false, 0, 1}, {u"-1", false, 0, 1}, {u"249", true, 249, 0},
  };
  open({"     1"});
  for (const Case& c : cases) {
    SCOPED_TRACE(platform::toUtf8(c.answer));
    s().call([] { sheet().inputLimit = 0; });
    int before = beeps();
    bool taken = false;
    s().call([&] { taken = takeInputLimit(c.answer); });
    EXPECT_EQ(taken, c.taken);
    EXPECT_EQ(sheet().inputLimit, c.limit);
    EXPECT_EQ(beeps() - before, c.beeps);
  }
  EXPECT_EQ(mainWindow().Label8.Caption(), u"入力字数制限: 249");
  EXPECT_EQ(mainWindow().Label8.BackColor(), 0x00FFFF);
}

TEST_F(InputScope, EntryItemsAreSwitchedOnThroughTheFormAndOffAtOnce) {
  open({"     1"});
  s().call(toggleEntryItems);
  EXPECT_EQ(sheet().allItemsInput, 0);
  Form5& form = program().form5.object();
  EXPECT_TRUE(form.Visible());
  EXPECT_EQ(form.Caption(), u"記入項目の指定");
  EXPECT_EQ(s().runtime().focusedControl(), &form.Grid1);
  EXPECT_EQ(mainWindow().Label11.BackColor(), 0xFFFFFF);
  s().click(form.Command2);  // cancelled: all items again
  EXPECT_EQ(sheet().allItemsInput, 1);
  s().call([] { sheet().allItemsInput = 0; });
  s().call(toggleEntryItems);
  EXPECT_EQ(sheet().allItemsInput, 1);
  EXPECT_EQ(mainWindow().Label11.Caption(), u"全項目(0～ 2)");
}

}  // namespace
}  // namespace zob
