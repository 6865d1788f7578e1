// Rules: SetFocus is synchronous (LostFocus, then GotFocus, before it returns); a refused move is
// logged and harmless; inside a focus handler the latest SetFocus wins; Tab follows TabIndex.

#include <gtest/gtest.h>

#include "ui_test_forms.h"

namespace zob_test {
namespace {

using Events = std::vector<std::string>;

// Moves the focus from code and by keys on a running form, then compares the recorded events with
// the control that ends up focused. Each test starts with FrmEdit shown, Text1 focused and an
// empty event list, so the events it compares are its own. SetFocus is called inside s.call, as
// program code would do, while Tab goes through s.key as the user's input.
class Focus : public ::testing::Test {
 protected:
  void SetUp() override {
    showOnStart(s, form);
    form.events.clear();
  }
  FrmEdit form;
  // A second form of the same class under its own name; it is not loaded until a test does so.
  FrmEdit other{"FrmOther"};
  host::Session s;
};

TEST_F(Focus, MovesBeforeSetFocusReturns) {
  s.call([&] {
    form.Text2.SetFocus();
    form.events.push_back("returned");
  });
  // "returned" comes last, so both handlers ran inside SetFocus rather than being queued for
  // later.
  EXPECT_EQ(form.events, (Events{"Text1.LostFocus", "Text2.GotFocus", "returned"}));
  EXPECT_EQ(s.runtime().focusedControl(), &form.Text2);
  EXPECT_TRUE(s.logHas("# focus FrmEdit.Text2"));
}

TEST_F(Focus, FocusingTheFocusedControlRaisesNothing) {
  s.call([&] { form.Text1.SetFocus(); });
  EXPECT_EQ(form.events, Events{});
}

TEST_F(Focus, RefusedMovesAreLoggedAndHarmless) {
  struct Refusal {
    // Puts the control into the refused state and returns it. The lambdas spell out Control&
    // because a deduced return type would be a plain value, not a reference.
    std::function<Control&()> prepare;
    const char* logLine;
  };
  std::vector<Refusal> refusals = {
      {[&]() -> Control& {
         form.Text2.setEnabled(false);
         return form.Text2;
       },
       "# focus refused FrmEdit.Text2 (disabled)"},
      {[&]() -> Control& {
         form.Command1.setVisible(false);
         return form.Command1;
       },
       "# focus refused FrmEdit.Command1 (invisible)"},
      {[&]() -> Control& { return other.Text1; },
       "# focus refused FrmOther.Text1 (form not loaded)"},
      {[&]() -> Control& {
         // Must stay the last case: once loaded, the form could no longer give the "not loaded"
         // refusal above.
         other.Load();
         return other.Text1;
       },
       "# focus refused FrmOther.Text1 (form not shown)"},
  };
  for (const Refusal& r : refusals) {
    s.call([&] { r.prepare().SetFocus(); });
    EXPECT_TRUE(s.logHas(r.logLine)) << r.logLine;
    // Text1 keeps the focus after every refusal, even as the states set by earlier cases remain.
    EXPECT_EQ(s.runtime().focusedControl(), &form.Text1) << r.logLine;
  }
  Events afterLoad;
  EXPECT_EQ(form.events, afterLoad);
}

TEST_F(Focus, LatestSetFocusInAGotFocusHandlerWins) {
  // Replaces the recording handler, so it has to record the event itself.
  form.Text2.onGotFocus = [&] {
    form.events.push_back("Text2.GotFocus");
    form.Command2.SetFocus();
  };
  s.call([&] { form.Text2.SetFocus(); });
  // Text2 really had the focus when its handler moved it on, so it gets a LostFocus of its own.
  EXPECT_EQ(form.events,
            (Events{"Text1.LostFocus", "Text2.GotFocus", "Text2.LostFocus", "Command2.GotFocus"}));
  EXPECT_EQ(s.runtime().focusedControl(), &form.Command2);
}

TEST_F(Focus, LatestSetFocusInALostFocusHandlerWins) {
  form.Text1.onLostFocus = [&] {
    form.events.push_back("Text1.LostFocus");
    form.Command2.SetFocus();
  };
  s.call([&] { form.Text2.SetFocus(); });
  // The move to Text2 is given up before it arrives, so Text2 gets no event, and Text1 does not
  // lose the focus twice.
  EXPECT_EQ(form.events, (Events{"Text1.LostFocus", "Command2.GotFocus"}));
  EXPECT_EQ(s.runtime().focusedControl(), &form.Command2);
}

TEST_F(Focus, FocusingAControlOnAnotherFormActivatesIt) {
  s.call([&] {
    other.Show();
    form.Text2.SetFocus();
  });
  EXPECT_EQ(s.runtime().activeForm(), &form);
  EXPECT_EQ(s.runtime().focusedControl(), &form.Text2);
  // Showing the other form takes the focus from Text1. On the way back it goes straight to Text2,
  // without stopping at Text1.
  EXPECT_EQ(form.events, (Events{"Text1.LostFocus", "Form_Activate", "Text2.GotFocus"}));
  // A form that is no longer active still remembers its own focused control.
  EXPECT_EQ(other.ActiveControl(), &other.Text1);
}

TEST_F(Focus, TabFollowsTabIndexOverEnabledVisibleStops) {
  s.call([&] {
    form.Command1.setTabIndex(0);  // first, before Text1
    form.Command2.setEnabled(false);
    form.Label1.setTabIndex(1);  // a label takes no focus
  });
  std::vector<Control*> seen;
  for (const char* k : {"Tab", "Tab", "Tab", "Tab", "Shift+Tab"}) {
    s.key(k);
    seen.push_back(s.runtime().focusedControl());
  }
  // From Text1, Tab goes to Text2 and Check1, skips the disabled Command2, and wraps to Command1
  // and then Text1. Shift+Tab steps back to Command1, passing over the label.
  EXPECT_EQ(seen, (std::vector<Control*>{&form.Text2, &form.Check1, &form.Command1, &form.Text1,
                                         &form.Command1}));
}

TEST(FormFocus, AFormWithoutFocusableControlsGetsGotFocus) {
  RecordingForm bare{"FrmBare"};
  FrmEdit edit;
  host::Session s;
  s.start([&] {
    bare.Show();
    edit.Show();
  });
  EXPECT_EQ(bare.events, (Events{"Form_Load", "Form_Resize", "Form_Activate", "Form_GotFocus"}));
  // The edit form has Text1 to take the focus, so the form itself gets no GotFocus.
  EXPECT_EQ(std::count(edit.events.begin(), edit.events.end(), "Form_GotFocus"), 0);
}

}  // namespace
}  // namespace zob_test
