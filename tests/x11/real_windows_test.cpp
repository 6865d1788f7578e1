// The system on the sample address list in real windows on an X server with a window manager,
// driven through the X server as a user's keyboard, mouse and input method drive it, with a
// second process reading the clipboard as a reading program does.

#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QImage>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QWindow>
#include <cmath>
#include <csignal>
#include <fstream>

#include "../host_qt/qt_sample_table.h"
#include "../host_qt/qt_test_support.h"
#include "editing/frm_hani.h"
#include "files/form_hozon.h"
#include "host_qt/form_window.h"
#include "host_qt/menu_mirror.h"
#include "platform/clock/clock.h"
#include "platform/text/strings.h"
#include "platform/ui/devices.h"
#include "platform/ui/menu_mode.h"
#include "platform/ui/printer.h"
#include "platform/ui/runtime.h"
#include "scoring/frm_print.h"
#include "scoring/frm_saiten.h"
#include "search/form7.h"
#include "search/frm_replace.h"
#include "sheet/form1.h"
#include "sheet/frm_grid.h"
#include "sheet/frm_kojind.h"
#include "sheet/frm_sheet.h"
#include "sheet/sheet_state.h"
#include "shell/start_up.h"
#include "speech/frm_doe.h"
#include "speech/frm_ok.h"
#include "speech/frm_repeat.h"
#include "speech/question_dialogs.h"
#include "speech/speech_state.h"
#include "speech/text_input_dialog.h"
#include "stats_correlation/frm_rp.h"
#include "stats_groups/frm_cdmes.h"
#include "stats_groups/frm_disp.h"
#include "stats_groups/frm_dist.h"
#include "stats_groups/frm_line.h"
#include "stats_groups/frm_mdist.h"
#include "stats_groups/group_stats_state.h"
#include "stats_groups/mdi_form1.h"
#include "stats_groups/trend_chart.h"
#include "storage/records.h"
#include "storage/storage_state.h"
#include "viewers/frm_help.h"
#include "viewers/frm_kekka.h"
#include "x_steps.h"

namespace zob_test {
namespace {

QString qs(const char16_t* text) {
  return QString::fromUtf16(text);
}

class RealWindows : public testing::Test {
 protected:
  zob::Form1& main() { return zob::form1Slot().object(); }
  QWidget* windowOf(platform::ui::Form& form) { return run_.host.windowOf(form); }
  QWidget* widgetOf(platform::ui::Control& control) { return run_.host.widgetOf(control); }
  const std::vector<platform::Text>& journal() const { return run_.host.clipboardJournal(); }
  bool lastSaid(const char16_t* words) {
    return !journal().empty() && journal().back() == platform::Text(words) + u"。｡.";
  }

  // The program on the sample table, driven by the steps; it must end by them.
  void run(std::vector<XStep> steps) {
    XSteps driver(std::move(steps), [this] {
      if (QWidget* window = windowOf(main())) closeBox(window);
    });
    run_.run([] { zob::startSystem(kSampleTable); }, {[&driver] { driver.start(); }});
    EXPECT_TRUE(driver.allDone());
  }

  // The X server's active window is the main window, and Qt's focus, where the input method
  // sends its text, is in the input box.
  XStep mainWindowHasTheKeyboard(const std::string& when) {
    auto activeWindow = std::make_shared<Command>("xdotool", QStringList{"getactivewindow"});
    return {"the main window holds the keyboard " + when, {}, [this, activeWindow] {
              QWidget* window = windowOf(main());
              QWidget* input = widgetOf(main().txtinputbox);
              if (!window || QApplication::activeWindow() != window) return false;
              if (QApplication::focusWidget() != input || QGuiApplication::focusObject() != input)
                return false;
              return activeWindow->finishedWith([window](const QString& id) {
                return id.trimmed().toULongLong() == window->winId();
              });
            }};
  }

  // xdotool with `arguments` (keys, typing), then `then` holds.
  XStep xdotool(
      const std::string& what, QStringList arguments,
      std::function<bool()> then = [] { return true; }) {
    auto command = std::make_shared<Command>("xdotool", std::move(arguments));
    return {what, {}, [command, then] { return command->finished() && then(); }};
  }

  // xdotool with `arguments` started: the step that ends the program, which cannot wait for an
  // answer.
  XStep sendOnly(const std::string& what, QStringList arguments) {
    auto command = std::make_shared<Command>("xdotool", std::move(arguments));
    return {what, [command] { command->finished(); }, {}};
  }

  // A left click through the X server on the middle of the widget `where` gives.
  XStep clickOn(const std::string& what, std::function<QRect()> where, std::function<bool()> then) {
    auto command = std::make_shared<std::unique_ptr<Command>>();
    return {what,
            [command, where] {
              QPoint at = where().center();
              *command = std::make_unique<Command>(
                  "xdotool", QStringList{"mousemove", QString::number(at.x()),
                                         QString::number(at.y()), "click", "1"});
            },
            [command, then] { return (*command)->finished() && then(); }};
  }
  std::function<QRect()> placeOf(platform::ui::Control& control) {
    return [this, &control] {
      QWidget* widget = widgetOf(control);
      return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    };
  }

  // A second process reads the clipboard and finds `words` with the end marker.
  XStep clipboardReadBy2ndProcess(const char16_t* words, std::function<bool()> meanwhile) {
    auto xclip = std::make_shared<Command>("xclip", QStringList{"-o", "-selection", "clipboard"});
    QString expected = qs(words) + qs(u"。｡.");
    return {"xclip reads \"" + qs(words).toStdString() + "\" from the clipboard",
            {},
            [xclip, expected, meanwhile] {
              return xclip->finishedWith([&](const QString& text) { return text == expected; }) &&
                     meanwhile();
            }};
  }

  SampleTableFolder folder_;
  WindowRun run_{folder_.path()};
};

// The part of `widget` inside its window shows on the screen what the widget paints afresh: for a
// window, nothing covers it.
bool shownAsPainted(const QImage& screen, QWidget* widget) {
  const QPoint origin = widget->mapTo(widget->window(), QPoint(0, 0));
  const QRect inside = QRect(origin, widget->size()) & widget->window()->rect();
  const QImage own = widget->grab()
                         .toImage()
                         .copy(inside.translated(-origin))
                         .convertToFormat(QImage::Format_RGB32);
  const QRect onScreen(widget->window()->mapToGlobal(inside.topLeft()), inside.size());
  return screen.copy(onScreen).convertToFormat(QImage::Format_RGB32) == own;
}

// Whether the screen has dark (text) pixels in `area`.
bool inked(const QImage& screen, const QRect& area) {
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (qGray(screen.pixel(x, y)) < 100) return true;
    }
  }
  return false;
}

// The band of sheet row `row` (from 1) across `picture`, on the screen.
QRect rowBand(QWidget* picture, int row) {
  int rowHeight = static_cast<int>(zob::sheet().lineHeight / 15);
  int border = static_cast<int>(platform::ui::kPictureBorder / 15);
  QPoint origin = picture->mapToGlobal(QPoint(border, border));
  return QRect(origin.x(), origin.y() + (row - 1) * rowHeight, picture->width() - 2 * border,
               rowHeight);
}

// At the start both windows stand framed side by side, each uncovered on the screen, and the
// sheet shows every entry of the sample, from row 1 on, inside its window. The screenshot is
// left in the build folder for a person to look at.
TEST_F(RealWindows, AtTheStartTheWindowsLieApartAndTheSheetShowsItsRows) {
  zob::FrmSHEET& sheetView = zob::frmSHEETSlot().object();
  auto windows = [&] { return std::vector<QWidget*>{windowOf(main()), windowOf(sheetView)}; };
  // What the screen showed, with the places measured then.
  QImage screen;
  std::vector<QRect> frames;
  QRect sheetInside;
  std::vector<QRect> numberRows, cellRows;
  const long entries = 10;
  run({
      mainWindowHasTheKeyboard("at the start"),
      {"both windows are framed and drawn uncovered on the screen",
       {},
       [&] {
         for (QWidget* window : windows()) {
           bool framed = window->frameGeometry() != window->geometry();
           if (!window->windowHandle()->isExposed() || !framed) return false;
         }
         screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
         for (QWidget* window : windows()) {
           if (!shownAsPainted(screen, window)) return false;
         }
         return true;
       }},
      {"the places are measured",
       [&] {
         for (QWidget* window : windows()) frames.push_back(window->frameGeometry());
         QWidget* sheetWindow = windowOf(sheetView);
         sheetInside = QRect(sheetWindow->mapToGlobal(QPoint(0, 0)), sheetWindow->size());
         for (int row = 1; row <= entries; ++row) {
           numberRows.push_back(rowBand(widgetOf(sheetView.Picture3), row));
           cellRows.push_back(rowBand(widgetOf(sheetView.Picture1), row));
         }
         EXPECT_GE(zob::storage().pageSize, entries);
       },
       {}},
      sendOnly("Esc ends the program", {"key", "Escape"}),
  });
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_FALSE(frames[0].intersects(frames[1]));
  EXPECT_TRUE(screen.copy(frames[0] | frames[1])
                  .save(QCoreApplication::applicationDirPath() + "/x11_start_screenshot.png"));
  for (int row = 1; row <= entries; ++row) {
    SCOPED_TRACE(row);
    const QRect& numbers = numberRows[row - 1];
    EXPECT_TRUE(sheetInside.contains(numbers));
    EXPECT_TRUE(inked(screen, numbers.intersected(sheetInside)));
    EXPECT_TRUE(inked(screen, cellRows[row - 1].intersected(sheetInside)));
  }
}

TEST_F(RealWindows, TheMainWindowKeepsTheKeyboardAndTheInputMethodThroughTheViews) {
  zob::FrmSHEET& sheetView = zob::frmSHEETSlot().object();
  zob::FrmKOJIND& cardView = zob::frmKOJINDSlot().object();
  zob::FrmGrid& gridView = zob::frmGridSlot().object();
  platform::ui::TextBox& input = main().txtinputbox;
  auto inputHolds = [&input](const char16_t* text) {
    return [&input, text] { return input.Text() == text; };
  };
  run({
      mainWindowHasTheKeyboard("at the start"),
      xdotool("Right moves to the name, wide enough for two characters", {"key", "Right"},
              [] { return zob::storage().currentItem == 1; }),
      {"the input method commits 山",
       [] {
         QInputMethodEvent commit;
         commit.setCommitString(qs(u"山"));
         QCoreApplication::sendEvent(QGuiApplication::focusObject(), &commit);
       },
       inputHolds(u"山")},
      // xdotool gives a character without a key of its own a key for each stroke and takes it
      // back at once, before Qt reads the map: the map gives あ a key for good first.
      {"あ has a key in the keyboard map",
       {},
       [command = std::make_shared<Command>("xmodmap", QStringList{"-e", "keycode 8 = U3042"})] {
         return command->finished();
       }},
      xdotool("xdotool types あ, a key with no code", {"type", qs(u"あ")}, inputHolds(u"山あ")),
      xdotool("Esc empties the box", {"key", "Escape"}, inputHolds(u"")),
      xdotool("Down moves to the second entry", {"key", "Down"},
              [] { return zob::storage().currentRecord == 2; }),
      xdotool("Alt+R opens the reading menu at its first item", {"key", "alt+r"},
              [this] {
                const platform::ui::MenuMode* menus = platform::ui::runtime().menuMode();
                return menus && menus->path().size() == 2 && menus->path()[0] == &main().mnuDTK &&
                       menus->path()[1] == &main().mnuDTKN;
              }),
      xdotool("Enter on it reads the data only", {"key", "Return"},
              [] { return !platform::ui::runtime().menuMode() && zob::speech().speechMode == 1; }),
      mainWindowHasTheKeyboard("after the reading menu"),
      clickOn("a click on 表示 shows the card", placeOf(sheetView.Command3),
              [&] { return zob::sheet().displayKind == 1 && cardView.Visible(); }),
      mainWindowHasTheKeyboard("after the switch to the card"),
      clickOn("a click on 表示切替 shows the grid", placeOf(cardView.Command1),
              [&] { return zob::sheet().displayKind == 2 && gridView.Visible(); }),
      mainWindowHasTheKeyboard("after the switch to the grid"),
      clickOn("a click on 表示切り替え shows the sheet", placeOf(gridView.Command1),
              [&] { return zob::sheet().displayKind == 0 && sheetView.Visible(); }),
      mainWindowHasTheKeyboard("after the switch back to the sheet"),
      // The other way: the window the user activates activates its form, and the sheet sends
      // the keyboard back to the input box when a key is let go.
      clickOn(
          "a click on the sheet's title bar activates the sheet",
          [&] {
            QWidget* window = windowOf(sheetView);
            QRect frame = window->frameGeometry();
            return QRect(frame.left(), frame.top(), frame.width(),
                         window->geometry().top() - frame.top());
          },
          [&] {
            return QApplication::activeWindow() == windowOf(sheetView) &&
                   platform::ui::runtime().activeForm() == &sheetView;
          }),
      xdotool("a key let go in the sheet", {"key", "Right"}),
      mainWindowHasTheKeyboard("after the key in the sheet"),
      xdotool("Esc on the empty box says the closing words", {"key", "Escape"},
              [this] { return lastSaid(u"ｿﾞﾌﾞﾍﾟﾙﾅ ｼｭｳﾘｮｳ"); }),
      clipboardReadBy2ndProcess(u"ｿﾞﾌﾞﾍﾟﾙﾅ ｼｭｳﾘｮｳ",
                                [this] { return lastSaid(u"ｿﾞﾌﾞﾍﾟﾙﾅ ｼｭｳﾘｮｳ"); }),
  });
}

// The wait after "読み上げｵﾌ" is said lets the reading program take the words from the clipboard;
// a key pressed meanwhile reaches the program only after it.
TEST_F(RealWindows, AWaitServesTheClipboardAndHoldsKeysBackUntilItEnds) {
  auto speechOn = [] { return zob::speech().speechMode != 0; };
  run({
      mainWindowHasTheKeyboard("at the start"),
      {"the pacing lets the next words through",
       {},
       [] {
         const zob::SpeechState& sp = zob::speech();
         return std::fabs(platform::Timer() - sp.lastTalkTime) > sp.talkInterval;
       }},
      xdotool("Alt+R opens the reading menu", {"key", "alt+r"},
              [] { return platform::ui::runtime().menuMode() != nullptr; }),
      xdotool("three Downs reach 読み上ＯＦＦ", {"key", "Down", "Down", "Down"},
              [this] {
                const platform::ui::MenuMode* menus = platform::ui::runtime().menuMode();
                return menus && menus->path().back() == &main().mnuDTKOFF;
              }),
      xdotool("Enter on 読み上ＯＦＦ says 読み上げｵﾌ", {"key", "Return"},
              [&] { return lastSaid(u"読み上げｵﾌ") && speechOn(); }),
      xdotool("Down is pressed during the wait", {"key", "Down"}),
      clipboardReadBy2ndProcess(u"読み上げｵﾌ",
                                [&] { return speechOn() && zob::storage().currentRecord == 1; }),
      {"after the wait speech is off and the held Down moves to the second entry",
       {},
       [&] { return !speechOn() && zob::storage().currentRecord == 2; }},
      sendOnly("Esc ends the program", {"key", "Escape"}),
  });
}

// An emptied clipboard is still the program's and offers no text: a clipboard manager refills an
// ownerless one with the last text it kept.
TEST_F(RealWindows, AnEmptiedClipboardIsStillOwnedAndOffersNoText) {
  auto targets = std::make_shared<Command>(
      "xclip", QStringList{"-o", "-selection", "clipboard", "-t", "TARGETS"});
  run({
      mainWindowHasTheKeyboard("at the start"),
      {"the program empties the clipboard", [] { platform::ui::Clipboard::Clear(); }, {}},
      {"xclip finds the clipboard owned, with no text among its targets",
       {},
       [targets] {
         return targets->finishedWith([](const QString& listed) {
           return listed.contains("TARGETS") && !listed.contains("UTF8_STRING") &&
                  !listed.contains("text/plain");
         });
       }},
      sendOnly("Esc ends the program", {"key", "Escape"}),
  });
}

// In real windows Enter in the replacement window's search box runs its default button: with
// both texts empty, the run is refused by a message; a plain multi-line box would keep the Enter.
TEST_F(RealWindows, EnterInTheReplacementsRichTextBoxRunsItsDefaultButton) {
  run({
      mainWindowHasTheKeyboard("at the start"),
      xdotool("F4 opens the replacement window with the search box focused", {"key", "F4"},
              [this] {
                return zob::frmREPLACESlot().isLoaded() &&
                       QApplication::focusWidget() ==
                           widgetOf(zob::frmREPLACESlot().object().RichTextBox1);
              }),
      xdotool("Enter there runs the replacement, refused for equal texts", {"key", "Return"},
              [this] { return zob::frmOKSlot().isLoaded(); }),
      xdotool("Enter closes the message", {"key", "Return"},
              [this] { return !zob::frmOKSlot().isLoaded(); }),
      xdotool("Esc closes the replacement window", {"key", "Escape"},
              [this] { return !zob::frmREPLACESlot().isLoaded(); }),
      mainWindowHasTheKeyboard("after the replacement window"),
      sendOnly("Esc ends the program", {"key", "Escape"}),
  });
}

// In real windows Ctrl with pad 2 (Num Lock on) opens the deviation scores with the keyboard on
// their raw-score box, which says what it asks for, and Esc gives it back to the main window.
TEST_F(RealWindows, CtrlPadTwoOpensTheDeviationScoresOnTheRawScoreBox) {
  run({
      mainWindowHasTheKeyboard("at the start"),
      xdotool("Num Lock on", {"key", "Num_Lock"}),
      xdotool("Ctrl+pad 2 opens the deviation scores on their raw-score box", {"key", "ctrl+KP_2"},
              [this] {
                if (!zob::frmSAITENSlot().isLoaded()) return false;
                zob::FrmSAITEN& form = zob::frmSAITENSlot().object();
                return QApplication::activeWindow() == windowOf(form) &&
                       QApplication::focusWidget() == widgetOf(form.Text2) &&
                       lastSaid(u"素点記入項目番号を記入して下さい､テキストボックス");
              }),
      xdotool("Esc ends the deviation scores", {"key", "Escape"},
              [this] { return !zob::frmSAITENSlot().isLoaded(); }),
      mainWindowHasTheKeyboard("after the deviation scores"),
      xdotool("Num Lock off", {"key", "Num_Lock"}),
      sendOnly("Esc ends the program", {"key", "Escape"}),
  });
}

// The scoring board opened from the menu by keys: the board's grid has the keyboard, Tab gives it
// to the editor box, which says its column's prompt; a digit typed there goes into the cell and is
// read from the clipboard by a second process; Enter names the item and moves on to the answer,
// whose prompt is said; Esc ends the board and gives the keyboard back to the main window.
TEST_F(RealWindows, TheScoringBoardIsTypedByKeysAndSaysItsCells) {
  auto board = [this]() -> zob::FrmSAITEN& { return zob::frmSAITENSlot().object(); };
  auto holds = [this, board](platform::ui::Control& control) {
    return zob::frmSAITENSlot().isLoaded() && QApplication::activeWindow() == windowOf(board()) &&
           QApplication::focusWidget() == widgetOf(control);
  };
  auto paced = [] {
    const zob::SpeechState& sp = zob::speech();
    return std::fabs(platform::Timer() - sp.lastTalkTime) > sp.talkInterval;
  };
  run({
      mainWindowHasTheKeyboard("at the start"),
      xdotool("Alt+P opens the menu of other uses", {"key", "alt+p"},
              [] { return platform::ui::runtime().menuMode() != nullptr; }),
      xdotool("Down reaches the scoring", {"key", "Down"},
              [this] {
                const platform::ui::MenuMode* menus = platform::ui::runtime().menuMode();
                return menus && menus->path().back() == &main().mnuSAITEN;
              }),
      xdotool("Enter opens the board with its grid holding the keyboard", {"key", "Return"},
              [board, holds] { return holds(board().Grid1) && !board().Command1.Enabled(); }),
      xdotool("Tab gives the editor box the keyboard, which says the item column's prompt",
              {"key", "Tab"},
              [this, board, holds] {
                return holds(board().Text1) && board().Command1.Enabled() &&
                       lastSaid(u"。採点対象となる項目番号を記入して下さい､ｸﾞﾘｯﾄﾞ入力ﾃｷｽﾄﾎﾞｯｸｽ");
              }),
      {"the pacing lets the next words through", {}, paced},
      xdotool(
          "3 typed goes into the item cell", {"type", "3"},
          [board, holds] { return holds(board().Text1) && board().Grid1.cellText(1, 1) == u"3"; }),
      clipboardReadBy2ndProcess(u"3", [] { return true; }),
      {"the pacing lets the next words through", {}, paced},
      xdotool("Enter names item 3 and moves on to the answer, whose prompt is said",
              {"key", "Return"},
              [this, board, holds] {
                const platform::Text name = platform::Trim(zob::storage().itemName[3]);
                return holds(board().Text1) && board().Grid1.Col() == 3 &&
                       board().Grid1.cellText(1, 2) == name &&
                       lastSaid((u"。問題3" + name.substr(0, 10) +
                                 u"の正解を記入して下さい､ｸﾞﾘｯﾄﾞ入力ﾃｷｽﾄﾎﾞｯｸｽ")
                                    .c_str());
              }),
      xdotool("Esc ends the board", {"key", "Escape"},
              [this] { return !zob::frmSAITENSlot().isLoaded(); }),
      mainWindowHasTheKeyboard("after the board"),
      sendOnly("Esc ends the program", {"key", "Escape"}),
  });
}

// The frequency count window takes the keyboard into its item grid, whose arrow keys move its
// current row; Esc closes it from there and gives the keyboard back to the main window.
TEST_F(RealWindows, TheCountWindowsGridTakesTheKeysAndEscGivesThemBack) {
  run({
      mainWindowHasTheKeyboard("at the start"),
      xdotool("Shift+F6 opens the count window with its item grid focused", {"key", "shift+F6"},
              [this] {
                return zob::frmDISPSlot().isLoaded() &&
                       QApplication::focusWidget() == widgetOf(zob::frmDISPSlot().object().Grid1);
              }),
      xdotool("Down moves to item 1 in the grid", {"key", "Down"},
              [this] {
                return zob::frmDISPSlot().object().Grid1.Row() == 1 &&
                       QApplication::focusWidget() == widgetOf(zob::frmDISPSlot().object().Grid1);
              }),
      xdotool("Esc closes the count window", {"key", "Escape"},
              [this] { return !zob::frmDISPSlot().isLoaded(); }),
      mainWindowHasTheKeyboard("after the count window"),
      sendOnly("Esc ends the program", {"key", "Escape"}),
  });
}

// The results viewer opened from the menu by keys holds the keyboard in its text, where typing
// edits it; Down and Up through the lines scroll it, and the screen shows it as it paints
// afresh; Esc there closes the viewer without a question and the main window has the keys.
TEST_F(RealWindows, TheResultsViewerTakesTypingAndEscClosesItWithoutAQuestion) {
  std::string lines;
  for (int n = 1; n <= 300; ++n) lines += "line " + std::to_string(n) + "\r\n";
  {
    std::ofstream kekka(folder_.path() / "KEKKA.TXT", std::ios::binary);
    kekka << "result\r\n" << lines;
  }
  auto viewerBox = [this]() -> QWidget* {
    return zob::frmKEKKASlot().isLoaded() ? widgetOf(zob::frmKEKKASlot().object().RichTextBox1)
                                          : nullptr;
  };
  // The caret is on line `line` (from 0), and the viewer's lines on the screen are what it paints.
  // (The scroll bar is left out: one pixel of its slider differs from a fresh painting even where
  // every change repaints it.)
  auto shownOnLine = [viewerBox](int line) {
    return [viewerBox, line] {
      const platform::ui::RichTextBox& box = zob::frmKEKKA().RichTextBox1;
      const std::u16string_view before = std::u16string_view(box.Text()).substr(0, box.SelStart());
      int breaks = 0;
      for (size_t at = before.find(u"\r\n"); at != before.npos; at = before.find(u"\r\n", at + 2))
        ++breaks;
      if (breaks != line) return false;
      return shownAsPainted(QGuiApplication::primaryScreen()->grabWindow(0).toImage(),
                            static_cast<QAbstractScrollArea*>(viewerBox())->viewport());
    };
  };
  run({
      mainWindowHasTheKeyboard("at the start"),
      xdotool("Alt+S opens the statistics menu", {"key", "alt+s"},
              [] { return platform::ui::runtime().menuMode() != nullptr; }),
      xdotool("Up wraps round to the results file", {"key", "Up"},
              [this] {
                const platform::ui::MenuMode* menus = platform::ui::runtime().menuMode();
                return menus && menus->path().back() == &main().mnuKEKKA;
              }),
      xdotool("Enter opens the viewer on KEKKA.TXT with its text holding the keyboard",
              {"key", "Return"},
              [viewerBox, lines] {
                return viewerBox() && QApplication::focusWidget() == viewerBox() &&
                       zob::frmKEKKA().RichTextBox1.Text() ==
                           u"result\r\n" + platform::toText(lines);
              }),
      xdotool("typed letters go into the text", {"type", "ab"},
              [lines] {
                return zob::frmKEKKA().RichTextBox1.Text() ==
                       u"abresult\r\n" + platform::toText(lines);
              }),
      xdotool("Down through 80 lines scrolls the text, shown as painted",
              {"key", "--repeat", "80", "Down"}, shownOnLine(80)),
      xdotool("Up through 70 lines scrolls it back, shown as painted",
              {"key", "--repeat", "70", "Up"}, shownOnLine(10)),
      xdotool("Esc closes the viewer without asking", {"key", "Escape"},
              [this] {
                return !zob::frmKEKKASlot().isLoaded() && !zob::frmOKSlot().isLoaded() &&
                       !zob::frmOKCANSlot().isLoaded();
              }),
      mainWindowHasTheKeyboard("after the viewer"),
      sendOnly("Esc ends the program", {"key", "Escape"}),
  });
}

// The print window from the keyboard: F9 gives it the keyboard on "すべて印字" (no range is
// designated), Enter on a check box ticks the box instead of printing, and Esc gives the keyboard
// back to the main window with nothing printed.
TEST_F(RealWindows, ThePrintWindowTakesTheKeyboardAndEnterTicksItsBoxes) {
  run({
      mainWindowHasTheKeyboard("at the start"),
      xdotool("F9 opens the print window on its whole-table choice", {"key", "F9"},
              [this] {
                return zob::frmPRINTSlot().isLoaded() &&
                       QApplication::focusWidget() ==
                           widgetOf(zob::frmPRINTSlot().object().Option2);
              }),
      xdotool("Tab goes to the header box", {"key", "Tab"},
              [this] {
                return QApplication::focusWidget() == widgetOf(zob::frmPRINTSlot().object().Check1);
              }),
      xdotool("Enter ticks it", {"key", "Return"},
              [this] {
                return zob::frmPRINTSlot().object().Check1.Value() == 1 &&
                       zob::frmPRINTSlot().isLoaded();
              }),
      xdotool("Esc closes the print window", {"key", "Escape"},
              [this] { return !zob::frmPRINTSlot().isLoaded(); }),
      mainWindowHasTheKeyboard("after the print window"),
      sendOnly("Esc ends the program", {"key", "Escape"}),
  });
  EXPECT_TRUE(platform::ui::printer().documents().empty());
}

// The condition window holds the keyboard while the table is typed; the output-file dialog takes
// it from the search button and gives it back to the table's box on Esc; Esc then gives the main
// window its keyboard back.
TEST_F(RealWindows, TheConditionWindowAndItsOutputDialogHandTheKeyboardOver) {
  auto conditions = [this]() -> zob::Form7& { return zob::form7Slot().object(); };
  auto boxHasTheKeyboard = [this, conditions] {
    return zob::form7Slot().isLoaded() && QApplication::activeWindow() == windowOf(conditions()) &&
           QApplication::focusWidget() == widgetOf(conditions().Text1);
  };
  run({
      mainWindowHasTheKeyboard("at the start"),
      {"the condition window opens with its box focused", [] { zob::form7().Show(); },
       boxHasTheKeyboard},
      xdotool("a row typed by keys", {"key", "l", "Return", "1", "Return", "equal", "Return"},
              [conditions] {
                return conditions().Grid1.cellText(0, 3) == u"=" && conditions().Grid1.Col() == 4;
              }),
      xdotool("Tab to the search button and Enter: the output-file dialog takes the keyboard",
              {"key", "Tab", "Tab", "Tab", "Tab", "Return"},
              [this] {
                return zob::formHOZONSlot().isLoaded() &&
                       QApplication::focusWidget() ==
                           widgetOf(zob::formHOZONSlot().object().RichTextBox1);
              }),
      xdotool("Esc cancels the dialog: the box has the keyboard again", {"key", "Escape"},
              [this, boxHasTheKeyboard] {
                return !zob::formHOZONSlot().isLoaded() && boxHasTheKeyboard();
              }),
      xdotool("Esc closes the condition window", {"key", "Escape"},
              [this] { return !zob::form7Slot().isLoaded(); }),
      mainWindowHasTheKeyboard("after the condition window"),
      sendOnly("Esc ends the program", {"key", "Escape"}),
  });
}

// The group means in real windows: the run window takes the keyboard, Enter runs it and the
// group item prompt takes it over; the run (the phone numbers by the IDs, ten groups of one)
// leaves the keyboard with the repeat dialog although ten distribution windows have opened in
// their frame; the viewer has it next, and when it closes the frame goes and the main window has
// the keyboard again.
TEST_F(RealWindows, TheGroupMeansDialogsHoldTheKeyboardOverTheDistributionWindows) {
  auto holds = [this](platform::ui::Form& form, platform::ui::Control& control) {
    QWidget* window = windowOf(form);
    return window && QApplication::activeWindow() == window &&
           QApplication::focusWidget() == widgetOf(control);
  };
  run({
      mainWindowHasTheKeyboard("at the start"),
      xdotool("Ctrl+Right puts the cursor on the phone numbers", {"key", "ctrl+Right"},
              [] { return zob::storage().currentItem == 5; }),
      {"the menu command opens the run window with Execute focused",
       [this] { main().mnuGMEAN.choose(); },
       [this, holds] {
         return zob::frmCDMESSlot().isLoaded() &&
                holds(zob::frmCDMESSlot().object(), zob::frmCDMESSlot().object().Command3);
       }},
      xdotool("Enter runs it: the group item prompt has the keyboard", {"key", "Return"},
              [this, holds] {
                return zob::frmTinSlot().isLoaded() &&
                       holds(zob::frmTinSlot().object(), zob::frmTinSlot().object().Text1);
              }),
      xdotool("item 0 typed and confirmed: the repeat dialog has the keyboard",
              {"key", "End", "BackSpace", "0", "Return"},
              [this, holds] {
                zob::FrmCDMES& run = zob::frmCDMESSlot().object();
                return zob::frmRepeatSlot().isLoaded() && run.distributionWindow(10) &&
                       run.distributionWindow(10)->Visible() &&
                       holds(zob::frmRepeatSlot().object(), zob::frmRepeatSlot().object().Command1);
              }),
      xdotool("Esc goes on to the viewer", {"key", "Escape"},
              [this, holds] {
                return zob::frmHelpSlot().isLoaded() &&
                       holds(zob::frmHelpSlot().object(), zob::frmHelpSlot().object().RichTextBox1);
              }),
      xdotool("Esc closes the viewer and the frame of the distribution windows", {"key", "Escape"},
              [this] { return !zob::mdiForm1Slot().isLoaded(); }),
      mainWindowHasTheKeyboard("after the run"),
      sendOnly("Esc ends the program", {"key", "Escape"}),
  });
}

// The distribution window takes the keyboard from the main window with its next-item button
// focused; Enter steps to the next item, whose message answers Enter too, and Esc gives the
// keyboard back to the main window.
TEST_F(RealWindows, TheDistributionWindowTakesTheKeyboardAndGivesItBack) {
  run({
      mainWindowHasTheKeyboard("at the start"),
      xdotool("Shift+F7 opens the ID item's distribution with the next-item button focused",
              {"key", "shift+F7"},
              [this] {
                return zob::frmDISTSlot().isLoaded() &&
                       QApplication::focusWidget() == widgetOf(zob::frmDISTSlot().object().lblCR);
              }),
      xdotool("Enter steps to the name, which holds no number", {"key", "Return"},
              [this] { return zob::frmOKSlot().isLoaded(); }),
      xdotool("Enter closes the message", {"key", "Return"},
              [this] {
                return !zob::frmOKSlot().isLoaded() && zob::frmDISTSlot().object().distItem == 1;
              }),
      xdotool("Esc closes the distribution window", {"key", "Escape"},
              [this] { return !zob::frmDISTSlot().isLoaded(); }),
      mainWindowHasTheKeyboard("after the distribution window"),
      sendOnly("Esc ends the program", {"key", "Escape"}),
  });
}

// The group windows left by a run with speech off take the keyboard: the guide key speaks the
// active window's caption, the keyboard's menu mode chooses "縦拡" on that window, and Alt+E
// ("終了(&E)") closes every window and gives the keyboard back to the main window.
TEST_F(RealWindows, TheGroupDistributionWindowsTakeTheKeysOfTheirMenus) {
  auto lastWindow = [this]() -> zob::FrmMDIST* {
    return zob::frmCDMESSlot().object().distributionWindow(10);
  };
  auto holdsKeyboard = [this](platform::ui::Form& form) {
    QWidget* window = windowOf(form);
    QWidget* focus = QApplication::focusWidget();
    return window && focus && (focus == window || window->isAncestorOf(focus));
  };
  run({
      mainWindowHasTheKeyboard("at the start"),
      xdotool("Ctrl+Right puts the cursor on the phone numbers", {"key", "ctrl+Right"},
              [] { return zob::storage().currentItem == 5; }),
      {"with speech off the menu command opens the run window",
       [this] {
         zob::speech().speechMode = 0;
         main().mnuGMEAN.choose();
       },
       [this] { return zob::frmCDMESSlot().isLoaded() && zob::frmCDMESSlot().object().Visible(); }},
      xdotool("Enter runs it", {"key", "Return"}, [this] { return zob::frmTinSlot().isLoaded(); }),
      xdotool("item 0 typed and confirmed: the last group's window holds the keyboard",
              {"key", "End", "BackSpace", "0", "Return"},
              [this, lastWindow, holdsKeyboard] {
                zob::FrmMDIST* window = lastWindow();
                return !zob::frmCDMESSlot().isLoaded() && window && window->Visible() &&
                       holdsKeyboard(*window);
              }),
      {"speech on again", [] { zob::speech().speechMode = 1; }, {}},
      xdotool("Ctrl+Shift+A speaks the window's caption", {"key", "ctrl+shift+a"}),
      clipboardReadBy2ndProcess(u"群10の分布", [] { return true; }),
      xdotool("F10, Right twice and Enter choose 縦拡", {"key", "F10", "Right", "Right", "Return"},
              [this, lastWindow, holdsKeyboard] {
                return lastWindow()->Caption() == u"群10の分布" &&
                       zob::groupStats().groupSummary[5] > 1.1 && holdsKeyboard(*lastWindow());
              }),
      xdotool("Alt+E closes them all", {"key", "alt+e"},
              [this] {
                return !zob::mdiForm1Slot().isLoaded() && zob::sheet().job == zob::Job::kNone;
              }),
      mainWindowHasTheKeyboard("after the group windows"),
      sendOnly("Esc ends the program", {"key", "Escape"}),
  });
}

// The correlation window from the statistics menu by keys: its item grid holds the keyboard, the
// numeric keypad's 1 marks the current item and says so, the main keyboard's 1 marks nothing, and
// Esc closes the window and gives the keyboard back.
TEST_F(RealWindows, TheCorrelationGridMarksByTheKeypadAndEscGivesTheKeyboardBack) {
  auto grid = [this]() -> platform::ui::Grid* {
    return zob::frmRPSlot().isLoaded() ? &zob::frmRPSlot().object().Grid1 : nullptr;
  };
  run({
      mainWindowHasTheKeyboard("at the start"),
      xdotool("Alt+S opens the statistics menu", {"key", "alt+s"},
              [] { return platform::ui::runtime().menuMode() != nullptr; }),
      xdotool("Down five times reaches the correlation matrix",
              {"key", "Down", "Down", "Down", "Down", "Down"},
              [this] {
                const platform::ui::MenuMode* menus = platform::ui::runtime().menuMode();
                return menus && menus->path().back() == &main().mnuRP;
              }),
      xdotool("Enter opens the window with its item grid focused", {"key", "Return"},
              [this, grid] { return grid() && QApplication::focusWidget() == widgetOf(*grid()); }),
      xdotool("Down moves to item 1", {"key", "Down"}, [grid] { return grid()->Row() == 1; }),
      xdotool("Num Lock on", {"key", "Num_Lock"}),
      xdotool("the keypad's 1, once the row was said, marks item 1 for group 1 and says so",
              {"sleep", "0.5", "key", "KP_1"},
              [this, grid] {
                return grid()->cellText(1, 0) == u"1" &&
                       std::find(journal().begin(), journal().end(), u"1 指定。｡.") !=
                           journal().end();
              }),
      xdotool("Down and the main keyboard's 1 mark nothing", {"key", "Down", "1"},
              [grid] { return grid()->Row() == 2 && grid()->cellText(2, 0).empty(); }),
      xdotool(
          "Esc closes the window, leaving the stop word", {"key", "Escape"},
          [this] { return !zob::frmRPSlot().isLoaded() && zob::sheet().job == zob::Job::kStop; }),
      mainWindowHasTheKeyboard("after the correlation window"),
      xdotool("Num Lock off", {"key", "Num_Lock"}),
      sendOnly("Esc ends the program", {"key", "Escape"}),
  });
}

// The trend window from the statistics menu by keys over the sample's items: its question
// and the run window answer Enter, and the window drawn holds the keyboard; the keyboard's menu
// mode chooses "縦拡大" there, the guide key speaks its caption, which a second process reads from
// the clipboard, and Alt+E ("終了(&E)") closes it and gives the keyboard back.
TEST_F(RealWindows, TheTrendWindowIsOpenedAndDrivenByKeys) {
  auto holdsKeyboard = [this](platform::ui::Form& form) {
    QWidget* window = windowOf(form);
    QWidget* focus = QApplication::focusWidget();
    return window && focus && (focus == window || window->isAncestorOf(focus));
  };
  auto line = [this]() -> zob::FrmLINE* {
    return zob::frmLINESlot().isLoaded() ? &zob::frmLINESlot().object() : nullptr;
  };
  auto scaleBefore = std::make_shared<float>(0);
  auto xclip = std::make_shared<Command>("xclip", QStringList{"-o", "-selection", "clipboard"});
  run({
      mainWindowHasTheKeyboard("at the start"),
      xdotool("Alt+S opens the statistics menu", {"key", "alt+s"},
              [] { return platform::ui::runtime().menuMode() != nullptr; }),
      xdotool("Down three times reaches the trend graph", {"key", "Down", "Down", "Down"},
              [this] {
                const platform::ui::MenuMode* menus = platform::ui::runtime().menuMode();
                return menus && menus->path().back() == &main().mnuSUII;
              }),
      xdotool("Enter asks whether to go on without spoken guidance", {"key", "Return"},
              [this] { return zob::frmCMSGSlot().isLoaded(); }),
      xdotool("Enter goes on to the run window", {"key", "Return"},
              [this] {
                return zob::frmCDMESSlot().isLoaded() && zob::frmCDMESSlot().object().Visible();
              }),
      xdotool("Enter draws the trend, and its window holds the keyboard", {"key", "Return"},
              [this, line, holdsKeyboard, scaleBefore] {
                if (zob::frmCDMESSlot().isLoaded() || !line() || !line()->Visible()) return false;
                *scaleBefore = zob::graphSettings().yScale;
                return !line()->Image1.Picture().isEmpty() && holdsKeyboard(*line());
              }),
      xdotool("F10, Right five times and Enter choose 縦拡大",
              {"key", "F10", "Right", "Right", "Right", "Right", "Right", "Return"},
              [line, holdsKeyboard, scaleBefore] {
                return zob::graphSettings().yScale > *scaleBefore * 1.09 &&
                       platform::ui::runtime().menuMode() == nullptr && holdsKeyboard(*line());
              }),
      xdotool("Ctrl+Shift+A speaks the window's caption", {"sleep", "0.5", "key", "ctrl+shift+a"}),
      {"xclip reads the caption from the clipboard",
       {},
       [xclip, line] {
         const QString expected = QString::fromStdU16String(
             zob::speech().talkTag3 + line()->Caption() + zob::speech().speechEndMark);
         return line()->Caption().ends_with(u"の項目( 1- 5)推移") &&
                xclip->finishedWith([&](const QString& text) { return text == expected; });
       }},
      xdotool(
          "Alt+E closes the trend window", {"key", "alt+e"},
          [this] { return !zob::frmLINESlot().isLoaded() && zob::sheet().job == zob::Job::kNone; }),
      mainWindowHasTheKeyboard("after the trend window"),
      sendOnly("Esc ends the program", {"key", "Escape"}),
  });
}

// Jobs by keys in real windows, answered as soon as asked: when the progress window goes after
// the sort, and after the deletion of a marked range (the clip file, then the deletion), the
// input box has the keyboard again and says so right after the job's title, as it does without
// windows.
TEST_F(RealWindows, EachJobEndsWithTheInputBoxSayingItHasTheKeyboard) {
  auto holds = [this](platform::ui::Form& form, platform::ui::Control& control) {
    QWidget* window = windowOf(form);
    return window && QApplication::activeWindow() == window &&
           QApplication::focusWidget() == widgetOf(control);
  };
  auto boxSaidAfter = [this](const char16_t* title) {
    const std::vector<platform::Text>& said = journal();
    return said.size() >= 2 && said[said.size() - 2] == platform::Text(title) + u"。｡." &&
           lastSaid(u"データ入力ﾃｷｽﾄﾎﾞｯｸｽ");
  };
  auto records = std::make_shared<long>(0);
  run({
      mainWindowHasTheKeyboard("at the start"),
      xdotool("F2 asks to sort all records", {"key", "F2"},
              [this] { return zob::frmOKCANSlot().isLoaded(); }),
      xdotool("Enter asks for the key item", {"key", "Return"},
              [this, holds] {
                return zob::frmTinSlot().isLoaded() &&
                       holds(zob::frmTinSlot().object(), zob::frmTinSlot().object().Text1);
              }),
      xdotool("item 0 typed over the proposal and confirmed asks for the order",
              {"key", "End", "shift+Home", "0", "Return"},
              [this] { return zob::frmCMSGSlot().isLoaded(); }),
      xdotool("Y sorts ascending; the input box says it has the keyboard again", {"key", "y"},
              [this, boxSaidAfter] {
                return !zob::frmDOESlot().isLoaded() && boxSaidAfter(u"並べ替え中");
              }),
      clipboardReadBy2ndProcess(u"データ入力ﾃｷｽﾄﾎﾞｯｸｽ", [] { return true; }),
      mainWindowHasTheKeyboard("after the sort"),
      {"the records are counted",
       [records] { *records = zob::recordCount(zob::storage(), zob::kTableFile); },
       {}},
      xdotool("Down twice reaches record 3", {"key", "Down", "Down"},
              [] { return zob::storage().currentRecord == 3; }),
      xdotool("Alt+Down and Down twice mark records 3 to 5", {"key", "alt+Down", "Down", "Down"},
              [this, holds] {
                const zob::SheetState& sh = zob::sheet();
                return sh.rangeKind == zob::kRecordRange && sh.rangeFirstRecord == 3 &&
                       sh.rangeLastRecord == 5 && zob::frmHANISlot().isLoaded() &&
                       holds(zob::frmHANISlot().object(), zob::frmHANISlot().object().Text5);
              }),
      // Delete waits for the input box to hold the keyboard again: pressed while the range form
      // still has it, it would be that form's key.
      xdotool("Enter ends the designation", {"key", "Return"},
              [this, holds] {
                return !zob::frmHANISlot().isLoaded() &&
                       zob::sheet().rangeKind == zob::kRecordRange &&
                       holds(main(), main().txtinputbox);
              }),
      xdotool("Delete asks to delete them", {"key", "Delete"},
              [this] { return zob::frmOKCANSlot().isLoaded(); }),
      xdotool("Enter deletes them; the input box says it has the keyboard again", {"key", "Return"},
              [this, boxSaidAfter, records] {
                return !zob::frmDOESlot().isLoaded() && boxSaidAfter(u"記録削除中") &&
                       zob::recordCount(zob::storage(), zob::kTableFile) == *records - 3;
              }),
      mainWindowHasTheKeyboard("after the deletion"),
      sendOnly("Esc ends the program", {"key", "Escape"}),
  });
}

// F10, Down and then Right along the whole bar: each menu with items opens under its title as
// Right reaches it, also past the phone command, which has none; Esc then closes the menus and
// a second Esc leaves the bar, with the keyboard back in the input box.
TEST_F(RealWindows, RightOpensEveryMenuAlongTheBar) {
  const std::vector<platform::ui::Menu*> bar = platform::ui::menuItems(main(), nullptr);
  ASSERT_EQ(bar.size(), 13u);
  auto mirror = [this]() -> const platform::host::MenuMirror& {
    return static_cast<platform::host::FormWindow*>(windowOf(main()))->menuMirror();
  };
  // `top` highlighted; its items listed in the one panel shown, below the bar, or no panel.
  auto opened = [this, mirror](platform::ui::Menu* top) {
    const platform::ui::MenuMode* menus = platform::ui::runtime().menuMode();
    if (!menus || menus->path().front() != top) return false;
    std::vector<const platform::host::MenuPanel*> panels = mirror().openPanels();
    if (!top->opensSubmenu()) return menus->path().size() == 1 && panels.empty();
    QStringList captions;
    for (const platform::ui::Menu* item : platform::ui::menuItems(main(), top))
      captions << platform::host::plainCaption(*item);
    QWidget* window = windowOf(main());
    return menus->path().size() == 2 && panels.size() == 1 && panels[0]->isVisible() &&
           panels[0]->captions() == captions &&
           panels[0]->geometry().top() >= window->mapToGlobal(QPoint(0, 0)).y();
  };
  std::vector<XStep> steps = {
      mainWindowHasTheKeyboard("at the start"),
      xdotool("F10 selects the bar", {"key", "F10"},
              [this, bar] {
                const platform::ui::MenuMode* menus = platform::ui::runtime().menuMode();
                return menus && menus->path().size() == 1 && menus->path()[0] == bar[0];
              }),
      xdotool("Down opens the first menu", {"key", "Down"},
              [opened, bar] { return opened(bar[0]); }),
  };
  for (size_t i = 1; i < bar.size(); ++i) {
    steps.push_back(xdotool("Right reaches " + platform::host::plainCaption(*bar[i]).toStdString(),
                            {"key", "Right"}, [opened, top = bar[i]] { return opened(top); }));
  }
  steps.push_back(xdotool("Esc closes the last menu", {"key", "Escape"}, [this, mirror, bar] {
    const platform::ui::MenuMode* menus = platform::ui::runtime().menuMode();
    return menus && menus->path().size() == 1 && menus->path()[0] == bar.back() &&
           mirror().openPanels().empty();
  }));
  steps.push_back(xdotool("a second Esc leaves the bar", {"key", "Escape"},
                          [] { return !platform::ui::runtime().menuMode(); }));
  steps.push_back(mainWindowHasTheKeyboard("after the menus"));
  steps.push_back(sendOnly("Esc ends the program", {"key", "Escape"}));
  run(std::move(steps));
}

// The group means on the reading of the names (item 2) by the names (item 1) find no data: once
// the message closes, the run's dialog has the keyboard for another try and no empty frame is
// left. Another try stops the same way, and SIGTERM while its message waits ends the program
// through its closing steps, which put the user's clipboard text back.
TEST_F(RealWindows, AGroupRunWithoutDataGivesItsDialogTheKeyboardAndSigtermEndsTheProgram) {
  auto holds = [this](platform::ui::Form& form, platform::ui::Control& control) {
    QWidget* window = windowOf(form);
    return window && QApplication::activeWindow() == window &&
           QApplication::focusWidget() == widgetOf(control);
  };
  auto dialog = [this]() -> zob::FrmCDMES& { return zob::frmCDMESSlot().object(); };
  auto noDataShown = [this] {
    return zob::frmOKSlot().isLoaded() && zob::frmOKSlot().object().Visible() &&
           zob::mdiForm1Slot().isLoaded() && zob::mdiForm1Slot().object().Visible();
  };
  const platform::Text userText = u"利用者の文";
  run({
      mainWindowHasTheKeyboard("at the start"),
      {"the user's clipboard text is kept",
       [userText] { zob::speech().savedClipText = userText; },
       {}},
      xdotool("Right twice puts the cursor on the readings", {"key", "Right", "Right"},
              [] { return zob::storage().currentItem == 2; }),
      {"the menu command opens the run window with Execute focused",
       [this] { main().mnuGMEAN.choose(); },
       [this, holds, dialog] {
         return zob::frmCDMESSlot().isLoaded() && holds(dialog(), dialog().Command3);
       }},
      xdotool("Enter asks for the group item", {"key", "Return"},
              [this] { return zob::frmTinSlot().isLoaded(); }),
      xdotool("Enter takes the proposed names: no data", {"key", "Return"}, noDataShown),
      xdotool("Enter closes the message: the dialog has the keyboard, the frame is gone",
              {"key", "Return"},
              [this, holds, dialog] {
                return !zob::frmOKSlot().isLoaded() && !zob::mdiForm1Slot().isLoaded() &&
                       holds(dialog(), dialog().Command3);
              }),
      xdotool("Enter tries again", {"key", "Return"},
              [this] { return zob::frmTinSlot().isLoaded(); }),
      xdotool("Enter takes the names again: no data", {"key", "Return"}, noDataShown),
      {"SIGTERM", [] { std::raise(SIGTERM); }, {}},
  });
  const std::vector<platform::Text>& said = journal();
  EXPECT_NE(std::find(said.begin(), said.end(), u"ｿﾞﾌﾞﾍﾟﾙﾅ ｼｭｳﾘｮｳ。｡."), said.end());
  ASSERT_FALSE(said.empty());
  EXPECT_EQ(said.back(), userText);
}

}  // namespace
}  // namespace zob_test
