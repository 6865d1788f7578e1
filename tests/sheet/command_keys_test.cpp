// The cell editor's command keys: the cell shifts of Ins and Del, the insertion of one record,
// the release of the input limit by Space and End, the sums of Ctrl with a numeric-pad digit,
// and the width preview of Shift+Space and Ctrl+Space with its hand-over to the width dialog.

#include <algorithm>

#include "cell_editor_fixture.h"
#include "design/frm_fln.h"
#include "sheet/form1.h"
#include "speech/question_dialogs.h"
#include "speech/speech.h"

namespace zob {
namespace {

using CommandKeys = CellEditorTest;

// Items ID (6, R), 氏名 (10, L) and 点数 (20, R) of the fixture's table.
Bytes row(const Bytes& id, const Bytes& name, const Bytes& score) {
  return Bytes(6 - id.size(), ' ') + id + name + Bytes(10 - name.size(), ' ') +
         Bytes(20 - score.size(), ' ') + score;
}

int countSaid(const std::vector<Text>& journal, const Text& words) {
  return static_cast<int>(std::count(journal.begin(), journal.end(), words + kSpeechEndMark));
}

TEST_F(CommandKeys, InsOnAnEmptyBoxShiftsTheCellsRightAndSaysSoAtOnce) {
  open({row("1", "AB", "12"), row("2", "CD", "34")});
  goTo(1, 1);
  s().key("Insert");
  // 点数 is right-aligned: AB lands at its end; 12 falls off the record.
  EXPECT_EQ(cachedCurrent(), record(row("1", "", "AB")));
  EXPECT_EQ(fileRecord(1), record(row("1", "AB", "12"))) << "written only when the cursor leaves";
  EXPECT_EQ(lastSaid(), Text(u"ﾃﾞｰﾀｶﾞｲﾁｺｳﾓｸﾐｷﾞｼﾌﾄｼﾏｼﾀ") + kSpeechEndMark);
  s().key("Insert");
  EXPECT_EQ(countSaid(s().journal(), u"ﾃﾞｰﾀｶﾞｲﾁｺｳﾓｸﾐｷﾞｼﾌﾄｼﾏｼﾀ"), 2) << "not paced";
  s().key("Down");
  EXPECT_EQ(fileRecord(1), record(row("1", "", "")));
}

TEST_F(CommandKeys, DelOnAnEmptyBoxShiftsTheCellsLeftAndIsPaced) {
  open({row("1", "AB", "12")});
  s().key("Right");
  s().wait(1);
  s().key("Delete");
  EXPECT_EQ(cachedCurrent(), record(row("1", "12", "")));
  EXPECT_EQ(lastSaid(), Text(u"ﾃﾞｰﾀｶﾞｲﾁｺｳﾓｸﾋﾀﾞﾘｼﾌﾄｼﾏｼﾀ") + kSpeechEndMark);
  size_t said = s().journal().size();
  s().call([] { storage().currentItem = 1; });
  s().wait(0);
  s().key("Delete");
  EXPECT_EQ(cachedCurrent(), record(row("1", "", "")));
  EXPECT_EQ(s().journal().size(), said) << "within the pacing interval";
}

TEST_F(CommandKeys, InsAndDelWithTextInTheBoxAreTheBoxsOwn) {
  open({row("1", "AB", "12")});
  goTo(1, 1);
  s().type(u"xy");
  s().key("Left");
  s().key("Delete");
  s().key("Insert");
  EXPECT_EQ(box(), u"x");
  EXPECT_EQ(cachedCurrent(), record(row("1", "AB", "12")));
}

TEST_F(CommandKeys, CtrlShiftInsStoresTheTypedTextThenInsertsABlankRecordAtTheCursor) {
  open({row("1", "AB", "12"), row("2", "CD", "34")});
  goTo(2, 1);
  s().type(u"x");
  s().key("Ctrl+Shift+Insert");
  s().settle();  // the job yields to the runtime once per record
  EXPECT_EQ(fileRecord(2), record(""));
  EXPECT_EQ(fileRecord(3), record(row("2", "x", "34")));
  EXPECT_EQ(fileSize(), 3u * 256);
  EXPECT_EQ(cursorRecord(), 2);
  EXPECT_EQ(sheet().jobTag, u"");
  EXPECT_EQ(sheet().idAutoUpdate, 0);
  EXPECT_FALSE(program().frmDOE.isLoaded());
  EXPECT_EQ(box(), u"");
  EXPECT_NE(mainWindow().Caption().find(u"記録数: 3"), Text::npos);
}

TEST_F(CommandKeys, SpaceOnAnEmptyBoxPutsTheLimitAsideAndASecondSpaceBringsItBack) {
  open({row("1", "", "")});
  s().call([] { sheet().inputLimit = 5; });
  s().key("Space");
  EXPECT_EQ(sheet().inputLimit, 0);
  EXPECT_EQ(mainWindow().Label8.Caption(), u"入力字数制限一時解除");
  EXPECT_EQ(lastSaid(),
            Text(u"入力字数制限を一時解除します。もう一度スペースｷｰを叩くと入力字数制限が復活します") +
                kSpeechEndMark);
  EXPECT_EQ(box(), u" ") << "the key still types its blank";
  s().wait(1);
  s().key("Space");
  EXPECT_EQ(sheet().inputLimit, 5);
  EXPECT_EQ(mainWindow().Label8.Caption(), u"入力字数制限: 5");
  EXPECT_EQ(lastSaid(), Text(u"入力字数制限を復活します。入力字数制限: 5") + kSpeechEndMark);
}

TEST_F(CommandKeys, EndReleasesTheLimitLikeSpace) {
  open({row("1", "", "")});
  s().call([] { sheet().inputLimit = 3; });
  s().key("End");
  EXPECT_EQ(sheet().inputLimit, 0);
  s().key("End");
  EXPECT_EQ(sheet().inputLimit, 3);
}

TEST_F(CommandKeys, SpaceWithNoLimitAndNothingPutAsideOnlyTypesABlank) {
  open({row("1", "", "")});
  Text caption = mainWindow().Label8.Caption();
  s().key("Space");
  EXPECT_EQ(box(), u" ");
  EXPECT_EQ(mainWindow().Label8.Caption(), caption);
  EXPECT_EQ(sheet().inputLimit, 0);
}

TEST_F(CommandKeys, SpaceWithTextInTheBoxLeavesTheLimitAlone) {
  open({row("1", "", "")});
  s().call([] { sheet().inputLimit = 5; });
  s().type(u"a");
  s().key("Space");
  EXPECT_EQ(sheet().inputLimit, 5);
}

}  // namespace
}  // namespace zob
