#pragma once
// A multi-line text box's window. It paints the lines in sight straight from the box's text and
// finds where the lines begin only when the text changed, so that a text of a million lines is
// shown at once, without a second copy of it or a layout of every line. Like every control's
// widget it only shows: the runtime edits the text and places the caret; the text an input method
// is still composing is shown at the caret.

#include <QAbstractScrollArea>
#include <cstdint>
#include <vector>

#include "platform/ui/textbox.h"

namespace platform::host {

class LongTextView : public QAbstractScrollArea {
 public:
  explicit LongTextView(QWidget* parent);

  // Shows the box's text, caret and selection, and scrolls the caret into sight. The view reads
  // the box's text when it paints: the box outlives its window.
  void mirror(const ui::TextBox& box);

  // Where a position of the box's text is shown: the line, and the column in the line's units.
  struct Place {
    int line = 0;
    int column = 0;
    bool operator==(const Place&) const = default;
  };
  int lineCount() const;
  QString lineText(int line) const;
  Place caret() const;
  Place anchor() const;
  int firstLineInSight() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

 private:
  void findLines();
  Place placeOf(int position) const;
  int lineEnd(int line) const;  // where the line's break starts, or the text's end
  int linesInSight() const;
  int xOf(const Place& place) const;  // in the viewport, scrolling included
  QRect caretRect() const;
  void setScrollRanges();
  void scrollToCaret();
  void paintLine(QPainter& painter, int line, int top) const;

  const ui::TextBox* box_ = nullptr;
  std::uint64_t linesOfVersion_ = ~std::uint64_t{0};
  std::vector<int> lineStarts_{0};
  int longestLine_ = 0;
  int caret_ = 0;  // positions of the box's text
  int anchor_ = 0;
  QString composing_;
};

}  // namespace platform::host
