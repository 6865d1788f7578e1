// Forms: the order of events at Show, design values back at every load while member variables
// survive, accessors that load (logged), several instances of one class, QueryUnload, End, and
// the rule that no exception escapes a handler.

#include <gtest/gtest.h>

#include "platform/error.h"
#include "ui_test_forms.h"

namespace zob_test {
namespace {

using Events = std::vector<std::string>;

TEST(FormLifecycle, ShowRunsLoadResizeActivateThenTheFirstControlsGotFocus) {
  FrmEdit form;
  host::Session s;
  showOnStart(s, form);
  EXPECT_EQ(form.events, (Events{"Form_Load", "Form_Resize", "Form_Activate", "Text1.GotFocus"}));
  EXPECT_EQ(s.log(), (std::vector<std::string>{"# load FrmEdit", "# show FrmEdit",
                                               "# focus FrmEdit.Text1"}));
}

TEST(FormLifecycle, ControlsReturnToDesignValuesAtTheNextLoadWhileMembersSurvive) {
  FrmEdit form;
  FrmEdit keepAlive{"FrmKeep"};
  host::Session s;
  s.start([&] {
    keepAlive.Show();
    form.Show();
    form.setCaption(u"Changed");
    form.Text1.setText(u"typed");
    form.Command2.setDefault(true);
    form.swallowKeyAscii = 1;  // a member variable
    form.Unload();
    form.Load();
  });
  EXPECT_TRUE(form.isLoaded());
  EXPECT_FALSE(form.Visible());
  EXPECT_EQ(form.Caption(), u"Edit");
  EXPECT_EQ(form.Text1.Text(), u"");
  EXPECT_TRUE(form.Command1.Default());
  EXPECT_FALSE(form.Command2.Default());
  EXPECT_EQ(form.swallowKeyAscii, 1);
  EXPECT_EQ(std::count(form.events.begin(), form.events.end(), "Form_Load"), 2);
}

TEST(FormLifecycle, TheAccessorLoadsOnFirstUseAndTheLogSaysSo) {
  FormSlot<FrmEdit> frmEdit;
  FrmEdit main{"FrmMain"};
  host::Session s;
  showOnStart(s, main);
  EXPECT_FALSE(frmEdit.isLoaded());
  s.call([&] { frmEdit().Text1.setText(u"x"); });
  EXPECT_TRUE(frmEdit.isLoaded());
  EXPECT_FALSE(frmEdit.object().Visible());
  EXPECT_TRUE(s.logHas("# implicit load FrmEdit"));
  s.call([&] { frmEdit().Text1.setText(u"y"); });  // loaded already: no second load
  EXPECT_EQ(std::count(frmEdit.object().events.begin(), frmEdit.object().events.end(), "Form_Load"),
            1);
}

TEST(FormLifecycle, SeveralInstancesOfOneClassLiveSideBySide) {
  FrmEdit first{"FrmNote"};
  FrmEdit second{"FrmNote"};
  host::Session s;
  s.start([&] {
    first.Show();
    first.setCaption(u"group 1");
    second.Show();
    second.setCaption(u"group 2");
  });
  EXPECT_EQ(&s.form("FrmNote"), &second);
  s.close(second);
  EXPECT_FALSE(second.isLoaded());
  EXPECT_TRUE(first.Visible());
  EXPECT_EQ(first.Caption(), u"group 1");
  EXPECT_EQ(s.runtime().activeForm(), &first);
  EXPECT_EQ(s.waiting(), host::Waiting::Idle);
}

TEST(FormLifecycle, QueryUnloadCanRefuseTheFrameAndTheCode) {
  FrmEdit form;
  host::Session s;
  showOnStart(s, form);
  form.refuseUnload = 1;
  s.close(form);
  s.call([&] { form.Unload(); });
  EXPECT_TRUE(form.isLoaded());
  form.refuseUnload = 0;
  form.events.clear();
  s.close(form);
  EXPECT_EQ(form.events, (Events{"Form_QueryUnload(0)", "Form_Unload"}));
  EXPECT_TRUE(s.ended());  // the last form went, and with it the program
}

TEST(FormLifecycle, AShownFormCannotBeShownModally) {
  FrmEdit form;
  host::Session s;
  showOnStart(s, form);
  s.call([&] { form.Show(vbModal); });
  EXPECT_TRUE(s.logHas("# error 400: Form already displayed; can't show modally"));
  EXPECT_EQ(s.waiting(), host::Waiting::Idle);
}

TEST(FormLifecycle, TextMetricsFollowTheFontSize) {
  FrmEdit form;
  host::Session s;
  showOnStart(s, form);
  EXPECT_EQ(form.TextWidth(u"ab"), 180);
  EXPECT_EQ(form.TextHeight(u"ab"), 180);
}

// Width and Height are the frame's; the inside loses the borders, the caption and a menu bar
// while the form shows a menu.
TEST(FormLifecycle, TheInsideIsTheFrameLessBordersCaptionAndMenuBar) {
  FrmEdit form;
  FrmAsk ask;
  host::Session s;
  s.start([&] {
    form.Show();
    ask.Show();
    form.Move(0, 0, 6000, 4000);
    ask.Move(0, 0, 6000, 4000);
  });
  EXPECT_EQ(form.ScaleWidth(), 6000 - 2 * kFrameBorder);
  EXPECT_EQ(form.ScaleHeight(), 4000 - 2 * kFrameBorder - kCaptionHeight - kMenuBarHeight);
  EXPECT_EQ(ask.ScaleHeight(), 4000 - 2 * kFrameBorder - kCaptionHeight);
  s.call([&] { form.mnuEDIT.setVisible(false); });
  EXPECT_EQ(form.ScaleHeight(), ask.ScaleHeight());
}

// A form sized by its inside keeps that inside whatever the frame, menu bar included; a later
// Move sizes it by its frame again.
TEST(FormLifecycle, AFormSizedByItsInsideKeepsItAndItsFrameFollows) {
  FrmEdit form;
  FrmAsk ask;
  host::Session s;
  s.start([&] {
    form.Show();
    ask.Show();
    form.setClientSize(6000, 4000);
    ask.setClientSize(6000, 4000);
  });
  EXPECT_EQ(form.ScaleHeight(), 4000);
  EXPECT_EQ(form.Height(), 4000 + 2 * kFrameBorder + kCaptionHeight + kMenuBarHeight);
  EXPECT_EQ(ask.Height(), 4000 + 2 * kFrameBorder + kCaptionHeight);
  EXPECT_EQ(form.Width(), 6000 + 2 * kFrameBorder);
  s.call([&] { form.mnuEDIT.setVisible(false); });
  EXPECT_EQ(form.ScaleHeight(), 4000);
  EXPECT_EQ(form.Height(), ask.Height());
  s.call([&] { form.setLeft(300); });  // a move keeps the size, and so the inside
  EXPECT_EQ(form.ScaleWidth(), 6000);
  s.call([&] { form.setHeight(3000); });
  EXPECT_EQ(form.Height(), 3000);
  EXPECT_EQ(form.ScaleHeight(), 3000 - 2 * kFrameBorder - kCaptionHeight);
}

// A new size raises Resize; the same inside given again raises none.
TEST(FormLifecycle, SizingByTheInsideRaisesResizeOnlyForANewSize) {
  FrmEdit form;
  host::Session s;
  showOnStart(s, form);
  s.call([&] {
    form.Move(0, 0, 4000, 3000);
    form.events.clear();
    form.setClientSize(form.ScaleWidth(), form.ScaleHeight());
    form.setClientSize(5000, 3000);
    form.setClientSize(5000, 3000);
  });
  EXPECT_EQ(form.events, (Events{"Form_Resize"}));
}

// Centred over the form that was active when it was first shown after loading; with no owner
// shown it stays where it was put.
TEST(FormLifecycle, AFormCentredOnItsOwnerOpensOverItsMiddle) {
  FrmEdit owner;
  FrmAsk ask;
  FrmEdit alone{"FrmAlone"};
  host::Session s;
  s.start([&] {
    owner.Show();
    owner.Move(1000, 2000, 8000, 6000);
    ask.Load();
    ask.setClientSize(3000, 2000);
    ask.setCentredOnOwner(true);
    ask.Show();
  });
  EXPECT_EQ(ask.Left(), 1000 + (8000 - ask.Width()) / 2);
  EXPECT_EQ(ask.Top(), 2000 + (6000 - ask.Height()) / 2);
  s.call([&] {
    ask.Hide();
    owner.Move(0, 0, 8000, 6000);
    ask.Show();  // shown again, not loaded again: it stays put
  });
  EXPECT_EQ(ask.Left(), 1000 + (8000 - ask.Width()) / 2);
  s.call([&] {
    ask.Unload();
    owner.Hide();
    alone.Load();
    alone.Move(500, 700, 3000, 2000);
    alone.setCentredOnOwner(true);
    alone.Show();
  });
  EXPECT_EQ(alone.Left(), 500);
  EXPECT_EQ(alone.Top(), 700);
}

TEST(End, EndsAtOnceFromInsideAModalDialogWithoutUnloadEvents) {
  FrmEdit main{"FrmMain"};
  FrmEdit dialog{"FrmDialog"};
  bool afterEnd = false;
  dialog.Command1.onClick = [&] {
    try {
      End();
    } catch (const std::exception&) {
      // a handler's own catch must not stop End
    }
    afterEnd = true;
  };
  main.Command1.onClick = [&] {
    dialog.Show(vbModal);
    afterEnd = true;
  };
  host::Session s;
  showOnStart(s, main);
  s.key("Enter");
  ASSERT_EQ(s.waiting(), host::Waiting::Modal);
  main.events.clear();
  dialog.events.clear();
  s.key("Enter");
  EXPECT_TRUE(s.ended());
  EXPECT_FALSE(afterEnd);
  EXPECT_FALSE(main.isLoaded());
  EXPECT_FALSE(dialog.isLoaded());
  EXPECT_EQ(main.events, Events{});
  EXPECT_EQ(dialog.events, Events{});
  EXPECT_THROW(s.key("A"), host::Undeliverable);
}

TEST(HandlerErrors, AreReportedAndTheProgramGoesOn) {
  FrmEdit form;
  form.Command1.onClick = [] { throw RuntimeError(err::kFileNotFound, "File not found"); };
  host::Session s;
  showOnStart(s, form);
  s.key("Enter");
  EXPECT_TRUE(s.logHas("# error 53: File not found"));
  EXPECT_EQ(s.waiting(), host::Waiting::Idle);

  std::vector<std::string> reported;
  s.call([&] {
    s.runtime().setErrorReporter(
        [&](const std::exception& error) { reported.push_back(error.what()); });
  });
  s.key("Enter");
  EXPECT_EQ(reported, std::vector<std::string>{"File not found"});
  s.type(u"ok");  // still running
  EXPECT_EQ(form.Text1.Text(), u"ok");
}

TEST(Services, ClipboardJournalsEveryTextSetAndMayFail) {
  FrmEdit form;
  host::Session s;
  showOnStart(s, form);
  std::vector<Text> read;
  s.call([&] {
    read.push_back(Clipboard::GetText());
    Clipboard::SetText(u"one");
    Clipboard::SetText(u"one");
    read.push_back(Clipboard::GetText());
    Clipboard::Clear();
    read.push_back(Clipboard::GetText());
  });
  EXPECT_EQ(read, (std::vector<Text>{u"", u"one", u""}));
  EXPECT_EQ(s.journal(), (std::vector<Text>{u"one", u"one"}));

  s.host().failClipboard(521);
  int number = 0;
  s.call([&] {
    try {
      Clipboard::SetText(u"lost");
    } catch (const RuntimeError& e) {
      number = e.number();
    }
  });
  EXPECT_EQ(number, 521);
  EXPECT_EQ(s.journal().size(), 2u);
}

// The user's own text is read until the program sets one, and is not journaled.
TEST(Services, ClipboardHoldsTheUsersTextUntilTheProgramSetsOne) {
  FrmEdit form;
  host::Session s({.clipboard = u"mine"});
  showOnStart(s, form);
  std::vector<Text> read;
  s.call([&] {
    read.push_back(Clipboard::GetText());
    Clipboard::SetText(u"said");
    read.push_back(Clipboard::GetText());
    Clipboard::Clear();
    read.push_back(Clipboard::GetText());
  });
  EXPECT_EQ(read, (std::vector<Text>{u"mine", u"said", u""}));
  EXPECT_EQ(s.journal(), (std::vector<Text>{u"said"}));
}

TEST(Services, BeepIsCountedAndLogged) {
  FrmEdit form;
  host::Session s;
  showOnStart(s, form);
  s.call([] {
    Beep();
    Beep();
  });
  EXPECT_EQ(s.host().beepCount(), 2);
  EXPECT_TRUE(s.logHas("# beep"));
}

}  // namespace
}  // namespace zob_test
