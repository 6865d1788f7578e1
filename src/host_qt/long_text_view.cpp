#include "host_qt/long_text_view.h"

#include <QInputMethodEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "host_qt/qt_text.h"
#include "platform/text/line_breaks.h"

namespace platform::host {
namespace {

constexpr int kMargin = 4;  // pixels between the frame and the text

}  // namespace

LongTextView::LongTextView(QWidget* parent) : QAbstractScrollArea(parent) {
  setAttribute(Qt::WA_InputMethodEnabled);
  viewport()->setCursor(Qt::IBeamCursor);
  verticalScrollBar()->setSingleStep(1);
  connect(verticalScrollBar(), &QScrollBar::actionTriggered, this,
          &LongTextView::takeScrollBarAction);
}

void LongTextView::mirror(const ui::TextBox& box) {
  box_ = &box;
  if (box.textVersion() != shownVersion_) {
    shownVersion_ = box.textVersion();
    setVerticalRange();
  }
  const int caret = box.SelStart() + box.SelLength();
  const bool caretMoved = caret != caret_;
  caret_ = caret;
  anchor_ = box.SelStart();
  if (caretMoved) scrollToCaret();
  fitHorizontalRange();
  viewport()->update();
}

std::u16string_view LongTextView::text() const {
  return box_ ? std::u16string_view(box_->Text()) : std::u16string_view();
}

int LongTextView::lineStartOf(int position) const {
  return static_cast<int>(platform::lineStartOf(text(), position));
}

int LongTextView::lineEnd(int lineStart) const {
  return static_cast<int>(findLineBreak(text(), lineStart));
}

int LongTextView::nextLineStart(int lineStart) const {
  const size_t next = platform::nextLineStart(text(), lineStart);
  return next == std::u16string_view::npos ? -1 : static_cast<int>(next);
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

int LongTextView::rowOf(int lineStart) const {
  int line = firstLineInSight();
  if (lineStart < line) return -1;
  for (int row = 0; row < rowsInSight() && line >= 0; ++row, line = nextLineStart(line)) {
    if (line == lineStart) return row;
  }
  return rowsInSight();
}

int LongTextView::xOf(const Place& place) const {
  return kMargin - horizontalScrollBar()->value() +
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
  const int widest = fontMetrics().horizontalAdvance(lineText(longest)) + 2 * kMargin;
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
  if (x - kMargin < horizontal->value()) horizontal->setValue(x - kMargin);
  if (x + kMargin > horizontal->value() + viewport()->width())
    horizontal->setValue(x + kMargin - viewport()->width());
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

void LongTextView::scrollContentsBy(int, int dy) {
  if (dy != 0) fitHorizontalRange();
  viewport()->update();
}

void LongTextView::paintEvent(QPaintEvent*) {
  if (!box_) return;
  QPainter painter(viewport());
  const Place caretPlace = caret();
  const int spacing = fontMetrics().lineSpacing();
  for (int line = firstLineInSight(), top = 0; line >= 0 && top < viewport()->height();
       line = nextLineStart(line), top += spacing)
    paintLine(painter, line, top, caretPlace);
}

// The selection's part of the line over a highlight (a selected line break as a blank's width),
// and the caret with the text being composed in front of it.
void LongTextView::paintLine(QPainter& painter, int lineStart, int top,
                             const Place& caretPlace) const {
  const QFontMetrics metrics = fontMetrics();
  const QString shown = lineText(lineStart);
  const int left = kMargin - horizontalScrollBar()->value();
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
