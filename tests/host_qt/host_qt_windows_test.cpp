// The real windows show the model and report input; they never change it on their own.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>

#include "host_qt/form_window.h"
#include "host_qt/qt_text.h"
#include "platform/clock/clock.h"
#include "qt_test_forms.h"
#include "qt_test_support.h"

namespace zob_test {
namespace {

class QtWindows : public testing::Test {
 protected:
  std::vector<std::string> spoken() const {
    std::vector<std::string> lines;
    for (const Text& t : run.host.clipboardJournal()) lines.push_back(toUtf8(t));
    return lines;
  }
  template <class W>
  W& widget(Control& control) {
    W* shown = dynamic_cast<W*>(run.host.widgetOf(control));
    EXPECT_NE(shown, nullptr) << control.path();
    return *shown;
  }
  void closeAll() { closeBox(run.host.windowOf(form)); }

  FrmTalk form;
  FrmAsk ask;
  QTemporaryDir folder;
  WindowRun run{folder.path().toStdString()};
};

TEST_F(QtWindows, ShowTheFormAtItsTwipsGeometryWithItsControlsAndMenus) {
  run.run([this] { form.Show(); },
          {[this] {
             QWidget* window = run.host.windowOf(form);
             EXPECT_EQ(window->windowTitle(), QString::fromUtf16(u"話す窓"));
             // Left, Top, Width and Height place the frame.
             EXPECT_EQ(window->frameGeometry(), QRect(100, 80, 400, 240));
             EXPECT_GT(window->frameGeometry().height(), window->height());
             EXPECT_EQ(widget<QPushButton>(form.Command1).text(), "&New");
             QMenuBar* bar = window->findChild<QMenuBar*>();
             ASSERT_EQ(bar->actions().size(), 1);
             EXPECT_EQ(bar->actions()[0]->text(), "&File");
             QMenu* file = bar->actions()[0]->menu();
             ASSERT_NE(file, nullptr);
             EXPECT_EQ(file->actions()[0]->text(), "&Save");
             EXPECT_EQ(file->actions()[0]->shortcut().toString(), "Ctrl+S");
             // The menu bar sits above the controls: a control at 0, 0 starts below it.
             QWidget* text = run.host.widgetOf(form.Text1);
             EXPECT_EQ(text->mapTo(window, QPoint(0, 0)).y(), bar->height() + 20);
             // The inside the form reports is the window's, below the menu bar.
             EXPECT_EQ(form.ScaleWidth(), window->width() * 15);
             EXPECT_EQ(form.ScaleHeight(), (window->height() - bar->height()) * 15);
           },
           [this] {
             form.Text1.setText(u"佐藤一郎");
             form.Text1.setSelStart(2);
             form.Text1.setSelLength(2);
             form.Check1.setValue(1);
             form.Command1.setEnabled(false);
             form.Label1.setVisible(false);
             form.mnuSave.setCaption(u"&Save all");
             form.setCaption(u"別の題");
             form.Move(0, 0, 5400, 3000);
           },
           [this] {
             auto& text = widget<QLineEdit>(form.Text1);
             EXPECT_EQ(text.text(), QString::fromUtf16(u"佐藤一郎"));
             EXPECT_EQ(text.selectionStart(), 2);
             EXPECT_EQ(text.selectedText(), QString::fromUtf16(u"一郎"));
             EXPECT_EQ(widget<QCheckBox>(form.Check1).checkState(), Qt::Checked);
             EXPECT_FALSE(widget<QPushButton>(form.Command1).isEnabled());
             EXPECT_FALSE(widget<QLabel>(form.Label1).isVisible());
             QWidget* window = run.host.windowOf(form);
             EXPECT_EQ(window->windowTitle(), QString::fromUtf16(u"別の題"));
             EXPECT_EQ(window->frameGeometry(), QRect(0, 0, 360, 200));
             QMenu* file = window->findChild<QMenuBar*>()->actions()[0]->menu();
             EXPECT_EQ(file->actions()[0]->text(), "&Save all");
             EXPECT_EQ(file->actions()[0]->shortcut().toString(), "Ctrl+S");
           },
           [this] { closeAll(); }});
}

TEST_F(QtWindows, KeysReachTheModelOnlySoWidgetsNeverEditOnTheirOwn) {
  run.run(
      [this] {
        form.Show();
        form.Text1.onKeyPress = [](int& ascii) {
          if (ascii == 'x') ascii = 0;
        };
      },
      {[] { pressChord(Qt::Key_X, {}, "x"); }, [] { pressChord(Qt::Key_Y, {}, "y"); },
       [] {
         QInputMethodEvent composing(QString::fromUtf16(u"やま"), {});
         QCoreApplication::sendEvent(keyTarget(), &composing);
       },
       [this] {
         EXPECT_EQ(form.Text1.Text(), u"y");
         EXPECT_EQ(widget<QLineEdit>(form.Text1).text(), "y");
       },
       // Text sent with no key the runtime knows (xdotool type, an accessibility tool) is
       // typed as the input method types it; its release says nothing.
       [] {
         sendKey(QEvent::KeyPress, Qt::Key(0x3042), {}, u"あ"_qs);
         sendKey(QEvent::KeyRelease, Qt::Key(0x3042), {}, u"あ"_qs);
       },
       [] {
         // Auto-repeat sends presses alone until the key is let go.
         sendKey(QEvent::KeyPress, Qt::Key_Left, {});
         QKeyEvent again(QEvent::KeyRelease, Qt::Key_Left, {}, {}, true);
         QCoreApplication::sendEvent(keyTarget(), &again);
         QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Left, {}, {}, true);
         QCoreApplication::sendEvent(keyTarget(), &repeat);
         sendKey(QEvent::KeyRelease, Qt::Key_Left, {});
       },
       [this] { closeAll(); }});
  std::vector<std::string> expected = {"Text1 got focus", "down 88,0", "up 88,0",    "down 89,0",
                                       "text y",          "up 89,0",   "down 229,0", "text yあ",
                                       "down 37,0",       "down 37,0", "up 37,0",    "closing 0"};
  EXPECT_EQ(spoken(), expected);
}

TEST_F(QtWindows, FocusFollowsTheModelAndClicksMoveIt) {
  int doubleClicks = 0;
  run.run(
      [&] {
        form.Show();
        form.Label1.onDblClick = [&doubleClicks] { ++doubleClicks; };
        form.Label1.onClick = [] { say(u"label click"); };
        form.Command1.onMouseUp = [](int button) { say(u"mouse up " + number(button)); };
      },
      {[this] { EXPECT_EQ(QApplication::focusWidget(), run.host.widgetOf(form.Text1)); },
       [this] { form.Check1.SetFocus(); },
       [this] { EXPECT_EQ(QApplication::focusWidget(), run.host.widgetOf(form.Check1)); },
       [this] { clickWidget(run.host.widgetOf(form.Command1)); },
       [this] {
         EXPECT_EQ(runtime().focusedControl(), &form.Command1);
         EXPECT_EQ(QApplication::focusWidget(), run.host.widgetOf(form.Command1));
         clickWidget(run.host.widgetOf(form.Command1), Qt::RightButton);
         QWidget* label = run.host.widgetOf(form.Label1);
         clickWidget(label);
         mouse(label, QEvent::MouseButtonDblClick, Qt::LeftButton);
         mouse(label, QEvent::MouseButtonRelease, Qt::LeftButton);
       },
       [this] {
         form.Command1.setEnabled(false);
         clickWidget(run.host.widgetOf(form.Command1));
       },
       [this] { closeAll(); }});
  std::vector<std::string> expected = {"Text1 got focus", "new", "mouse up 2", "label click",
                                       "closing 0"};
  EXPECT_EQ(spoken(), expected);
  EXPECT_EQ(doubleClicks, 1);
}

// A press on a window's background activates its form; a click on a control of an inactive form
// activates the form with the focus there at once, as the headless click does.
TEST_F(QtWindows, AClickInAnotherFormsWindowActivatesThatForm) {
  auto pressBackground = [this](Form& f) {
    QWidget* window = run.host.windowOf(f);
    mouse(window->childAt(window->width() - 5, window->height() - 5), QEvent::MouseButtonPress,
          Qt::LeftButton);
  };
  run.run(
      [this] {
        form.Show();
        ask.Show();
      },
      {[this] {
         EXPECT_EQ(runtime().activeForm(), &ask);
         clickWidget(run.host.widgetOf(form.Command1));
       },
       [this] { EXPECT_EQ(runtime().activeForm(), &form); }, [&] { pressBackground(ask); },
       [this] { EXPECT_EQ(runtime().activeForm(), &ask); }, [&] { pressBackground(form); },
       [this] {
         EXPECT_EQ(runtime().activeForm(), &form);
         // The window system activates the window a moment later; its focus is set at once.
         EXPECT_EQ(run.host.windowOf(form)->focusWidget(), run.host.widgetOf(form.Command1));
         closeBox(run.host.windowOf(ask));
         closeAll();
       }});
  std::vector<std::string> expected = {"Text1 got focus", "new", "ask closing 0", "closing 0"};
  EXPECT_EQ(spoken(), expected);
}

// The menus of the form behind are shown disabled while the modal form waits, and offered again
// once it is gone.
TEST_F(QtWindows, AModalFormKeepsTheMouseTheCloseBoxAndTheMenusFromTheFormsBehindIt) {
  auto menusOffered = [this] {
    return run.host.windowOf(form)->findChild<QMenuBar*>()->isEnabled();
  };
  run.run(
      [this] {
        form.Show();
        form.Command1.onClick = [this] {
          ask.Show(vbModal);
          say(u"asked " + ask.Text1.Text());
        };
      },
      {[&] {
         EXPECT_TRUE(menusOffered());
         clickWidget(run.host.widgetOf(form.Command1));
       },
       [&] {
         EXPECT_EQ(runtime().modalForm(), &ask);
         EXPECT_FALSE(menusOffered());
         clickWidget(run.host.widgetOf(form.Check1));
         closeAll();
         commitInputMethod(u"はい"_qs);
       },
       [this] { closeBox(run.host.windowOf(ask)); },
       [&] {
         EXPECT_EQ(run.host.windowOf(ask), nullptr);
         EXPECT_TRUE(menusOffered());
         closeAll();
       }});
  std::vector<std::string> expected = {"Text1 got focus", "ask closing 0", "asked はい",
                                       "closing 0"};
  EXPECT_EQ(spoken(), expected);
  EXPECT_EQ(form.Check1.Value(), 0);
}

TEST_F(QtWindows, TimersFireOnQtsClockWhileTheProgramWaits) {
  TimerControl* timer = nullptr;
  struct FrmTick : Form {
    TimerControl Timer1{this, "Timer1"};
    int ticks = 0;
    FrmTick() : Form("frmTick") {
      Timer1.onTimer = [this] {
        if (++ticks == 3) Unload();
      };
    }
    void design() override { Timer1.setInterval(20); }
  } tick;
  timer = &tick.Timer1;
  QElapsedTimer elapsed;
  elapsed.start();
  run.run([&tick] { tick.Show(); }, {});
  EXPECT_EQ(tick.ticks, 3);
  EXPECT_GE(elapsed.elapsed(), 55);
  EXPECT_FALSE(timer->due());
}

// Other programs read the clipboard and the windows are painted while the program waits: the
// step below runs in the middle of the wait.
TEST_F(QtWindows, AWaitKeepsServingTheWindowSystem) {
  QString clipboardDuringTheWait;
  run.run(
      [this] {
        form.Show();
        form.Command1.onClick = [] {
          say(u"待つ前");
          waitSeconds(0.5);
          say(u"待った後");
        };
      },
      {[this] { clickWidget(run.host.widgetOf(form.Command1)); },
       [&] { clipboardDuringTheWait = QGuiApplication::clipboard()->text(); },
       [this] { closeAll(); }});
  EXPECT_EQ(clipboardDuringTheWait, u"待つ前"_qs);
  EXPECT_EQ(spoken(),
            (std::vector<std::string>{"Text1 got focus", "待つ前", "待った後", "closing 0"}));
}

// A label that does not size itself shows its whole caption in lines within its box.
TEST_F(QtWindows, ALabelWrapsItsCaptionWithinItsBox) {
  run.run(
      [this] {
        form.Show();
        form.Label1.Move(300, 1500, 3000, 1215);
        form.Label1.setCaption(
            u"処理する記録数を入力して下さい。数値を指定しない場合は全記録が対象です");
      },
      {[this] {
        EXPECT_GT(platform::ui::captionLines(form.Label1).size(), 1u);
        expectCaptionInside(run.host, form.Label1);
        closeAll();
      }});
}

// A keyboard user sees where the focus is: the focused button is drawn with a ring it has not
// when the focus is elsewhere.
TEST_F(QtWindows, TheFocusedButtonIsRinged) {
  QImage focused;
  run.run(
      [this] {
        form.Show();
        form.Command1.SetFocus();
      },
      {[&] {
         focused = run.host.widgetOf(form.Command1)->grab().toImage();
         form.Text1.SetFocus();
       },
       [&] {
         EXPECT_NE(run.host.widgetOf(form.Command1)->grab().toImage(), focused);
         closeAll();
       }});
}

// A form larger than the screen (Qt's offscreen screen is 800 × 600) is shown within the screen,
// its inside scrolled: a button past the window's edge comes whole into view with the focus.
TEST_F(QtWindows, AFormLargerThanTheScreenFitsItAndScrollsTheFocusIntoView) {
  run.run(
      [this] {
        form.Show();
        form.Move(0, 0, 15000, 12000);
        form.Command1.Move(13500, 10500, 1200, 420);
      },
      {[this] {
         QWidget* window = run.host.windowOf(form);
         EXPECT_TRUE(window->screen()->availableGeometry().contains(window->frameGeometry()))
             << window->frameGeometry().width() << "x" << window->frameGeometry().height();
         form.Command1.SetFocus();
       },
       [this] {
         QWidget* button = run.host.widgetOf(form.Command1);
         EXPECT_EQ(QApplication::focusWidget(), button);
         EXPECT_EQ(button->visibleRegion().boundingRect(), button->rect());
         closeAll();
       }});
}

// A job started by F5 yields at every step, and the window system is served only a few
// milliseconds apart: a click on the stop button that Qt reports while the job runs (made by a
// Qt timer the job starts) still reaches it at a yield. The job ends the program.
TEST_F(QtWindows, AStopReachesARunningJobAtItsYields) {
  bool stop = false;
  long steps = 0;
  constexpr long kMostSteps = 200'000'000;  // far more than the stop needs
  form.Command1.onClick = [&stop] { stop = true; };
  form.Text1.onKeyDown = [&](int& keyCode, int&) {
    if (keyCode != key::kF1 + 4) return;
    QTimer::singleShot(20, [this] { clickWidget(run.host.widgetOf(form.Command1)); });
    for (steps = 0; !stop && steps < kMostSteps; ++steps) DoEvents();
    End();
  };
  run.run([this] { form.Show(); }, {[] { pressChord(Qt::Key_F5, {}); }});
  EXPECT_TRUE(stop);
  EXPECT_LT(steps, kMostSteps);
}

// A job's changes are shown whenever it serves the window system, at a yield or in a wait: Qt
// timers the job starts read its label while it runs.
TEST_F(QtWindows, WhatARunningJobChangesIsShownWhenItServesTheWindowSystem) {
  QString shownAtAYield, captionAtThatYield, shownInTheWait;
  bool read = false;
  long steps = 0;
  constexpr long kMostSteps = 200'000'000;  // far more than the reading needs
  form.Text1.onKeyDown = [&](int& keyCode, int&) {
    if (keyCode != key::kF1 + 4) return;
    QTimer::singleShot(20, [&] {
      shownAtAYield = widget<QLabel>(form.Label1).text();
      captionAtThatYield = QString::fromStdU16String(form.Label1.Caption());
      read = true;
    });
    for (steps = 0; !read && steps < kMostSteps; ++steps) {
      form.Label1.setCaption(number(steps));
      DoEvents();
    }
    form.Label1.setCaption(u"待機中");
    QTimer::singleShot(20, [&] { shownInTheWait = widget<QLabel>(form.Label1).text(); });
    waitSeconds(0.2);
    End();
  };
  run.run([this] { form.Show(); }, {[] { pressChord(Qt::Key_F5, {}); }});
  ASSERT_TRUE(read);
  EXPECT_FALSE(captionAtThatYield.isEmpty());
  EXPECT_EQ(shownAtAYield, captionAtThatYield);
  EXPECT_EQ(shownInTheWait, u"待機中"_qs);
}

TEST_F(QtWindows, TheClipboardIsTheSystemsAndTheJournalIsKept) {
  run.run(
      [this] {
        form.Show();
        QGuiApplication::clipboard()->setText(u"外から"_qs);
        say(u"読んだ " + Clipboard::GetText());
        say(u"二つ目");
      },
      {[this] {
        EXPECT_EQ(QGuiApplication::clipboard()->text(), u"二つ目"_qs);
        closeAll();
      }});
  EXPECT_EQ(spoken(),
            (std::vector<std::string>{"Text1 got focus", "読んだ 外から", "二つ目", "closing 0"}));
}

// Texts pass between the program and the clipboard unit for unit: one that begins with the
// character Qt's UTF-16 reading takes for a byte order mark, and one of millions of units.
TEST_F(QtWindows, ClipboardTextsPassWhole) {
  const Text marked = u"\uFEFF印";
  const Text large = Text(3'000'000, u'字') + u"末";
  Text readMarked, readLarge;
  QString shownMarked;
  run.run(
      [&] {
        form.Show();
        Clipboard::SetText(marked);
        shownMarked = QGuiApplication::clipboard()->text();
        readMarked = Clipboard::GetText();
        Clipboard::SetText(large);
        readLarge = Clipboard::GetText();
      },
      {[this] { closeAll(); }});
  EXPECT_EQ(shownMarked, QString(QChar(0xFEFF)) + u"印"_qs);
  EXPECT_EQ(readMarked, marked);
  EXPECT_EQ(readLarge, large);
}

// The program's words are offered to clipboard managers as not to be kept; a copy of the
// user's data, or the user's own text put back, as any other.
TEST_F(QtWindows, OnlyTheProgramsWordsAskClipboardManagersNotToKeepThem) {
  struct Case {
    void (*put)(Text);
    bool kept;
  } cases[] = {{Clipboard::SetSpokenText, false}, {Clipboard::SetText, true}};
  std::vector<bool> kept;
  run.run(
      [&] {
        form.Show();
        for (const Case& c : cases) {
          c.put(u"項目の内容。｡.");
          const QMimeData* offered = QGuiApplication::clipboard()->mimeData();
          kept.push_back(offered->data("x-kde-passwordManagerHint") != "secret");
          EXPECT_EQ(Clipboard::GetText(), u"項目の内容。｡.");
        }
      },
      {[this] { closeAll(); }});
  EXPECT_EQ(kept, (std::vector<bool>{cases[0].kept, cases[1].kept}));
}

// The clipboard shares the said text with the host, and still holds it once the host is gone, as
// the reading program or the next program may read it then.
TEST(QtClipboard, TheLastTextSaidOutlivesItsHost) {
  QTemporaryDir folder;
  const Text large = Text(2'000'000, u'字') + u"末";
  {
    WindowRun run(folder.path().toStdString());
    run.run([&] { Clipboard::SetText(large); }, {});
    ASSERT_EQ(run.host.clipboardJournal().size(), 1u);
  }
  EXPECT_TRUE(QGuiApplication::clipboard()->text() == platform::host::qtText(large));
}

// Every menu bar asks the style for the icon of its overflow button: the host has it made once,
// not read from its images for each bar, and a host made later finds it made.
TEST(QtStyle, AStandardIconIsMadeOnceForEveryMenuBar) {
  QTemporaryDir folder;
  auto overflowIcon = [] {
    return QMenuBar().style()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton).cacheKey();
  };
  qint64 first = 0;
  {
    WindowRun run(folder.path().toStdString());
    first = overflowIcon();
    EXPECT_EQ(overflowIcon(), first);
  }
  WindowRun later(folder.path().toStdString());
  EXPECT_EQ(overflowIcon(), first);
}

}  // namespace
}  // namespace zob_test
