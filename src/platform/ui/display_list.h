#pragma once
// The drawing surface of a picture box (or a form): the runtime's drawing state, its drawing
// operations and the list of what was drawn, in order, each entry with the state it was drawn
// with, so that a test reads it and a real host renders it.
//
// Coordinates are twips from the top left of the inner area (ScaleWidth x ScaleHeight); the
// outer size (Width x Height) adds a fixed border of kPictureBorder twips on every side.
// Text is measured by the headless metrics unless a real host passes its own, which must
// outlive the list.
// Invalid property values (DrawWidth below 1, FontSize not above 0) raise
// platform::RuntimeError(err::kInvalidPropertyValue); nothing else fails.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/text/encoding.h"

namespace platform::ui {

// The runtime's colour value: &H00BBGGRR (0 black, 255 red, &HFFFFFF white).
using Color = std::uint32_t;

struct Point {
  double x = 0;
  double y = 0;
  bool operator==(const Point&) const = default;
};

struct Font {
  Text name;
  double size = 0;  // points, fractional sizes kept as given
  bool operator==(const Font&) const = default;
};

// The size itself; raises err::kInvalidPropertyValue for a size not above 0.
double checkedFontSize(double size);

// How text is measured: the headless host's fixed-pitch rule or a real host's font.
class TextMetrics {
 public:
  virtual ~TextMetrics() = default;
  virtual double width(std::u16string_view text, const Font& font) const = 0;
  virtual double height(std::u16string_view text, const Font& font) const = 0;
};
const TextMetrics& headlessMetrics();

// Print with a line end moves to the start of the next line; without one ("Print x;") the
// position stays right after the text.
enum class PrintEnd { kNextLine, kSameLine };

// Where a Print of `text` at `at` leaves the current point.
Point positionAfterPrint(Point at, std::u16string_view text, const Font& font, PrintEnd end,
                         const TextMetrics& metrics);

// The runtime's DrawStyle values that the program sets.
enum class DrawStyle { kSolid = 0, kDash = 1 };

enum class Shape { kLine, kBox, kFilledBox, kCircle, kDot, kText };

struct DrawEntry {
  Shape shape = Shape::kLine;
  Point from;         // line start, box corner, circle centre, dot, top left of the text
  Point to;           // line end, opposite box corner; unused by the other shapes
  double radius = 0;  // circles only
  Text text;          // text only
  Color color = 0;    // the colour given to the operation, else ForeColor
  int drawWidth = 1;
  DrawStyle drawStyle = DrawStyle::kSolid;
  Font font;
  bool persistent = false;  // drawn while AutoRedraw was on: part of the Image
  bool operator==(const DrawEntry&) const = default;
};

// A picture value: what Image returns and what Picture and image controls hold. It shows
// backColor over width x height, then the background picture it had, then its entries.
struct Picture {
  double width = 0;
  double height = 0;
  Color backColor = 0;
  std::shared_ptr<const Picture> background;
  std::vector<DrawEntry> entries;
  bool isEmpty() const { return width <= 0 || height <= 0; }
};

enum class BoxStyle { kNone, kBox, kFilledBox };  // Line, Line ... B, Line ... BF

// Two screen pixels of the box's frame on every side, at 15 twips per pixel.
constexpr double kPictureBorder = 30;

class DisplayList {
 public:
  explicit DisplayList(const TextMetrics& metrics = headlessMetrics());

  // Outer size; the inner drawing size is smaller by the border on both sides (never below 0).
  void setSize(double width, double height);
  double width() const { return width_; }
  double height() const { return height_; }
  double scaleWidth() const;
  double scaleHeight() const;

  Color foreColor() const { return foreColor_; }
  void setForeColor(Color color) { foreColor_ = color; }
  // The colour Cls clears to; changing it does not erase the drawing.
  Color backColor() const { return backColor_; }
  void setBackColor(Color color) { backColor_ = color; }
  int drawWidth() const { return drawWidth_; }
  void setDrawWidth(int width);
  DrawStyle drawStyle() const { return drawStyle_; }
  void setDrawStyle(DrawStyle style) { drawStyle_ = style; }
  const Font& font() const { return font_; }
  void setFontName(const Text& name) { font_.name = name; }
  void setFontSize(double size);
  double currentX() const { return current_.x; }
  double currentY() const { return current_.y; }
  void setCurrentX(double x) { current_.x = x; }
  void setCurrentY(double y) { current_.y = y; }

  // While AutoRedraw is on, what is drawn is kept in the Image. Cls erases what was drawn
  // while it was off, and what was drawn while it was on only when it is on again.
  bool autoRedraw() const { return autoRedraw_; }
  void setAutoRedraw(bool on) { autoRedraw_ = on; }
  // The background picture. Setting it replaces everything drawn: the box then shows the
  // new picture alone. An empty picture removes the background.
  const Picture& picture() const { return picture_; }
  void setPicture(const Picture& picture);
  // The persistent image: the background picture and what was drawn while AutoRedraw was on.
  Picture image() const;

  void cls();
  // Leaves the current point at `to`.
  void line(Point from, Point to, std::optional<Color> color = {}, BoxStyle box = BoxStyle::kNone);
  // Line -(x, y): from the current point.
  void lineTo(Point to, std::optional<Color> color = {});
  // Leaves the current point at the centre.
  void circle(Point centre, double radius, std::optional<Color> color = {});
  void pset(Point at, std::optional<Color> color = {});
  void print(const Text& text, PrintEnd end = PrintEnd::kNextLine);
  double textWidth(std::u16string_view text) const;
  double textHeight(std::u16string_view text) const;

  // What the box shows, in drawing order.
  const std::vector<DrawEntry>& entries() const { return entries_; }

 private:
  // A new entry drawn with the current state; the caller fills in what its shape needs.
  DrawEntry& add(Shape shape, Point from, std::optional<Color> color);

  const TextMetrics& metrics_;
  double width_ = 0;
  double height_ = 0;
  Color foreColor_ = 0x000000;
  Color backColor_ = 0xFFFFFF;
  int drawWidth_ = 1;
  DrawStyle drawStyle_ = DrawStyle::kSolid;
  Font font_{u"ＭＳ Ｐゴシック", 9};
  Point current_;
  bool autoRedraw_ = false;
  Picture picture_;
  std::vector<DrawEntry> entries_;
};

}  // namespace platform::ui
