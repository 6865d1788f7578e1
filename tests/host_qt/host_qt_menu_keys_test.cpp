// Menus by keyboard in the real windows: Alt, F10 and the menu keys reach the runtime, the window
// shows what the runtime selects, and the keyboard focus stays in the cell box throughout.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QThread>

#include "host_qt/form_window.h"
#include "qt_sample_table.h"
#include "qt_test_support.h"
#include "sheet/form1.h"
#include "shell/start_up.h"
#include "speech/speech_state.h"

namespace zob_test {
namespace {

zob::Form1& mainForm() {
  return zob::form1Slot().object();
}

class QtMenuKeys : public testing::Test {
 protected:
  platform::host::FormWindow& mainWindow() {
    auto* window = dynamic_cast<platform::host::FormWindow*>(run.host.windowOf(mainForm()));
    EXPECT_NE(window, nullptr);
    return *window;
  }
  std::vector<const platform::host::MenuPanel*> openMenus() {
    return mainWindow().menuMirror().openPanels();
  }
  QWidget* inputBox() { return run.host.widgetOf(mainForm().txtinputbox); }
  void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) { pressChord(key, modifiers); }
  // The system on the sample table driven by `steps`, then closed by its main window's frame.
  void runOnTheSampleTable(std::vector<Step> steps) {
    steps.push_back([this] { closeBox(run.host.windowOf(mainForm())); });
    run.run([] { zob::startSystem(kSampleTable); }, std::move(steps));
  }

  SampleTableFolder folder;
  WindowRun run{folder.path()};
};

// Each step runs once the program has handled the keys of the step before.
TEST_F(QtMenuKeys, AltRShowsTheReadingMenuAndEnterOnItsFirstItemChangesTheMode) {
  runOnTheSampleTable(
      {[this] {
         ASSERT_EQ(zob::speech().speechMode, 2);
         QThread::msleep(300);  // past the pacing interval of the start's speech
         // The window system asks first whether a shortcut takes the key: the menu bar's own
         // Alt+R would open Qt's menu, so the box claims the key for the runtime.
         QKeyEvent override(QEvent::ShortcutOverride, Qt::Key_R, Qt::AltModifier);
         override.ignore();
         QCoreApplication::sendEvent(inputBox(), &override);
         EXPECT_TRUE(override.isAccepted());
         key(Qt::Key_R, Qt::AltModifier);
       },
       [this] {
         std::vector<const platform::host::MenuPanel*> open = openMenus();
         ASSERT_EQ(open.size(), 1u);
         EXPECT_EQ(
             open[0]->captions(),
             QStringList({QString::fromUtf16(u"データのみ"), QString::fromUtf16(u"行､項目番号付き"),
                          QString::fromUtf16(u"常時表示項目内容を付加して読む"),
                          QString::fromUtf16(u"読み上ＯＦＦ"), "-",
                          QString::fromUtf16(u"読み上げ禁止時間")}));
         EXPECT_EQ(open[0]->highlightedCaption(), QString::fromUtf16(u"データのみ"));
         EXPECT_FALSE(open[0]->isActiveWindow());
         EXPECT_EQ(QApplication::focusWidget(), inputBox());
         key(Qt::Key_Return);
       },
       [this] {
         EXPECT_EQ(zob::speech().speechMode, 1);
         EXPECT_TRUE(mainForm().mnuDTKN.Checked());
         ASSERT_FALSE(run.host.clipboardJournal().empty());
         EXPECT_EQ(run.host.clipboardJournal().back(), u"データのみ読み上げ。｡.");
         EXPECT_TRUE(openMenus().empty());
         EXPECT_EQ(QApplication::focusWidget(), inputBox());
         EXPECT_EQ(dynamic_cast<QLineEdit*>(inputBox())->text(), "");
       }});
}

// F10, or Alt pressed and released with nothing between.
class QtMenuBarKeys : public QtMenuKeys, public testing::WithParamInterface<const char*> {
 protected:
  void selectBar() {
    if (std::string(GetParam()) == "F10") {
      key(Qt::Key_F10);
      return;
    }
    sendKey(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    sendKey(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
  }
};

TEST_P(QtMenuBarKeys, SelectTheBarArrowsOpenTheMenuAndEscClosesEachLevel) {
  runOnTheSampleTable(
      {[this] { selectBar(); },
       [this] {
         ASSERT_NE(platform::ui::runtime().menuMode(), nullptr);
         EXPECT_TRUE(openMenus().empty());
         key(Qt::Key_Down);  // the file menu opens at its first command
         key(Qt::Key_Down);
       },
       [this] {
         ASSERT_EQ(openMenus().size(), 1u);
         EXPECT_EQ(openMenus()[0]->highlightedCaption(), QString::fromUtf16(u"読み込み"));
         key(Qt::Key_Escape);
       },
       [this] {
         EXPECT_TRUE(openMenus().empty());
         EXPECT_NE(platform::ui::runtime().menuMode(), nullptr);
         key(Qt::Key_Escape);
       },
       [this] {
         EXPECT_EQ(platform::ui::runtime().menuMode(), nullptr);
         EXPECT_EQ(zob::speech().speechMode, 2);  // as it started: nothing was chosen
         EXPECT_EQ(QApplication::focusWidget(), inputBox());
       }});
}

INSTANTIATE_TEST_SUITE_P(Keys, QtMenuBarKeys, testing::Values("F10", "Alt"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(QtMenuKeys, APressOfTheMouseClosesTheMenu) {
  runOnTheSampleTable({[this] { key(Qt::Key_R, Qt::AltModifier); },
                       [this] {
                         ASSERT_EQ(openMenus().size(), 1u);
                         mouse(&mainWindow(), QEvent::MouseButtonPress, Qt::LeftButton);
                         mouse(&mainWindow(), QEvent::MouseButtonRelease, Qt::LeftButton);
                       },
                       [this] {
                         EXPECT_EQ(platform::ui::runtime().menuMode(), nullptr);
                         EXPECT_TRUE(openMenus().empty());
                       }});
}

}  // namespace
}  // namespace zob_test
