// The menu's launchers of the statistics runs, the scoring board and the two print jobs: each
// tells the shared window its job and sets its caption, guide and options before
// or after the show, as the window expects them. The runs and the printing are the windows'.

#include <algorithm>
#include <initializer_list>

#include "platform/number/number.h"
#include "platform/ui/runtime.h"
#include "scoring/frm_saiten.h"
#include "scoring/print_labels.h"
#include "sheet/cursor.h"
#include "sheet/print_cards.h"
#include "sheet/print_faults.h"
#include "sheet/range_masks.h"
#include "sheet/sheet_redraw.h"
#include "sheet/sheet_state.h"
#include "shell/main_window.h"
#include "speech/frm_ok.h"
#include "speech/muted_speech.h"
#include "speech/question_dialogs.h"
#include "speech/speech_state.h"
#include "stats_correlation/frm_rp.h"
#include "stats_correlation/frm_rs.h"
#include "stats_groups/frm_cdmes.h"
#include "stats_groups/frm_disp.h"
#include "storage/item_file.h"
#include "storage/record_cache.h"
#include "storage/storage_state.h"
#include "viewers/frm_outf.h"
#include "viewers/results_file.h"

namespace zob {
namespace {

// How the correlation window is set up for one of its three jobs.
struct CorrelationLaunch {
  Job job;
  const char16_t* guide;
  const char16_t* caption;
  bool check1Shown;
  const char16_t* check1;
  bool check2Shown;
  const char16_t* check2;
};

constexpr char16_t kMatrixOption[] =
    u"指定項目群内部相関ﾏﾄﾘｸｽ /異なる指定項目群(群1,群2)間の全組合わせ相関ﾏﾄﾘｸｽ ";
constexpr char16_t kStandardScoreOption[] = u"ﾃﾞｰﾀを偏差値変換後Rp計算/原ﾃﾞｰﾀを用いて計算  ";

constexpr CorrelationLaunch kPearson = {
    Job::kPearson,
    u"指定項目間のﾋﾟｱｿﾝ積率相関係数マトリクスが得られます指定ﾃﾞﾚｸﾄﾘの[KEKKA.TXT]に結果が得られます"
    u") .なおﾃﾞｰﾀ値０のサンプルはＮより排除され計算されます。",
    u"ﾋﾟｱｿﾝ積率相関係数",
    true,
    kMatrixOption,
    true,
    kStandardScoreOption,
};

constexpr CorrelationLaunch kFactor = {
    Job::kFactorAnalysis,
    u"指定項目間の積率相関係数を用い主成分法による因子分析を行います。指定ﾃﾞﾚｸﾄﾘの[KEKKA.TXT]に"
    u"結果が得られます) .なおﾃﾞｰﾀ値０のサンプルはＮより排除され計算されます。",
    u"因子分析（主成分法）",
    false,
    kMatrixOption,
    false,
    kStandardScoreOption,
};

constexpr CorrelationLaunch kCross = {
    Job::kCrossTabulation,
    u"指定項目間のｸﾛｽ､連関値ﾋｮｳとｶｲ検定が行われます｡指定ﾃﾞﾚｸﾄﾘのKEKKA.TXTﾌｧｲﾙに結果が得られます"
    u"｡他のｴﾃﾞｨﾀで閲覧編集して下さい。ﾃﾞｰﾀは1から30までの数字で入っていること｡ﾃﾞｰﾀ０は別に集計"
    u"されｶｲ連関値計算のﾃﾞｰﾀになりません｡データを十分ﾁｪｯｸして下さい｡KEKKA表示ﾌｫｰﾑが長く続く場合"
    u"はｴｽｹｰﾌﾟで終了してください｡",
    u"ｸﾛｽ集計",
    true,
    u"指定項目群内部の連関 /異なる指定項目群(群1,群2)間のｸﾛｽ,連関 ",
    false,
    u"プリンタに出力しない/出力する  ",
};

void openCorrelation(const CorrelationLaunch& job) {
  sheet().job = job.job;
  FrmRP& form = correlationWindowFor(job.job);
  form.Label1.setCaption(job.guide);
  form.setCaption(job.caption);
  form.Check1.setVisible(job.check1Shown);
  form.Check1.setCaption(job.check1);
  form.Check2.setVisible(job.check2Shown);
  form.Check2.setCaption(job.check2);
  form.Show();
}

// The scoring board opened for a mode: reloaded when it is loaded for one of `reloadFrom`, so that
// its load step runs for the new mode; the board-file buttons set after the show.
void openScoringBoard(std::initializer_list<Job> reloadFrom, Job job, bool boardFiles) {
  platform::ui::FormSlot<FrmSAITEN>& slot = frmSAITENSlot();
  if (slot.isLoaded() && std::ranges::find(reloadFrom, slot.object().mode) != reloadFrom.end())
    slot.object().Unload();
  sheet().job = job;
  FrmSAITEN& board = scoringBoardFor(job);
  board.Show();
  board.Command3.setEnabled(boardFiles);
  board.Command4.setEnabled(boardFiles);
}

// While the correlation window's matrix or cross tabulation is on, a folder change in the rank
// window is that window's: it shows where its own run will write.
bool showsInCorrelationWindow() {
  if (!isJob(Job::kPearson) && !isJob(Job::kCrossTabulation)) return false;
  showResultsPathInFrmRP();
  return true;
}

}  // namespace

void MainWindow::mnuGMEAN_Click() {
  if (!tableOpenOrBeep()) return;
  sheet().job = Job::kNone;
  Text path = resultsPath(frmOUTF().Dir1.Path());
  FrmCDMES& form = runWindowFor(Job::kNone);
  form.setCaption(u"群別平均値の計算");
  form.Label1.setCaption(
      Text(u" 今の項目のﾃﾞｰﾀを､ｸﾞﾙｰﾌﾟわけﾃﾞｰﾀ(1からn迄の数字が入っていること.但しｎは30以下)とし,"
           u"今の項目のﾃﾞｰﾀのｸﾞﾙ-ﾌﾟ別　M,SD,群間差を検定します。") +
      u"\r" + u"結果はﾃﾞｨﾚｸﾄﾘ変更ﾌｫｰﾑで[新規]指定をしない限り" + path + u"に追加出力されます." +
      u"\r" + u"KEKKA.TXTのﾃﾞﾚｸﾄは変更できます｡");
  form.Show();
}

void MainWindow::mnuSUII_Click() {
  if (!tableOpenOrBeep()) return;
  if (speech().speechMode != 0 &&
      askCMsg(u"このメニューは音声案内をサポートしていません、実行しますか？") != kAnswerYes)
    return;
  sheet().job = Job::kTrendChart;
  FrmCDMES& form = runWindowFor(Job::kTrendChart);
  form.setCaption(u"項目ﾃﾞｰﾀ推移.重ね書き");
  form.Label1.setCaption(
      Text(u" 項目番号を横軸として各記録のﾃﾞｰﾀを折れ線グラフで重ね書きします。"
           u"例えば、各個人１記録の各項目に月別身長を印したﾌｧｲﾙ等では成長の足どりが示されます。") +
      u"\r" +
      u"また、全記録を重ね書き表示するだけでなく、特定記録のみや、群別平均値での表示も可能です。");
  form.Show();
  form.Command1.setEnabled(false);
}

void MainWindow::mnuRP_Click() {
  if (tableOpenOrBeep()) openCorrelation(kPearson);
}

void MainWindow::mnuFCTOR_Click() {
  if (tableOpenOrBeep()) openCorrelation(kFactor);
}

void MainWindow::mnuCROS_Click() {
  if (!tableOpenOrBeep()) return;
  if (storage().itemCount == 0) {
    msgOK(u"項目数が0でクロス集計はできません", u"確認");
    return;
  }
  openCorrelation(kCross);
}

void MainWindow::mnuRS_Click() {
  if (!tableOpenOrBeep()) return;
  MutedSpeech muted;
  FrmRS& form = rankWindowFor(showsInCorrelationWindow);
  form.Show();
  const StorageState& st = storage();
  sheet().job = Job::kRankCorrelation;
  form.Text1.SetFocus();
  form.Text1.setText(u"1");
  form.Text2.setText(platform::CStr(st.itemCount));
  form.Text3.setText(u"1");
  form.Text4.setText(platform::CStr(st.itemCount));
  form.Drive1.setDrive(st.fileDrive);
  form.Dir1.setPath(st.fileDrive + u":" + folderPart(st.filePath));
}

void MainWindow::mnuFREQ_Click() {
  if (!tableOpenOrBeep()) return;
  FrmDISP& form = frmDISP();
  form.Show();
  form.setCaption(u"項目ﾃﾞｰﾀ単純集計");
  form.Label1.setCaption(
      u"指定項目のﾃﾞｰﾀを種類別にｶｳﾝﾄし頻度を表示します.結果はKEKKA.TXTに出力されます。"
      u"集計項目の指定はｸﾘｯｸか数字「１」入力です。");
}

void MainWindow::mnuSAITEN_Click() {
  if (tableOpenOrBeep())
    openScoringBoard({Job::kCellBoxDeviation, Job::kDeviationScores, Job::kScoring}, Job::kScoring,
                     true);
}

void MainWindow::mnuHENSA_Click() {
  if (tableOpenOrBeep())
    openScoringBoard({Job::kCellBoxDeviation, Job::kScoring}, Job::kDeviationScores, false);
}

// The cards are printed from the file, which gets what the page holds of the current record
// first.
void MainWindow::mnuKOJIN_Click() {
  if (!tableOpenOrBeep()) return;
  const SheetState& sh = sheet();
  long first = storage().currentRecord, last = first;
  if (sh.rangeKind == kRecordRange) {
    first = sh.rangeFirstRecord;
    last = sh.rangeLastRecord;
  }
  if (askOkCancel(platform::Str(first) + u"～" + platform::Str(last) +
                      u"まで個人記録を打ち出します。プリンタの準備をして下さい",
                  u"個人記録印字") != kAnswerOk)
    return;
  writeBackRecord();
  try {
    printCards(first, last, 15, 90);
  } catch (const platform::RuntimeError& failure) {
    reportPrintFailure(failure);
  }
}

// The page is read again after the labels: the current record goes to the file first, so that
// nothing typed into it is lost.
void MainWindow::mnuATENA_Click() {
  if (!tableOpenOrBeep()) return;
  writeBackRecord();
  printLabels();
  hideRangeMask();
  StorageState& st = storage();
  loadPage(storage(), st.currentRecord);
  refreshStatusBoxes();
  sheet().endRecordRange();
  refreshSheet(st.currentItem);
}

}  // namespace zob
