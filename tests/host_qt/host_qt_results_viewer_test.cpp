// The results viewer in real windows: "印刷" with nothing selected sends the whole text through
// the program's printer to a PDF, which reads back (pdftotext) as every line of it. The boxes that
// show reports draw in a fixed-pitch face, so that their byte-aligned tables keep their columns.

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QTemporaryDir>

#include "qt_test_support.h"
#include "shell/program.h"
#include "viewers/frm_help.h"
#include "viewers/frm_kekka.h"

namespace zob_test {
namespace {

TEST(QtResultsViewer, PrintsTheWholeTextWhenNothingIsSelected) {
  zob::startFreshProgram();
  QTemporaryDir start;
  QTemporaryDir tools;  // no print queue: the PDF stays in the start folder
  WindowRun run(start.path().toStdString(), {tools.filePath("no-lpstat").toStdString(), "no-lp"});
  run.run(
      [] {
        zob::FrmKEKKA& viewer = zob::frmKEKKA();
        viewer.Show();
        viewer.RichTextBox1.setText(u"ﾃﾞｰﾀ頻度集計\r\n1:性別\r\n終わり\r\n");
      },
      {[&] { clickWidget(run.host.widgetOf(zob::frmKEKKA().Command3)); },
       [&] { closeBox(run.host.windowOf(zob::frmKEKKASlot().object())); }});
  const std::string pdf = run.host.lastPrintout();
  ASSERT_TRUE(pdf.ends_with(".pdf")) << pdf;
  EXPECT_EQ(pdfTextLines(pdf),
            (QStringList{QString::fromUtf16(u"ﾃﾞｰﾀ頻度集計"), QString::fromUtf16(u"1:性別"),
                         QString::fromUtf16(u"終わり")}));
  zob::startFreshProgram();
}

// Every half-width character as wide as every other, a full-width one as wide as two: the
// widths of a report's columns in CP932 bytes are their widths on screen.
void expectBytesLineUp(const QWidget* box, const char* viewer) {
  ASSERT_NE(box, nullptr) << viewer;
  const QFontMetricsF metrics(box->font());
  const double cell = metrics.horizontalAdvance(QChar(u' '));
  for (const QChar c : QString::fromUtf16(u"|0123456789.-+:totalｸﾞﾙｰﾌﾟ")) {
    EXPECT_DOUBLE_EQ(metrics.horizontalAdvance(c), cell)
        << viewer << ": " << QString(c).toStdString();
  }
  for (const QChar c : QString::fromUtf16(u"群平均　値")) {
    EXPECT_DOUBLE_EQ(metrics.horizontalAdvance(c), 2 * cell)
        << viewer << ": " << QString(c).toStdString();
  }
}

TEST(QtResultsViewer, ReportBoxesDrawInAFixedPitchFace) {
  zob::startFreshProgram();
  QTemporaryDir start;
  WindowRun run(start.path().toStdString());
  run.run(
      [] {
        zob::frmKEKKA().Show();
        zob::frmHelp().Show();
      },
      {[&] {
         expectBytesLineUp(run.host.widgetOf(zob::frmKEKKA().RichTextBox1), "frmKEKKA");
         expectBytesLineUp(run.host.widgetOf(zob::frmHelp().RichTextBox1), "frmHelp");
         closeBox(run.host.windowOf(zob::frmHelpSlot().object()));
       },
       [&] { closeBox(run.host.windowOf(zob::frmKEKKASlot().object())); }});
  zob::startFreshProgram();
}

}  // namespace
}  // namespace zob_test
