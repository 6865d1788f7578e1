// The list box: entries added and removed around the highlight, the errors of bad indexes, and
// the keys that move the highlight, each real move raising Click.

#include <gtest/gtest.h>

#include "platform/error.h"
#include "platform/ui/listbox.h"
#include "ui_test_forms.h"

namespace zob_test {
namespace {

using Events = std::vector<std::string>;

// List1 is 900 twips high: five rows, so a page moves four entries.
class FrmList : public RecordingForm {
 public:
  ListBox List1{this, "List1"};
  // A second control the focus could move to, so the test of the Down key can show that it stays
  // on List1.
  CommandButton Command1{this, "Command1"};

  FrmList() : RecordingForm("FrmList") {
    for (Control* c : controls()) recordEvents(*c, events);
    List1.onDblClick = [this] { events.push_back("List1.DblClick"); };
  }

 protected:
  void design() override { List1.Move(0, 0, 2400, 900); }
};

// Starts each test from the shown form with ten entries, item0 to item9, and no highlight. The
// members are destroyed in reverse order, so the session ends before the form it works on.
class Lists : public ::testing::Test {
 protected:
  void SetUp() override {
    s.start([this] { form.Show(); });
    s.call([this] {
      for (int i = 0; i < 10; ++i) form.List1.AddItem(u"item" + numberText(i));
    });
    // Drops what showing and filling the form recorded, so a test can compare the whole log with
    // its own events.
    form.events.clear();
  }
  // Reads the list back through List and ListCount, as UTF-8 so that it compares with plain string
  // literals.
  std::vector<std::string> entries() const {
    std::vector<std::string> all;
    for (int i = 0; i < form.List1.ListCount(); ++i) all.push_back(toUtf8(form.List1.List(i)));
    return all;
  }
  FrmList form;
  host::Session s;
};

TEST_F(Lists, TheHighlightStaysOnItsEntryWhileEntriesComeAndGo) {
  s.call([&] {
    form.List1.Clear();
    form.List1.AddItem(u"b");
    form.List1.AddItem(u"d");
    // Index 0 puts "a" before "b" and "d"; index 2 then puts "c" between "b" and "d". The
    // highlight set on 2 is therefore on "c", and the insertion at 0 pushes it to 3.
    form.List1.AddItem(u"a", 0);
    form.List1.AddItem(u"c", 2);
    form.List1.setListIndex(2);
    form.List1.AddItem(u"first", 0);
  });
  EXPECT_EQ(entries(), (std::vector<std::string>{"first", "a", "b", "c", "d"}));
  EXPECT_EQ(form.List1.ListIndex(), 3);
  EXPECT_EQ(s.property("FrmList.List1.Text"), u"c");
  s.call([&] { form.List1.RemoveItem(0); });
  EXPECT_EQ(form.List1.ListIndex(), 2);
  // The highlight is on entry 2 by now, so this removes the highlighted entry itself: the
  // highlight is cleared to -1 and does not pass to a neighbour.
  s.call([&] { form.List1.RemoveItem(2); });
  EXPECT_EQ(form.List1.ListIndex(), -1);
  s.call([&] { form.List1.setList(0, u"A"); });
  EXPECT_EQ(s.property("FrmList.List1.List(0)"), u"A");
  // Three entries are left, so 7 and -1 both lie outside the list. Reading there does not raise,
  // while setList with a bad index does.
  EXPECT_EQ(form.List1.List(7), u"");
  EXPECT_EQ(form.List1.List(-1), u"");
  EXPECT_EQ(form.events, Events{"List1.Click"});  // only the ListIndex assignment
}

TEST_F(Lists, BadIndexesRaiseTheRuntimeErrors) {
  struct Case {
    std::function<void()> act;
    int number;
  };
  // The valid entries are 0 to 9, so 10 is the first bad index above them. AddItem is tried with
  // 11, as 10 is the place just after the last entry. For setListIndex -1 means no highlight,
  // which makes -2 the first bad value below.
  std::vector<Case> cases = {
      {[&] { form.List1.AddItem(u"x", 11); }, 5},  {[&] { form.List1.AddItem(u"x", -1); }, 5},
      {[&] { form.List1.RemoveItem(10); }, 5},     {[&] { form.List1.setList(10, u"x"); }, 381},
      {[&] { form.List1.setListIndex(10); }, 380}, {[&] { form.List1.setListIndex(-2); }, 380},
  };
  for (const Case& c : cases) {
    // Stays 0 when nothing is thrown, so a missing error fails the comparison too.
    int number = 0;
    s.call([&] {
      try {
        c.act();
      } catch (const RuntimeError& e) {
        number = e.number();
      }
    });
    EXPECT_EQ(number, c.number);
  }
  // The refused calls have changed nothing. The cases share one list, so a call that did change it
  // would also shift the limits of those after it.
  EXPECT_EQ(form.List1.ListCount(), 10);
  EXPECT_EQ(form.List1.ListIndex(), -1);
}

// From -1 to 3 is a change, 3 to 3 is none, and 3 to -1 is one again: two Clicks for three
// assignments.
TEST_F(Lists, SettingListIndexRaisesClickOnlyOnARealChange) {
  s.call([&] {
    form.List1.setListIndex(3);
    form.List1.setListIndex(3);
    form.List1.setListIndex(-1);
  });
  EXPECT_EQ(form.events, (Events{"List1.Click", "List1.Click"}));
}

// One key press: the highlight before it, the key, and the highlight expected after it, with -1
// for none.
struct ListKeyCase {
  const char* name;
  int from;
  const char* key;
  int to;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ListKeyCase; a failure then shows the name of the case.
void PrintTo(const ListKeyCase& c, std::ostream* os) {
  *os << c.name;
}

class ListKeys : public Lists, public ::testing::WithParamInterface<ListKeyCase> {};

TEST_P(ListKeys, MoveTheHighlight) {
  const ListKeyCase& c = GetParam();
  s.call([&] {
    form.List1.setListIndex(c.from);
    form.List1.SetFocus();
  });
  // Setting the start index raises a Click of its own when it differs from -1; clearing here
  // leaves only what the key causes.
  form.events.clear();
  s.key(c.key);
  EXPECT_EQ(form.List1.ListIndex(), c.to);
  int clicks = static_cast<int>(std::count(form.events.begin(), form.events.end(), "List1.Click"));
  EXPECT_EQ(clicks, c.from == c.to ? 0 : 1);
}

// A page is four entries: PageDown from 1 gives 5, from 7 it would give 11 and stops at 9, and
// PageUp from 8 gives 4. Without a highlight Up and Down both go to entry 0. The names become part
// of the test names, so they must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, ListKeys,
    ::testing::Values(ListKeyCase{"DownFromNone", -1, "Down", 0},
                      ListKeyCase{"UpFromNone", -1, "Up", 0}, ListKeyCase{"Down", 3, "Down", 4},
                      ListKeyCase{"RightAsDown", 3, "Right", 4},
                      ListKeyCase{"UpAtTheTop", 0, "Up", 0},
                      ListKeyCase{"DownAtTheBottom", 9, "Down", 9},
                      ListKeyCase{"Home", 5, "Home", 0}, ListKeyCase{"End", 5, "End", 9},
                      ListKeyCase{"PageDown", 1, "PageDown", 5},
                      ListKeyCase{"PageDownStopsAtTheEnd", 7, "PageDown", 9},
                      ListKeyCase{"PageUp", 8, "PageUp", 4},
                      ListKeyCase{"WithAModifierNothing", 3, "Shift+PageDown", 3},
                      ListKeyCase{"OtherKeysNothing", 3, "A", 3}),
    [](const auto& info) { return std::string(info.param.name); });

// KeyDown comes before the highlight moves, so a handler runs ahead of the Click; 40 is the key
// code of Down.
TEST_F(Lists, KeysTheListTakesStayOffTheFocusAndReachTheHandlers) {
  s.call([&] { form.List1.SetFocus(); });
  form.events.clear();
  s.key("Down");
  EXPECT_EQ(form.events, (Events{"List1.KeyDown(40,0)", "List1.Click", "List1.KeyUp(40,0)"}));
  EXPECT_EQ(s.runtime().focusedControl(), &form.List1);
}

TEST_F(Lists, AnEmptyListIgnoresTheKeys) {
  s.call([&] {
    form.List1.Clear();
    form.List1.SetFocus();
  });
  s.key("Down");
  s.key("End");
  EXPECT_EQ(form.List1.ListIndex(), -1);
}

TEST_F(Lists, DoubleClickRaisesClickThenDblClick) {
  s.dblclick(form.List1);
  EXPECT_EQ(form.events, (Events{"List1.Click", "List1.DblClick"}));
}

}  // namespace
}  // namespace zob_test
