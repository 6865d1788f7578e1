// Menus: arrays pass their index, separators and disabled or hidden items cannot be chosen,
// check marks, a top-level item without children fires Click, shortcuts on Ctrl/Shift/F-keys;
// access keys ("&F") on buttons and top-level menus; arrow keys between buttons.

#include <gtest/gtest.h>

#include "ui_test_forms.h"

namespace zob_test {
namespace {

using Events = std::vector<std::string>;

class FrmMenus : public RecordingForm {
 public:
  // Has the focus once the form is shown, so keys that no menu or button takes appear in the log
  // as its KeyDown and KeyUp.
  TextBox Text1{this, "Text1"};
  CommandButton Command1{this, "Command1"};
  CommandButton Command2{this, "Command2"};
  Menu mnuFILE{this, "mnuFILE"};
  ControlArray<Menu> mnuRecent{this, "mnuRecent", 3, &mnuFILE};
  Menu mnuSep{this, "mnuSep", &mnuFILE};
  Menu mnuSave{this, "mnuSave", &mnuFILE};
  Menu mnuTEL{this, "mnuTEL"};

  FrmMenus() : RecordingForm("FrmMenus") {
    for (Control* c : controls()) recordEvents(*c, events);
    // These handlers take the place of the recorded Click, so the log shows mnuRecent_Click with
    // the index instead. The index is captured by value, since the loop variable is gone when the
    // handler runs.
    for (int i = 0; i < mnuRecent.count(); ++i) {
      mnuRecent[i].onClick = [this, i] { mnuRecent_Click(i); };
    }
    mnuSave.onClick = [this] { mnuSave_Click(); };
  }

 protected:
  void design() override {
    Command1.setCaption(u"フォルダ作成(&F)");
    // The doubled ampersand stands for a literal one, so the access key is the q after the single
    // ampersand.
    Command2.setCaption(u"Save && &quit");
    // Shares the access key F with Command1, which decides the test of buttons before menus.
    mnuFILE.setCaption(u"ﾌｧｲﾙ(&F)");
    for (int i = 0; i < mnuRecent.count(); ++i) mnuRecent[i].setCaption(u"recent");
    // Four past F1 is F5, here with Shift; eleven past F1, for mnuSave below, is F12 without a
    // modifier.
    mnuRecent[0].setShortcut({key::kF1 + 4, shiftMask::kShift});
    mnuSep.setCaption(u"-");
    mnuSave.setCaption(u"Save");
    mnuSave.setShortcut({key::kF1 + 11, 0});
    mnuTEL.setCaption(u"電話(&T)");
  }

 private:
  void mnuRecent_Click(int index) {
    events.push_back("mnuRecent_Click(" + std::to_string(index) + ")");
  }
  // Keeps no count or log entry; the check mark is the only trace of a call.
  void mnuSave_Click() { mnuSave.setChecked(!mnuSave.Checked()); }
};

class Menus : public ::testing::Test {
 protected:
  void SetUp() override {
    showOnStart(s, form);
    form.events.clear();
  }
  FrmMenus form;
  host::Session s;
};

// Shift reaches Text1 as a key of its own, but F5 is taken by the shortcut: the log has no KeyDown
// or KeyUp for it, only the call with index 0.
TEST_F(Menus, AnArrayItemReceivesItsIndex) {
  s.menu(form.mnuRecent[2]);
  s.key("Shift+F5");
  EXPECT_EQ(form.events, (Events{"mnuRecent_Click(2)", "Text1.KeyDown(16,1)", "mnuRecent_Click(0)",
                                 "Text1.KeyUp(16,0)"}));
}

TEST_F(Menus, AShortcutWithoutItsModifierIsAPlainKey) {
  s.key("F5");
  EXPECT_EQ(form.events, (Events{"Text1.KeyDown(116,0)", "Text1.KeyUp(116,0)"}));
}

TEST_F(Menus, ACommandTogglesItsCheckMark) {
  s.key("F12");
  EXPECT_EQ(s.property("FrmMenus.mnuSave.Checked"), u"True");
  s.menu(form.mnuSave);
  EXPECT_EQ(s.property("FrmMenus.mnuSave.Checked"), u"False");
}

TEST_F(Menus, SeparatorsAndDisabledOrHiddenItemsCannotBeChosen) {
  EXPECT_THROW(s.menu(form.mnuSep), host::Undeliverable);
  // mnuSave stays enabled itself; the disabled menu above it is enough to refuse it.
  s.call([&] { form.mnuFILE.setEnabled(false); });
  EXPECT_THROW(s.menu(form.mnuSave), host::Undeliverable);
  s.key("F12");  // the shortcut of an item under a disabled menu is a plain key
  // Enabling the menu again leaves the hidden item as the only reason for the next refusal.
  s.call([&] {
    form.mnuFILE.setEnabled(true);
    form.mnuSave.setVisible(false);
  });
  EXPECT_THROW(s.menu(form.mnuSave), host::Undeliverable);
  EXPECT_EQ(form.events, (Events{"Text1.KeyDown(123,0)", "Text1.KeyUp(123,0)"}));
}

// Unlike a shortcut, an access key is seen by the focused control first: KeyDown(84,4) for T with
// Alt held comes before the Click. Alt is already up in its own KeyUp, hence the 0.
TEST_F(Menus, ATopLevelItemWithoutChildrenFiresClick) {
  s.menu(form.mnuTEL);
  s.key("Alt+T");
  EXPECT_EQ(form.events, (Events{"mnuTEL.Click", "Text1.KeyDown(18,4)", "Text1.KeyDown(84,4)",
                                 "mnuTEL.Click", "Text1.KeyUp(84,4)", "Text1.KeyUp(18,0)"}));
}

TEST_F(Menus, AnAccessKeyFocusesAndPressesItsButton) {
  s.key("Alt+Q");
  EXPECT_EQ(s.runtime().focusedControl(), &form.Command2);
  EXPECT_EQ(std::count(form.events.begin(), form.events.end(), "Command2.Click"), 1);
  EXPECT_EQ(std::count(form.events.begin(), form.events.end(), "Command1.Click"), 0);
}

// The plain F afterwards must add no second Click, although the letter is the same.
TEST_F(Menus, AButtonsAccessKeyComesBeforeTheMenusAndOnlyWithAlt) {
  s.key("Alt+F");
  s.key("F");
  EXPECT_EQ(std::count(form.events.begin(), form.events.end(), "Command1.Click"), 1);
  EXPECT_EQ(std::count(form.events.begin(), form.events.end(), "mnuFILE.Click"), 0);
}

// The click puts the focus on Command1 and Right moves it to Command2. The first Up returns to
// Command1 and the second goes on to Text1, so the arrows can also leave the buttons.
TEST_F(Menus, ArrowKeysMoveBetweenButtons) {
  s.click(form.Command1);
  s.key("Right");
  EXPECT_EQ(s.runtime().focusedControl(), &form.Command2);
  s.key("Up");
  s.key("Up");
  EXPECT_EQ(s.runtime().focusedControl(), &form.Text1);
}

// Showing the other form makes it the active one. The item is then refused whether it is given as
// an object or looked up by name.
TEST_F(Menus, OnlyTheActiveFormsMenusCanBeChosen) {
  FrmEdit other{"FrmOther"};
  s.call([&] { other.Show(); });
  EXPECT_THROW(s.menu(form.mnuSave), host::Undeliverable);
  EXPECT_THROW(s.menuNamed("mnuSave"), host::Undeliverable);
}

}  // namespace
}  // namespace zob_test
