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
}

void LongTextView::mirror(const ui::TextBox& box) {
  box_ = &box;
  if (box.textVersion() != linesOfVersion_) {
    findLines();
    linesOfVersion_ = box.textVersion();
    setScrollRanges();
  }
  const int caret = box.SelStart() + box.SelLength();
  const bool caretMoved = caret != caret_;
  caret_ = caret;
  anchor_ = box.SelStart();
  if (caretMoved) scrollToCaret();
  viewport()->update();
}

// A line ends at CR LF, CR or LF, as the runtime's texts do.
void LongTextView::findLines() {
  const std::u16string_view text = box_->Text();
  lineStarts_.assign(1, 0);
  longestLine_ = 0;
  size_t longest = 0;
  for (size_t i = findLineBreak(text, 0); i < text.size(); i = findLineBreak(text, i)) {
    const size_t length = i - lineStarts_.back();
    if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
    if (length > longest) {
      longest = length;
      longestLine_ = static_cast<int>(lineStarts_.size()) - 1;
    }
    lineStarts_.push_back(static_cast<int>(++i));
  }
  if (text.size() - lineStarts_.back() > longest)
    longestLine_ = static_cast<int>(lineStarts_.size()) - 1;
}

int LongTextView::lineCount() const {
  return static_cast<int>(lineStarts_.size());
}

int LongTextView::lineEnd(int line) const {
  const Text& text = box_->Text();
  if (line + 1 >= lineCount()) return static_cast<int>(text.size());
  int end = lineStarts_[line + 1] - 1;
  if (text[end] == u'\n' && end > lineStarts_[line] && text[end - 1] == u'\r') --end;
  return end;
}

QString LongTextView::lineText(int line) const {
  if (!box_ || line < 0 || line >= lineCount()) return {};
  const int start = lineStarts_[line];
  return qtText(std::u16string_view(box_->Text()).substr(start, lineEnd(line) - start));
}

LongTextView::Place LongTextView::placeOf(int position) const {
  const int line =
      static_cast<int>(std::upper_bound(lineStarts_.begin(), lineStarts_.end(), position) -
                       lineStarts_.begin()) -
      1;
  const int clamped = std::max(line, 0);
  return {clamped, std::min(position, lineEnd(clamped)) - lineStarts_[clamped]};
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

int LongTextView::linesInSight() const {
  return std::max(1, viewport()->height() / fontMetrics().lineSpacing());
}

int LongTextView::xOf(const Place& place) const {
  return kMargin - horizontalScrollBar()->value() +
         fontMetrics().horizontalAdvance(lineText(place.line).left(place.column));
}

QRect LongTextView::caretRect() const {
  const Place place = caret();
  const int spacing = fontMetrics().lineSpacing();
  return {xOf(place), (place.line - firstLineInSight()) * spacing, 1, spacing};
}

void LongTextView::setScrollRanges() {
  QScrollBar* vertical = verticalScrollBar();
  vertical->setRange(0, std::max(0, lineCount() - linesInSight()));
  vertical->setPageStep(linesInSight());
  vertical->setSingleStep(1);
  const int widest = fontMetrics().horizontalAdvance(lineText(longestLine_)) + 2 * kMargin;
  QScrollBar* horizontal = horizontalScrollBar();
  horizontal->setRange(0, std::max(0, widest - viewport()->width()));
  horizontal->setPageStep(viewport()->width());
  horizontal->setSingleStep(std::max(1, fontMetrics().averageCharWidth()));
}

void LongTextView::scrollToCaret() {
  const Place place = caret();
  QScrollBar* vertical = verticalScrollBar();
  if (place.line < vertical->value()) vertical->setValue(place.line);
  if (place.line >= vertical->value() + linesInSight())
    vertical->setValue(place.line - linesInSight() + 1);
  QScrollBar* horizontal = horizontalScrollBar();
  const int x = xOf(place) + horizontal->value();  // in the whole text's width
  if (x - kMargin < horizontal->value()) horizontal->setValue(x - kMargin);
  if (x + kMargin > horizontal->value() + viewport()->width())
    horizontal->setValue(x + kMargin - viewport()->width());
}

void LongTextView::paintEvent(QPaintEvent*) {
  if (!box_) return;
  QPainter painter(viewport());
  const int spacing = fontMetrics().lineSpacing();
  for (int line = firstLineInSight(), top = 0; line < lineCount() && top < viewport()->height();
       ++line, top += spacing)
    paintLine(painter, line, top);
}

// The selection's part of the line over a highlight (a selected line break as a blank's width),
// and the caret with the text being composed in front of it.
void LongTextView::paintLine(QPainter& painter, int line, int top) const {
  const QFontMetrics metrics = fontMetrics();
  const QString shown = lineText(line);
  const int left = kMargin - horizontalScrollBar()->value();
  const int baseline = top + metrics.ascent();
  painter.setPen(palette().color(QPalette::Text));
  painter.drawText(left, baseline, shown);

  const int start = lineStarts_[line], end = lineEnd(line);
  const int from = std::min(caret_, anchor_), to = std::max(caret_, anchor_);
  if (from < to && from <= end && to > start) {
    const int first = std::max(from, start) - start, last = std::min(to, end) - start;
    const int x = left + metrics.horizontalAdvance(shown.left(first));
    int width = metrics.horizontalAdvance(shown.mid(first, last - first));
    if (to > end && line + 1 < lineCount()) width += metrics.horizontalAdvance(QChar(u' '));
    painter.fillRect(x, top, width, metrics.lineSpacing(), palette().brush(QPalette::Highlight));
    painter.setPen(palette().color(QPalette::HighlightedText));
    painter.drawText(x, baseline, shown.mid(first, last - first));
  }

  if (!hasFocus() || caret().line != line) return;
  int x = xOf(caret());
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
  if (box_) setScrollRanges();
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
      return anchor().line == caret().line ? anchor().column : caret().column;
    case Qt::ImSurroundingText:
      return lineText(caret().line);
    case Qt::ImCurrentSelection:
      return QString();
    default:
      return QAbstractScrollArea::inputMethodQuery(query);
  }
}

}  // namespace platform::host
