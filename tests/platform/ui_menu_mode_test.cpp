// Menus by keyboard: the moves of the menu mode in a table (arrows, Enter, Esc, access letters,
// items passed over), and how the runtime routes keys to it: F10 or a lone Alt selects the bar
// after their handlers, Alt with an access key opens a menu, keys reach no handler while a menu
// is selected, the focus stays, and the mouse or another form closes the menu.

#include <gtest/gtest.h>

#include "platform/ui/menu_mode.h"
#include "ui_test_forms.h"

namespace zob_test {
namespace {

using Events = std::vector<std::string>;

// File (Open, a separator, a disabled and a hidden item, Recent with two items, Quit), Edit,
// View (its one item disabled), a disabled menu and Help, a command on the bar.
class FrmMenuBar : public RecordingForm {
 public:
  TextBox Text1{this, "Text1"};
  Menu mnuFILE{this, "mnuFILE"};
  Menu mnuOPEN{this, "mnuOPEN", &mnuFILE};
  Menu mnuSEP{this, "mnuSEP", &mnuFILE};
  Menu mnuOFF{this, "mnuOFF", &mnuFILE};
  Menu mnuHIDDEN{this, "mnuHIDDEN", &mnuFILE};
  Menu mnuRECENT{this, "mnuRECENT", &mnuFILE};
  Menu mnuONE{this, "mnuONE", &mnuRECENT};
  Menu mnuTWO{this, "mnuTWO", &mnuRECENT};
  Menu mnuQUIT{this, "mnuQUIT", &mnuFILE};
  Menu mnuEDIT{this, "mnuEDIT"};
  Menu mnuCOPY{this, "mnuCOPY", &mnuEDIT};
  Menu mnuPASTE{this, "mnuPASTE", &mnuEDIT};
  Menu mnuVIEW{this, "mnuVIEW"};
  Menu mnuZOOM{this, "mnuZOOM", &mnuVIEW};
  Menu mnuGONE{this, "mnuGONE"};
  Menu mnuGONEITEM{this, "mnuGONEITEM", &mnuGONE};
  Menu mnuHELP{this, "mnuHELP"};

  FrmMenuBar() : RecordingForm("FrmMenuBar") {
    for (Control* c : controls()) recordEvents(*c, events);
  }

 protected:
  void design() override {
    mnuFILE.setCaption(u"&File");
    mnuOPEN.setCaption(u"&Open");
    mnuSEP.setCaption(u"-");
    mnuOFF.setCaption(u"&Disabled");
    mnuOFF.setEnabled(false);
    mnuHIDDEN.setCaption(u"Hi&dden");
    mnuHIDDEN.setVisible(false);
    mnuRECENT.setCaption(u"&Recent");
    mnuONE.setCaption(u"One &1");
    mnuTWO.setCaption(u"Two &2");
    mnuQUIT.setCaption(u"&Quit");
    mnuEDIT.setCaption(u"&Edit");
    mnuCOPY.setCaption(u"&Copy");
    mnuCOPY.setShortcut({'C', shiftMask::kCtrl});
    mnuPASTE.setCaption(u"&Paste");
    mnuVIEW.setCaption(u"&View");
    mnuZOOM.setCaption(u"&Zoom");
    mnuZOOM.setEnabled(false);
    mnuGONE.setCaption(u"&Gone");
    mnuGONE.setEnabled(false);
    mnuGONEITEM.setCaption(u"&Item");
    mnuHELP.setCaption(u"&Help");
  }
};

std::string pathOf(const std::vector<Menu*>& path) {
  std::string text;
  for (const Menu* item : path) {
    if (!text.empty()) text += " > ";
    text += item ? item->name() : "(none)";
  }
  return text;
}

// Where the keys lead: "left", "chose NAME", or the path, after "beep, " when the last key was
// refused.
std::string walk(MenuMode mode, const std::vector<std::string>& keys) {
  bool refused = false;
  for (const std::string& name : keys) {
    std::optional<KeyStroke> stroke = parseKeyName(name);
    EXPECT_TRUE(stroke) << name;
    MenuMode::Step step = mode.key(stroke->keyCode, stroke->shift);
    if (step.outcome == MenuMode::Outcome::Leave) return "left";
    if (step.outcome == MenuMode::Outcome::Choose) return "chose " + step.chosen->name();
    refused = step.outcome == MenuMode::Outcome::Refuse;
  }
  return (refused ? "beep, " : "") + pathOf(mode.path());
}

class MenuKeys : public ::testing::Test {
 protected:
  void SetUp() override {
    showOnStart(s, form);
    form.events.clear();
  }
  const MenuMode* mode() { return s.runtime().menuMode(); }
  std::string selected() { return mode() ? pathOf(mode()->path()) : "nothing"; }

  FrmMenuBar form;
  host::Session s;
};

TEST_F(MenuKeys, TheMenuModeMovesAsTheTableSays) {
  struct Case {
    const char* opened;  // the top-level item Alt with its access key opened; "" for the bar
    std::vector<std::string> keys;
    const char* result;
  };
  const Case cases[] = {
      // the bar: Left and Right pass over the disabled menu and wrap; Up, Down, Enter open
      {"", {}, "mnuFILE"},
      {"", {"Right", "Right"}, "mnuVIEW"},
      {"", {"Right", "Right", "Right"}, "mnuHELP"},
      {"", {"Left"}, "mnuHELP"},
      {"", {"Down"}, "mnuFILE > mnuOPEN"},
      {"", {"Up"}, "mnuFILE > mnuOPEN"},
      {"", {"Enter"}, "mnuFILE > mnuOPEN"},
      {"", {"Left", "Down"}, "mnuHELP"},
      {"", {"Left", "Enter"}, "chose mnuHELP"},
      {"", {"Esc"}, "left"},
      {"", {"F10"}, "left"},
      {"", {"Tab", "Home", "Ctrl+E"}, "mnuFILE"},
      // in a menu: the separator, disabled and hidden items are passed over; wrapping
      {"", {"Down", "Down"}, "mnuFILE > mnuRECENT"},
      {"", {"Down", "Up"}, "mnuFILE > mnuQUIT"},
      {"", {"Down", "Down", "Down", "Down"}, "mnuFILE > mnuOPEN"},
      {"", {"Down", "Enter"}, "chose mnuOPEN"},
      {"", {"Down", "Esc"}, "mnuFILE"},
      {"", {"Down", "Esc", "Esc"}, "left"},
      {"", {"Down", "Alt"}, "left"},
      // Left and Right from an open menu open the neighbour's; a command on the bar opens none
      {"", {"Down", "Right"}, "mnuEDIT > mnuCOPY"},
      {"", {"Down", "Right", "Right"}, "mnuVIEW > (none)"},
      {"", {"Down", "Left"}, "mnuHELP"},
      {"", {"Down", "Right", "Right", "Down", "Enter"}, "mnuVIEW > (none)"},
      // past a command on the bar the menus stay open; Esc there closes them, a second leaves
      {"", {"Down", "Left", "Left"}, "mnuVIEW > (none)"},
      {"", {"Down", "Left", "Right"}, "mnuFILE > mnuOPEN"},
      {"", {"Down", "Left", "Enter"}, "chose mnuHELP"},
      {"", {"Down", "Left", "Esc"}, "mnuHELP"},
      {"", {"Down", "Left", "Esc", "Right"}, "mnuFILE"},
      {"", {"Down", "Left", "Esc", "Esc"}, "left"},
      {"", {"Down", "Down", "Right", "Esc", "Esc", "Left"}, "mnuHELP"},
      // submenus: Right or Enter open, Left or Esc close, Right on a command goes along the bar
      {"", {"Down", "Down", "Right"}, "mnuFILE > mnuRECENT > mnuONE"},
      {"", {"Down", "Down", "Enter", "Down"}, "mnuFILE > mnuRECENT > mnuTWO"},
      {"", {"Down", "Down", "Right", "Left"}, "mnuFILE > mnuRECENT"},
      {"", {"Down", "Down", "Right", "Esc"}, "mnuFILE > mnuRECENT"},
      {"", {"Down", "Down", "Right", "Right"}, "mnuEDIT > mnuCOPY"},
      {"", {"Down", "Down", "Right", "Down", "Enter"}, "chose mnuTWO"},
      // access letters: in the innermost open menu, or on the bar; Shift makes no difference
      {"", {"E"}, "mnuEDIT > mnuCOPY"},
      {"", {"H"}, "chose mnuHELP"},
      {"", {"Down", "Q"}, "chose mnuQUIT"},
      {"", {"Down", "Shift+Q"}, "chose mnuQUIT"},
      {"", {"Down", "R"}, "mnuFILE > mnuRECENT > mnuONE"},
      {"", {"Down", "R", "2"}, "chose mnuTWO"},
      {"", {"Down", "R", "Q"}, "beep, mnuFILE > mnuRECENT > mnuONE"},
      {"", {"Down", "D"}, "beep, mnuFILE > mnuOPEN"},
      {"", {"G"}, "beep, mnuFILE"},
      {"", {"Down", "Ctrl+Q"}, "mnuFILE > mnuOPEN"},
      // Alt with an access key opens the menu at its first item
      {"mnuEDIT", {}, "mnuEDIT > mnuCOPY"},
      {"mnuEDIT", {"Down", "Enter"}, "chose mnuPASTE"},
      {"mnuEDIT", {"Esc"}, "mnuEDIT"},
      {"mnuEDIT", {"Left"}, "mnuFILE > mnuOPEN"},
  };
  for (const Case& c : cases) {
    std::string opened = c.opened;
    std::string keys;
    for (const std::string& k : c.keys) keys += " " + k;
    SCOPED_TRACE((opened.empty() ? "bar" : opened) + ":" + keys);
    std::optional<MenuMode> start =
        opened.empty() ? MenuMode::selectBar(form)
                       : MenuMode::open(*dynamic_cast<Menu*>(form.findControl(opened)));
    ASSERT_TRUE(start);
    EXPECT_EQ(walk(*start, c.keys), c.result);
  }
}

TEST_F(MenuKeys, AFormWithoutASelectableMenuHasNoBarToSelect) {
  FrmEdit other;
  s.call([&] {
    other.Show();
    other.mnuEDIT.setEnabled(false);
  });
  EXPECT_FALSE(MenuMode::selectBar(other));
  s.key("F10");
  EXPECT_EQ(selected(), "nothing");
}

TEST_F(MenuKeys, AltWithAnAccessKeyOpensTheMenuAndEnterChoosesItsFirstItem) {
  s.key("Alt+F");
  EXPECT_EQ(selected(), "mnuFILE > mnuOPEN");
  s.key("Enter");
  EXPECT_EQ(selected(), "nothing");
  EXPECT_EQ(form.events, (Events{"Text1.KeyDown(18,4)", "Text1.KeyDown(70,4)", "mnuOPEN.Click"}));
  EXPECT_EQ(s.runtime().focusedControl(), &form.Text1);
  EXPECT_TRUE(s.logHas("# menu FrmMenuBar.mnuFILE > mnuOPEN"));
  EXPECT_TRUE(s.logHas("# menu closed"));
}

TEST_F(MenuKeys, ALoneAltOrF10SelectsTheBarAfterItsHandlersAndEscLeavesIt) {
  const std::pair<const char*, Events> cases[] = {
      {"Alt", {"Text1.KeyDown(18,4)", "Text1.KeyUp(18,0)"}},
      {"F10", {"Text1.KeyDown(121,0)", "Text1.KeyUp(121,0)"}},
  };
  for (const auto& [key, handled] : cases) {
    SCOPED_TRACE(key);
    form.events.clear();
    s.key(key);
    EXPECT_EQ(selected(), "mnuFILE");
    s.key("Esc");
    EXPECT_EQ(selected(), "nothing");
    EXPECT_EQ(form.events, handled);
  }
}

TEST_F(MenuKeys, OnlyALoneAltOrAPlainF10SelectsTheBar) {
  const std::vector<std::function<void()>> cases = {
      [&] {
        s.down("Alt");
        s.key("X");
        s.up("Alt");
      },
      [&] {
        s.down("Alt");
        s.click(form.Text1);
        s.up("Alt");
      },
      [&] { s.key("Ctrl+Alt"); },
      [&] { s.key("Shift+F10"); },
      [&] { s.key("Ctrl+F10"); },
      [&] {
        s.call([&] { form.setKeyPreview(true); });
        form.swallowKeyCode = key::kF10;
        s.key("F10");
      },
      [&] {
        form.swallowKeyCode = key::kAlt;
        s.key("Alt");
      },
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    cases[i]();
    EXPECT_EQ(selected(), "nothing");
  }
}

TEST_F(MenuKeys, WhileAMenuIsSelectedKeysReachNoHandlerAndTheFocusStays) {
  s.key("F10");
  s.key("Down");
  form.events.clear();
  s.type(u"zz");
  s.type(u"山");
  s.key("Ctrl+C");  // the shortcut of Copy waits until the menu has closed
  s.key("Space");
  EXPECT_EQ(s.host().beepCount(), 2);
  EXPECT_EQ(selected(), "mnuFILE > mnuOPEN");
  s.key("Esc");
  s.key("Esc");
  EXPECT_EQ(selected(), "nothing");
  EXPECT_EQ(form.events, Events{});
  EXPECT_EQ(form.Text1.Text(), u"");
  EXPECT_EQ(s.runtime().focusedControl(), &form.Text1);
  s.type(u"a");
  EXPECT_EQ(form.Text1.Text(), u"a");
}

// Auto-repeat sends key-downs without key-ups: the one release must not stay owed.
TEST_F(MenuKeys, AnArrowHeldDownInAMenuLeavesNoReleaseBehind) {
  s.key("F10");
  for (int i = 0; i < 3; ++i) s.down("Down");
  s.up("Down");
  EXPECT_EQ(selected(), "mnuFILE > mnuQUIT");
  s.key("Esc");
  s.key("Esc");
  form.events.clear();
  s.key("Down");
  EXPECT_EQ(form.events, (Events{"Text1.KeyDown(40,0)", "Text1.KeyUp(40,0)"}));
}

TEST_F(MenuKeys, TheMouseAMenuEventOrAnotherFormClosesTheMenuFirst) {
  FrmEdit other;
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"Text1.Click", [&] { s.click(form.Text1); }},
      {"mnuPASTE.Click", [&] { s.menu(form.mnuPASTE); }},
      {"Form_QueryUnload(0)", [&] { s.close(form); }},
  };
  for (const auto& [event, input] : cases) {
    SCOPED_TRACE(event);
    s.key("Alt+E");
    form.refuseUnload = 1;
    form.events.clear();
    input();
    EXPECT_EQ(selected(), "nothing");
    ASSERT_FALSE(form.events.empty());
    EXPECT_EQ(form.events.back(), event);
  }
  s.key("Alt+E");
  s.call([&] { other.Show(); });
  EXPECT_EQ(selected(), "nothing");
}

TEST_F(MenuKeys, AChosenCommandRunsOnceTheMenuHasClosed) {
  bool closedFirst = false;
  form.mnuCOPY.onClick = [&] { closedFirst = ui::runtime().menuMode() == nullptr; };
  s.key("Alt+E");
  s.key("C");
  EXPECT_TRUE(closedFirst);
}

TEST_F(MenuKeys, TheAccessKeyOfADisabledMenuOpensNothing) {
  s.key("Alt+G");
  EXPECT_EQ(selected(), "nothing");
}

}  // namespace
}  // namespace zob_test
