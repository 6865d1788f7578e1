#include "host_qt/form_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <algorithm>

#include "host_qt/form_window.h"
#include "host_qt/qt_text.h"
#include "platform/text/line_breaks.h"
#include "platform/ui/box_labels.h"
#include "platform/ui/controls.h"
#include "platform/ui/runtime.h"

namespace platform::host {
namespace {

FormWindow* formWindowHolding(const QObject* object) {
  for (; object; object = object->parent()) {
    if (auto* window = dynamic_cast<const FormWindow*>(object))
      return const_cast<FormWindow*>(window);
  }
  return nullptr;
}

class FormWindowAccessible : public QAccessibleWidget {
 public:
  explicit FormWindowAccessible(FormWindow& window)
      : QAccessibleWidget(&window, QAccessible::Window) {}

  QAccessible::Role role() const override {
    return shownModally() ? QAccessible::Dialog : QAccessible::Window;
  }
  // An MDI child's caption too, which Qt gives top-level windows only.
  QString text(QAccessible::Text kind) const override {
    return kind == QAccessible::Name ? widget()->windowTitle() : QAccessibleWidget::text(kind);
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.modal = shownModally();
    return state;
  }

 private:
  bool shownModally() const {
    const ui::Runtime* runtime = ui::currentRuntime();
    auto& window = static_cast<FormWindow&>(*widget());
    return runtime && window.isWindow() && runtime->isShownModally(window.form());
  }
};

// The runtime's line ends as a screen reader reads lines, unit for unit so that offsets stay the
// box's positions: a CR LF as a blank and a LF, a lone CR as a LF.
QString readableUnits(std::u16string_view text) {
  QString shown = QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
  for (qsizetype i = 0; i < shown.size(); ++i) {
    if (shown[i] != u'\r') continue;
    shown[i] = i + 1 < shown.size() && shown[i + 1] == u'\n' ? u' ' : u'\n';
  }
  return shown;
}

// What a screen reader may not do or ask of a shown box's text: the runtime alone moves the caret
// and selects, and no place on the screen is measured for a position.
class ReadOnlyText : public QAccessibleTextInterface {
 public:
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  void setCursorPosition(int) override {}
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* start, int* end) const override {
    *start = *end = -1;
    return {};
  }
};

// A few lines of a box's text: Qt's own reading of characters, words, sentences and lines runs
// over them instead of over a text of a million lines.
class TextWindow : public ReadOnlyText {
 public:
  explicit TextWindow(QString text) : text_(std::move(text)) {}

  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  int cursorPosition() const override { return 0; }
  QString text(int start, int end) const override { return text_.mid(start, end - start); }
  int characterCount() const override { return static_cast<int>(text_.size()); }

 private:
  QString text_;
};

class TextBoxAccessible : public QAccessibleWidget, public ReadOnlyText {
 public:
  explicit TextBoxAccessible(QWidget& widget)
      : QAccessibleWidget(&widget, QAccessible::EditableText) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this)
                                              : QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text kind) const override {
    const ui::TextBox* shown = box();
    if (!shown) return QAccessibleWidget::text(kind);
    if (kind == QAccessible::Name) return qtText(ui::nameOf(*shown));
    // A multi-line box's text is read through the text interface, a part at a time.
    if (kind == QAccessible::Value && !shown->MultiLine()) return qtText(shown->Text());
    return QAccessibleWidget::text(kind);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    if (const ui::TextBox* shown = box()) {
      state.editable = !shown->Locked();
      state.readOnly = shown->Locked();
      state.multiLine = shown->MultiLine();
      state.selectableText = true;
    }
    return state;
  }

  QList<std::pair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    auto found = QAccessibleWidget::relations(match);
    const ui::TextBox* shown = box();
    FormWindow* window = formWindowHolding(widget());
    const ui::Label* label = shown ? ui::labelOf(*shown) : nullptr;
    QWidget* labelWidget = label && window ? window->widgetOf(*label) : nullptr;
    if (labelWidget && (match & QAccessible::Label))
      found.append({QAccessible::queryAccessibleInterface(labelWidget), QAccessible::Label});
    return found;
  }

  // The text interface: positions are the box's.
  void selection(int index, int* start, int* end) const override {
    const ui::TextBox* shown = box();
    if (index != 0 || !shown || shown->SelLength() == 0) {
      *start = *end = 0;
      return;
    }
    *start = shown->SelStart();
    *end = shown->SelStart() + shown->SelLength();
  }
  int selectionCount() const override {
    const ui::TextBox* shown = box();
    return shown && shown->SelLength() > 0 ? 1 : 0;
  }
  int cursorPosition() const override {
    const ui::TextBox* shown = box();
    return shown ? shown->SelStart() + shown->SelLength() : 0;
  }
  QString text(int start, int end) const override {
    const std::u16string_view all = units();
    const size_t from = std::clamp<size_t>(start < 0 ? 0 : start, 0, all.size());
    const size_t to = end < 0 ? all.size() : std::clamp<size_t>(end, from, all.size());
    return readableUnits(all.substr(from, to - from));
  }
  int characterCount() const override { return static_cast<int>(units().size()); }
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                           int* end) const override {
    return inLines(offset, type, start, end, &QAccessibleTextInterface::textBeforeOffset);
  }
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                          int* end) const override {
    return inLines(offset, type, start, end, &QAccessibleTextInterface::textAfterOffset);
  }
  QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                       int* end) const override {
    return inLines(offset, type, start, end, &QAccessibleTextInterface::textAtOffset);
  }

 private:
  const ui::TextBox* box() const {
    FormWindow* window = formWindowHolding(widget());
    return window ? dynamic_cast<const ui::TextBox*>(window->controlShownBy(widget())) : nullptr;
  }
  std::u16string_view units() const {
    const ui::TextBox* shown = box();
    return shown ? std::u16string_view(shown->Text()) : std::u16string_view();
  }

  using Reading = QString (QAccessibleTextInterface::*)(int, QAccessible::TextBoundaryType, int*,
                                                        int*) const;
  // Qt's reading over the line holding `offset` and the lines either side of it: what a reader
  // asks of a position (its character, word, sentence or line, or the one before or after it)
  // lies there. The whole text only where it is asked for.
  QString inLines(int offset, QAccessible::TextBoundaryType type, int* start, int* end,
                  Reading reading) const {
    const std::u16string_view all = units();
    if (type == QAccessible::NoBoundary || offset < 0 || static_cast<size_t>(offset) > all.size())
      return (TextWindow(readableUnits(all)).*reading)(offset, type, start, end);
    size_t from = platform::lineStartOf(all, offset);
    if (from > 0) from = platform::lineStartOf(all, from - 1);
    size_t to = offset;
    for (int breaks = 0; breaks < 2 && to < all.size(); ++breaks) {
      to = platform::findLineBreak(all, to);
      if (to < all.size()) to += all.substr(to, 2) == u"\r\n" ? 2 : 1;
    }
    const QString shown = (TextWindow(readableUnits(all.substr(from, to - from))).*reading)(
        offset - static_cast<int>(from), type, start, end);
    if (*start >= 0) *start += static_cast<int>(from);
    if (*end >= 0) *end += static_cast<int>(from);
    return shown;
  }
};

QAccessibleInterface* formOrTextBox(const QString& className, QObject* object) {
  if (className == QLatin1String("QWidget")) {
    auto* window = dynamic_cast<FormWindow*>(object);
    return window ? new FormWindowAccessible(*window) : nullptr;
  }
  if (className != QLatin1String("QLineEdit") && className != QLatin1String("QAbstractScrollArea"))
    return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  FormWindow* window = formWindowHolding(widget);
  if (!window || !dynamic_cast<ui::TextBox*>(window->controlShownBy(widget))) return nullptr;
  return new TextBoxAccessible(*widget);
}

// What the bus was last told of a multi-line box, kept with its view.
class Told : public QObject {
 public:
  explicit Told(QObject* view) : QObject(view) { setObjectName(kName); }
  static constexpr const char* kName = "zob-told-text";
  std::u16string text;
  int caret = -1;
};

}  // namespace

void exposeFormsAndTextBoxes() {
  QAccessible::installFactory(formOrTextBox);
}

void stopExposingFormsAndTextBoxes() {
  QAccessible::removeFactory(formOrTextBox);
}

// A changed text is told as its changed part, found between the common start and end of the text
// told before and the text now; comparing costs a pass over the text, only when it changed.
void announceTextChanges(QWidget& view, const ui::TextBox& box) {
  if (!QAccessible::isActive()) return;
  // Told has no meta-object of its own: it is found by its name.
  auto* found = view.findChild<QObject*>(Told::kName, Qt::FindDirectChildrenOnly);
  Told* told = found ? static_cast<Told*>(found) : new Told(&view);
  const std::u16string& now = box.Text();
  if (told->text != now) {
    const std::u16string& before = told->text;
    const size_t most = std::min(before.size(), now.size());
    size_t head =
        std::mismatch(before.begin(), before.begin() + most, now.begin()).first - before.begin();
    size_t tail = 0;
    while (tail < most - head && before[before.size() - 1 - tail] == now[now.size() - 1 - tail])
      ++tail;
    const auto part = [](const std::u16string& text, size_t from, size_t to) {
      return readableUnits(std::u16string_view(text).substr(from, to - from));
    };
    QAccessibleTextUpdateEvent changed(&view, static_cast<int>(head),
                                       part(before, head, before.size() - tail),
                                       part(now, head, now.size() - tail));
    QAccessible::updateAccessibility(&changed);
    told->text = now;
  }
  const int caret = box.SelStart() + box.SelLength();
  if (caret != told->caret) {
    told->caret = caret;
    QAccessibleTextCursorEvent moved(&view, caret);
    QAccessible::updateAccessibility(&moved);
  }
}

}  // namespace platform::host
