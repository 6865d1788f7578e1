// The help viewer in real windows: its box shows the lines with the caret and the selection
// where the program has them, scrolled to the caret; its print button sends
// the selection through the program's printer to a PDF, which reads back (pdftotext, of
// poppler-utils) as exactly the selected lines.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <functional>
#include <vector>

#include "host_qt/long_text_view.h"
#include "platform/text/encoding.h"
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
       [&] { closeBox(run.host.windowOf(zob::frmHelpSlot().object())); }});
  const std::string pdf = run.host.lastPrintout();
  ASSERT_TRUE(pdf.ends_with(".pdf")) << pdf;
  EXPECT_EQ(pdfTextLines(pdf), (QStringList{QString::fromUtf16(u"東京都千代田区"),
                                            QString::fromUtf16(u"大阪府大阪市")}));
  zob::startFreshProgram();
}

TEST(QtHelpViewer, TheBoxShowsTheLinesWithTheCaretAndSelectionWhereTheProgramHasThem) {
  zob::startFreshProgram();
  QTemporaryDir start;
  WindowRun run(start.path().toStdString());
  using Place = platform::host::LongTextView::Place;
  // Runtime positions: a=0 b=1 CR=2 LF=3 c=4 d=5 CR=6 LF=7 e=8 f=9; the lines start at 0, 4
  // and 8. The caret is at the selection's end, its anchor at the start.
  struct Move {
    int selStart, selLength;
    Place caret, anchor;
  } moves[] = {
      {9, 0, {8, 1}, {8, 1}}, {4, 0, {4, 0}, {4, 0}}, {1, 7, {8, 0}, {0, 1}},
      {0, 0, {0, 0}, {0, 0}}, {3, 0, {0, 2}, {0, 2}},  // on the LF of a CR LF: the end of its line
      {10, 0, {8, 2}, {8, 2}}};
  run.run(
      [] {
        zob::FrmHelp& help = zob::frmHelp();
        help.RichTextBox1.setText(u"ab\r\ncd\r\nef");
        help.Show();
      },
      {[&] {
         auto* shown = dynamic_cast<platform::host::LongTextView*>(
             run.host.widgetOf(zob::frmHelpSlot().object().RichTextBox1));
         ASSERT_NE(shown, nullptr);
         EXPECT_EQ(shown->linesInSight(), (QStringList{"ab", "cd", "ef"}));
         for (const Move& m : moves) {
           zob::frmHelp().RichTextBox1.setSelStart(m.selStart);
           zob::frmHelp().RichTextBox1.setSelLength(m.selLength);
           EXPECT_EQ(shown->caret(), m.caret) << m.selStart;
           EXPECT_EQ(shown->anchor(), m.anchor) << m.selStart;
         }
         // Lines end at CR alone and LF alone too, as the runtime's texts may.
         zob::frmHelp().RichTextBox1.setText(u"xy\rz\nw");
         zob::frmHelp().RichTextBox1.setSelStart(6);
         EXPECT_EQ(shown->linesInSight(), (QStringList{"xy", "z", "w"}));
         EXPECT_EQ(shown->caret(), (Place{5, 1}));
       },
       [&] { closeBox(run.host.windowOf(zob::frmHelpSlot().object())); }});
  zob::startFreshProgram();
}

platform::Text numberedLines(int first, int count) {
  platform::Text text;
  for (int i = first; i < first + count; ++i)
    text += u"行" + platform::toText(std::to_string(i)) + u"\r\n";
  return text;
}

// The help viewer shown on `text` in a window; `look` runs on its box's view, then the window is
// closed.
void withHelpViewerOn(const platform::Text& text,
                      const std::function<void(platform::host::LongTextView&)>& look) {
  zob::startFreshProgram();
  QTemporaryDir start;
  WindowRun run(start.path().toStdString());
  run.run(
      [&] {
        zob::frmHelp().RichTextBox1.setText(text);
        zob::frmHelp().Show();
      },
      {[&] {
         auto* shown = dynamic_cast<platform::host::LongTextView*>(
             run.host.widgetOf(zob::frmHelpSlot().object().RichTextBox1));
         ASSERT_NE(shown, nullptr);
         look(*shown);
       },
       [&] { closeBox(run.host.windowOf(zob::frmHelpSlot().object())); }});
  zob::startFreshProgram();
}

QString numberedLine(int n) {
  return QString::fromUtf16(u"行") + QString::number(n);
}

TEST(QtHelpViewer, ALongTextScrollsTheCaretIntoSight) {
  const platform::Text text = numberedLines(0, 5000);
  withHelpViewerOn(text, [&text](platform::host::LongTextView& shown) {
    EXPECT_EQ(shown.firstLineInSight(), 0);
    EXPECT_EQ(shown.linesInSight().front(), numberedLine(0));
    zob::frmHelp().RichTextBox1.setSelStart(static_cast<int>(text.size()) - 2);
    EXPECT_GT(shown.firstLineInSight(), 0);
    EXPECT_EQ(shown.linesInSight().back(), numberedLine(4999));
    zob::frmHelp().RichTextBox1.setSelStart(0);
    EXPECT_EQ(shown.firstLineInSight(), 0);
  });
}

// Lines added at the end while the caret stays leave the lines in sight as they were; a new text
// is shown from its start.
TEST(QtHelpViewer, AddedLinesLeaveTheLinesInSightAsTheyWere) {
  withHelpViewerOn(numberedLines(0, 100), [](platform::host::LongTextView& shown) {
    auto& box = zob::frmHelp().RichTextBox1;
    box.setSelStart(static_cast<int>(numberedLines(0, 60).size()));
    const int first = shown.firstLineInSight();
    const QStringList lines = shown.linesInSight();
    ASSERT_GT(first, 0);
    EXPECT_EQ(lines.back(), numberedLine(60));
    box.appendText(numberedLines(100, 200));
    EXPECT_EQ(shown.firstLineInSight(), first);
    EXPECT_EQ(shown.linesInSight(), lines);
    box.setText(u"a\r\nb");
    EXPECT_EQ(shown.firstLineInSight(), 0);
    EXPECT_EQ(shown.linesInSight(), (QStringList{"a", "b"}));
  });
}

// The scroll bar counts the text's units, but its steps, pages and drags move by whole lines, and
// at its end the text's last line is the last in sight.
TEST(QtHelpViewer, TheScrollBarMovesByWholeLines) {
  withHelpViewerOn(numberedLines(0, 100), [](platform::host::LongTextView& shown) {
    QScrollBar* bar = shown.verticalScrollBar();
    const int rows = static_cast<int>(shown.linesInSight().size());
    ASSERT_GT(rows, 1);
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(shown.linesInSight().front(), numberedLine(1));
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(shown.linesInSight().front(), numberedLine(1 + rows));
    bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(shown.linesInSight().front(), numberedLine(rows));
    bar->setSliderPosition(static_cast<int>(numberedLines(0, 50).size()) + 1);  // a drag
    EXPECT_EQ(shown.linesInSight().front(), numberedLine(50));
    bar->triggerAction(QAbstractSlider::SliderToMaximum);
    const QStringList atEnd = shown.linesInSight();
    EXPECT_EQ(atEnd.size(), rows);
    EXPECT_EQ(atEnd.back(), QString());  // the empty line after the last line break
    EXPECT_EQ(atEnd[rows - 2], numberedLine(99));
  });
}

// The view paints only the lines a move changes and moves the lines that scroll as they are
// shown: after every move, what the window shows is the view painted afresh.
TEST(QtHelpViewer, WhatIsShownAfterEachMoveIsTheViewPaintedAfresh) {
  const platform::Text text = numberedLines(0, 400);
  const auto lineStart = [](int line) { return static_cast<int>(numberedLines(0, line).size()); };
  withHelpViewerOn(text, [&](platform::host::LongTextView& shown) {
    auto& box = zob::frmHelp().RichTextBox1;
    box.SetFocus();
    const int rows = static_cast<int>(shown.linesInSight().size());
    ASSERT_GT(rows, 3);
    struct Move {
      int line, selected;
    };
    std::vector<Move> moves;
    for (int line = 1; line <= rows + 3; ++line) moves.push_back({line, 0});  // a line at a time
    for (int line = rows + 2; line >= 0; --line) moves.push_back({line, 0});
    const Move jumps[] = {
        {300, 0}, {300 - rows / 2, 0}, {300 + rows / 2, 0}, {399, 0}, {390, 2}, {392, 0}, {10, 0},
        {12, 5}};
    moves.insert(moves.end(), std::begin(jumps), std::end(jumps));
    QWidget* window = shown.window();
    // The view may reach past the window's edge: only what the window shows is compared.
    const QRect place = QRect(shown.mapTo(window, QPoint(0, 0)), shown.size()) & window->rect();
    const QRect inView = place.translated(-shown.mapTo(window, QPoint(0, 0)));
    for (const Move& m : moves) {
      box.setSelStart(lineStart(m.line));
      box.setSelLength(m.selected);
      QCoreApplication::processEvents();
      const QImage onScreen = QGuiApplication::primaryScreen()
                                  ->grabWindow(window->winId())
                                  .toImage()
                                  .copy(place)
                                  .convertToFormat(QImage::Format_RGB32);
      const QImage afresh =
          shown.grab().toImage().copy(inView).convertToFormat(QImage::Format_RGB32);
      ASSERT_EQ(onScreen, afresh) << "after the move to line " << m.line;
    }
  });
}

}  // namespace
}  // namespace zob_test
