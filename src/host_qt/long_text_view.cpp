#include "host_qt/long_text_view.h"

#include <QInputMethodEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <algorithm>

#include "host_qt/qt_text.h"
#include "platform/text/line_breaks.h"

namespace platform::host {
namespace {

constexpr int kMargin = 4;  // pixels between the frame and the text
// A box that wraps keeps the text a pixel off its frame: the narrow title boxes hold one
// character a row.
constexpr int kWrappedMargin = 1;

// The vertical scroll bar counts the text's units, so that a step of a line in a long text seldom
// moves its slider by a pixel: it is painted again only when it would look different.
class UnitScrollBar : public QScrollBar {
 public:
  UnitScrollBar() : QScrollBar(Qt::Vertical) {}

 protected:
  void sliderChange(SliderChange change) override {
    if (change == SliderValueChange && look() == paintedLook_) return;
    QScrollBar::sliderChange(change);
  }

  void paintEvent(QPaintEvent* event) override {
    paintedLook_ = look();
    QScrollBar::paintEvent(event);
  }

 private:
  struct Look {
    QRect slider;
    bool atMinimum = false, atMaximum = false;  // the arrows at the ends may look disabled
    bool operator==(const Look&) const = default;
  };

  Look look() const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    return {
        style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this),
        value() == minimum(), value() == maximum()};
  }

  Look paintedLook_;
};

}  // namespace

LongTextView::LongTextView(QWidget* parent) : QAbstractScrollArea(parent) {
  setVerticalScrollBar(new UnitScrollBar);
  setAttribute(Qt::WA_InputMethodEnabled);
  viewport()->setCursor(Qt::IBeamCursor);
  verticalScrollBar()->setSingleStep(1);
  connect(verticalScrollBar(), &QScrollBar::actionTriggered, this,
          &LongTextView::takeScrollBarAction);
}

// A caret moved without a selection repaints only its old and new lines (the lines that scrolled
// are moved as they are shown): repainting every line in sight at every key costs more than the
// key itself in a long text.
void LongTextView::mirror(const ui::TextBox& box) {
  const bool sameText = box_ == &box && box.textVersion() == shownVersion_;
  const int caretLineBefore = sameText ? lineStartOf(caret_) : 0;
  const bool selectedBefore = caret_ != anchor_;
  const int horizontalBefore = horizontalScrollBar()->value();
  box_ = &box;
  if (wraps_ != box.WrapsLines()) {
    wraps_ = box.WrapsLines();
    setHorizontalScrollBarPolicy(wraps_ ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    setVerticalRange();
  }
  if (!sameText) {
    shownVersion_ = box.textVersion();
    setVerticalRange();
  }
  const int caret = box.SelStart() + box.SelLength();
  const bool caretMoved = caret != caret_;
  caret_ = caret;
  anchor_ = box.SelStart();
  if (caretMoved) scrollToCaret();
  fitHorizontalRange();
  if (sameText && !selectedBefore && caret_ == anchor_ &&
      horizontalScrollBar()->value() == horizontalBefore) {
    updateLine(caretLineBefore);
    updateLine(lineStartOf(caret_));
  } else {
    viewport()->update();
  }
}

std::u16string_view LongTextView::text() const {
  return box_ ? std::u16string_view(box_->Text()) : std::u16string_view();
}

// In a box that wraps, a line of the text is shown in rows: a line here is a row, which starts at
// a line's start or where the row before it ran out of width.
int LongTextView::lineStartOf(int position) const {
  int row = static_cast<int>(platform::lineStartOf(text(), position));
  if (!wraps_) return row;
  const int end = static_cast<int>(findLineBreak(text(), row));
  for (int next; (next = rowEnd(row, end)) < end && next <= position;) row = next;
  return row;
}

int LongTextView::lineEnd(int lineStart) const {
  const int end = static_cast<int>(findLineBreak(text(), lineStart));
  return wraps_ ? rowEnd(lineStart, end) : end;
}

int LongTextView::nextLineStart(int lineStart) const {
  if (wraps_) {
    const int end = static_cast<int>(findLineBreak(text(), lineStart));
    if (const int row = rowEnd(lineStart, end); row < end) return row;
  }
  const size_t next = platform::nextLineStart(text(), lineStart);
  return next == std::u16string_view::npos ? -1 : static_cast<int>(next);
}

// Where the row from `rowStart` ends in a line ending at `lineEnd`: at the first character that
// would cross the right margin, though a row holds one character at least.
int LongTextView::rowEnd(int rowStart, int lineEnd) const {
  const QFontMetrics metrics = fontMetrics();
  const int room = viewport()->width() - 2 * margin();
  int used = 0;
  for (int at = rowStart; at < lineEnd; ++at) {
    used += metrics.horizontalAdvance(QChar(text()[at]));
    if (used > room && at > rowStart) return at;
  }
  return lineEnd;
}

int LongTextView::margin() const {
  return wraps_ ? kWrappedMargin : kMargin;
}

int LongTextView::linesUp(int lineStart, int count) const {
  for (; count > 0 && lineStart > 0; --count) lineStart = lineStartOf(lineStart - 1);
  return lineStart;
}

int LongTextView::linesDown(int lineStart, int count) const {
  for (int next; count > 0 && (next = nextLineStart(lineStart)) >= 0; --count) lineStart = next;
  return lineStart;
}

QString LongTextView::lineText(int lineStart) const {
  return qtText(text().substr(lineStart, lineEnd(lineStart) - lineStart));
}

LongTextView::Place LongTextView::placeOf(int position) const {
  const int start = lineStartOf(position);
  return {start, std::min(position, lineEnd(start)) - start};
}

LongTextView::Place LongTextView::caret() const {
  return placeOf(caret_);
}

LongTextView::Place LongTextView::anchor() const {
  return placeOf(anchor_);
}

int LongTextView::firstLineInSight() const {
  return verticalScrollBar()->value();
}

QStringList LongTextView::linesInSight() const {
  QStringList lines;
  for (int line = firstLineInSight(); line >= 0 && lines.size() < rowsInSight();
       line = nextLineStart(line))
    lines.append(lineText(line));
  return lines;
}

int LongTextView::rowsInSight() const {
  return std::max(1, viewport()->height() / fontMetrics().lineSpacing());
}

int LongTextView::rowsShown() const {
  const int spacing = fontMetrics().lineSpacing();
  return std::max(1, (viewport()->height() + spacing - 1) / spacing);
}

int LongTextView::rowBelow(int from, int lineStart, int rows) const {
  if (lineStart < from) return -1;
  int line = from;
  for (int row = 0; row < rows && line >= 0; ++row, line = nextLineStart(line)) {
    if (line == lineStart) return row;
  }
  return rows;
}

int LongTextView::rowOf(int lineStart) const {
  return rowBelow(firstLineInSight(), lineStart, rowsInSight());
}

void LongTextView::updateLine(int lineStart) {
  const int row = rowBelow(firstLineInSight(), lineStart, rowsShown());
  if (row < 0 || row >= rowsShown()) return;
  const int spacing = fontMetrics().lineSpacing();
  viewport()->update(0, row * spacing, viewport()->width(), spacing);
}

int LongTextView::xOf(const Place& place) const {
  return margin() - horizontalScrollBar()->value() +
         fontMetrics().horizontalAdvance(lineText(place.lineStart).left(place.column));
}

QRect LongTextView::caretRect() const {
  const Place place = caret();
  const int spacing = fontMetrics().lineSpacing();
  return {xOf(place), rowOf(place.lineStart) * spacing, 1, spacing};
}

// The last line may come up to the bottom row; the first line in sight stays where it was in the
// text, moved back to the start of its line when an edit left it inside one.
void LongTextView::setVerticalRange() {
  const int size = static_cast<int>(text().size());
  const int lastTop = linesUp(lineStartOf(size), rowsInSight() - 1);
  QScrollBar* vertical = verticalScrollBar();
  const int first = std::min(lineStartOf(std::min(vertical->value(), size)), lastTop);
  vertical->setRange(0, lastTop);
  vertical->setPageStep(std::max(1, size - lastTop));
  vertical->setValue(first);
}

int LongTextView::lineWidth(int lineStart) const {
  const Measured line{box_, box_ ? box_->textVersion() : 0, lineStart, lineEnd(lineStart)};
  if (!(line == measured_)) {
    measured_ = line;
    measuredWidth_ = fontMetrics().horizontalAdvance(lineText(lineStart));
  }
  return measuredWidth_;
}

// As wide as the longest line in sight, so that the caret's line can always be scrolled into
// sight, without measuring lines that are not shown.
void LongTextView::fitHorizontalRange() {
  int longest = firstLineInSight(), longestLength = -1;
  for (int line = longest, row = 0; line >= 0 && row <= rowsInSight();
       line = nextLineStart(line), ++row) {
    if (lineEnd(line) - line > longestLength) {
      longestLength = lineEnd(line) - line;
      longest = line;
    }
  }
  const int widest = lineWidth(longest) + 2 * margin();
  QScrollBar* horizontal = horizontalScrollBar();
  horizontal->setRange(0, std::max(0, widest - viewport()->width()));
  horizontal->setPageStep(viewport()->width());
  horizontal->setSingleStep(std::max(1, fontMetrics().averageCharWidth()));
}

void LongTextView::scrollToCaret() {
  const Place place = caret();
  QScrollBar* vertical = verticalScrollBar();
  if (place.lineStart < vertical->value()) {
    vertical->setValue(place.lineStart);
  } else if (rowOf(place.lineStart) >= rowsInSight()) {
    vertical->setValue(linesUp(place.lineStart, rowsInSight() - 1));
  }
  fitHorizontalRange();
  QScrollBar* horizontal = horizontalScrollBar();
  const int x = xOf(place) + horizontal->value();  // in the whole line's width
  if (x - margin() < horizontal->value()) horizontal->setValue(x - margin());
  if (x + margin() > horizontal->value() + viewport()->width())
    horizontal->setValue(x + margin() - viewport()->width());
}

// The scroll bar's steps and pages move by lines, and a drag or the wheel lands on a line's start.
void LongTextView::takeScrollBarAction(int action) {
  QScrollBar* vertical = verticalScrollBar();
  const int first = vertical->value();
  int target = first;
  switch (action) {
    case QAbstractSlider::SliderSingleStepAdd:
      target = linesDown(first, 1);
      break;
    case QAbstractSlider::SliderSingleStepSub:
      target = linesUp(first, 1);
      break;
    case QAbstractSlider::SliderPageStepAdd:
      target = linesDown(first, rowsInSight());
      break;
    case QAbstractSlider::SliderPageStepSub:
      target = linesUp(first, rowsInSight());
      break;
    case QAbstractSlider::SliderMove:
      target = lineStartOf(vertical->sliderPosition());
      if (vertical->sliderPosition() > first && target <= first) target = linesDown(first, 1);
      break;
    default:
      return;  // the ends are lines' starts already
  }
  vertical->setSliderPosition(std::min(target, vertical->maximum()));
}

// A scroll by fewer lines than are in sight moves the lines still shown and paints only those that
// come into sight.
void LongTextView::scrollContentsBy(int dx, int dy) {
  if (dy != 0) fitHorizontalRange();
  const int first = firstLineInSight(), before = first + dy;
  const int size = static_cast<int>(text().size());
  if (dx != 0 || before < 0 || before > size) {
    viewport()->update();
    return;
  }
  const int down = rowBelow(before, first, rowsInSight());
  const int up = rowBelow(first, before, rowsInSight());
  const int spacing = fontMetrics().lineSpacing();
  if (down >= 0 && down < rowsInSight()) {
    viewport()->scroll(0, -down * spacing);
  } else if (up >= 0 && up < rowsInSight()) {
    viewport()->scroll(0, up * spacing);
  } else {
    viewport()->update();
  }
}

void LongTextView::paintEvent(QPaintEvent* event) {
  if (!box_) return;
  QPainter painter(viewport());
  const Place caretPlace = caret();
  const int spacing = fontMetrics().lineSpacing();
  const QRect dirty = event->rect();
  for (int line = firstLineInSight(), top = 0; line >= 0 && top <= dirty.bottom();
       line = nextLineStart(line), top += spacing) {
    if (top + spacing > dirty.top()) paintLine(painter, line, top, caretPlace);
  }
}

// The selection's part of the line over a highlight (a selected line break as a blank's width),
// and the caret with the text being composed in front of it.
void LongTextView::paintLine(QPainter& painter, int lineStart, int top,
                             const Place& caretPlace) const {
  const QFontMetrics metrics = fontMetrics();
  const QString shown = lineText(lineStart);
  const int left = margin() - horizontalScrollBar()->value();
  const int baseline = top + metrics.ascent();
  painter.setPen(palette().color(QPalette::Text));
  painter.drawText(left, baseline, shown);

  const int end = lineEnd(lineStart);
  const int from = std::min(caret_, anchor_), to = std::max(caret_, anchor_);
  if (from < to && from <= end && to > lineStart) {
    const int first = std::max(from, lineStart) - lineStart;
    const int last = std::min(to, end) - lineStart;
    const int x = left + metrics.horizontalAdvance(shown.left(first));
    int width = metrics.horizontalAdvance(shown.mid(first, last - first));
    if (to > end && end < static_cast<int>(text().size()))
      width += metrics.horizontalAdvance(QChar(u' '));
    painter.fillRect(x, top, width, metrics.lineSpacing(), palette().brush(QPalette::Highlight));
    painter.setPen(palette().color(QPalette::HighlightedText));
    painter.drawText(x, baseline, shown.mid(first, last - first));
  }

  if (!hasFocus() || caretPlace.lineStart != lineStart) return;
  int x = xOf(caretPlace);
  if (!composing_.isEmpty()) {
    const int composed = metrics.horizontalAdvance(composing_);
    painter.setPen(palette().color(QPalette::Text));
    painter.fillRect(x, top, composed, metrics.lineSpacing(), palette().brush(QPalette::Base));
    painter.drawText(x, baseline, composing_);
    painter.drawLine(x, baseline + 1, x + composed, baseline + 1);
    x += composed;
  }
  painter.fillRect(x, top, 1, metrics.lineSpacing(), palette().color(QPalette::Text));
}

void LongTextView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  if (!box_) return;
  setVerticalRange();
  fitHorizontalRange();
}

void LongTextView::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) measured_ = {};
  QAbstractScrollArea::changeEvent(event);
}

void LongTextView::focusInEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusInEvent(event);
  viewport()->update();
}

void LongTextView::focusOutEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusOutEvent(event);
  viewport()->update();
}

void LongTextView::inputMethodEvent(QInputMethodEvent* event) {
  composing_ = event->preeditString();
  viewport()->update();
  event->accept();
}

QVariant LongTextView::inputMethodQuery(Qt::InputMethodQuery query) const {
  if (!box_) return QAbstractScrollArea::inputMethodQuery(query);
  switch (query) {
    case Qt::ImEnabled:
      return true;
    case Qt::ImCursorRectangle:
      return caretRect().translated(viewport()->pos());
    case Qt::ImFont:
      return font();
    case Qt::ImCursorPosition:
      return caret().column;
    case Qt::ImAnchorPosition:
      return anchor().lineStart == caret().lineStart ? anchor().column : caret().column;
    case Qt::ImSurroundingText:
      return lineText(caret().lineStart);
    case Qt::ImCurrentSelection:
      return QString();
    default:
      return QAbstractScrollArea::inputMethodQuery(query);
  }
}

}  // namespace platform::host
