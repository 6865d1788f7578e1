// The system on the sample address list in real windows on an X server with a window manager,
// driven through the X server as a user's keyboard, mouse and input method drive it, with a
// second process reading the clipboard as a reading program does.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QWindow>
#include <cmath>

#include "../host_qt/qt_sample_table.h"
#include "../host_qt/qt_test_support.h"
#include "platform/clock/clock.h"
#include "platform/ui/menu_mode.h"
#include "platform/ui/runtime.h"
#include "search/frm_replace.h"
#include "sheet/sheet_state.h"
#include "shell/program.h"
#include "shell/start_up.h"
#include "speech/frm_ok.h"
#include "speech/speech_state.h"
#include "storage/storage_state.h"
#include "x_steps.h"

namespace zob_test {
namespace {

QString qs(const char16_t* text) {
  return QString::fromUtf16(text);
}

class RealWindows : public testing::Test {
 protected:
  zob::Program& program() { return zob::program(); }
  zob::Form1& main() { return program().form1.object(); }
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

// The inside of `window` on the screen holds what the window draws itself: nothing covers it.
bool uncovered(const QImage& screen, QWidget* window) {
  QImage own = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
  QImage shown = screen.copy(QRect(window->mapToGlobal(QPoint(0, 0)), own.size()));
  return shown.convertToFormat(QImage::Format_RGB32) == own;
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
  zob::FrmSHEET& sheetView = program().frmSHEET.object();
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
           if (!uncovered(screen, window)) return false;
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
  zob::FrmSHEET& sheetView = program().frmSHEET.object();
  zob::FrmKOJIND& cardView = program().frmKOJIND.object();
  zob::FrmGrid& gridView = program().frmGrid.object();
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

// In real windows Enter in the replacement window's search box runs its default button: with
// both texts empty, the run is refused by a message; a plain multi-line box would keep the Enter.
TEST_F(RealWindows, EnterInTheReplacementsRichTextBoxRunsItsDefaultButton) {
  run({
      mainWindowHasTheKeyboard("at the start"),
      xdotool("F4 opens the replacement window with the search box focused", {"key", "F4"},
              [this] {
                return program().frmREPLACE.isLoaded() &&
                       QApplication::focusWidget() ==
                           widgetOf(program().frmREPLACE.object().RichTextBox1);
              }),
      xdotool("Enter there runs the replacement, refused for equal texts", {"key", "Return"},
              [this] { return program().frmOK.isLoaded(); }),
      xdotool("Enter closes the message", {"key", "Return"},
              [this] { return !program().frmOK.isLoaded(); }),
      xdotool("Esc closes the replacement window", {"key", "Escape"},
              [this] { return !program().frmREPLACE.isLoaded(); }),
      mainWindowHasTheKeyboard("after the replacement window"),
      sendOnly("Esc ends the program", {"key", "Escape"}),
  });
}

}  // namespace
}  // namespace zob_test
