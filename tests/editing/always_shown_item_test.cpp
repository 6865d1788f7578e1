// The always-shown item window: its caption from a long item name, its close box, and its own
// keys while it is the active window.

#include "editing/frm_spitem.h"
#include "sheet/sheet_state.h"
#include "sheet/sheet_test_fixture.h"
#include "speech/spoken_cell.h"
#include "support/said.h"

namespace zob {
namespace {

using AlwaysShownItem = SheetTest;

// 39 characters, a blank, then more: the caption's first 40 end in the blank, which goes.
const Text kLongName =
    u"とても長い項目名とても長い項目名とても長い項目名とても長い項目名とても長い項目 "
    u"まだ続きます";

TEST_F(AlwaysShownItem, TheCaptionTakesTheFirstFortyCharactersOfTheName) {
  ASSERT_EQ(kLongName.find(u' '), 39u);
  writeItems("t", {{u"ID", u"R", 4}, {u"氏名", u"L", 10}, {kLongName, u"L", 6}},
             {platform::toBytes(u"   1山田      abc"), platform::toBytes(u"   2鈴木")});
  begin(u"t.txt");
  s().wait(1);
  moveTo(1, 2);
  s().dblclick(f().Label3);
  FrmSPITEM& window = frmSPITEMSlot().object();
  EXPECT_EQ(window.Caption(), u"項目 2:" + kLongName.substr(0, 39));
  EXPECT_EQ(window.Label1.Caption(), u"abc");
  moveTo(2, 1);
  EXPECT_EQ(window.Label1.Caption(), u"");
}

TEST_F(AlwaysShownItem, TheCloseBoxSwitchesItOffForAltG) {
  writeItems("t", {{u"ID", u"R", 4}, {u"氏名", u"L", 10}}, {platform::toBytes(u"   1山田")});
  begin(u"t.txt");
  s().wait(1);
  moveTo(1, 1);
  s().dblclick(f().Label3);
  ASSERT_EQ(sheet().alwaysShownItem, 1);
  s().close(frmSPITEMSlot().object());
  EXPECT_EQ(sheet().alwaysShownItem, -1);
  EXPECT_FALSE(frmSPITEMSlot().isLoaded());
  EXPECT_EQ(focused(), &f().txtinputbox);
  s().wait(1);
  s().key("Alt+G");
  EXPECT_EQ(lastSaid(), u"常時表示項目はありません" + kEndMark);
}

TEST_F(AlwaysShownItem, ItsKeysAreTheGuideAndTheCurrentCellAndRecord) {
  writeItems("t", {{u"ID", u"R", 4}, {u"氏名", u"L", 10}}, {platform::toBytes(u"   1山田")});
  begin(u"t.txt");
  s().wait(1);
  moveTo(1, 1);
  s().dblclick(f().Label3);
  s().call([] { frmSPITEM().Show(); });  // the user brings it to the front
  s().wait(1);
  s().key("Ctrl+Shift+A");
  EXPECT_EQ(lastSaid(), u"項目 1:氏名" + kEndMark);
  struct Reading {
    const char* key;
    void (*said)();
  };
  for (Reading reading : {Reading{"Alt+N", talkCurrentCell}, Reading{"Alt+M", talkCurrentRecord}}) {
    const char* key = reading.key;
    SCOPED_TRACE(key);
    s().wait(1);
    s().key(key);
    Text said = lastSaid();
    s().wait(1);
    s().call(reading.said);
    EXPECT_EQ(said, lastSaid());
  }
}

}  // namespace
}  // namespace zob
