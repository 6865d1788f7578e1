// Rules: a picture box draws through its display list (current point where each call leaves
// it), sizes its drawing area from Width/Height less the border, keeps an AutoRedraw image
// that can become its background picture, reports the mouse in twips, starts from its
// defaults at every load, and a printed form carries the boxes' drawings where they stand.

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

#include "platform/error.h"
#include "platform/ui/devices.h"
#include "platform/ui/image_control.h"
#include "platform/ui/picturebox.h"
#include "ui_test_forms.h"

namespace zob_test {
namespace {

using Events = std::vector<std::string>;

// A form with one picture box and one label, placed so that printed positions can be worked out by
// hand. The box's mouse events go into the same list as its other events, which lets a test
// compare their order.
class FrmPic : public RecordingForm {
 public:
  PictureBox Picture1{this, "Picture1"};
  Label Label1{this, "Label1"};
  FrmPic() : RecordingForm("FrmPic") {
    recordEvents(Picture1, events);
    // Builds a handler for one event name. The coordinates arrive as doubles and are cut to whole
    // twips, so 250.0 is written as "250".
    auto mouse = [this](const char* name) {
      return [this, name](int button, int shift, double x, double y) {
        events.push_back(std::string(name) + "(" + std::to_string(button) + "," +
                         std::to_string(shift) + "," + std::to_string(static_cast<int>(x)) + "," +
                         std::to_string(static_cast<int>(y)) + ")");
      };
    };
    Picture1.onMouseDown = mouse("MouseDown");
    Picture1.onMouseUpAt = mouse("MouseUp");
  }

 protected:
  void design() override {
    Move(0, 0, 6000, 4500);
    // The border takes 60 twips from each dimension, which leaves a drawing area of 3000 by 2000.
    Picture1.Move(600, 300, 3060, 2060);
    Label1.Move(120, 3000, 1200, 240);
    Label1.setCaption(u"群1");
  }
};

class PictureBoxTest : public ::testing::Test {
 protected:
  void SetUp() override { showOnStart(s, form); }
  FrmPic form;
  host::Session s;
  // The reference is bound to a member of form, so it has to be declared after it.
  PictureBox& pic = form.Picture1;
};

// Builds an entry as a box with its starting font would record it. Fields not set here keep their
// defaults; a test fills in text, colour or radius where its drawing has them.
DrawEntry entry(Shape shape, Point from, Point to = {}) {
  DrawEntry e;
  e.shape = shape;
  e.from = from;
  e.to = to;
  e.font = {u"ＭＳ Ｐゴシック", 9};
  return e;
}

TEST_F(PictureBoxTest, LinePrintAndCircleLeaveTheCurrentPointWhereTheyEnd) {
  struct Step {
    std::function<void()> draw;
    Point after;
  };
  // The steps build on each other: each draws from the point the one before it left, so their
  // order cannot change. Print with kSameLine moves right from 600 to 960, while the plain Print
  // returns to x 0 and goes down from 400 to 580, where LineTo then begins.
  const Step steps[] = {
      {[&] {
         pic.Line({100, 100}, {600, 400});
       },
       {600, 400}},
      {[&] { pic.Print(u"度数", PrintEnd::kSameLine); }, {960, 400}},  // 4 bytes x 90
      {[&] { pic.Print(u"12"); }, {0, 580}},                           // next line: 180 high
      {[&] {
         pic.LineTo({300, 700}, 255);
       },
       {300, 700}},
      {[&] {
         pic.Circle({1000, 1000}, 200);
       },
       {1000, 1000}},
      {[&] {
         pic.PSet({5, 6});
       },
       {5, 6}},
  };
  for (size_t i = 0; i < std::size(steps); ++i) {
    steps[i].draw();
    EXPECT_EQ((Point{pic.CurrentX(), pic.CurrentY()}), steps[i].after) << i;
  }
  // A text entry keeps the point where the text began, not where it ended, and LineTo records the
  // old current point as its start.
  std::vector<DrawEntry> expected = {entry(Shape::kLine, {100, 100}, {600, 400}),
                                     entry(Shape::kText, {600, 400}),
                                     entry(Shape::kText, {960, 400}),
                                     entry(Shape::kLine, {0, 580}, {300, 700}),
                                     entry(Shape::kCircle, {1000, 1000}),
                                     entry(Shape::kDot, {5, 6})};
  expected[1].text = u"度数";
  expected[2].text = u"12";
  expected[3].color = 255;
  expected[4].radius = 200;
  EXPECT_EQ(pic.entries(), expected);
  // Cls empties the list and also takes the current point back to the origin.
  pic.Cls();
  EXPECT_TRUE(pic.entries().empty());
  EXPECT_EQ((Point{pic.CurrentX(), pic.CurrentY()}), (Point{0, 0}));
}

TEST_F(PictureBoxTest, BoxesCarryTheDrawingStateOfTheirMoment) {
  pic.setForeColor(0xFF0000);
  pic.setDrawWidth(3);
  pic.setDrawStyle(DrawStyle::kDash);
  pic.setFontName(u"ＭＳ ゴシック");
  pic.setFontSize(12);
  // No colour is given, so this box takes the ForeColor set above; the next one brings its own
  // colour, which wins for that entry.
  pic.Line({0, 0}, {100, 50}, {}, BoxStyle::kBox);
  pic.Line({10, 10}, {20, 20}, 0x00FF00, BoxStyle::kFilledBox);
  ASSERT_EQ(pic.entries().size(), 2u);
  const DrawEntry& box = pic.entries()[0];
  EXPECT_EQ(box.shape, Shape::kBox);
  EXPECT_EQ(box.color, 0xFF0000u);
  EXPECT_EQ(box.drawWidth, 3);
  EXPECT_EQ(box.drawStyle, DrawStyle::kDash);
  EXPECT_EQ(box.font, (Font{u"ＭＳ ゴシック", 12}));
  EXPECT_EQ(pic.entries()[1].shape, Shape::kFilledBox);
  EXPECT_EQ(pic.entries()[1].color, 0x00FF00u);
  // At 12 points a single-byte character is 120 twips wide, so two make 240. At 9 points the same
  // measure is 90.
  EXPECT_EQ(pic.TextWidth(u"ab"), 240);
  EXPECT_EQ(pic.TextHeight(u"ab"), 240);

  // Zero is refused for both properties. ADD_FAILURE does not throw, so if one call is accepted
  // the loop still goes on to the other.
  for (auto invalid : std::vector<std::function<void()>>{[&] { pic.setDrawWidth(0); },
                                                         [&] { pic.setFontSize(0); }}) {
    try {
      invalid();
      ADD_FAILURE() << "accepted";
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.number(), err::kInvalidPropertyValue);
    }
  }
}

TEST_F(PictureBoxTest, ScaleSizeFollowsTheControlLessTheBorder) {
  EXPECT_EQ(s.property("FrmPic.Picture1.ScaleWidth"), u"3000");
  EXPECT_EQ(s.property("FrmPic.Picture1.ScaleHeight"), u"2000");
  // 1000 less the border of 60 gives 940. A height of 40 would give -20, and the drawing area
  // stops at 0 instead.
  pic.setWidth(1000);
  pic.setHeight(40);
  EXPECT_EQ(pic.ScaleWidth(), 940);
  EXPECT_EQ(pic.ScaleHeight(), 0);
  // Font size and current point hold fractions, and the property text shows them unrounded.
  pic.setFontSize(9.75);
  pic.setCurrentX(12.5);
  EXPECT_EQ(s.property("FrmPic.Picture1.FontSize"), u"9.75");
  EXPECT_EQ(s.property("FrmPic.Picture1.CurrentX"), u"12.5");
}

TEST_F(PictureBoxTest, TheAutoRedrawImageBecomesTheBackgroundPicture) {
  pic.Line({0, 0}, {10, 10});  // not part of the image
  // Drawing from here on goes into the image; the line above was made with AutoRedraw off and
  // stays out of it.
  pic.setAutoRedraw(true);
  pic.Print(u"A");
  Picture image = pic.Image();
  // The image has the size of the drawing area, 3000, not the control's 3060.
  EXPECT_EQ(image.width, 3000);
  ASSERT_EQ(image.entries.size(), 1u);
  EXPECT_EQ(image.entries[0].text, u"A");

  // With AutoRedraw off the circle is passing drawing that Cls can erase, while the picture set
  // below lies behind it.
  pic.setAutoRedraw(false);
  pic.setPicture(image);
  pic.Circle({50, 50}, 5);
  pic.Cls();  // erases the circle, keeps the background
  ASSERT_EQ(pic.shownEntries().size(), 1u);
  EXPECT_EQ(pic.shownEntries()[0].text, u"A");
  // An empty picture takes the background away, and with the circle already erased nothing is left
  // to show.
  pic.setPicture(Picture{});
  EXPECT_TRUE(pic.shownEntries().empty());
}

TEST_F(PictureBoxTest, MouseEventsInTwipsThenClickAfterTheFocus) {
  s.call([&] { pic.userMouseClick(vbLeftButton, 1, {250, 120}); });
  // The list is not cleared at the start, so it opens with the form's load events. The box has the
  // focus before MouseDown, and Click comes after MouseUp.
  EXPECT_EQ(form.events,
            (Events{"Form_Load", "Form_Resize", "Form_Activate", "Picture1.GotFocus",
                    "MouseDown(1,1,250,120)", "MouseUp(1,1,250,120)", "Picture1.Click"}));
  form.events.clear();
  // The right button raises the two mouse events but no Click, and the box gets no second
  // GotFocus.
  s.call([&] { pic.userMouseClick(vbRightButton, 0, {1, 2}); });
  EXPECT_EQ(form.events, (Events{"MouseDown(2,0,1,2)", "MouseUp(2,0,1,2)"}));
}

TEST_F(PictureBoxTest, ALoadStartsFromTheDefaults) {
  pic.setForeColor(255);
  pic.setAutoRedraw(true);
  pic.Line({0, 0}, {1, 1});
  // The list, ForeColor and AutoRedraw are changed outside design(), so the reload drops them,
  // while the size design() sets is there again.
  s.call([&] {
    form.Unload();
    form.Show();
  });
  EXPECT_TRUE(pic.entries().empty());
  EXPECT_EQ(pic.ForeColor(), 0u);
  EXPECT_FALSE(pic.AutoRedraw());
  EXPECT_EQ(pic.ScaleWidth(), 3000);
}

TEST_F(PictureBoxTest, PrintFormPutsTheDrawingWhereTheBoxStands) {
  // The line is drawn into the image and then made the background, and the text is printed over it
  // with AutoRedraw off. The page must therefore gather both layers, background first.
  pic.setAutoRedraw(true);
  pic.Line({0, 0}, {100, 100});
  pic.setPicture(pic.Image());  // as the distribution form does before printing
  pic.setAutoRedraw(false);
  pic.Print(u"x");  // where the line left the current point
  form.PrintForm();
  // The page is read after the box has lost its picture, so it has to hold the line on its own.
  pic.setPicture(Picture{});

  Printer& printer = ui::printer();
  ASSERT_EQ(printer.documents().size(), 1u);
  const PrintedPage& page = printer.documents()[0].pages.at(0);
  ASSERT_EQ(page.pictures.size(), 1u);
  const Picture& image = page.pictures[0].picture;
  // The page's picture covers the whole form, and positions in it count from the form's corner.
  EXPECT_EQ(image.width, 6000);
  EXPECT_EQ(image.height, 4500);
  // Half of the 60-twip border lies on each side, so the box at 600,300 has its inside at 630,330.
  // The line's start 0,0 lands there, and the text printed at 100,100 lands at 730,430.
  std::vector<std::pair<Shape, Point>> drawn;
  for (const DrawEntry& e : image.entries) drawn.push_back({e.shape, e.from});
  // The drawing clipped to the box's inside, the rest of the form to the form.
  EXPECT_EQ(drawn, (std::vector<std::pair<Shape, Point>>{{Shape::kClip, {630, 330}},
                                                         {Shape::kFilledBox, {600, 300}},
                                                         {Shape::kLine, {630, 330}},
                                                         {Shape::kText, {730, 430}},
                                                         {Shape::kClip, {0, 0}},
                                                         {Shape::kFilledBox, {120, 3000}},
                                                         {Shape::kText, {120, 3000}}}));
  // The clip ends at 630 + 3000 and 330 + 2000, the far corner of the drawing area.
  EXPECT_EQ(image.entries[0].to, (Point{3630, 2330}));
  EXPECT_EQ(image.entries[2].to, (Point{730, 430}));
  // The second clip opens the whole form again; without it the label at 120,3000 would fall
  // outside the box's clip and vanish.
  EXPECT_EQ(image.entries[4].to, (Point{6000, 4500}));
  EXPECT_EQ(image.entries.back().text, u"群1");

  // A failing printer makes PrintForm throw, and no half-made document joins the list.
  printer.setFailing(true);
  EXPECT_THROW(form.PrintForm(), RuntimeError);
  EXPECT_EQ(printer.documents().size(), 1u);
}

// A thumbnail shown stretched to half its picture's size and a button, on an orange face.
class FrmThumb : public RecordingForm {
 public:
  Image Image1{this, "Image1"};
  CommandButton Command1{this, "Command1"};
  FrmThumb() : RecordingForm("FrmThumb") {}

 protected:
  void design() override {
    Move(0, 0, 6000, 4500);
    setBackColor(0x0080FF);
    Image1.setStretch(true);
    // 1500 by 1000 is half of the 3000 by 2000 chart the test puts in, so its drawing is scaled by
    // one half.
    Image1.Move(1000, 500, 1500, 1000);
    Command1.setCaption(u"終(ESC)");
    Command1.Move(3000, 3000, 900, 375);
  }
};

// The picture PrintForm prints of `form`, shown in a run of its own, once `prepare` has run.
Picture printedForm(
    Form& form, const std::function<void()>& prepare = [] {}) {
  // The session lives only for this call. The form belongs to the caller and must outlive it.
  host::Session s;
  showOnStart(s, form);
  // The preparation runs after the form is shown, since loading would put control properties back
  // to their defaults and design values.
  s.call([&] {
    prepare();
    form.PrintForm();
  });
  // The picture is returned by value, so the caller has its own after the session ends.
  return ui::printer().documents().at(0).pages.at(0).pictures.at(0).picture;
}

TEST(PrintForm, APrintedFormDrawsItsFaceImagesAndButtons) {
  FrmThumb form;
  // The line runs from corner to corner. Halved and moved to the image's place, its end 3000,2000
  // becomes 1000 + 1500 and 500 + 1000, or 2500,1500.
  Picture chart{3000, 2000, 0xC0FFC0, nullptr, {entry(Shape::kLine, {0, 0}, {3000, 2000})}};
  const Picture image = printedForm(form, [&] { form.Image1.setPicture(chart); });
  // The form's face is the picture's back colour and needs no filled box among the entries.
  EXPECT_EQ(image.backColor, 0x0080FFu);
  std::vector<std::tuple<Shape, Point, Point, Color>> drawn;
  // The caption is centred in the 900 by 375 button: (900 - 630) / 2 = 135 and (375 - 180) / 2 =
  // 97.5, added to 3000,3000. The raised edge runs from 3015 to 3870, 30 short of the right side
  // at 3900.
  for (const DrawEntry& e : image.entries) drawn.push_back({e.shape, e.from, e.to, e.color});
  EXPECT_EQ(drawn, (std::vector<std::tuple<Shape, Point, Point, Color>>{
                       {Shape::kClip, {1000, 500}, {2500, 1500}, 0},
                       {Shape::kFilledBox, {1000, 500}, {2500, 1500}, 0xC0FFC0},
                       {Shape::kLine, {1000, 500}, {2500, 1500}, 0},
                       {Shape::kClip, {0, 0}, {6000, 4500}, 0},
                       {Shape::kFilledBox, {3000, 3000}, {3900, 3375}, 0x8000000F},
                       {Shape::kBox, {3000, 3000}, {3900, 3375}, 0x80000008},
                       // raised: lit above and left, shaded below and right, a pixel inside
                       {Shape::kLine, {3015, 3015}, {3870, 3015}, 0xFFFFFF},
                       {Shape::kLine, {3015, 3015}, {3015, 3345}, 0xFFFFFF},
                       {Shape::kLine, {3015, 3345}, {3870, 3345}, 0x808080},
                       {Shape::kLine, {3870, 3015}, {3870, 3345}, 0x808080},
                       // the caption in the middle: 630 twips wide and 180 high headless
                       {Shape::kText, {3135, 3097.5}, {}, 0x80000008}}));
  EXPECT_EQ(image.entries.back().text, u"終(ESC)");
}

// A label narrower than its caption: five full-width characters a line, headless.
class FrmNote : public RecordingForm {
 public:
  Label Label1{this, "Label1"};
  FrmNote() : RecordingForm("FrmNote") {}

 protected:
  void design() override {
    Move(0, 0, 6000, 4500);
    Label1.setCaption(u"左右の幅を超える見出し");
    // A full-width character takes 180 twips, so five fill 900 of the 1000 and a sixth would need
    // 1080. The caption's eleven characters break into five, five and one.
    Label1.Move(300, 600, 1000, 600);
  }
};

TEST(PrintForm, APrintedLabelShowsItsCaptionInTheLinesItIsLaidOutIn) {
  FrmNote form;
  const Picture image = printedForm(form);
  std::vector<std::pair<Text, Point>> texts;
  // Clips and fills are left out, since the test is about the text lines alone. Each line is an
  // entry of its own, 180 twips below the one before: 600, 780, 960.
  for (const DrawEntry& e : image.entries)
    if (e.shape == Shape::kText) texts.emplace_back(e.text, e.from);
  EXPECT_EQ(texts,
            (std::vector<std::pair<Text, Point>>{
                {u"左右の幅を", {300, 600}}, {u"超える見出", {300, 780}}, {u"し", {300, 960}}}));
}

// A title box inside a picture, wrapping its lines and narrower than two characters: printed inside
// the picture's border, a character a line, clipped to the box within the picture.
class FrmTitled : public RecordingForm {
 public:
  PictureBox Picture1{this, "Picture1"};
  TextBox Text2{this, "Text2"};
  FrmTitled() : RecordingForm("FrmTitled") {}

 protected:
  void design() override {
    Move(0, 0, 6000, 4500);
    Picture1.Move(120, 0, 3000, 2000);
    // From here the box's position counts from the inside of the picture, so x is 120 + 30 + 240 =
    // 390 and y is 0 + 30 + 360 = 390 on the form.
    Text2.setContainer(&Picture1);
    Text2.setMultiLine(true);
    Text2.setWrapsLines(true);
    Text2.Move(240, 360, 372, 1500);
    // At 12 points a full-width character is 240 twips wide; two would need 480 and the box has
    // 372, so each line holds one.
    Text2.setFontSize(12);
  }
};

TEST(PrintForm, ABoxInsideAPictureStandsWithinItsBorderWrappedAndClipped) {
  FrmTitled form;
  const Picture image = printedForm(form, [&] { form.Text2.setText(u"記録値"); });
  std::vector<std::pair<Shape, Point>> drawn;
  for (const DrawEntry& e : image.entries) drawn.push_back({e.shape, e.from});
  // Each clip is followed by one that opens the form again, so the picture's own clip does not
  // carry over to the text box, which sets its own.
  EXPECT_EQ(drawn, (std::vector<std::pair<Shape, Point>>{{Shape::kClip, {150, 30}},
                                                         {Shape::kFilledBox, {120, 0}},
                                                         {Shape::kClip, {0, 0}},
                                                         {Shape::kClip, {390, 390}},
                                                         {Shape::kFilledBox, {390, 390}},
                                                         {Shape::kText, {390, 390}},
                                                         {Shape::kClip, {0, 0}}}));
  EXPECT_EQ(image.entries[0].to, (Point{3090, 1970}));  // the picture's inside
  // 390 + 372 and 390 + 1500; the box lies wholly within the picture, so its clip is not cut down
  // further.
  EXPECT_EQ(image.entries[3].to, (Point{762, 1890}));   // the box, inside the picture
  // Unlike the label's lines, the wrapped text is one entry, with a carriage return at each break.
  EXPECT_EQ(image.entries[5].text, u"記\r録\r値");
}

// System colours are drawn in the platform's standard colours; other values as they are.
TEST(DrawnColor, SystemColoursAreThePlatformsOwn) {
  // The high bit marks a system colour and the low part is its index; an index that does not exist
  // is drawn black. Plain colours hold blue in the high byte and red in the low one, so 0xD77800
  // is a strong blue.
  const std::pair<Color, Color> cases[] = {
      {0x8000000F, 0xF0F0F0},  // button face
      {0x80000008, 0x000000},  // window text
      {0x80000005, 0xFFFFFF},  // window
      {0x80000012, 0x000000},  // button text
      {0x8000000D, 0xD77800},  // highlight
      {0x80000018, 0xE1FFFF},  // tool tip back
      {0x800000FF, 0x000000},  // no such index
      {0x0080FF, 0x0080FF},   {0xFFFFFF, 0xFFFFFF},
  };
  // A mismatch is reported with the given colour in hexadecimal, as the table writes it.
  for (auto [given, drawn] : cases) EXPECT_EQ(drawnColor(given), drawn) << std::hex << given;
}

}  // namespace
}  // namespace zob_test
