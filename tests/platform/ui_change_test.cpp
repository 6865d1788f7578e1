// Rule: Change fires inside the assignment and only on a real change; a check box's Value set by
// program raises Click.

#include <gtest/gtest.h>

#include "ui_test_forms.h"

namespace zob_test {
namespace {

using Events = std::vector<std::string>;

// One row of the table: what to do to a freshly shown form, and the complete list of events that
// must follow, in order.
struct ChangeCase {
  const char* name;
  std::function<void(FrmEdit&)> act;  // runs on the program thread
  Events expected;
};

// GoogleTest finds this function by its parameter type and prints the case's name in place of its
// raw bytes.
void PrintTo(const ChangeCase& c, std::ostream* os) {
  *os << c.name;
}

// The table's cases run under the name Cases/ChangeRule, apart from the plain tests below that
// share the suite name.
class ChangeRule : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(ChangeRule, FiresOnRealChangesOnly) {
  FrmEdit form;
  host::Session s;
  showOnStart(s, form);
  // Drops whatever was logged while the form opened, so that the comparison sees only what the
  // action raised.
  form.events.clear();
  s.call([&] { GetParam().act(form); });
  EXPECT_EQ(form.events, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChangeRule,
    ::testing::Values(ChangeCase{"NewText",
                                 [](FrmEdit& f) {
                                   f.Text2.setText(u"a");
                                   // Logged once setText has returned. Its place after the Change
                                   // entry shows that the handler ran inside the assignment and
                                   // not later.
                                   f.events.push_back("returned");
                                 },
                                 {"Text2.Change(a)", "returned"}},
                      ChangeCase{"SameText", [](FrmEdit& f) { f.Text2.setText(u""); }, {}},
                      ChangeCase{"SameTextTwice",
                                 [](FrmEdit& f) {
                                   f.Text2.setText(u"x");
                                   f.Text2.setText(u"x");
                                 },
                                 {"Text2.Change(x)"}},
                      ChangeCase{"HandlerSetsSameValue",
                                 [](FrmEdit& f) {
                                   // Replaces the form's own logging handler, so the entry has no
                                   // control name in front.
                                   f.Text2.onChange = [&f] {
                                     f.events.push_back("Change");
                                     // Assigning the text the box already holds raises nothing,
                                     // which is what keeps this handler from calling itself for
                                     // ever.
                                     f.Text2.setText(f.Text2.Text());
                                   };
                                   f.Text2.setText(u"abc");
                                 },
                                 {"Change"}},
                      ChangeCase{"HandlerChangesAgainNests",
                                 [](FrmEdit& f) {
                                   f.Text2.onChange = [&f] {
                                     f.events.push_back("Change(" + toUtf8(f.Text2.Text()) + ")");
                                     // Runs twice. For "ab" it assigns "AB" and so raises a nested
                                     // Change; in that nested call the text is already "AB", and
                                     // the chain ends.
                                     f.Text2.setText(u"AB");
                                   };
                                   f.Text2.setText(u"ab");
                                 },
                                 {"Change(ab)", "Change(AB)"}},
                      ChangeCase{"SelTextReplacesSelection",
                                 [](FrmEdit& f) {
                                   f.Text2.setText(u"abcd");
                                   // The selection start counts from 0: start 1 and length 2
                                   // select "bc" in "abcd", and replacing that gives "aXd" with a
                                   // single Change.
                                   f.Text2.setSelStart(1);
                                   f.Text2.setSelLength(2);
                                   f.Text2.setSelText(u"X");
                                 },
                                 {"Text2.Change(abcd)", "Text2.Change(aXd)"}},
                      ChangeCase{"SelTextAsTheSelectionChangesNothing",
                                 [](FrmEdit& f) {
                                   f.Text2.setText(u"abcd");
                                   f.Text2.setSelStart(1);
                                   f.Text2.setSelLength(2);
                                   // What counts is the resulting text, not the act of writing:
                                   // "bc" over "bc" leaves "abcd".
                                   f.Text2.setSelText(u"bc");
                                 },
                                 {"Text2.Change(abcd)"}},
                      ChangeCase{"CheckBoxValueByProgram",
                                 [](FrmEdit& f) {
                                   f.Check1.setValue(1);
                                   // The box already holds 1, so three assignments give two
                                   // Clicks.
                                   f.Check1.setValue(1);
                                   f.Check1.setValue(2);
                                 },
                                 {"Check1.Click", "Check1.Click"}},
                      ChangeCase{"LabelCaption",
                                 [](FrmEdit& f) {
                                   // One event is expected from two assignments, which holds if
                                   // the label already shows "Name" when the action begins.
                                   f.Label1.setCaption(u"Name");
                                   f.Label1.setCaption(u"Address");
                                 },
                                 {"Label1.Change"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The log is not cleared after showing the form, because the events raised during opening are the
// ones examined.
TEST(ChangeRule, DesignValuesRaiseNothing) {
  FrmEdit form;
  host::Session s;
  showOnStart(s, form);
  EXPECT_EQ(std::count(form.events.begin(), form.events.end(), "Label1.Change"), 0);
}

TEST(ChangeRule, UserEditsChangeOnlyWhenTheTextChanges) {
  FrmEdit form;
  host::Session s;
  showOnStart(s, form);
  // No control is clicked first, so the keys go to the box that has the focus after opening, which
  // the expected entries show to be Text1.
  s.type(u"ab");
  s.key("Delete");  // at the end: nothing to delete
  s.key("Backspace");
  Events changes;
  for (const std::string& e : form.events) {
    // Keeps the Change entries alone, as typing may log other events too. Four keystrokes give
    // three changes, since Delete at the end of the text removes nothing.
    if (e.find(".Change") != std::string::npos) changes.push_back(e);
  }
  EXPECT_EQ(changes, (Events{"Text1.Change(a)", "Text1.Change(ab)", "Text1.Change(a)"}));
}

TEST(ChangeRule, ClickOrSpaceTogglesACheckBoxWithOneClick) {
  FrmEdit form;
  host::Session s;
  showOnStart(s, form);
  s.click(form.Check1);
  EXPECT_EQ(form.Check1.Value(), 1);
  // Space acts on the control with the focus, so it has to follow the click on the check box. Each
  // way of toggling adds one Click, two in all.
  s.key("Space");
  EXPECT_EQ(form.Check1.Value(), 0);
  EXPECT_EQ(std::count(form.events.begin(), form.events.end(), "Check1.Click"), 2);
}

// The error raised by the assignment does not reach the test as an exception; it is read from the
// session's log. The refused 3 must leave the old value, 0, in place.
TEST(ChangeRule, CheckBoxRefusesAValueOutOfRange) {
  FrmEdit form;
  host::Session s;
  showOnStart(s, form);
  s.call([&] { form.Check1.setValue(3); });
  EXPECT_TRUE(s.logHas("# error 380: Invalid property value"));
  EXPECT_EQ(form.Check1.Value(), 0);
}

}  // namespace
}  // namespace zob_test
