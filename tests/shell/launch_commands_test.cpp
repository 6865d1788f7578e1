// The statistics, scoring and printing launchers: the job word, captions, guides and options each
// sets on its window and in which order, the scoring board reloaded or kept by mode, and the two
// print commands with their question, their records and what they leave behind.

#include <filesystem>
#include <optional>
#include <string>

#include "../support/printed_lines.h"
#include "menu_fixture.h"
#include "platform/ui/devices.h"
#include "scoring/frm_saiten.h"
#include "sheet/frm_sheet.h"
#include "sheet/sheet_state.h"
#include "speech/frm_ok.h"
#include "speech/question_dialogs.h"
#include "speech/speech_state.h"
#include "stats_correlation/frm_rp.h"
#include "stats_correlation/frm_rs.h"
#include "stats_groups/frm_cdmes.h"
#include "stats_groups/frm_disp.h"
#include "storage/records.h"
#include "storage/storage_state.h"
#include "viewers/frm_outf.h"

namespace zob {
namespace {

using platform::ui::Menu;

class Launchers : public MenuTest {
 protected:
  std::vector<Text> lastPrint() {
    std::vector<Text> lines;
    s().call([&] {
      const auto& documents = platform::ui::printer().documents();
      if (!documents.empty()) lines = printedLines(documents.back());
    });
    return lines;
  }
  size_t printedDocuments() {
    size_t n = 0;
    s().call([&] { n = platform::ui::printer().documents().size(); });
    return n;
  }
};

// The three jobs of the correlation window: job word, guide, caption, and each option box's
// visibility and caption, trailing blanks included.
TEST_F(Launchers, TheCorrelationWindowIsSetUpForEachOfItsJobs) {
  const Text matrix = u"指定項目群内部相関ﾏﾄﾘｸｽ /異なる指定項目群(群1,群2)間の全組合わせ相関ﾏﾄﾘｸｽ ";
  const Text standard = u"ﾃﾞｰﾀを偏差値変換後Rp計算/原ﾃﾞｰﾀを用いて計算  ";
  struct Case {
    Menu Form1::*item;
    Job job;
    const char16_t* caption;
    const char16_t* guideStart;
    bool check1Shown;
    Text check1;
    bool check2Shown;
    Text check2;
  };
  const Case cases[] = {
      {&Form1::mnuRP, Job::kPearson, u"ﾋﾟｱｿﾝ積率相関係数",
       u"指定項目間のﾋﾟｱｿﾝ積率相関係数マトリクス", true, matrix, true, standard},
      {&Form1::mnuFCTOR, Job::kFactorAnalysis, u"因子分析（主成分法）",
       u"指定項目間の積率相関係数を用い", false, matrix, false, standard},
      {&Form1::mnuCROS, Job::kCrossTabulation, u"ｸﾛｽ集計", u"指定項目間のｸﾛｽ､連関値ﾋｮｳとｶｲ検定",
       true, u"指定項目群内部の連関 /異なる指定項目群(群1,群2)間のｸﾛｽ,連関 ", false,
       u"プリンタに出力しない/出力する  "},
  };
  open();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.job));
    s().click(f().txtinputbox);
    s().menu(f().*c.item);
    FrmRP& form = frmRPSlot().object();
    EXPECT_EQ(activeForm(), &form);
    EXPECT_EQ(sheet().job, c.job);
    EXPECT_EQ(form.Caption(), c.caption);
    EXPECT_EQ(form.Label1.Caption().rfind(c.guideStart, 0), 0u);
    EXPECT_EQ(form.Check1.Visible(), c.check1Shown);
    EXPECT_EQ(form.Check1.Caption(), c.check1);
    EXPECT_EQ(form.Check2.Visible(), c.check2Shown);
    EXPECT_EQ(form.Check2.Caption(), c.check2);
    s().key("Esc");
    EXPECT_FALSE(frmRPSlot().isLoaded());
    EXPECT_EQ(sheet().job, Job::kStop) << "the cancel leaves the stop word";
  }
}

TEST_F(Launchers, CrossTabulationRefusesATableWithoutItems) {
  writeItems("t", {{u"ID", u"L", 254}}, {"a"});
  begin(u"t.txt");
  s().menu(f().mnuCROS);
  EXPECT_EQ(closeMessage(),
            std::make_pair(Text(u"確認"), Text(u"項目数が0でクロス集計はできません")));
  EXPECT_FALSE(frmRPSlot().isLoaded());
  EXPECT_EQ(sheet().job, Job::kNone);
}

// The guide names KEKKA.TXT in the results dialog's folder with exactly one "\" before it.
TEST_F(Launchers, GroupMeansNamesTheResultsFileOfTheResultsFolder) {
  writeHost("res/x", "");
  open();
  for (auto [folder, path] :
       {std::pair{u"T:\\res", u"T:\\res\\KEKKA.TXT"}, std::pair{u"T:\\", u"T:\\KEKKA.TXT"}}) {
    SCOPED_TRACE(platform::toUtf8(folder));
    s().call([folder = Text(folder)] {
      sheet().job = Job::kTrendChart;
      frmOUTF().Dir1.setPath(folder);
    });
    s().click(f().txtinputbox);
    s().menu(f().mnuGMEAN);
    FrmCDMES& form = frmCDMESSlot().object();
    EXPECT_EQ(activeForm(), &form);
    EXPECT_EQ(sheet().job, Job::kNone);
    EXPECT_EQ(form.Caption(), u"群別平均値の計算");
    EXPECT_EQ(
        form.Label1.Caption(),
        Text(u" 今の項目のﾃﾞｰﾀを､ｸﾞﾙｰﾌﾟわけﾃﾞｰﾀ(1からn迄の数字が入っていること.但しｎは30以下)"
             u"とし,今の項目のﾃﾞｰﾀのｸﾞﾙ-ﾌﾟ別　M,SD,群間差を検定します。\r"
             u"結果はﾃﾞｨﾚｸﾄﾘ変更ﾌｫｰﾑで[新規]指定をしない限り") +
            path + u"に追加出力されます.\rKEKKA.TXTのﾃﾞﾚｸﾄは変更できます｡");
    EXPECT_TRUE(form.Command1.Enabled());
    EXPECT_FALSE(frmOUTFSlot().object().Visible());
    s().close(form);
  }
}

// With speech on the trends ask first; no or cancel opens nothing. Speech off asks nothing.
TEST_F(Launchers, TrendsAskFirstWhileSpeechIsOnAndOpenWithTheFolderButtonOff) {
  open();
  for (const char* answer : {"N", "Esc"}) {
    s().menu(f().mnuSUII);
    ASSERT_TRUE(frmCMSGSlot().isLoaded());
    EXPECT_EQ(lastSaid().find(u"このメニューは音声案内をサポートしていません、実行しますか？"), 0u);
    s().key(answer);
    EXPECT_FALSE(frmCDMESSlot().isLoaded());
    EXPECT_EQ(sheet().job, Job::kNone);
  }
  s().menu(f().mnuSUII);
  s().key("Y");
  FrmCDMES& form = frmCDMESSlot().object();
  EXPECT_EQ(activeForm(), &form);
  EXPECT_EQ(sheet().job, Job::kTrendChart);
  EXPECT_EQ(form.Caption(), u"項目ﾃﾞｰﾀ推移.重ね書き");
  EXPECT_EQ(
      form.Label1.Caption(),
      u" 項目番号を横軸として各記録のﾃﾞｰﾀを折れ線グラフで重ね書きします。例えば、各個人１記録の"
      u"各項目に月別身長を印したﾌｧｲﾙ等では成長の足どりが示されます。\rまた、全記録を重ね書き"
      u"表示するだけでなく、特定記録のみや、群別平均値での表示も可能です。");
  EXPECT_FALSE(form.Command1.Enabled());
  s().key("Esc");
  EXPECT_EQ(sheet().job, Job::kNone);

  s().call([] { speech().speechMode = 0; });
  s().menu(f().mnuSUII);
  EXPECT_FALSE(frmCMSGSlot().isLoaded());
  EXPECT_EQ(activeForm(), &frmCDMESSlot().object());
}

// Both groups cover items 1 to the last; the folder is the table's, all of it set silently.
TEST_F(Launchers, RankCorrelationOpensWithBothGroupsOverAllItemsAndTheTablesFolder) {
  std::vector<ItemSpec> items{{u"ID", u"R", 4}, {u"A", u"L", 2}, {u"B", u"L", 2}};
  writeItems("t", items, {"   1a1b1"});
  std::filesystem::create_directories(host("data"));
  for (const char* file : {"t.txt", "Kt.txt"})
    std::filesystem::rename(host(file), host(std::string("data/") + file));
  begin(u"T:\\data\\t.txt");
  s().wait(1);
  size_t said = s().journal().size();
  s().menu(f().mnuRS);
  FrmRS& form = frmRSSlot().object();
  EXPECT_EQ(activeForm(), &form);
  EXPECT_EQ(form.Caption(), u"ｽﾍﾟｱﾏﾝ順位相関係数(Rs)");
  EXPECT_EQ(sheet().job, Job::kRankCorrelation);
  EXPECT_EQ(form.Text1.Text(), u"1");
  EXPECT_EQ(form.Text2.Text(), u"2");
  EXPECT_EQ(form.Text3.Text(), u"1");
  EXPECT_EQ(form.Text4.Text(), u"2");
  EXPECT_EQ(form.Drive1.Drive().substr(0, 2), u"t:");
  EXPECT_EQ(form.Dir1.Path(), u"T:\\data");
  EXPECT_EQ(focused(), &form.Text1);
  EXPECT_EQ(s().journal().size(), said);
  EXPECT_EQ(speech().speechMode, 2);
}

// Caption and guide are set after the show; the job word stays as it was.
TEST_F(Launchers, TheFrequencyCountKeepsTheJobWord) {
  open();
  s().call([] { sheet().job = Job::kPearson; });
  s().menu(f().mnuFREQ);
  FrmDISP& form = frmDISPSlot().object();
  EXPECT_EQ(activeForm(), &form);
  EXPECT_EQ(form.Caption(), u"項目ﾃﾞｰﾀ単純集計");
  EXPECT_EQ(form.Label1.Caption(),
            u"指定項目のﾃﾞｰﾀを種類別にｶｳﾝﾄし頻度を表示します.結果はKEKKA.TXTに出力されます。"
            u"集計項目の指定はｸﾘｯｸか数字「１」入力です。");
  EXPECT_EQ(sheet().job, Job::kPearson);
}

// The board is loaded again only when it is open for another mode; its file buttons follow the
// command.
TEST_F(Launchers, TheScoringBoardIsReloadedOrKeptByMode) {
  struct Step {
    Menu Form1::*item;
    std::optional<Job> openMode;  // the job while the board is open before the command
    bool reloaded;
    const char16_t* caption;
    Job job;
    bool boardFiles;
  };
  const Step steps[] = {
      {&Form1::mnuSAITEN, std::nullopt, false, u"zobペルナ採点盤", Job::kScoring, true},
      {&Form1::mnuSAITEN, Job::kScoring, true, u"zobペルナ採点盤", Job::kScoring, true},
      {&Form1::mnuHENSA, Job::kScoring, true, u"偏差値記入", Job::kDeviationScores, false},
      {&Form1::mnuHENSA, Job::kDeviationScores, false, u"偏差値記入", Job::kDeviationScores, false},
      {&Form1::mnuSAITEN, Job::kDeviationScores, true, u"zobペルナ採点盤", Job::kScoring, true},
      {&Form1::mnuHENSA, Job::kCellBoxDeviation, true, u"偏差値記入", Job::kDeviationScores, false},
      {&Form1::mnuSAITEN, Job::kCellBoxDeviation, true, u"zobペルナ採点盤", Job::kScoring, true},
  };
  open();
  for (const Step& step : steps) {
    SCOPED_TRACE(platform::toUtf8(step.caption) + " from " +
                 (step.openMode ? testing::PrintToString(*step.openMode) : "closed"));
    FrmSAITEN* before = nullptr;
    if (step.openMode) {
      s().call([mode = *step.openMode] {
        sheet().job = mode;
        scoringBoardFor(mode).Show();
        frmSAITEN().Text2.setText(u"7");  // a mark that a reload clears
      });
      before = &frmSAITENSlot().object();
    }
    s().click(f().txtinputbox);
    s().menu(f().*step.item);
    FrmSAITEN& board = frmSAITENSlot().object();
    EXPECT_TRUE(board.Visible());
    EXPECT_EQ(board.Caption(), step.caption);
    EXPECT_EQ(sheet().job, step.job);
    EXPECT_EQ(board.Command3.Enabled(), step.boardFiles);
    EXPECT_EQ(board.Command4.Enabled(), step.boardFiles);
    if (before) {
      // A reload offers the current item as the raw score for deviation scores.
      const Text fresh = step.boardFiles ? Text() : platform::Str(storage().currentItem);
      EXPECT_EQ(board.Text2.Text(), step.reloaded ? fresh : Text(u"7"));
    }
    s().key("Esc");  // Command2 ends the job
    EXPECT_FALSE(frmSAITENSlot().isLoaded());
    EXPECT_EQ(sheet().job, Job::kNone);
  }
}

// Shift+F9 asks for the current record or the record range, each number with its blank; OK prints
// the records in order whichever end the range was designated from, cancel prints nothing.
TEST_F(Launchers, CardPrintingAsksForTheRecordOrTheRangeAndPrintsOnOk) {
  open();
  moveTo(7, 2);
  s().key("Shift+F9");
  ASSERT_TRUE(frmOKCANSlot().isLoaded());
  EXPECT_EQ(question().Caption(), u"個人記録印字");
  EXPECT_EQ(question().Label1.Caption(),
            u" 7～ 7まで個人記録を打ち出します。プリンタの準備をして下さい");
  s().key("Esc");
  EXPECT_EQ(printedDocuments(), 0u);

  // What the page holds of the current record is printed, not what the file held.
  moveTo(3, 1);
  s().type(u"kk");
  s().key("Enter");
  s().call([] { setRange(2, 5, 3, 0, 9); });
  long record = storage().currentRecord;
  int item = storage().currentItem;
  s().menu(f().mnuKOJIN);
  EXPECT_EQ(question().Label1.Caption(),
            u" 5～ 3まで個人記録を打ち出します。プリンタの準備をして下さい");
  s().key("Enter");
  std::vector<Text> lines = lastPrint();
  std::vector<Text> headings;
  for (const Text& line : lines)
    if (line.rfind(u"記録", 0) == 0) headings.push_back(line);
  EXPECT_EQ(headings,
            (std::vector<Text>{u"記録 3/  ＩＤ：3", u"記録 4/  ＩＤ：4", u"記録 5/  ＩＤ：5"}));
  ASSERT_GT(lines.size(), 3u);
  EXPECT_EQ(lines[2], u"|   1:A" + Text(14, u' ') + u"kk" + Text(88, u' ') + u"|");
  EXPECT_EQ(sheet().rangeKind, 2);
  EXPECT_EQ(storage().currentRecord, record);
  EXPECT_EQ(storage().currentItem, item);
}

// A printer that fails is told, and the range and the cursor stay.
TEST_F(Launchers, AFailedCardPrintIsToldAndChangesNothing) {
  open();
  moveTo(4, 1);
  s().call([] { platform::ui::printer().setFailing(true); });
  s().key("Shift+F9");
  s().key("Enter");
  ASSERT_TRUE(frmOKSlot().isLoaded());
  EXPECT_EQ(frmOK().Caption(), u"印刷エラー");
  s().key("Enter");
  s().call([] { EXPECT_EQ(platform::ui::printer().openDocument(), nullptr); });
  EXPECT_EQ(storage().currentRecord, 4);
  EXPECT_EQ(storage().currentItem, 1);
  EXPECT_EQ(printedDocuments(), 0u);
}

// Address labels: what was typed into the current record reaches the file before the page is
// read again; the record range goes, the item bounds stay.
TEST_F(Launchers, AddressLabelsKeepTheCurrentRecordAndDropTheRange) {
  open();
  moveTo(2, 1);
  s().type(u"qq");
  s().key("Enter");
  s().call([] {
    setRange(2, 1, 3, 0, 9);
    frmSHEET().LblMUSK.setVisible(true);
  });
  s().menu(f().mnuATENA);
  answer(u"");  // no name item: nothing printed
  EXPECT_EQ(fileRecordData(2).substr(4, 2), "qq");
  EXPECT_EQ(printedDocuments(), 0u);
  const SheetState& sh = sheet();
  EXPECT_EQ(sh.rangeKind, 0);
  EXPECT_EQ(sh.rangeFirstRecord, 0);
  EXPECT_EQ(sh.rangeLastRecord, 0);
  EXPECT_EQ(sh.rangeLastItem, 9);
  EXPECT_FALSE(sheetForm().LblMUSK.Visible());
}

// The launchers that work on the table only beep while none is open.
TEST_F(Launchers, WithoutATableTheyOnlyBeep) {
  open();
  s().call([] { closeAllFiles(); });
  for (Menu Form1::*item : {&Form1::mnuGMEAN, &Form1::mnuSUII, &Form1::mnuRP, &Form1::mnuFCTOR,
                            &Form1::mnuCROS, &Form1::mnuRS, &Form1::mnuFREQ, &Form1::mnuSAITEN,
                            &Form1::mnuHENSA, &Form1::mnuKOJIN, &Form1::mnuATENA}) {
    int before = beeps();
    s().menu(f().*item);
    EXPECT_EQ(beeps(), before + 1);
    EXPECT_EQ(activeForm(), &f());
  }
}

}  // namespace
}  // namespace zob
