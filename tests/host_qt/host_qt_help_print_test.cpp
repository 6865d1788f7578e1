// The help viewer's print button in real windows: the selection goes through the program's
// printer to a PDF, which reads back (pdftotext, of poppler-utils) as exactly the selected lines.

#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include "qt_test_support.h"
#include "shell/program.h"
#include "viewers/frm_help.h"

namespace zob_test {
namespace {

// The text of a PDF's pages as pdftotext reads it, one entry a line, blank lines and page
// breaks left out.
QStringList pdfTextLines(const std::string& pdf) {
  QProcess reader;
  reader.start("pdftotext", {"-enc", "UTF-8", QString::fromStdString(pdf), "-"});
  EXPECT_TRUE(reader.waitForFinished(10000)) << "pdftotext (poppler-utils) did not run";
  QStringList lines;
  for (QString line : QString::fromUtf8(reader.readAllStandardOutput()).split('\n')) {
    line.remove('\f');
    if (!line.trimmed().isEmpty()) lines << line.trimmed();
  }
  return lines;
}

TEST(QtHelpViewer, PrintsTheSelectedLinesToAPdfThatReadsBackAsThoseLines) {
  zob::startFreshProgram();
  QTemporaryDir start;
  QTemporaryDir tools;  // no print queue: the PDF stays in the start folder
  WindowRun run(start.path().toStdString(), {tools.filePath("no-lpstat").toStdString(), "no-lp"});
  run.run(
      [] {
        zob::FrmHelp& help = zob::frmHelp();
        help.setCaption(u"住所録.TXT");
        help.RichTextBox1.setText(
            u"住所録の使い方\r\n東京都千代田区\r\n大阪府大阪市\r\n終わり\r\n");
        help.Show();
        help.RichTextBox1.setSelStart(9);
        help.RichTextBox1.setSelLength(15);  // 東京都千代田区 CR LF 大阪府大阪市
      },
      {[&] { clickWidget(run.host.widgetOf(zob::frmHelp().Command2)); },
       [&] { closeBox(run.host.windowOf(zob::program().frmHelp.object())); }});
  const std::string pdf = run.host.lastPrintout();
  ASSERT_TRUE(pdf.ends_with(".pdf")) << pdf;
  EXPECT_EQ(pdfTextLines(pdf), (QStringList{QString::fromUtf16(u"東京都千代田区"),
                                            QString::fromUtf16(u"大阪府大阪市")}));
  zob::startFreshProgram();
}

}  // namespace
}  // namespace zob_test
