#include "stats_groups/frm_line.h"

#include "sheet/sheet_state.h"
#include "shell/program.h"
#include "stats_groups/frm_cdmes.h"
#include "stats_groups/group_stats_state.h"
#include "viewers/frm_outf.h"
#include "viewers/results_file.h"

namespace zob {
namespace {

// The run window for a mode of item means, its guide naming the results file.
FrmCDMES& prepareMeansRun(const char16_t* jobTag, const char16_t* caption, const Text& guide) {
  sheet().jobTag = jobTag;
  FrmCDMES& form = frmCDMES();
  form.setCaption(caption);
  form.Label1.setCaption(guide);
  return form;
}

Text resultsTarget() {
  return resultsPath(frmOUTF().Dir1.Path());
}

}  // namespace

FrmLINE::FrmLINE() : EscClosedForm("frmLINE") {
  Text2.onChange = [this] { graphSettings().yTitle = Text2.Text(); };
  Text3.onChange = [this] { graphSettings().xTitle = Text3.Text(); };
  Text4.onChange = [this] { graphSettings().chartTitle = Text4.Text(); };
  mnuGH.onClick = [this] { mnuGH_Click(); };
  mnuGWH.onClick = [this] { mnuGWH_Click(); };
  mnuKGG.onClick = [this] { mnuKGG_Click(); };
  mnuKSGH.onClick = [this] { mnuKSGH_Click(); };
}

void FrmLINE::design() {
  EscClosedForm::design();
  Move(0, 0, 11000, 7800);
  Picture1.Move(120, 0, 10650, 6012);
  Picture1.setBackColor(0xC0FFC0);
  Picture1.setAutoRedraw(true);
  Text2.Move(360, 360, 372, 3972);
  Text3.Move(2400, 5760, 4815, 255);
  Text4.Move(120, 4680, 735, 510);
  for (platform::ui::Image* image : {&Image1, &Image2, &Image3}) image->setStretch(true);
  Image1.Move(6120, 6240, 1335, 615);
  Image2.Move(7560, 6240, 1215, 615);
  Image3.Move(8880, 6240, 1215, 615);
  mnuGHS.setCaption(u"特定記録項目平均値推移（KEKKA出力あり）:");
  mnuGH.setCaption(u"全記録の平均");
  mnuGWH.setCaption(u"群分け項目による群別平均");
  mnuKGG.setCaption(u"記録/項目ﾌﾞﾛｯｸ指定による群平均");
  mnuKSGH.setCaption(u"検索指定群平均");
}

void FrmLINE::Form_Unload(int&) {
  sheet().jobTag.clear();
}

void FrmLINE::showTitles(const GraphSettings& g) {
  const Text x = g.xTitle, y = g.yTitle, chart = g.chartTitle;
  Text3.setText(x);
  Text2.setText(y);
  Text4.setText(chart);
}

void FrmLINE::mnuGH_Click() {
  FrmCDMES& form = prepareMeansRun(u"MLINE0", u"平均値推移",
                                   Text(u"全記録の各項目における平均値の推移をグラフ表示します。") +
                                       u"\r" + u"また、グラフを描くと同時に" + resultsTarget() +
                                       u"に各項目における平均値、SD、Ｎ等も追加出力されます." +
                                       u"\r" + u"なお、KEKKA.TXTのﾃﾞﾚｸﾄは変更できます｡");
  form.Command1.setEnabled(false);
  form.Show();
}

void FrmLINE::mnuGWH_Click() {
  prepareMeansRun(u"MLINE1", u"群別平均値推移",
                  Text(u" 指定項目のﾃﾞｰﾀをを群分ﾃﾞｰﾀ(1～n迄の数字が入っていること。但しｎ<=30)と"
                       u"し各群の各項目における平均値の推移を色分け表示します。") +
                      u"グラフを描くと同時にﾌｧｲﾙに各群平均値、SD、Ｎ等も" + resultsTarget() +
                      u"に追加出力されます." + u"KEKKA.TXTのﾃﾞﾚｸﾄは変更できます。")
      .Show();
}

void FrmLINE::mnuKGG_Click() {
  prepareMeansRun(
      u"MLINE2", u"群別平均値推移",
      Text(u" ﾌﾞﾛｯｸ指定によって選択される記録/項目の各項目における平均値の推移を示します。") +
          u"\r" + u"グラフを描くと同時にﾌｧｲﾙに各群平均値、SD、Ｎ等も" + resultsTarget() +
          u"に追加出力されます." + u"\r" + u"KEKKA.TXTのﾃﾞﾚｸﾄは変更できます｡")
      .Show();
}

void FrmLINE::mnuKSGH_Click() {
  prepareMeansRun(u"MLINE3", u"群別平均値推移",
                  Text(u" 検索によって選択される記録の各項目における平均値の推移を表示します。") +
                      u"\r" + u"なお、グラフを描くと同時にﾌｧｲﾙに各群平均値、SD、Ｎ等も" +
                      resultsTarget() + u"に追加出力されます." + u"\r" +
                      u"KEKKA.TXTのﾃﾞﾚｸﾄは変更できます｡")
      .Show();
}

FrmLINE& frmLINE() {
  return program().frmLINE();
}

}  // namespace zob
