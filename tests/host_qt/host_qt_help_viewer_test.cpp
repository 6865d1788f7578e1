// The help viewer in real windows: its box shows the text with the caret and the selection
// where the program has them, a caret move leaving the shown text alone; its print button sends
// the selection through the program's printer to a PDF, which reads back (pdftotext, of
// poppler-utils) as exactly the selected lines.

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextDocument>

#include "qt_test_support.h"
#include "shell/program.h"
#include "viewers/frm_help.h"

namespace zob_test {
namespace {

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

TEST(QtHelpViewer, TheBoxShowsTheCaretAndSelectionWithoutSettingItsTextAgain) {
  zob::startFreshProgram();
  QTemporaryDir start;
  WindowRun run(start.path().toStdString());
  // Runtime positions: a=0 b=1 CR=2 LF=3 c=4 d=5 CR=6 LF=7 e=8 f=9; shown: LF alone.
  struct Move {
    int selStart, selLength;
    int shownPosition, shownAnchor;
  } moves[] = {{9, 0, 7, 7}, {4, 0, 3, 3}, {1, 7, 6, 1}, {0, 0, 0, 0}, {10, 0, 8, 8}};
  run.run(
      [] {
        zob::FrmHelp& help = zob::frmHelp();
        help.RichTextBox1.setText(u"ab\r\ncd\r\nef");
        help.Show();
      },
      {[&] {
         auto* shown = qobject_cast<QPlainTextEdit*>(
             run.host.widgetOf(zob::program().frmHelp.object().RichTextBox1));
         ASSERT_NE(shown, nullptr);
         EXPECT_EQ(shown->toPlainText(), QString("ab\ncd\nef"));
         const int revision = shown->document()->revision();
         for (const Move& m : moves) {
           zob::frmHelp().RichTextBox1.setSelStart(m.selStart);
           zob::frmHelp().RichTextBox1.setSelLength(m.selLength);
           EXPECT_EQ(shown->textCursor().position(), m.shownPosition) << m.selStart;
           EXPECT_EQ(shown->textCursor().anchor(), m.shownAnchor) << m.selStart;
         }
         EXPECT_EQ(shown->document()->revision(), revision);
         zob::frmHelp().RichTextBox1.setText(u"xy\r\nz");
         zob::frmHelp().RichTextBox1.setSelStart(5);
         EXPECT_EQ(shown->toPlainText(), QString("xy\nz"));
         EXPECT_EQ(shown->textCursor().position(), 4);
       },
       [&] { closeBox(run.host.windowOf(zob::program().frmHelp.object())); }});
  zob::startFreshProgram();
}

}  // namespace
}  // namespace zob_test
