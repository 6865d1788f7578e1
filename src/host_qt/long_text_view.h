#pragma once
// A multi-line text box's window. It paints the lines in sight straight from the box's text and
// keeps no index of the lines: the first line in sight is held by where it starts in the text,
// and every line it needs is found from there or from the caret, so that showing, filling,
// editing and scrolling a text of a million lines costs what is in sight, not the whole text.
// A box that wraps its lines shows each line in rows as wide as the box, and no horizontal scroll
// bar; its lines here are those rows.
// The vertical scroll bar counts the text's units; its steps and pages move by whole lines. Like
// every control's widget it only shows: the runtime edits the text and places the caret; the text
// an input method is still composing is shown at the caret.

#include <QAbstractScrollArea>
#include <QStringList>
#include <cstdint>
#include <string_view>

#include "platform/ui/textbox.h"

namespace platform::host {

class LongTextView : public QAbstractScrollArea {
 public:
  explicit LongTextView(QWidget* parent);

  // Shows the box's text, caret and selection, and scrolls the caret into sight. The view reads
  // the box's text when it paints: the box outlives its window.
  void mirror(const ui::TextBox& box);

  // Where a position of the box's text is shown: the start of its line, and the column in the
  // line's units.
  struct Place {
    int lineStart = 0;
    int column = 0;
    bool operator==(const Place&) const = default;
  };
  Place caret() const;
  Place anchor() const;
  int firstLineInSight() const;      // where it starts
  QStringList linesInSight() const;  // those wholly in sight, from the first

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void changeEvent(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

 private:
  std::u16string_view text() const;
  int lineStartOf(int position) const;
  int lineEnd(int lineStart) const;        // where the line's break starts, or the text's end
  int nextLineStart(int lineStart) const;  // -1 after the last line
  int linesUp(int lineStart, int count) const;
  int linesDown(int lineStart, int count) const;  // stops at the last line
  QString lineText(int lineStart) const;
  int rowEnd(int rowStart, int lineEnd) const;
  int margin() const;  // pixels between the frame and the text
  Place placeOf(int position) const;
  int rowsInSight() const;  // lines wholly in sight, at least one
  int rowsShown() const;    // and the line cut off at the bottom
  // The row of `lineStart` below the line `from`: -1 above it, `rows` when not in the first rows.
  int rowBelow(int from, int lineStart, int rows) const;
  int rowOf(int lineStart) const;     // below the first line in sight; rowsInSight() past the last
  void updateLine(int lineStart);     // has it painted again when it is shown
  int xOf(const Place& place) const;  // in the viewport, scrolling included
  QRect caretRect() const;
  void setVerticalRange();
  // In pixels. The longest line in sight is measured again at every key: the last line measured
  // is kept.
  int lineWidth(int lineStart) const;
  void fitHorizontalRange();
  void scrollToCaret();
  void takeScrollBarAction(int action);
  void paintLine(QPainter& painter, int lineStart, int top, const Place& caretPlace) const;

  const ui::TextBox* box_ = nullptr;
  bool wraps_ = false;
  std::uint64_t shownVersion_ = ~std::uint64_t{0};
  int caret_ = 0;  // positions of the box's text
  int anchor_ = 0;
  QString composing_;
  struct Measured {
    const ui::TextBox* box = nullptr;
    std::uint64_t textVersion = 0;
    int lineStart = -1, lineEnd = -1;
    bool operator==(const Measured&) const = default;
  };
  mutable Measured measured_;
  mutable int measuredWidth_ = 0;
};

}  // namespace platform::host
