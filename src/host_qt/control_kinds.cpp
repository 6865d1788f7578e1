#include "host_qt/control_kinds.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <array>

#include "host_qt/painting.h"
#include "platform/ui/controls.h"
#include "platform/ui/textbox.h"

namespace platform::host {
namespace {

// Colours with the top bit set name a system colour: those stay the style's own.
bool isSystemColor(long color) {
  return (color & 0x80000000L) != 0;
}

void mirrorColors(QWidget& widget, long back, std::optional<long> fore = {}) {
  QPalette palette = widget.palette();
  if (!isSystemColor(back)) {
    QColor color = qtColor(static_cast<ui::Color>(back));
    palette.setColor(QPalette::Window, color);
    palette.setColor(QPalette::Base, color);
    palette.setColor(QPalette::Button, color);
    widget.setAutoFillBackground(true);
  }
  if (fore && !isSystemColor(*fore)) {
    QColor color = qtColor(static_cast<ui::Color>(*fore));
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
  }
  widget.setPalette(palette);
}

// The runtime ends lines with CR (and CR LF); Qt with LF.
QString withQtLineEnds(const Text& text) {
  QString shown = QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
  shown.replace("\r\n", "\n");
  shown.replace('\r', '\n');
  return shown;
}

// A position in the runtime's text (CR LF counts two) as a position in the shown text.
int shownPosition(const Text& text, int position) {
  int shown = position;
  for (int i = 0; i + 1 < position && i + 1 < static_cast<int>(text.size()); ++i) {
    if (text[i] == u'\r' && text[i + 1] == u'\n') --shown;
  }
  return shown;
}

// Each adapter: how to make the widget and how to mirror the kind's own properties.
template <class C, class W>
struct Adapter {
  static QWidget* make(ui::Control& control, QWidget* parent) {
    return dynamic_cast<C*>(&control) ? new W(parent) : nullptr;
  }
};

void mirrorLabel(const ui::Label& label, QLabel& widget) {
  widget.setText(withQtLineEnds(label.Caption()));
  widget.setWordWrap(label.WordWrap());
  widget.setFrameShape(label.BorderStyle() ? QFrame::Box : QFrame::NoFrame);
  QFont font = widget.font();
  font.setPointSizeF(label.FontSize());
  font.setBold(label.FontBold());
  widget.setFont(font);
  mirrorColors(widget, label.BackColor(), label.ForeColor());
}

void mirrorButton(const ui::CommandButton& button, QPushButton& widget) {
  widget.setText(withQtLineEnds(button.Caption()));
  widget.setDefault(button.Default());
  mirrorColors(widget, button.BackColor());
}

void mirrorCheckBox(const ui::CheckBox& box, QCheckBox& widget) {
  widget.setText(withQtLineEnds(box.Caption()));
  widget.setTristate(box.Value() == 2);
  widget.setCheckState(box.Value() == 1   ? Qt::Checked
                       : box.Value() == 2 ? Qt::PartiallyChecked
                                          : Qt::Unchecked);
}

void mirrorLineEdit(const ui::TextBox& box, QLineEdit& widget) {
  QString text = QString::fromUtf16(box.Text().data(), static_cast<qsizetype>(box.Text().size()));
  if (widget.text() != text) widget.setText(text);
  widget.setReadOnly(box.Locked());
  if (box.SelLength() > 0) {
    widget.setSelection(box.SelStart(), box.SelLength());
  } else {
    widget.setCursorPosition(box.SelStart());
  }
  mirrorColors(widget, box.BackColor());
}

void mirrorTextEdit(const ui::TextBox& box, QPlainTextEdit& widget) {
  QString text = withQtLineEnds(box.Text());
  if (widget.toPlainText() != text) widget.setPlainText(text);
  widget.setReadOnly(box.Locked());
  QTextCursor cursor = widget.textCursor();
  cursor.setPosition(shownPosition(box.Text(), box.SelStart()));
  cursor.setPosition(shownPosition(box.Text(), box.SelStart() + box.SelLength()),
                     QTextCursor::KeepAnchor);
  widget.setTextCursor(cursor);
  mirrorColors(widget, box.BackColor());
}

QWidget* makeTextBox(ui::Control& control, QWidget* parent) {
  auto* box = dynamic_cast<ui::TextBox*>(&control);
  if (!box) return nullptr;
  if (!box->MultiLine()) return new QLineEdit(parent);
  auto* edit = new QPlainTextEdit(parent);
  edit->setLineWrapMode(QPlainTextEdit::NoWrap);
  return edit;
}

void mirrorTextBox(const ui::TextBox& box, QWidget& widget) {
  if (auto* line = qobject_cast<QLineEdit*>(&widget)) mirrorLineEdit(box, *line);
  if (auto* edit = qobject_cast<QPlainTextEdit*>(&widget)) mirrorTextEdit(box, *edit);
}

struct ControlKind {
  QWidget* (*make)(ui::Control&, QWidget*);
  // Mirrors when the control and widget are of this kind; false otherwise.
  bool (*mirror)(const ui::Control&, QWidget&);
};

template <class C, class W, void (*Mirror)(const C&, W&)>
bool mirrorAs(const ui::Control& control, QWidget& widget) {
  auto* c = dynamic_cast<const C*>(&control);
  auto* w = dynamic_cast<W*>(&widget);
  if (!c || !w) return false;
  Mirror(*c, *w);
  return true;
}

constexpr std::array kKinds{
    ControlKind{Adapter<ui::Label, QLabel>::make, mirrorAs<ui::Label, QLabel, mirrorLabel>},
    ControlKind{Adapter<ui::CommandButton, QPushButton>::make,
                mirrorAs<ui::CommandButton, QPushButton, mirrorButton>},
    ControlKind{Adapter<ui::CheckBox, QCheckBox>::make,
                mirrorAs<ui::CheckBox, QCheckBox, mirrorCheckBox>},
    ControlKind{makeTextBox, mirrorAs<ui::TextBox, QWidget, mirrorTextBox>},
};

}  // namespace

QWidget* makeWidget(ui::Control& control, QWidget* parent) {
  for (const ControlKind& kind : kKinds) {
    if (QWidget* widget = kind.make(control, parent)) return widget;
  }
  return nullptr;
}

void mirrorControl(const ui::Control& control, QWidget& widget) {
  for (const ControlKind& kind : kKinds) {
    if (kind.mirror(control, widget)) return;
  }
}

}  // namespace platform::host
