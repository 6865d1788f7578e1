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

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <optional>
#include <vector>

#include "platform/text/encoding.h"

namespace platform::ui {

// The runtime's colour value: &H00BBGGRR (0 black, 255 red, &HFFFFFF white), or a system colour
// &H80000000 + index.
using Color = std::uint32_t;

// The &H00BBGGRR value a colour is drawn in: a system colour is the platform's standard colour of
// its index (button face light grey, window text black, ...).
Color drawnColor(Color color);

struct Point {
  double x = 0;
  double y = 0;
  bool operator==(const Point&) const = default;
};

struct Font {
  Text name;
  double size = 0;  // points, fractional sizes kept as given
  bool bold = false;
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

// kClip draws nothing: the entries after it, up to the next kClip, are drawn only inside its
// box (from, to), within what holds the entries. A form's printed image clips each control's
// drawing to the control's area.
enum class Shape { kLine, kBox, kFilledBox, kCircle, kDot, kText, kClip };

struct DrawEntry {
  Shape shape = Shape::kLine;
  Point from;         // line start, box corner, circle centre, dot, top left of the text
  Point to;           // line end, opposite box corner (clip too); unused by the other shapes
  double radius = 0;  // circles only
  Text text;          // text only
  Color color = 0;    // the colour given to the operation, else ForeColor
  int drawWidth = 1;
  DrawStyle drawStyle = DrawStyle::kSolid;
  Font font;
  bool persistent = false;  // drawn while AutoRedraw was on: part of the Image
  bool operator==(const DrawEntry&) const = default;
};

class DrawLog;

// Drawn entries in order, as a list of values. Copies share what was drawn: a copy holds the log
// and how far into it it reaches, so keeping a picture of a large drawing costs nothing, and
// appending to any copy leaves the others as they were.
// A copy handed to another thread (through a lock) may be read there while the thread that
// draws goes on appending to the list it came from.
class DrawEntries {
 public:
  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = DrawEntry;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = DrawEntry;

    const_iterator() = default;
    DrawEntry operator*() const;
    const_iterator& operator++();
    const_iterator operator++(int) {
      const_iterator before = *this;
      ++*this;
      return before;
    }
    bool operator==(const const_iterator& other) const { return index_ == other.index_; }

   private:
    friend class DrawEntries;
    const_iterator(const DrawLog* log, std::size_t index);
    const DrawLog* log_ = nullptr;
    std::size_t index_ = 0;
    std::size_t run_ = 0;  // the log's run holding index_, so that walking the list is direct
  };
  using iterator = const_iterator;
  using value_type = DrawEntry;
  using size_type = std::size_t;

  DrawEntries() = default;
  DrawEntries(std::initializer_list<DrawEntry> entries);

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  DrawEntry operator[](std::size_t index) const;
  DrawEntry back() const { return (*this)[size_ - 1]; }
  const_iterator begin() const { return {log_.get(), 0}; }
  const_iterator end() const { return {log_.get(), size_}; }
  const_iterator iteratorAt(std::size_t index) const { return {log_.get(), index}; }

  void push_back(const DrawEntry& entry);
  void clear();
  // Keeps the entries `keep` accepts, in order.
  template <class Keep>
  void keepOnly(Keep keep) {
    DrawEntries kept;
    for (const DrawEntry& entry : *this)
      if (keep(entry)) kept.push_back(entry);
    *this = std::move(kept);
  }

  operator std::vector<DrawEntry>() const { return {begin(), end()}; }
  bool operator==(const DrawEntries& other) const;
  bool operator==(const std::vector<DrawEntry>& other) const;

 private:
  std::shared_ptr<DrawLog> log_;
  std::size_t size_ = 0;
};

// A picture value: what Image returns and what Picture and image controls hold. It shows
// backColor over width x height, then the background picture it had, then its entries.
struct Picture {
  double width = 0;
  double height = 0;
  Color backColor = 0;
  std::shared_ptr<const Picture> background;
  DrawEntries entries;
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
  const DrawEntries& entries() const { return entries_; }
  // Changes whenever the entries change otherwise than by more being drawn (a Cls, a new
  // picture), and no two lists have the same: a host that painted the first n entries under
  // this mark need paint only those after them.
  std::uint64_t redrawMark() const { return redrawMark_; }

 private:
  // An entry drawn with the current state; the caller fills in what its shape needs.
  DrawEntry styled(Shape shape, Point from, std::optional<Color> color) const;
  void add(const DrawEntry& entry);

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
  DrawEntries entries_;
  std::size_t transient_ = 0;  // entries drawn while AutoRedraw was off
  std::uint64_t redrawMark_;
};

}  // namespace platform::ui
