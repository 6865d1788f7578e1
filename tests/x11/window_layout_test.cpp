// Windows as laid out on a real X server with a window manager, measured through Qt: the dialogs
// designed by their inside have that inside, and every control of theirs lies in it; the main
// window shows the title of every menu on the screen, none of them hidden for want of room; the
// sheet resized by the window manager keeps its frame where it was placed, below the main window,
// and opened at record 1 shows it at its top; the main window shrunk by the window manager keeps
// its menu titles and input box in view, and maximized by it stays maximized with the sheet; the
// help viewer resized by it lays its text box out in the new size; the frames of the t, F and
// 2×2 results show all four sides.

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMenuBar>
#include <QScreen>
#include <QWindow>

#include "../host_qt/qt_sample_table.h"
#include "../host_qt/qt_test_support.h"
#include "host_qt/painting.h"
#include "platform/ui/menu.h"
#include "sheet/form1.h"
#include "sheet/frm_sheet.h"
#include "sheet/sheet_redraw.h"
#include "shell/start_up.h"
#include "speech/frm_doe.h"
#include "speech/frm_repeat.h"
#include "speech/question_dialogs.h"
#include "speech/speech_state.h"
#include "speech/text_input_dialog.h"
#include "viewers/frm_help.h"
#include "stats_correlation/frm_kai.h"
#include "stats_correlation/frm_t.h"
#include "window_manager.h"
#include "x_steps.h"

namespace zob_test {
namespace {

class WindowLayout : public testing::Test {
 protected:
  QWidget* windowOf(platform::ui::Form& form) { return run_.host.windowOf(form); }

  // Closes every loaded form by its window's close box, those loaded without being shown too.
  void closeAll() {
    for (platform::ui::Form* form : platform::ui::runtime().forms()) {
      if (QWidget* window = form->isLoaded() ? windowOf(*form) : nullptr) closeBox(window);
    }
  }

  // The program started by `start`, driven by the steps; it must end by them.
  void run(const std::function<void()>& start, std::vector<XStep> steps) {
    XSteps driver(std::move(steps), [this] { closeAll(); });
    run_.run(start, {[&driver] { driver.start(); }});
    EXPECT_TRUE(driver.allDone());
  }

  // Each window shown and framed by the window manager.
  XStep framed(const std::string& what, std::function<std::vector<QWidget*>()> windows) {
    return {"shown and framed: " + what, {}, [windows] {
              for (QWidget* window : windows()) {
                QWindow* shown = window ? window->windowHandle() : nullptr;
                if (!shown || !shown->isExposed()) return false;
                if (window->frameGeometry() == window->geometry()) return false;
              }
              return true;
            }};
  }

  // The window's frame has stayed where it is for half a second: what the window manager and the
  // program do after a change of the window has been done.
  XStep settled(const std::string& what, std::function<QWidget*()> window) {
    auto last = std::make_shared<std::pair<QRect, int>>();
    return {what + " settles", {}, [window, last] {
              const QRect frame = window()->frameGeometry();
              last->second = frame == last->first ? last->second + 1 : 0;
              last->first = frame;
              return last->second * XSteps::kPollMilliseconds >= 500;
            }};
  }

  SampleTableFolder folder_;
  WindowRun run_{folder_.path()};
};

// The dialogs sized by their inside, shown together with speech off.
std::vector<platform::ui::Form*> dialogs() {
  return {&zob::frmOKCANSlot().object(), &zob::frmTinSlot().object(), &zob::frmDOESlot().object(),
          &zob::frmRepeatSlot().object(), &zob::frmCMSGSlot().object()};
}

// Qt's window geometry is the inside of the frame: the window is as large as the form's inside,
// and a control lies in it when its widget lies within the window's own rectangle.
TEST_F(WindowLayout, EachDialogHoldsEveryControlInsideItsClientArea) {
  auto windows = [this] {
    std::vector<QWidget*> shown;
    for (platform::ui::Form* form : dialogs()) shown.push_back(windowOf(*form));
    return shown;
  };
  run(
      [] {
        zob::speech().speechMode = 0;
        for (platform::ui::Form* form : dialogs()) form->Show();
      },
      {
          framed("the five dialogs", windows),
          {"every control is measured inside its dialog",
           [this] {
             for (platform::ui::Form* form : dialogs()) {
               SCOPED_TRACE(form->name());
               QWidget* window = windowOf(*form);
               ASSERT_NE(window, nullptr);
               EXPECT_EQ(window->size(), QSize(form->ScaleWidth() / 15, form->ScaleHeight() / 15));
               for (platform::ui::Control* control : form->controls()) {
                 QWidget* widget = run_.host.widgetOf(*control);
                 if (!widget || !widget->isVisibleTo(window)) continue;
                 SCOPED_TRACE(control->path());
                 EXPECT_TRUE(window->rect().contains(
                     QRect(widget->mapTo(window, QPoint(0, 0)), widget->size())));
               }
             }
           },
           {}},
          {"the dialogs and what they loaded are closed", [this] { closeAll(); }, {}},
      });
}

// The frames around the t and F results and around the 2×2 table's figures: each side of the
// rectangle is a line of the border's colour along the widget's outer pixels, the right and the
// bottom one as much as the left and the top one.
TEST_F(WindowLayout, TheResultFramesOfTheTAndTwoByTwoWindowsShowAllFourSides) {
  const std::vector<platform::ui::Form*> forms = {&zob::frmTSlot().object(),
                                                  &zob::frmKAISlot().object()};
  int measured = 0;
  run(
      [&forms] {
        zob::speech().speechMode = 0;
        for (platform::ui::Form* form : forms) form->Show();
      },
      {
          framed("the t, F and 2×2 windows",
                 [&] {
                   std::vector<QWidget*> shown;
                   for (platform::ui::Form* form : forms) shown.push_back(windowOf(*form));
                   return shown;
                 }),
          {"each side of every frame is measured",
           [&] {
             for (platform::ui::Form* form : forms) {
               for (platform::ui::Control* control : form->controls()) {
                 auto* shape = dynamic_cast<platform::ui::ShapeControl*>(control);
                 QWidget* widget = shape ? run_.host.widgetOf(*shape) : nullptr;
                 if (!widget) continue;
                 SCOPED_TRACE(control->path());
                 ++measured;
                 const QImage image = widget->grab().toImage();
                 const QRgb border =
                     platform::host::qtColor(static_cast<platform::ui::Color>(shape->BorderColor()))
                         .rgb();
                 const int w = image.width(), h = image.height();
                 ASSERT_GT(w, 2);
                 ASSERT_GT(h, 2);
                 auto inked = [&](int x0, int y0, int dx, int dy, int steps) {
                   int count = 0;
                   for (int i = 0; i < steps; ++i)
                     count += image.pixel(x0 + i * dx, y0 + i * dy) == border ? 1 : 0;
                   return count == steps;
                 };
                 EXPECT_TRUE(inked(0, 0, 0, 1, h)) << "left";
                 EXPECT_TRUE(inked(0, 0, 1, 0, w)) << "top";
                 EXPECT_TRUE(inked(w - 1, 0, 0, 1, h)) << "right";
                 EXPECT_TRUE(inked(0, h - 1, 1, 0, w)) << "bottom";
               }
             }
           },
           {}},
          {"the windows are closed", [this] { closeAll(); }, {}},
      });
  EXPECT_EQ(measured, 3);
}

// The menu titles a window shows whole inside itself and on the screen. A title hidden behind
// Qt's own button for what does not fit is placed past its row's end.
QStringList titlesShown(QWidget* window) {
  QStringList titles;
  const QRect screen = window->screen()->geometry();
  const QRect inside(window->mapToGlobal(QPoint(0, 0)), window->size());
  for (QMenuBar* row : window->findChildren<QMenuBar*>()) {
    if (!row->isVisibleTo(window)) continue;
    for (QAction* action : row->actions()) {
      const QRect place = row->actionGeometry(action);
      const QRect shown(row->mapToGlobal(place.topLeft()), place.size());
      if (!place.isValid() || place.left() < 0 || place.right() >= row->width()) continue;
      if (!inside.contains(shown) || !screen.contains(shown)) continue;
      titles << action->text();
    }
  }
  return titles;
}

int visibleMenus(const platform::ui::Form& form) {
  int menus = 0;
  for (const platform::ui::Menu* menu : platform::ui::menuItems(form, nullptr))
    menus += menu->Visible() ? 1 : 0;
  return menus;
}

TEST_F(WindowLayout, TheMainWindowShowsEveryMenuTitleOnTheScreen) {
  auto mainWindow = [this] { return windowOf(zob::form1Slot().object()); };
  QStringList titles;
  int menus = 0;
  run([] { zob::startSystem(kSampleTable); },
      {
          framed("the main window", [&] { return std::vector<QWidget*>{mainWindow()}; }),
          {"the titles are measured",
           [&] {
             menus = visibleMenus(zob::form1Slot().object());
             titles = titlesShown(mainWindow());
           },
           {}},
          {"the main window is closed", [&] { closeBox(mainWindow()); }, {}},
      });
  EXPECT_EQ(menus, 13);
  EXPECT_EQ(titles.size(), menus) << titles.join(' ').toStdString();
}

// The user shrinks the main window through the window manager (xdotool's resize) far below what
// it holds: it keeps its menu bar in the rows it was designed in, every title shown, and the
// cell input box whole inside it and on the screen.
TEST_F(WindowLayout, TheMainWindowShrunkByTheWindowManagerKeepsItsMenusAndInputBoxInView) {
  auto mainWindow = [this] { return windowOf(zob::form1Slot().object()); };
  auto resize = std::make_shared<std::unique_ptr<Command>>();
  QSize placed;
  run([] { zob::startSystem(kSampleTable); },
      {
          framed("the main window", [&] { return std::vector<QWidget*>{mainWindow()}; }),
          settled("the main window", mainWindow),
          {"xdotool sizes the main window 160 × 40",
           [&] {
             placed = mainWindow()->size();
             *resize = std::make_unique<Command>(
                 "xdotool",
                 QStringList{"windowsize", QString::number(mainWindow()->winId()), "160", "40"});
           },
           [&] { return (*resize)->finished(); }},
          settled("the shrunk main window", mainWindow),
          {"the menu titles and the input box are measured",
           [&] {
             QWidget* window = mainWindow();
             EXPECT_LT(window->height(), placed.height());
             EXPECT_EQ(titlesShown(window).size(), visibleMenus(zob::form1Slot().object()));
             QWidget* box = run_.host.widgetOf(zob::form1Slot().object().txtinputbox);
             ASSERT_NE(box, nullptr);
             const QRect shown(box->mapToGlobal(QPoint(0, 0)), box->size());
             EXPECT_TRUE(QRect(window->mapToGlobal(QPoint(0, 0)), window->size()).contains(shown));
             EXPECT_TRUE(window->screen()->geometry().contains(shown));
           },
           {}},
          {"the main window is closed", [&] { closeBox(mainWindow()); }, {}},
      });
}

// A user's resize through the window manager (here xdotool's) to the screen's height, more than
// there is below the sheet: the sheet grows to the screen's bottom and its frame, title bar and
// buttons stay where they were, below the main window. (A window manager keeps a window on the
// screen: a window grown past its bottom it would push up, under the main window.)
TEST_F(WindowLayout, TheSheetResizedByTheWindowManagerKeepsItsPlace) {
  auto sheet = [this] { return windowOf(zob::frmSHEETSlot().object()); };
  auto mainWindow = [this] { return windowOf(zob::form1Slot().object()); };
  QRect placed;
  auto resize = std::make_shared<std::unique_ptr<Command>>();
  run([] { zob::startSystem(kSampleTable); },
      {
          framed("the main window and the sheet",
                 [&] {
                   return std::vector<QWidget*>{mainWindow(), sheet()};
                 }),
          settled("the sheet", sheet),
          {"the sheet's frame is measured and xdotool sizes it 800 wide, as high as the screen",
           [&] {
             placed = sheet()->frameGeometry();
             const int height = sheet()->screen()->geometry().height();
             *resize = std::make_unique<Command>(
                 "xdotool", QStringList{"windowsize", QString::number(sheet()->winId()), "800",
                                        QString::number(height)});
           },
           [&] { return (*resize)->finished() && sheet()->width() == 800; }},
          settled("the resized sheet", sheet),
          {"the sheet's frame is measured again",
           [&] {
             const QRect frame = sheet()->frameGeometry();
             EXPECT_EQ(frame.topLeft(), placed.topLeft());
             EXPECT_GT(frame.height(), placed.height());
             EXPECT_LE(frame.bottom(), sheet()->screen()->availableGeometry().bottom());
             EXPECT_GT(frame.top(), mainWindow()->frameGeometry().bottom());
           },
           {}},
          {"the main window is closed", [&] { closeBox(mainWindow()); }, {}},
      });
}

// The sample table opened at record 1: the sheet's first row stands right under its buttons,
// where the sheet's rows start, with no empty band above it, and the current-cell box over it.
TEST_F(WindowLayout, TheSheetOpenedAtTheFirstRecordShowsItAtTheSheetsTop) {
  auto sheet = [this] { return windowOf(zob::frmSHEETSlot().object()); };
  auto mainWindow = [this] { return windowOf(zob::form1Slot().object()); };
  run([] { zob::startSystem(kSampleTable); },
      {
          framed("the sheet", [&] { return std::vector<QWidget*>{sheet()}; }),
          settled("the sheet", sheet),
          {"the sheet's rows are measured",
           [&] {
             zob::FrmSHEET& form = zob::frmSHEETSlot().object();
             QWidget* rows = run_.host.widgetOf(form.Picture1);
             QWidget* box = run_.host.widgetOf(form.Picture2);
             QWidget* button = run_.host.widgetOf(form.Command1);
             ASSERT_TRUE(rows && box && button);
             auto top = [&](QWidget* widget) { return widget->mapTo(sheet(), QPoint(0, 0)).y(); };
             EXPECT_EQ(top(rows), static_cast<int>(zob::kSheetTop / 15));
             EXPECT_GE(top(rows), top(button) + button->height());
             EXPECT_EQ(top(box), top(rows));
           },
           {}},
          {"the main window is closed", [&] { closeBox(mainWindow()); }, {}},
      });
}

// The user maximizes the main window through the window manager: the program hears it as its
// main window's new state, whose Resize passes it to the sheet; the main window is still
// maximized five seconds later, as large as the form now says, and the sheet maximized with it.
TEST_F(WindowLayout, TheMainWindowMaximizedByTheWindowManagerStaysSoAndTheSheetFollows) {
  auto sheet = [this] { return windowOf(zob::frmSHEETSlot().object()); };
  auto mainWindow = [this] { return windowOf(zob::form1Slot().object()); };
  QElapsedTimer since;
  run([] { zob::startSystem(kSampleTable); },
      {
          framed("the main window and the sheet",
                 [&] {
                   return std::vector<QWidget*>{mainWindow(), sheet()};
                 }),
          settled("the main window", mainWindow),
          settled("the sheet", sheet),
          {"the window manager is asked to maximize the main window, and the sheet follows",
           [&] { askWindowManagerToMaximize(mainWindow()->winId()); },
           [&] {
             return (mainWindow()->windowState() & Qt::WindowMaximized) &&
                    (sheet()->windowState() & Qt::WindowMaximized) &&
                    zob::form1Slot().object().WindowState() == 2;
           }},
          {"five seconds pass", [&] { since.start(); }, [&] { return since.elapsed() >= 5000; }},
          {"the two windows are measured",
           [&] {
             const zob::Form1& form = zob::form1Slot().object();
             EXPECT_TRUE(mainWindow()->windowState() & Qt::WindowMaximized);
             EXPECT_EQ(form.WindowState(), 2);
             EXPECT_TRUE(sheet()->windowState() & Qt::WindowMaximized);
             EXPECT_EQ(zob::frmSHEETSlot().object().WindowState(), 2);
             const QRect area = mainWindow()->screen()->availableGeometry();
             EXPECT_GT(mainWindow()->width(), area.width() * 9 / 10);
             EXPECT_EQ(form.Width() / 15, mainWindow()->frameGeometry().width());
             QGuiApplication::primaryScreen()->grabWindow(0).save(
                 QCoreApplication::applicationDirPath() + "/x11_maximized_main_window.png");
           },
           {}},
          {"the main window is closed", [&] { closeBox(mainWindow()); }, {}},
      });
}

// The user makes the help viewer 1000 × 700 through the window manager: the form takes the
// window's size and its Resize lays the text box out within it, as wide as the window leaves it.
TEST_F(WindowLayout, TheHelpViewerResizedByTheWindowManagerLaysItsBoxOutInTheNewSize) {
  auto viewer = [this] { return windowOf(zob::frmHelpSlot().object()); };
  auto mainWindow = [this] { return windowOf(zob::form1Slot().object()); };
  auto resize = std::make_shared<std::unique_ptr<Command>>();
  run([] { zob::startSystem(kSampleTable); },
      {
          framed("the main window", [&] { return std::vector<QWidget*>{mainWindow()}; }),
          {"the help viewer opens on a long line",
           [] {
             zob::FrmHelp& help = zob::frmHelp();
             help.RichTextBox1.setText(platform::Text(300, u'あ'));
             help.Show();
           },
           {}},
          framed("the help viewer", [&] { return std::vector<QWidget*>{viewer()}; }),
          settled("the help viewer", viewer),
          {"xdotool sizes the help viewer 1000 × 700",
           [&] {
             *resize = std::make_unique<Command>(
                 "xdotool",
                 QStringList{"windowsize", QString::number(viewer()->winId()), "1000", "700"});
           },
           [&] { return (*resize)->finished() && viewer()->size() == QSize(1000, 700); }},
          {"the box is laid out for the new size",
           [&] {
             QWidget* box = run_.host.widgetOf(zob::frmHelp().RichTextBox1);
             return box && box->width() > 900 && box->height() > 550;
           }},
          {"the box is measured",
           [&] {
             QWidget* box = run_.host.widgetOf(zob::frmHelp().RichTextBox1);
             const QRect shown(box->mapTo(viewer(), QPoint(0, 0)), box->size());
             EXPECT_TRUE(viewer()->rect().contains(shown))
                 << shown.x() << "," << shown.y() << " " << shown.width() << "x" << shown.height();
             QGuiApplication::primaryScreen()->grabWindow(0).save(
                 QCoreApplication::applicationDirPath() + "/x11_help_viewer_1000x700.png");
           },
           {}},
          {"the main window is closed", [&] { closeBox(mainWindow()); }, {}},
      });
}

}  // namespace
}  // namespace zob_test
