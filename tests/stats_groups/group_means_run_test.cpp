// The group means run as the user meets it from the menu: the group item asked until it is
// usable, the results file touched only once it is, the stops on a bad group cell and on an item
// without data, the chart range asked when every value is the same, several items in one run,
// and the end with speech on (summary, repeat, viewer, windows closed) and off (windows stay).

#include <gtest/gtest.h>

#include <string>

#include "../shell/menu_fixture.h"
#include "speech/frm_repeat.h"
#include "stats_groups/frm_cdmes.h"
#include "stats_groups/group_stats_state.h"
#include "stats_groups/mdi_form1.h"
#include "storage/storage_state.h"
#include "viewers/frm_help.h"
#include "viewers/frm_outf.h"

namespace zob {
namespace {

// Items: ID (R 4), 組 (R 2, the groups), 点数 (R 4) and 得点 (R 4); the cursor on 点数.
class GroupMeansRun : public MenuTest {
 protected:
  static Bytes row(int id, const std::string& group, const std::string& a,
                   const std::string& b = "") {
    auto right = [](const std::string& s, size_t w) { return std::string(w - s.size(), ' ') + s; };
    return right(std::to_string(id), 4) + right(group, 2) + right(a, 4) + right(b, 4);
  }
  void openTable(const std::vector<Bytes>& rows) {
    writeItems("t", {{u"ID", u"R", 4}, {u"組", u"R", 2}, {u"点数", u"R", 4}, {u"得点", u"R", 4}},
               rows);
    begin(u"t.txt");
    s().wait(1);
    moveTo(1, 2);
  }
  void openSmallTable() {
    openTable({row(1, "1", "8", "1"), row(2, "2", "5", "2"), row(3, "1", "9", "3"),
               row(4, "3", "90", "4")});
  }
  // The menu command and Execute: the group item prompt waits.
  void execute() {
    s().click(f().txtinputbox);
    s().menu(f().mnuGMEAN);
    s().key("Enter");
    ASSERT_TRUE(program().frmTin.isLoaded());
  }
  FrmCDMES& cdmes() { return program().frmCDMES.object(); }
  std::string results() const { return readHost("KEKKA.TXT"); }
  bool repeatShown() { return program().frmRepeat.isLoaded() && frmRepeat().Visible(); }
  bool dialogHasTheKeyboard() {
    platform::ui::Control* focused = s().runtime().focusedControl();
    return s().runtime().activeForm() == &cdmes() && focused && &focused->form() == &cdmes();
  }
};

TEST_F(GroupMeansRun, RefusalsAreToldAndAskedAgainThenTheRunEndsInTheViewer) {
  openSmallTable();
  s().call([] { sheet().idNumber = 77; });
  execute();
  EXPECT_EQ(frmTin().Caption(), u"ｸﾞﾙｰﾌﾟ分け項目の入力");
  struct Refusal {
    const char16_t* answer;
    const char16_t* message;
  } refusals[] = {{u"2", u"集計項目とグループ分け項目が同じです"},
                  {u"4", u"存在しない項目番号を指定しました"},
                  {u"-1", u"存在しない項目番号を指定しました"}};
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(platform::toUtf8(r.answer));
    const int before = beeps();
    answer(r.answer);
    EXPECT_EQ(beeps(), before + 1);
    EXPECT_EQ(closeMessage(), std::make_pair(Text(u"不適当な項目番号"), Text(r.message)));
    ASSERT_TRUE(program().frmTin.isLoaded());
  }
  EXPECT_FALSE(std::filesystem::exists(host("KEKKA.TXT")));
  answer(u"1");
  ASSERT_TRUE(repeatShown());
  const Text summary =
      speech().talkTag1 +
      u"ｸﾞﾙｰﾌﾟ1のデータ数は、2。平均は、8.5。標準偏差は、.5。最大値は､9。最小値は、8。"
      u"ｸﾞﾙｰﾌﾟ2のデータ数は、1。平均は、5。標準偏差は、0。最大値は､5。最小値は、5。"
      u"ｸﾞﾙｰﾌﾟ3のデータ数は、1。平均は、90。標準偏差は、0。最大値は､90。最小値は、90。"
      u"なお、ｸﾞﾙｰﾌﾟ不明データは0個。　データ不備が0個。ｸﾞﾙｰﾌﾟ不明かつデータ不備が0個ありま"
      u"した。" +
      speech().talkPause + u"。再度読み上げはリターンキーを、不要の場合はキャンセルを。";
  EXPECT_EQ(speech().handoverText, summary);
  s().wait(1);
  s().key("Enter");
  EXPECT_EQ(lastSaid(), summary + u"。｡.");
  EXPECT_FALSE(program().frmCDMES.isLoaded());
  EXPECT_EQ(storage().otherPath, u"T:\\KEKKA.TXT");
  EXPECT_EQ(sheet().idNumber, 77);  // the ID counter is the user's
  EXPECT_TRUE(mdiForm1Object().Visible());
  EXPECT_EQ(mdiForm1Object().Caption(), u"項目2:点数");

  s().wait(1);
  s().key("Esc");
  FrmHelp& viewer = program().frmHelp.object();
  ASSERT_TRUE(viewer.Visible());
  EXPECT_EQ(viewer.Caption(), u"T:\\KEKKA.TXT");
  EXPECT_EQ(platform::toBytes(viewer.RichTextBox1.Text()), results());
  EXPECT_EQ(lastSaid().find(u"ｸﾞﾙｰﾌﾟ別集計終了！結果ﾌｧｲﾙが表示されています"), 0u);
  s().key("Esc");
  EXPECT_FALSE(program().mdiForm1.isLoaded());
  EXPECT_FALSE(cdmes().distributionWindow(1)->isLoaded());
}

// The folder button shows the results-folder dialog; Esc (the cancel button) closes both.
TEST_F(GroupMeansRun, TheFolderButtonAndCancel) {
  openSmallTable();
  s().click(f().txtinputbox);
  s().menu(f().mnuGMEAN);
  s().click(cdmes().Command1);
  FrmOUTF& folder = program().frmOUTF.object();
  EXPECT_TRUE(folder.Visible());
  EXPECT_EQ(folder.Caption(), u"KEKKA.txtのﾃﾞﾚｸﾄﾘ");
  s().click(cdmes().Command3);
  EXPECT_TRUE(program().frmTin.isLoaded());
  answer(u"");
  s().key("Esc");
  EXPECT_FALSE(program().frmCDMES.isLoaded());
  EXPECT_FALSE(program().frmOUTF.isLoaded());
}

TEST_F(GroupMeansRun, AnEmptyAnswerLeavesTheResultsFileAsItWasEvenWhenNewIsTicked) {
  openSmallTable();
  writeHost("KEKKA.TXT", "earlier\r\n");
  s().call([] { frmOUTF().Check1.setValue(1); });
  execute();
  answer(u"");
  EXPECT_FALSE(program().frmTin.isLoaded());
  EXPECT_EQ(results(), "earlier\r\n");
  EXPECT_TRUE(cdmes().Visible());  // ready for another try
  EXPECT_FALSE(program().mdiForm1.isLoaded());
}

// Each stop leaves what the run wrote: the header and the item's two empty lines.
TEST_F(GroupMeansRun, ABadGroupCellBesideAValueStopsTheRun) {
  for (const char* bad : {"0", "31", "-2"}) {
    SCOPED_TRACE(bad);
    openTable({row(1, "1", "8"), row(2, bad, "5"), row(3, bad, "*")});
    writeHost("KEKKA.TXT", "");
    execute();
    const int before = beeps();
    answer(u"1");
    EXPECT_EQ(beeps(), before + 1);
    EXPECT_EQ(closeMessage(),
              std::make_pair(Text(u"群分けﾃﾞｰﾀの不正"), Text(u"群分けデータが不正です")));
    const std::string written = results();
    EXPECT_TRUE(written.ends_with("(  1 )\x91\x67\r\n\r\n\r\n")) << written;
    EXPECT_TRUE(cdmes().Visible());
    EXPECT_TRUE(dialogHasTheKeyboard());
    EXPECT_FALSE(program().mdiForm1.isLoaded());
    EXPECT_FALSE(repeatShown());
  }
}

// The dialog stays for another try with the keyboard on it: the frame goes when no group's window
// shows in it, and stays with the windows of an item that had data.
TEST_F(GroupMeansRun, NoUsableRecordIsNoDataAndTheDialogTakesTheKeyboardBack) {
  struct Case {
    const char* what;
    std::vector<Bytes> rows;
    bool twoItems;
  };
  const Case cases[] = {
      {"the cursor's item", {row(1, "1", "*"), row(2, "", "5"), row(3, "1", "")}, false},
      {"the second item of two", {row(1, "1", "8"), row(2, "2", "5")}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    openTable(c.rows);
    if (c.twoItems) s().call([] { setRange(3, 0, 0, 2, 3); });
    execute();
    answer(u"1");
    EXPECT_EQ(closeMessage(), std::make_pair(Text(u""), Text(u"no data ")));
    EXPECT_TRUE(cdmes().Visible());
    EXPECT_TRUE(dialogHasTheKeyboard());
    EXPECT_EQ(program().mdiForm1.isLoaded(), c.twoItems);
  }
  EXPECT_TRUE(cdmes().distributionWindow(2)->Visible());
}

// Letters are no number: item 0, whose IDs 1 to 3 then name the groups.
TEST_F(GroupMeansRun, LettersAsTheGroupItemMeanTheIdItem) {
  openSmallTable();
  s().call([] { speech().speechMode = 0; });
  execute();
  answer(u"abc");
  EXPECT_NE(results().find(platform::toBytes(u"群分割ﾃﾞｰﾀ項目0:ID\r\n")), std::string::npos);
  EXPECT_EQ(groupStats().groupSummary[3], 0);
}

TEST_F(GroupMeansRun, WithSpeechOffTheWindowsStayAndNothingIsSaid) {
  openSmallTable();
  s().call([] { speech().speechMode = 0; });
  execute();
  const size_t said = s().journal().size();
  answer(u"1");
  EXPECT_EQ(s().journal().size(), said);
  EXPECT_FALSE(program().frmRepeat.isLoaded());
  EXPECT_FALSE(program().frmHelp.isLoaded());
  EXPECT_EQ(storage().otherPath, u"T:\\KEKKA.TXT");
  ASSERT_TRUE(mdiForm1Object().Visible());
  for (int g = 1; g <= 3; ++g) {
    FrmMDIST* window = cdmes().distributionWindow(g);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->Visible());
    EXPECT_EQ(window->Caption(), u"群" + platform::CStr(g) + u"の分布");
    EXPECT_EQ(window->Label1.Caption(), u"群" + platform::CStr(g));
    EXPECT_FALSE(window->Picture1.entries().empty());
  }
  EXPECT_EQ(cdmes().distributionWindow(4), nullptr);
  const GroupStatsState& gs = groupStats();
  EXPECT_EQ(gs.chartMax, 90);
  EXPECT_EQ(gs.chartMin, 5);
  EXPECT_EQ(gs.groupSummary, (std::array<double, 9>{3, 90, 5, 1, 15, 1, 2, 1, 4}));
  EXPECT_EQ(gs.groupResult[2][1], 2);
  EXPECT_EQ(gs.groupResult[1][3], 90);
}

// The limits equal: the maximum asked (an empty answer gives the range one below), or a typed
// range taken the right way round; answers that leave the limits equal widen them as an empty
// answer does.
TEST_F(GroupMeansRun, EqualValuesAskForTheChartRange) {
  struct Case {
    std::vector<const char16_t*> answers;
    double max, min;
  } cases[] = {{{u""}, 5, 4},
               {{u"2", u"10"}, 10, 2},
               {{u"9", u""}, 9, 5},
               {{u"5", u""}, 5, 4}};  // equal limits left by the answers: no class could be made
  for (const Case& c : cases) {
    openTable({row(1, "1", "5"), row(2, "2", "5")});
    s().call([] { speech().speechMode = 0; });
    execute();
    answer(u"1");
    ASSERT_TRUE(program().frmTin.isLoaded());
    EXPECT_EQ(frmTin().Caption(), u"図表描記のためのﾃﾞｰﾀ最大値の入力");
    EXPECT_EQ(frmTin().Label1.Caption(),
              u"5でﾃﾞｰﾀがみな同じです図表作成のため任意の最大値を入力して下さい。");
    for (const char16_t* a : c.answers) answer(a);
    EXPECT_FALSE(program().frmTin.isLoaded());
    EXPECT_EQ(groupStats().chartMax, c.max);
    EXPECT_EQ(groupStats().chartMin, c.min);
    EXPECT_EQ(groupStats().groupSummary[1], 5);  // the figures' own limits
  }
}

TEST_F(GroupMeansRun, SeveralItemsShareOneHeaderAndTheLastIsHandedOver) {
  openSmallTable();
  s().call([] {
    speech().speechMode = 0;
    setRange(3, 0, 0, 2, 3);
  });
  execute();
  answer(u"1");
  const std::string written = results();
  auto count = [&](const Text& line) {
    const std::string bytes = platform::toBytes(line);
    size_t n = 0;
    for (size_t at = written.find(bytes); at != std::string::npos; at = written.find(bytes, at + 1))
      ++n;
    return n;
  };
  EXPECT_EQ(count(u"群別平均値\r\n"), 1u);
  EXPECT_EQ(count(u"/ 2 / 3 \r\n"), 1u);
  EXPECT_EQ(count(u"項目2:点数\r\n"), 1u);
  EXPECT_EQ(count(u"項目3:得点\r\n"), 1u);
  EXPECT_EQ(count(u"t値，F値\r\n"), 2u);
  EXPECT_EQ(groupStats().groupSummary[6], 3);
  EXPECT_EQ(mdiForm1Object().Caption(), u"項目3:得点");
}

}  // namespace
}  // namespace zob
