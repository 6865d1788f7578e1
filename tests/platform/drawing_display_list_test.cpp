/*
 * Checks the list that records what is drawn in a picture box: lines, boxes, circles, dots and
 * text. Drawing calls add entries that carry the pen, colour and font in force at that moment, and
 * move a current point from which the next call may start. AutoRedraw decides whether an entry is
 * kept in the image and survives a later clear. The last tests check that copies of the entries
 * stay unchanged while the list grows, on another thread too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <thread>
#include <vector>

#include "platform/error.h"
#include "platform/ui/display_list.h"

namespace platform::ui {
namespace {

constexpr Color kRed = 255;
constexpr Color kBarColor = 7;

// A list with a known size and font for the tests to start from. At size 10 a half-width character
// measures 100 wide, a full-width one 200, and a line is 200 high; the expected positions below
// rest on these numbers.
DisplayList gothic10() {
  DisplayList list;
  list.setSize(10650, 6012);
  list.setFontName(u"ＭＳ ゴシック");
  list.setFontSize(10);
  return list;
}

TEST(DisplayList, EachOperationLeavesTheCurrentPointWhereTheRuntimeDid) {
  DisplayList list = gothic10();
  // The steps share one list and run in order, each starting from the point the one before left,
  // so they cannot be reordered. "A001" starts at (300, 400) and ends its line at (0, 400 + 200).
  // "山a" is 200 + 100 wide, so x goes from 50 to 350. The empty print moves (7, 8) to (0, 208).
  struct Step {
    const char* what;
    std::function<void()> draw;
    Point current;
  } steps[] = {
      {"line ends at its end point",
       [&] {
         list.line({100, 200}, {300, 400}, kRed);
       },
       {300, 400}},
      {"text starts there, next line", [&] { list.print(u"A001"); }, {0, 600}},
      {"circle leaves the centre",
       [&] {
         list.circle({50, 60}, 15, kRed);
       },
       {50, 60}},
      {"print with ; stays after the text",
       [&] { list.print(u"山a", PrintEnd::kSameLine); },
       {350, 60}},
      {"line from the current point",
       [&] {
         list.lineTo({500, 500});
       },
       {500, 500}},
      {"box leaves the second corner",
       [&] {
         list.line({1, 2}, {3, 4}, {}, BoxStyle::kBox);
       },
       {3, 4}},
      {"dot leaves the point",
       [&] {
         list.pset({7, 8});
       },
       {7, 8}},
      {"an empty print only ends the line", [&] { list.print(u""); }, {0, 208}},
  };
  for (const Step& step : steps) {
    step.draw();
    EXPECT_EQ((Point{list.currentX(), list.currentY()}), step.current) << step.what;
  }

  const auto& e = list.entries();
  // Eight steps give seven entries, so the indexes below follow the order of the steps.
  ASSERT_EQ(e.size(), 7u);  // the empty print draws nothing
  EXPECT_EQ(e[0].shape, Shape::kLine);
  EXPECT_EQ(e[0].from, (Point{100, 200}));
  EXPECT_EQ(e[0].to, (Point{300, 400}));
  EXPECT_EQ(e[0].color, kRed);
  EXPECT_EQ(e[1].shape, Shape::kText);
  EXPECT_EQ(e[1].text, u"A001");
  EXPECT_EQ(e[1].from, (Point{300, 400}));
  EXPECT_EQ(e[1].color, 0u) << "text takes ForeColor";
  EXPECT_EQ(e[1].font, (Font{u"ＭＳ ゴシック", 10}));
  EXPECT_EQ(e[2].shape, Shape::kCircle);
  EXPECT_EQ(e[2].from, (Point{50, 60}));
  EXPECT_EQ(e[2].radius, 15);
  EXPECT_EQ(e[4].from, (Point{350, 60})) << "Line -(x, y) starts at the current point";
  EXPECT_EQ(e[6].shape, Shape::kDot);
}

TEST(DisplayList, EntriesKeepTheStateTheyWereDrawnWith) {
  DisplayList list = gothic10();
  list.setForeColor(0x00FF00);
  list.setDrawWidth(5);
  list.setDrawStyle(DrawStyle::kDash);
  list.line({0, 0}, {10, 10});
  // Changing the pen, font and colour after the first line shows that its entry holds its own
  // values and does not look them up in the list later.
  list.setDrawWidth(1);
  list.setDrawStyle(DrawStyle::kSolid);
  list.setFontSize(8);
  list.setForeColor(0);
  list.circle({5, 5}, 15, kRed);

  const auto& e = list.entries();
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ(e[0].color, 0x00FF00u) << "no colour given: ForeColor";
  EXPECT_EQ(e[0].drawWidth, 5);
  EXPECT_EQ(e[0].drawStyle, DrawStyle::kDash);
  EXPECT_EQ(e[0].font.size, 10);
  EXPECT_EQ(e[1].color, kRed);
  EXPECT_EQ(e[1].drawWidth, 1);
  EXPECT_EQ(e[1].drawStyle, DrawStyle::kSolid);
  EXPECT_EQ(e[1].font.size, 8);
}

TEST(DisplayList, BoxAndFilledBoxKeepBothCorners) {
  DisplayList list = gothic10();
  // The first corner lies below the second (4500 against 3000). The corners are kept in the order
  // given, not sorted into top left and bottom right.
  list.line({1150, 4500}, {1490, 3000}, kBarColor, BoxStyle::kFilledBox);
  list.line({10, 20}, {30, 40}, {}, BoxStyle::kBox);

  const auto& e = list.entries();
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ(e[0].shape, Shape::kFilledBox);
  EXPECT_EQ(e[0].from, (Point{1150, 4500}));
  EXPECT_EQ(e[0].to, (Point{1490, 3000}));
  EXPECT_EQ(e[0].color, kBarColor);
  EXPECT_EQ(e[1].shape, Shape::kBox);
  // No colour was given, so the box takes ForeColor, which is still 0.
  EXPECT_EQ(e[1].color, 0u);
}

TEST(DisplayList, ClsErasesTheDrawingAndGoesBackToTheTopLeft) {
  DisplayList list = gothic10();
  // With AutoRedraw on, clearing also removes the kept entries, so both the screen list and the
  // image must come out empty.
  list.setAutoRedraw(true);
  list.line({0, 0}, {100, 100});
  list.print(u"x");
  list.cls();
  EXPECT_TRUE(list.entries().empty());
  EXPECT_TRUE(list.image().entries.empty());
  EXPECT_EQ((Point{list.currentX(), list.currentY()}), (Point{0, 0}));
}

TEST(DisplayList, ImageKeepsOnlyWhatWasDrawnWhileAutoRedrawWasOn) {
  DisplayList list = gothic10();
  list.setBackColor(0xC0FFC0);
  list.setAutoRedraw(true);
  list.line({0, 0}, {100, 100});
  list.setAutoRedraw(false);
  // Drawn with AutoRedraw off: it is in the entries but must not reach the image.
  list.circle({50, 50}, 15);

  EXPECT_EQ(list.entries().size(), 2u) << "both are on screen";
  Picture image = list.image();
  ASSERT_EQ(image.entries.size(), 1u);
  EXPECT_EQ(image.entries[0].shape, Shape::kLine);
  EXPECT_EQ(image.backColor, 0xC0FFC0u);
  // The image has the size of the drawing area inside the border, not the outer size.
  EXPECT_EQ(image.width, list.scaleWidth());
  EXPECT_EQ(image.height, list.scaleHeight());

  // Cls with AutoRedraw off leaves what was drawn while it was on.
  list.cls();
  // The circle is gone and the line remains, marked persistent because of how AutoRedraw stood
  // when it was drawn.
  ASSERT_EQ(list.entries().size(), 1u);
  EXPECT_TRUE(list.entries()[0].persistent);
}

TEST(DisplayList, ClsFallsBackToTheBackgroundPicture) {
  DisplayList list = gothic10();
  list.setAutoRedraw(true);
  list.line({0, 0}, {100, 100}, kRed);
  // Taken before setPicture empties the list, so it still holds the red line.
  Picture thumbnail = list.image();

  list.setPicture(thumbnail);
  EXPECT_TRUE(list.entries().empty()) << "the picture replaces the drawing";
  list.circle({10, 10}, 5);
  list.cls();
  // AutoRedraw is still on, so the circle was a kept entry and is erased. The background picture
  // is not among the entries and survives.
  EXPECT_TRUE(list.entries().empty());
  Picture image = list.image();
  ASSERT_TRUE(image.background);
  // The line is found one level down, in the image's background, since the box itself has nothing
  // drawn on it now.
  ASSERT_EQ(image.background->entries.size(), 1u);
  EXPECT_EQ(image.background->entries[0].color, kRed);

  // Setting an empty picture takes the background away, and later images have none.
  list.setPicture(Picture{});
  EXPECT_TRUE(list.picture().isEmpty());
  EXPECT_FALSE(list.image().background);
}

TEST(DisplayList, ScaleSizeIsTheOuterSizeLessTheBorder) {
  DisplayList list;
  list.setSize(10650, 6012);
  EXPECT_EQ(list.width(), 10650);
  EXPECT_EQ(list.height(), 6012);
  EXPECT_EQ(list.scaleWidth(), 10650 - 2 * kPictureBorder);
  EXPECT_EQ(list.scaleHeight(), 6012 - 2 * kPictureBorder);
  // Smaller than the two borders together, so the inner size stops at 0 and does not go negative.
  list.setSize(40, 10);
  EXPECT_EQ(list.scaleWidth(), 0);
  EXPECT_EQ(list.scaleHeight(), 0);
}

TEST(DisplayList, TextIsMeasuredInTheCurrentFont) {
  DisplayList list = gothic10();
  EXPECT_EQ(list.textWidth(u"0123456789"), 1000);
  EXPECT_EQ(list.textWidth(u"山"), 200);
  EXPECT_EQ(list.textHeight(u"0"), 200);
  // Fractional sizes are not rounded: at 9.6 a half-width character is 96 wide, so two make 192.
  list.setFontSize(9.6);
  EXPECT_DOUBLE_EQ(list.textWidth(u"ab"), 192);
}

TEST(DisplayList, ARealHostsMetricsMoveThePrintPosition) {
  // Gives widths and heights unlike the built-in ones, so that a position computed without asking
  // it would show. It is declared before the list and so outlives it.
  struct Wide : TextMetrics {
    double width(std::u16string_view text, const Font&) const override {
      return 1000.0 * text.size();
    }
    double height(std::u16string_view, const Font&) const override { return 77; }
  } wide;
  DisplayList list(wide);
  list.print(u"ab", PrintEnd::kSameLine);
  // Two characters at 1000 each. The next print ends the line, which puts x back to 0 and moves y
  // down by the 77 this class reports.
  EXPECT_EQ(list.currentX(), 2000);
  list.print(u"c");
  EXPECT_EQ((Point{list.currentX(), list.currentY()}), (Point{0, 77}));
  EXPECT_EQ(list.textWidth(u"xyz"), 3000);
}

TEST(DisplayList, InvalidPropertyValuesAreRefused) {
  DisplayList list = gothic10();
  struct Case {
    const char* what;
    std::function<void()> set;
  } cases[] = {{"DrawWidth 0", [&] { list.setDrawWidth(0); }},
               {"FontSize 0", [&] { list.setFontSize(0); }},
               {"FontSize negative", [&] { list.setFontSize(-1); }}};
  for (const Case& c : cases) {
    try {
      c.set();
      // Reached only if the setter did not throw; without it an accepted value would pass
      // unnoticed.
      ADD_FAILURE() << c.what << " was accepted";
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.number(), err::kInvalidPropertyValue) << c.what;
    }
  }
  // A refused value must leave the earlier one in place.
  EXPECT_EQ(list.drawWidth(), 1);
  EXPECT_EQ(list.font().size, 10);
}

TEST(DisplayList, AnImageKeepsWhatItShowedWhileTheBoxDrawsOnAndIsCleared) {
  DisplayList list = gothic10();
  list.setAutoRedraw(true);
  list.line({0, 0}, {100, 100});
  list.lineTo({200, 50});
  const Picture before = list.image();
  // A plain vector of the two segments, independent of the list's storage, to compare the image
  // with after each change.
  const std::vector<DrawEntry> shown = before.entries;

  list.lineTo({300, 300});  // continues the same polyline
  list.print(u"r1");
  // The new segment joins the polyline the image already shows, yet the image must still end at
  // its second segment.
  EXPECT_EQ(before.entries, shown);
  EXPECT_EQ(list.entries().size(), 4u);

  Picture later = list.image();
  DrawEntry mark;
  mark.shape = Shape::kDot;
  // Now both sides add to what was one log of four entries: the copy gets a dot and the box a
  // circle, and neither may see the other's.
  later.entries.push_back(mark);
  list.circle({5, 5}, 15);
  EXPECT_EQ(later.entries.back(), mark) << "the box's drawing does not reach the copy";
  EXPECT_EQ(list.entries().back().shape, Shape::kCircle) << "nor the copy's the box";

  list.cls();
  EXPECT_EQ(before.entries, shown);
  // The four copied entries and the dot; clearing the box takes nothing from its copies.
  EXPECT_EQ(later.entries.size(), 5u);
}

TEST(DisplayList, EntriesComeBackAsDrawnWhateverTheirShapeAndStyle) {
  DisplayList list = gothic10();
  list.setAutoRedraw(true);
  list.line({0, 0}, {10, 10});
  list.lineTo({20, 0});
  list.setDrawStyle(DrawStyle::kDash);
  list.lineTo({30, 10});  // same point, other style: a polyline of its own
  // Starts where the dashed line ended but in another colour, so it must come back as an entry
  // with its own colour.
  list.line({30, 10}, {40, 0}, kRed);
  list.line({40, 0}, {50, 50}, kRed, BoxStyle::kFilledBox);
  // Continues from the filled box's second corner, (50, 50), with no polyline before it to extend.
  list.lineTo({60, 60}, kRed);
  list.setDrawWidth(3);
  list.circle({70, 70}, 15.5);
  list.pset({80, 80});
  // The text and the line after it are drawn with AutoRedraw off, so they are expected with
  // persistent false.
  list.setAutoRedraw(false);
  list.print(u"群1");
  list.setFontSize(12);
  list.line({1, 2}, {3, 4});

  std::vector<DrawEntry> expected;
  // Appends one expected entry and returns a pointer to it for the fields only some shapes have,
  // such as radius or text. The next call may move the vector's storage, so the pointer is used at
  // once and not kept.
  auto entry = [&](Shape shape, Point from, Point to, Color color, DrawStyle style, int width,
                   double size, bool kept) {
    DrawEntry e;
    e.shape = shape;
    e.from = from;
    e.to = to;
    e.color = color;
    e.drawStyle = style;
    e.drawWidth = width;
    e.font = {u"ＭＳ ゴシック", size};
    e.persistent = kept;
    expected.push_back(e);
    return &expected.back();
  };
  const DrawStyle solid = DrawStyle::kSolid, dash = DrawStyle::kDash;
  entry(Shape::kLine, {0, 0}, {10, 10}, 0, solid, 1, 10, true);
  entry(Shape::kLine, {10, 10}, {20, 0}, 0, solid, 1, 10, true);
  entry(Shape::kLine, {20, 0}, {30, 10}, 0, dash, 1, 10, true);
  entry(Shape::kLine, {30, 10}, {40, 0}, kRed, dash, 1, 10, true);
  entry(Shape::kFilledBox, {40, 0}, {50, 50}, kRed, dash, 1, 10, true);
  entry(Shape::kLine, {50, 50}, {60, 60}, kRed, dash, 1, 10, true);
  entry(Shape::kCircle, {70, 70}, {}, 0, dash, 3, 10, true)->radius = 15.5;
  entry(Shape::kDot, {80, 80}, {}, 0, dash, 3, 10, true);
  entry(Shape::kText, {80, 80}, {}, 0, dash, 3, 10, false)->text = u"群1";
  // The font size of 12 is expected on a line too: an entry records the whole state, even what its
  // shape does not draw with.
  entry(Shape::kLine, {1, 2}, {3, 4}, 0, dash, 3, 12, false);

  const DrawEntries& drawn = list.entries();
  EXPECT_EQ(drawn, expected);
  // Reads by index from the last entry to the first, so that access by position is checked apart
  // from walking forward.
  for (size_t k = expected.size(); k-- > 0;) EXPECT_EQ(drawn[k], expected[k]) << k;

  // An entry built by hand keeps the fields its shape does not use.
  DrawEntries byHand;
  // Entry 7 is the dot, which uses neither an end point nor text; both are set here and must come
  // back.
  DrawEntry odd = expected[7];
  odd.to = {1, 1};
  odd.text = u"x";
  byHand.push_back(expected[0]);
  byHand.push_back(odd);
  // This segment starts where expected[0] ended, but another entry lies between them, so the order
  // must be kept.
  byHand.push_back(expected[1]);
  EXPECT_EQ(byHand, (std::vector<DrawEntry>{expected[0], odd, expected[1]}));
}

// A window paints a copy of the entries on a thread of its own while the job goes on drawing:
// each copy reads back what was drawn up to it, however much is drawn meanwhile (new polylines,
// styles, texts and whole entries past the first blocks of the log).
TEST(DrawEntries, ACopyReadOnAnotherThreadWhileTheListGrowsReadsWhatWasDrawn) {
  std::vector<DrawEntry> all;
  Point at;
  for (int k = 0; k < 60000; ++k) {
    DrawEntry e;
    // Each entry normally starts where the last one ended, so most of the lines form long
    // polylines. The conditions below break these at different intervals, which mixes the kinds of
    // entries.
    e.from = at;
    e.to = at = {static_cast<double>(k % 97), static_cast<double>(k % 89)};
    // The integer division holds a colour for 500 entries: k = 499 gives 0, k = 500 gives 1, and
    // after 7 colours it starts over.
    e.color = static_cast<Color>(k / 500 % 7);
    if (k % 40 == 0) e.from = {-1, -1};  // a polyline of its own
    if (k % 300 == 0) {
      e.shape = Shape::kText;
      e.to = {};
      // The text length varies from 2 to 10 characters; k = 300 gives the two characters and three
      // x.
      e.text = u"記録" + std::u16string(k % 9, u'x');
    }
    if (k % 700 == 0) e.radius = 2;  // a field its shape does not use: kept whole
    all.push_back(e);
  }
  DrawEntries drawn;
  std::size_t next = 0;
  // Adds the entries from next up to end, and leaves next as the number drawn so far.
  const auto drawUpTo = [&](std::size_t end) {
    for (; next < end; ++next) drawn.push_back(all[next]);
  };
  drawUpTo(10);
  // The list doubles each round, so the copies hold 10, 20, 40 and so on up to 40960 entries
  // before the last round stops at 60000.
  while (next < all.size()) {
    // Taken on the drawing thread before the reader starts; the list is never copied while it is
    // being added to.
    const DrawEntries copy = drawn;
    std::size_t differing = 0;
    std::thread reader([&copy, &all, &differing] {
      std::size_t k = 0;
      // Counts the differences without any test macros on the reader thread; the result is checked
      // after the join.
      for (const DrawEntry& entry : copy) differing += !(entry == all[k++]);
    });
    // Runs while the reader may still be walking the copy, at least doubling nothing but the list
    // itself; the reader touches only the copy, all and its counter.
    drawUpTo(std::min(all.size(), next * 2));
    // The join comes before differing is read and before the copy goes at the end of the round, as
    // the thread holds references to both.
    reader.join();
    EXPECT_EQ(differing, 0u) << "copy of " << copy.size();
  }
  // The growing list itself must also be whole after the copies taken from it.
  EXPECT_EQ(drawn, all);
}

}  // namespace
}  // namespace platform::ui
