// The results viewer in real windows: "印刷" with nothing selected sends the whole text through
// the program's printer to a PDF, which reads back (pdftotext) as every line of it.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "qt_test_support.h"
#include "shell/program.h"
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
       [&] { closeBox(run.host.windowOf(zob::program().frmKEKKA.object())); }});
  const std::string pdf = run.host.lastPrintout();
  ASSERT_TRUE(pdf.ends_with(".pdf")) << pdf;
  EXPECT_EQ(pdfTextLines(pdf),
            (QStringList{QString::fromUtf16(u"ﾃﾞｰﾀ頻度集計"), QString::fromUtf16(u"1:性別"),
                         QString::fromUtf16(u"終わり")}));
  zob::startFreshProgram();
}

}  // namespace
}  // namespace zob_test
