/*
 * Runs the trend window: lays out its controls, wires its menus and turns each click into a change
 * of shared state followed by a drawing. The range and the upper axis value live in groupStats(),
 * the scales, dot mode and axis titles in graphSettings(), and the current job in sheet(); the
 * window itself holds only the lower axis value and the overlay flag. Scale commands follow one
 * order: check the answer, reload the range, store the value, then redraw and copy the picture to
 * Image1. Overlays draw into the same picture and go to Image2. The item-means commands draw
 * nothing here; they set a job and show its run window.
 */
#include "stats_groups/frm_line.h"

#include "editing/frm_brock.h"
#include "platform/error.h"
#include "platform/number/number.h"
#include "platform/text/strings.h"
#include "platform/ui/runtime.h"
#include "search/frm_srch.h"
#include "search/search_state.h"
#include "sheet/range_masks.h"
#include "sheet/sheet_state.h"
#include "speech/common_keys.h"
#include "speech/frm_ok.h"
#include "speech/question_dialogs.h"
#include "speech/speech_state.h"
#include "speech/text_input_dialog.h"
#include "stats_groups/frm_bmp.h"
#include "stats_groups/frm_cdmes.h"
#include "stats_groups/group_stats_state.h"
#include "stats_groups/mdi_form1.h"
#include "stats_groups/trend_modes.h"
#include "stats_groups/trend_scaling.h"
#include "storage/storage_state.h"
#include "viewers/frm_outf.h"
#include "viewers/results_file.h"

namespace zob {
namespace {

// The title boxes' menu commands, whose captions name the boxes too.
constexpr char16_t kTitleWords[] = u"タイトル";
constexpr char16_t kXTitleWords[] = u"横軸タイトル";
constexpr char16_t kYTitleWords[] = u"縦軸タイトル";
constexpr char16_t kUnitWords[] = u"単位記述";
constexpr long kBoxColour = 0xFFFFC0;  // (192, 255, 255) in blue, green, red order
// Reads the same in either byte order: (192, 255, 192).
constexpr long kPictureColour = 0xC0FFC0;
constexpr int kTitleWidth = 20;

// The run window for a mode of item means, its guide naming the results file.
FrmCDMES& prepareMeansRun(Job job, const char16_t* caption, const Text& guide) {
  // The job also picks the window that runWindowFor returns. The window comes back filled in but
  // not yet shown, so the caller can still adjust it before calling Show.
  sheet().job = job;
  FrmCDMES& form = runWindowFor(job);
  form.setCaption(caption);
  form.Label1.setCaption(guide);
  return form;
}

// Built from the folder selected in frmOUTF at the moment of the click, so a guide text names the
// folder in force when its run window is prepared.
Text resultsTarget() {
  return resultsPath(frmOUTF().Dir1.Path());
}

// An axis title as the chart keeps it: trimmed and cut to 20 characters.
Text fixedTitle(const Text& typed) {
  // Trimming comes first, so leading blanks do not use up the 20 characters: two blanks and 25
  // letters keep the first 20 letters, not 18.
  return platform::Trim(typed).substr(0, kTitleWidth);
}

ChartFrame frameOf(const platform::ui::PictureBox& picture) {
  const SheetState& sh = sheet();
  return {.height = picture.ScaleHeight(),
          .width = picture.ScaleWidth(),
          .charWidthUnit = static_cast<double>(sh.charWidthUnit),
          .lineHeight = static_cast<double>(sh.lineHeight)};
}

// Both ends belong to the range: items 3 to 7 make 7 - 3 + 1 = 5 points.
int pointsOf(const TrendRange& range) {
  return range.lastItem - range.firstItem + 1;
}

void setBoxFont(platform::ui::TextBox& box, const Text& name, double points, bool bold) {
  box.setFontName(name);
  box.setFontSize(points);
  box.setFontBold(bold);
}

}  // namespace

FrmLINE::FrmLINE() : Form("frmLINE") {
  Text1.setSpokenName(kTitleWords);
  Text2.setSpokenName(kYTitleWords);
  Text3.setSpokenName(kXTitleWords);
  Text4.setSpokenName(kUnitWords);
  // The three boxes inside the picture write to the graph settings on each change, without
  // drawing. Text1 has no such handler: its text stays in the box and reaches paper only because
  // the whole window is printed.
  Text2.onChange = [this] { graphSettings().yTitle = fixedTitle(Text2.Text()); };
  Text3.onChange = [this] { graphSettings().xTitle = fixedTitle(Text3.Text()); };
  Text4.onChange = [this] { graphSettings().unitText = platform::Trim(Text4.Text()); };
  mnuMx.onClick = [this] { mnuMx_Click(); };
  mnuMIN.onClick = [this] { mnuMIN_Click(); };
  // mnuYS and mnuYK work on the horizontal scale, mnuTS and mnuTK on the vertical one. Each
  // handler passes the settings field by reference, so zoom can store the new scale in it.
  mnuYS.onClick = [this] { zoom(graphSettings().xScale, kZoomOut); };
  mnuYK.onClick = [this] { zoom(graphSettings().xScale, kZoomIn); };
  mnuTS.onClick = [this] { zoom(graphSettings().yScale, kZoomOut); };
  mnuTK.onClick = [this] { zoom(graphSettings().yScale, kZoomIn); };
  mnuORSEN.onClick = [this] { mnuORSEN_Click(); };
  mnuDOT.onClick = [this] { mnuDOT_Click(); };
  mnuT.onClick = [this] { Text1.SetFocus(); };
  // The names mislead here: mnuYTT goes to the x-axis title in Text3 and mnuTTl to the y-axis
  // title in Text2, as their captions say.
  mnuYTT.onClick = [this] { Text3.SetFocus(); };
  mnuTTl.onClick = [this] { Text2.SetFocus(); };
  mnuUN.onClick = [this] { Text4.SetFocus(); };
  mnuSYOKI.onClick = [this] { mnuSYOKI_Click(); };
  mnuCLS.onClick = [this] { mnuCLS_Click(); };
  mnuKS.onClick = [this] { mnuKS_Click(); };
  mnuKST.onClick = [this] { mnuKST_Click(); };
  mnuGH.onClick = [this] { mnuGH_Click(); };
  mnuGWH.onClick = [this] { mnuGWH_Click(); };
  mnuKGG.onClick = [this] { mnuKGG_Click(); };
  mnuKSGH.onClick = [this] { mnuKSGH_Click(); };
  mnuPRINT.onClick = [this] { mnuPRINT_Click(); };
  mnuPSAVE.onClick = [this] { mnuPSAVE_Click(); };
  mnuE.onClick = [this] { mnuE_Click(); };
  // Only Image1 holds the record-value trend, the one chart the scale menus redraw, so only its
  // click enables them.
  Image1.onClick = [this] { showThumbnail(Image1, true); };
  Image2.onClick = [this] { showThumbnail(Image2, false); };
  Image3.onClick = [this] { showThumbnail(Image3, false); };
}

void FrmLINE::design() {
  // With key preview the form gets each key before the focused control does, so the common keys
  // work while the user is typing in a title box.
  setKeyPreview(true);
  // Sized by its inside, so that the thumbnails' captions stay in the window however many rows
  // the menu bar takes.
  setClientSize(10890, 7335);
  Picture1.Move(120, 0, 10650, 6012);
  Picture1.setBackColor(kPictureColour);
  // Auto-redraw keeps what is drawn in a lasting image. The thumbnails, the printing and the
  // saving read that image, so they depend on this setting.
  Picture1.setAutoRedraw(true);
  for (platform::ui::TextBox* box : {&Text2, &Text3, &Text4}) {
    // The container is set before the Move calls below, because a control's position counts from
    // its container: Text2's 240, 360 is measured inside the picture, not the window.
    box->setContainer(&Picture1);
    box->setBackColor(kBoxColour);
  }
  Text2.Move(240, 360, 372, 3972);
  // The box is 372 twips wide and 3972 tall, so wrapping makes the y-axis title run downwards
  // beside the axis.
  Text2.setMultiLine(true);
  Text2.setWrapsLines(true);
  setBoxFont(Text2, u"ＭＳ ゴシック", 12, true);
  // Within the picture's inside, which would cut the foot of a box reaching into its border.
  Text3.Move(2280, 5685, 4815, 255);
  setBoxFont(Text3, u"ＭＳ Ｐゴシック", 11.25, true);
  Text4.Move(0, 4680, kUnitBoxWidth, 510);
  Text1.Move(600, 6240, 5172, 372);
  Text1.setBackColor(kBoxColour);
  setBoxFont(Text1, u"ＭＳ ゴシック", 12, false);
  // Stretching fits the full-size copies of the picture into these small frames.
  for (platform::ui::Image* image : {&Image1, &Image2, &Image3}) image->setStretch(true);
  Image1.Move(6120, 6240, 1335, 615);
  Image2.Move(7560, 6240, 1215, 615);
  Image3.Move(8880, 6240, 1215, 615);
  Image4.Move(120, 6240, 375, 375);
  Label1.Move(6120, 6960, 1335, 255);
  Label1.setCaption(u"重ね書");
  Label1.setBackColor(kPictureColour);
  Label2.Move(7560, 6960, 1215, 255);
  Label2.setCaption(u"選択表示:A");
  Label3.Move(8880, 6960, 1215, 255);
  Label3.setCaption(u"平均推移:B");

  mnuMx.setCaption(u"最大値");
  mnuMIN.setCaption(u"最小値");
  mnuYS.setCaption(u"横縮小");
  mnuYK.setCaption(u"横拡大");
  mnuTS.setCaption(u"縦縮小");
  mnuTK.setCaption(u"縦拡大");
  mnuG.setCaption(u"グラフ");
  mnuORSEN.setCaption(u"折れ線");
  mnuDOT.setCaption(u"ドット");
  mnuTT.setCaption(u"タイトル等設定");
  mnuT.setCaption(kTitleWords);
  mnuYTT.setCaption(kXTitleWords);
  mnuTTl.setCaption(kYTitleWords);
  mnuUN.setCaption(kUnitWords);
  mnuSYOKI.setCaption(u"初期状態");
  mnuCLS.setCaption(u"画面クリア");
  mnuSEL.setCaption(u"特定記録の項目推移重ね書き");
  mnuKS.setCaption(u"記録/項目ﾌﾞﾛｯｸ指定");
  mnuKST.setCaption(u"検索指定");
  mnuGHS.setCaption(u"特定記録項目平均値推移（KEKKA出力あり）:");
  mnuGH.setCaption(u"全記録の平均");
  mnuGWH.setCaption(u"群分け項目による群別平均");
  mnuKGG.setCaption(u"記録/項目ﾌﾞﾛｯｸ指定による群平均");
  mnuKSGH.setCaption(u"検索指定群平均");
  mnuPRINT.setCaption(u"印刷");
  mnuPSAVE.setCaption(u"ピクチャー保存");
  mnuE.setCaption(u"終了(&E)");
}

void FrmLINE::Form_Load() {
  lineMinimum = 0;
  overlayStarted = false;
  loadRange();
}

// Unloading clears the job, so code that closes this window and then ends a job calls endJob after
// Unload.
void FrmLINE::Form_Unload(int&) {
  sheet().job = Job::kNone;
}

void FrmLINE::Form_KeyDown(int& keyCode, int& shift) {
  commonFormKeyDown(*this, keyCode, shift, u"", {});
}

void FrmLINE::setScaleMenus(bool enabled) {
  // mnuG stands for its two children, the line and dot commands. The titles, reset, overlay,
  // means, print and save menus are not in the list and stay usable with any chart in view.
  for (platform::ui::Menu* menu : {&mnuMx, &mnuMIN, &mnuYS, &mnuYK, &mnuTS, &mnuTK, &mnuG})
    menu->setEnabled(enabled);
}

void FrmLINE::enableScaleMenus() {
  setScaleMenus(true);
}

void FrmLINE::disableScaleMenus() {
  setScaleMenus(false);
}

void FrmLINE::loadRange() {
  // The range is read from the sheet again on each call, so a designation changed while the window
  // is open takes effect at the next scale command.
  groupStats().trendRange = trendRangeOfSheet();
  enableScaleMenus();
}

void FrmLINE::redraw() {
  Picture1.Cls();
  drawRecordLines(groupStats().trendRange, {});
  // Copied after the drawing, so the thumbnail shows the finished chart.
  Image1.setPicture(Picture1.Image());
}

void FrmLINE::rescale() {
  // Works from the stored range and both axis ends, so callers run loadRange and store the new end
  // before calling it.
  rescaleGraph(graphSettings(), {groupStats().chartMax, lineMinimum},
               pointsOf(groupStats().trendRange), frameOf(Picture1));
}

void FrmLINE::zoom(float& scale, double factor) {
  const std::optional<float> zoomed = zoomedScale(scale, factor);
  // A refused zoom beeps before anything is touched: scale, range and picture stay as they were.
  if (!zoomed) return platform::ui::Beep();
  loadRange();
  scale = *zoomed;
  redraw();
}

void FrmLINE::mnuMx_Click() {
  // A reference, so the assignment further down changes the shared value. The prompt, the default
  // answer and the check all use the old value until then.
  double& chartMax = groupStats().chartMax;
  const Text answer = askText(topPrompt(chartMax), Text(u"縦軸上端値"), platform::Str(chartMax));
  const AxisAnswer top = topAnswer(answer, {chartMax, lineMinimum});
  // No answer ends silently and a refused one beeps; neither changes the range or the axis.
  if (top.kind == AxisAnswer::kNothing) return;
  if (top.kind == AxisAnswer::kRefused) return platform::ui::Beep();
  loadRange();
  chartMax = top.value;
  rescale();
  redraw();
}

void FrmLINE::mnuMIN_Click() {
  // A plain copy is enough here: the upper end only serves to check the answer, and the value that
  // changes is lineMinimum.
  const double chartMax = groupStats().chartMax;
  const Text answer =
      askText(footPrompt(lineMinimum), Text(u"縦軸下端値"), platform::Str(lineMinimum));
  const AxisAnswer foot = footAnswer(answer, {chartMax, lineMinimum});
  if (foot.kind == AxisAnswer::kNothing) return;
  if (foot.kind == AxisAnswer::kRefused) return platform::ui::Beep();
  loadRange();
  lineMinimum = foot.value;
  rescale();
  redraw();
}

void FrmLINE::mnuORSEN_Click() {
  loadRange();
  GraphSettings& g = graphSettings();
  // The chart is drawn again only when coming from dots. With lines already on, the picture stays
  // as it is and is merely copied to Image1 again.
  if (g.dotMode == 1) {
    g.dotMode = 0;
    Picture1.Cls();
    drawRecordLines(groupStats().trendRange, {});
  }
  g.dotMode = 0;
  Image1.setPicture(Picture1.Image());
}

// The dots are not kept in Image1: the thumbnail of the record-value trend stays the lines.
void FrmLINE::mnuDOT_Click() {
  loadRange();
  GraphSettings& g = graphSettings();
  if (g.dotMode == 0) {
    g.dotMode = 1;
    Picture1.Cls();
    drawRecordLines(groupStats().trendRange, {});
  }
  g.dotMode = 1;
}

// A stop during the scan draws nothing and says nothing; a refusal leaves the graph shown.
void FrmLINE::mnuSYOKI_Click() {
  loadRange();
  // A local copy, so the scan, the point count and the caption all use the same range.
  const TrendRange range = groupStats().trendRange;
  const TrendExtremes extremes = scanTrendExtremes(range);
  switch (extremes.outcome) {
    case TrendExtremes::kStopped:
      return;
    case TrendExtremes::kNoNumbers:
      // The slot tells whether the window is loaded without loading it.
      if (mdiForm1Slot().isLoaded()) mdiForm1().Unload();
      return endJob(1);
    case TrendExtremes::kTooLarge:
    case TrendExtremes::kTooSmall:
      Unload();
      if (frmCDMESSlot().isLoaded()) frmCDMES().Unload();
      return endJob(1);
    case TrendExtremes::kFound:
      break;
  }
  // Updates the scales in the settings and returns the axis ends, which are stored as the starting
  // values for later maximum and minimum prompts.
  const ValueAxisEnds ends = resetTrendScale(graphSettings(), extremes.max, extremes.min,
                                             pointsOf(range), frameOf(Picture1));
  groupStats().chartMax = ends.chartMax;
  lineMinimum = ends.lineMinimum;
  setCaption(trendCaption(storage().filePath, range));
  Text3.setText(u"項目番号");
  Text2.setText(u"記録値");
  redraw();
}

void FrmLINE::mnuCLS_Click() {
  Picture1.Cls();
  // Cls removes what was drawn but not a background picture, such as a thumbnail shown at full
  // size. Assigning Image4's empty picture removes that as well.
  Picture1.setPicture(Image4.Picture());
}

void FrmLINE::showThumbnail(const platform::ui::Image& image, bool recordTrend) {
  setScaleMenus(recordTrend);
  Picture1.setPicture(image.Picture());
}

void FrmLINE::startOverlay() {
  // The flag is reset only when the window loads, so after the first overlay later ones add to
  // whatever the picture holds.
  if (overlayStarted) return;
  Picture1.Cls();
  overlayStarted = true;
}

// The chart's job is set again first, whatever mode ran before; a block window closed without
// an answer draws nothing.
void FrmLINE::mnuKS_Click() {
  disableScaleMenus();
  sheet().job = Job::kTrendChart;
  const auto [recordBlocks, itemBlocks] = askGraphBlockLists();
  // Only two empty lists count as no answer; a list of records alone or of items alone is still
  // drawn.
  if (recordBlocks.empty() && itemBlocks.empty()) return;
  startOverlay();
  FrmCDMES& notice = frmCDMES();
  notice.beginBusy();
  drawBlockOverlay(recordBlocks, itemBlocks);
  sheet().job = Job::kTrendChart;
  notice.endBusy();
  // Since overlays pile up in the picture, this copy holds the earlier ones too.
  Image2.setPicture(Picture1.Image());
}

void FrmLINE::mnuKST_Click() {
  startOverlay();
  disableScaleMenus();
  sheet().job = Job::kTrendChart;
  const GraphSearch asked = askGraphSearch(false);
  // Past this check the searched value is known to exist, so it can be dereferenced below.
  if (!asked.searched) return;  // closed without a search
  const SearchTerms terms{.searched = *asked.searched,
                          .allItems = asked.allItems,
                          .wholeCell = asked.wholeCell,
                          .caseMatters = asked.caseMatters,
                          .searchItem = search().searchItem};
  FrmCDMES& notice = frmCDMES();
  notice.beginBusy();
  drawSearchOverlay(groupStats().trendRange, terms);
  Image2.setPicture(Picture1.Image());
  notice.endBusy();
  sheet().job = Job::kTrendChart;
}

void FrmLINE::mnuGH_Click() {
  disableScaleMenus();
  FrmCDMES& form = prepareMeansRun(Job::kTrendItemMeans, u"平均値推移",
                                   Text(u"全記録の各項目における平均値の推移をグラフ表示します。") +
                                       u"\r" + u"また、グラフを描くと同時に" + resultsTarget() +
                                       u"に各項目における平均値、SD、Ｎ等も追加出力されます." +
                                       u"\r" + u"なお、KEKKA.TXTのﾃﾞﾚｸﾄは変更できます｡");
  form.Command1.setEnabled(false);
  form.Show();
}

// The guide tells the user that the grouping data must run from 1 to n with n at most 30; this
// handler does not check it.
void FrmLINE::mnuGWH_Click() {
  FrmCDMES& form = prepareMeansRun(
      Job::kTrendGroupMeans, u"群別平均値推移",
      Text(u" 指定項目のﾃﾞｰﾀをを群分ﾃﾞｰﾀ(1～n迄の数字が入っていること。但しｎ<=30)と"
           u"し各群の各項目における平均値の推移を色分け表示します。") +
          u"グラフを描くと同時にﾌｧｲﾙに各群平均値、SD、Ｎ等も" + resultsTarget() +
          u"に追加出力されます." + u"KEKKA.TXTのﾃﾞﾚｸﾄは変更できます。");
  disableScaleMenus();
  form.Show();
}

void FrmLINE::mnuKGG_Click() {
  FrmCDMES& form = prepareMeansRun(
      Job::kTrendBlockMeans, u"群別平均値推移",
      Text(u" ﾌﾞﾛｯｸ指定によって選択される記録/項目の各項目における平均値の推移を示します。") +
          u"\r" + u"グラフを描くと同時にﾌｧｲﾙに各群平均値、SD、Ｎ等も" + resultsTarget() +
          u"に追加出力されます." + u"\r" + u"KEKKA.TXTのﾃﾞﾚｸﾄは変更できます｡");
  disableScaleMenus();
  form.Show();
}

void FrmLINE::mnuKSGH_Click() {
  FrmCDMES& form = prepareMeansRun(
      Job::kTrendSearchMeans, u"群別平均値推移",
      Text(u" 検索によって選択される記録の各項目における平均値の推移を表示します。") + u"\r" +
          u"なお、グラフを描くと同時にﾌｧｲﾙに各群平均値、SD、Ｎ等も" + resultsTarget() +
          u"に追加出力されます." + u"\r" + u"KEKKA.TXTのﾃﾞﾚｸﾄは変更できます｡");
  disableScaleMenus();
  form.Show();
}

// The picture goes into the window's look as its background while the window is printed; a
// printer that fails is told and the window left as it was.
void FrmLINE::mnuPRINT_Click() {
  if (askOkCancel(u"現在表示中の画面を印刷します。準備が出来たらリターンキーを叩いて下さい",
                  u"グラフの印刷") == 2)
    return;
  // Kept so that a failed print can put the old background back.
  const platform::ui::Picture shown = Picture1.Picture();
  Picture1.setPicture(Picture1.Image());
  try {
    PrintForm();
  } catch (const platform::RuntimeError&) {
    Picture1.setPicture(shown);
    platform::ui::Beep();
    return msgOK(u"プリンタエラーです。プリンタをチェックしてください", u"プリンタエラー");
  }
  // Emptying the background also empties the chart, hence the redraw. After a successful print the
  // window shows the record-value trend with its scale menus enabled, even if an overlay was
  // printed; the overlay can be recalled from Image2.
  Picture1.setPicture({});
  loadRange();
  redraw();
}

void FrmLINE::mnuPSAVE_Click() {
  sheet().job = Job::kTrendChart;
  // Shown modally, so the job is set again only after the dialog has closed.
  bitmapDialogFor(Picture1).Show(platform::ui::vbModal);
  sheet().job = Job::kTrendChart;
}

void FrmLINE::mnuE_Click() {
  Unload();
  if (frmCDMESSlot().isLoaded()) frmCDMES().Unload();
  endJob(1);
}

platform::ui::FormSlot<FrmLINE>& frmLINESlot() {
  // Created on first use and shared by all callers, so the program has one default trend window.
  static platform::ui::FormSlot<FrmLINE> slot;
  return slot;
}
FrmLINE& frmLINE() {
  return frmLINESlot()();
}

}  // namespace zob
