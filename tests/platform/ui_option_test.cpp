// Option buttons group by their container (a frame or the form): turning one on turns the others
// of its group off and raises Click once; arrows walk the group. Frames, shapes, lines and images
// only show something.

#include <gtest/gtest.h>

#include "platform/error.h"
#include "platform/ui/image_control.h"
#include "platform/ui/inert_controls.h"
#include "platform/ui/option_button.h"
#include "ui_test_forms.h"

namespace zob_test {
namespace {

using Events = std::vector<std::string>;

// Three ports in a frame (Option1, the third disabled by the test where it needs it), two
// choices directly on the form, and the inert controls.
class FrmOptions : public RecordingForm {
 public:
  // Frame1 is declared ahead of Option1 because members are built in declaration order, and
  // Option1 takes the frame as its container.
  Frame Frame1{this, "Frame1"};
  ControlArray<OptionButton> Option1{this, "Option1", 3, &Frame1};
  OptionButton optAll{this, "optAll"};
  OptionButton optRange{this, "optRange"};
  ShapeControl Shape1{this, "Shape1"};
  Line Line1{this, "Line1"};
  Image Image1{this, "Image1"};

  FrmOptions() : RecordingForm("FrmOptions") {
    // The member controls are built before this body runs, so the loop reaches the frame, the
    // buttons and the inert controls alike.
    for (Control* c : controls()) recordEvents(*c, events);
  }

 protected:
  void design() override {
    Frame1.setCaption(u"Port");
    for (int i = 0; i < 3; ++i) Option1[i].setCaption(u"COM" + numberText(i + 1));
    // One button is on in each group, Option1(0) in the frame and optAll on the form, so every
    // test starts from "10010".
    Option1[0].setValue(true);
    optAll.setValue(true);
  }
};

class Options : public ::testing::Test {
 protected:
  void SetUp() override {
    s.start([this] { form.Show(); });
    // Showing the form records its own load events; clearing them leaves each test with just what
    // it causes itself.
    form.events.clear();
  }
  // Which buttons are on, in the order Option1(0..2), optAll, optRange.
  std::string values() const {
    std::string on;
    for (int i = 0; i < 3; ++i) on += form.Option1[i].Value() ? '1' : '0';
    on += form.optAll.Value() ? '1' : '0';
    on += form.optRange.Value() ? '1' : '0';
    return on;
  }
  // The form is declared before the session, so the session that shows it is destroyed first.
  FrmOptions form;
  host::Session s;
};

TEST_F(Options, DesignValuesRaiseNothing) {
  EXPECT_EQ(values(), "10010");
  EXPECT_EQ(s.property("FrmOptions.Option1(0).Value"), u"True");
}

TEST_F(Options, TurningOneOnClearsOnlyItsOwnGroup) {
  // Option1(2) takes over from Option1(0) inside the frame while optAll on the form stays on:
  // "10010" becomes "00110".
  s.call([&] { form.Option1[2].setValue(true); });
  EXPECT_EQ(values(), "00110");
  s.call([&] { form.optRange.setValue(true); });
  EXPECT_EQ(values(), "00101");
  // The buttons that were turned off, Option1(0) and optAll, leave no event; Click comes from the
  // button turned on.
  EXPECT_EQ(form.events, (Events{"Option1(2).Click", "optRange.Click"}));
}

TEST_F(Options, OnlyARealChangeToOnRaisesClick) {
  s.call([&] {
    // The button is already on, so this changes nothing. The next call turns it off and the last
    // repeats that, which leaves the frame's group with no button on.
    form.Option1[0].setValue(true);
    form.Option1[0].setValue(false);
    form.Option1[0].setValue(false);
  });
  EXPECT_EQ(values(), "00010");
  EXPECT_EQ(form.events, Events{});
}

TEST_F(Options, ClickAndSpaceTurnAButtonOn) {
  s.click(form.Option1[1]);
  EXPECT_EQ(values(), "01010");
  s.call([&] { form.optRange.SetFocus(); });
  // Moving the focus records events too, so they are dropped before the key is pressed.
  form.events.clear();
  s.key("Space");
  EXPECT_EQ(values(), "01001");
  // Space turns the button on when the key is released, so Click follows KeyUp.
  EXPECT_EQ(form.events, (Events{"optRange.KeyDown(32,0)", "optRange.KeyPress(32)",
                                 "optRange.KeyUp(32,0)", "optRange.Click"}));
}

TEST_F(Options, ArrowsWalkTheGroupWrappingAndSkipDisabledButtons) {
  s.call([&] {
    // The focus starts on the first button, and its neighbour is disabled so that Down has
    // something to skip.
    form.Option1[0].SetFocus();
    form.Option1[1].setEnabled(false);
  });
  form.events.clear();
  s.key("Down");
  EXPECT_EQ(s.runtime().focusedControl(), &form.Option1[2]);
  EXPECT_EQ(values(), "00110");
  // The focus moves while the key is handled, so KeyDown belongs to the old button and KeyUp to
  // the new one.
  EXPECT_EQ(form.events,
            (Events{"Option1(0).KeyDown(40,0)", "Option1(0).LostFocus", "Option1(2).GotFocus",
                    "Option1(2).Click", "Option1(2).KeyUp(40,0)"}));
  // Right from the last button wraps to the first, and Up from the first wraps back to the last.
  s.key("Right");
  EXPECT_EQ(s.runtime().focusedControl(), &form.Option1[0]);
  s.key("Up");
  EXPECT_EQ(s.runtime().focusedControl(), &form.Option1[2]);
  EXPECT_EQ(values(), "00110");  // the form's own group is untouched
}

TEST_F(Options, AButtonPutIntoAFrameJoinsItsGroupAndStaysThereAfterAReload) {
  s.call([&] {
    // In the frame optRange competes with Option1(0) and no longer with optAll, so "10010" becomes
    // "00011".
    form.optRange.setContainer(&form.Frame1);
    form.optRange.setValue(true);
  });
  EXPECT_EQ(values(), "00011");
  s.call([&] {
    form.Unload();
    form.Show();
  });
  // design() gives optRange no container, so the frame found here is the one set before the
  // unload.
  EXPECT_EQ(form.optRange.container(), &form.Frame1);
  EXPECT_EQ(form.Option1[1].container(), &form.Frame1);
  EXPECT_EQ(form.optAll.container(), nullptr);
}

// A container on another form, or one that lies in the control itself, would leave it nowhere.
TEST_F(Options, AContainerThatWouldLeaveTheControlNowhereIsRefused) {
  FrmOptions other;
  struct Case {
    const char* what;
    Control* control;
    Control* container;
  };
  // Frame1 already holds Option1(0), so the second case would close a circle.
  const Case cases[] = {
      {"itself", &form.Frame1, &form.Frame1},
      {"a control inside it", &form.Frame1, &form.Option1[0]},
      {"another form's frame", &form.Line1, &other.Frame1},
  };
  for (const Case& c : cases) {
    Control* before = c.control->container();
    EXPECT_THROW(c.control->setContainer(c.container), RuntimeError) << c.what;
    // A refused call must leave the old container in place.
    EXPECT_EQ(c.control->container(), before) << c.what;
  }
}

TEST_F(Options, InertControlsKeepTheirValuesAndRefuseBadOnes) {
  s.call([&] {
    form.Shape1.setShape(3);
    form.Line1.setX2(1200);
    form.Line1.setBorderWidth(2);
  });
  EXPECT_EQ(s.property("FrmOptions.Frame1.Caption"), u"Port");
  EXPECT_EQ(s.property("FrmOptions.Shape1.Shape"), u"3");
  EXPECT_EQ(s.property("FrmOptions.Line1.X2"), u"1200");
  EXPECT_FALSE(form.Frame1.takesFocus());
  // The error raised inside the call does not reach the test as an exception; it is looked up in
  // the session's log.
  s.call([&] { form.Shape1.setShape(6); });
  EXPECT_TRUE(s.logHas("# error 380: Invalid property value"));
  s.call([&] { form.Line1.setBorderWidth(0); });
  // Both refused values, shape 6 and border width 0, leave the earlier 3 and 2 standing.
  EXPECT_EQ(form.Shape1.Shape(), 3);
  EXPECT_EQ(form.Line1.BorderWidth(), 2);
}

TEST_F(Options, AnImageTakesThePictureSizeUnlessItStretches) {
  Picture thumbnail;
  thumbnail.width = 4800;
  thumbnail.height = 2400;
  DrawEntry line;
  line.to = {100, 100};
  thumbnail.entries.push_back(line);
  s.call([&] {
    form.Image1.Move(6120, 6240, 1335, 615);
    // Stretch is turned on before the picture is set, so the width of 1335 survives a picture 4800
    // wide.
    form.Image1.setStretch(true);
    form.Image1.setPicture(thumbnail);
  });
  EXPECT_EQ(form.Image1.Width(), 1335);
  EXPECT_EQ(form.Image1.Picture().entries, thumbnail.entries);
  // Turning Stretch off resizes the control at once, without the picture being set again.
  s.call([&] { form.Image1.setStretch(false); });
  EXPECT_EQ(form.Image1.Width(), 4800);
  EXPECT_EQ(form.Image1.Height(), 2400);
  s.call([&] { form.Image1.setPicture(Picture{}); });
  EXPECT_TRUE(form.Image1.Picture().isEmpty());
  // An image that has lost its picture still takes a click.
  s.click(form.Image1);
  EXPECT_EQ(form.events.back(), "Image1.Click");
}

}  // namespace
}  // namespace zob_test
