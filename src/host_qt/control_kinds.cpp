#include "host_qt/control_kinds.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QTableWidget>
#include <QVariant>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>

#include "host_qt/form_accessibility.h"
#include "host_qt/long_text_view.h"
#include "host_qt/painting.h"
#include "host_qt/picture_raster.h"
#include "host_qt/qt_text.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "platform/ui/image_control.h"
#include "platform/ui/inert_controls.h"
#include "platform/ui/label_lines.h"
#include "platform/ui/listbox.h"
#include "platform/ui/option_button.h"
#include "platform/ui/picturebox.h"
#include "platform/ui/richtextbox.h"
#include "platform/ui/textbox.h"

namespace platform::host {
namespace {

// Colours with the top bit set name a system colour: those stay the style's own.
bool isSystemColor(long color) {
  return (color & 0x80000000L) != 0;
}

void mirrorColors(QWidget& widget, long back, std::optional<long> fore = {}) {
  const bool backSet = !isSystemColor(back);
  const bool foreSet = fore && !isSystemColor(*fore);
  // Setting a palette restyles the widget even when nothing differs: a progress label changes at
  // every record of a job, its colours never.
  if (!backSet && !foreSet) return;
  QPalette palette = widget.palette();
  if (backSet) {
    QColor color = qtColor(static_cast<ui::Color>(back));
    palette.setColor(QPalette::Window, color);
    palette.setColor(QPalette::Base, color);
    palette.setColor(QPalette::Button, color);
    widget.setAutoFillBackground(true);
  }
  if (foreSet) {
    QColor color = qtColor(static_cast<ui::Color>(*fore));
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
  }
  if (!widget.testAttribute(Qt::WA_SetPalette) || widget.palette() != palette)
    widget.setPalette(palette);
}

// The runtime ends lines with CR (and CR LF); Qt with LF.
QString withQtLineEnds(const Text& text) {
  // One pass into a string of the final size: QString::replace moves the rest of the text at each
  // line end, which took seconds for a text of many lines.
  QString shown(static_cast<qsizetype>(text.size()), Qt::Uninitialized);
  QChar* out = shown.data();
  for (size_t i = 0; i < text.size(); ++i) {
    char16_t unit = text[i];
    if (unit == u'\r') {
      if (i + 1 < text.size() && text[i + 1] == u'\n') ++i;
      unit = u'\n';
    }
    *out++ = QChar(unit);
  }
  shown.truncate(out - shown.constData());
  return shown;
}

int pixels(double twips) {
  return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

// The part of the container's widget where its contents lie: inside a picture box's border.
QPoint contentsOrigin(const ui::Control* container) {
  if (!dynamic_cast<const ui::PictureBox*>(container)) return {};
  return {pixels(ui::kPictureBorder), pixels(ui::kPictureBorder)};
}

QRect lineArea(const ui::Line& line) {
  int pen = line.BorderWidth() + 1;
  QRect ends(
      QPoint(pixels(std::min(line.X1(), line.X2())), pixels(std::min(line.Y1(), line.Y2()))),
      QPoint(pixels(std::max(line.X1(), line.X2())), pixels(std::max(line.Y1(), line.Y2()))));
  return ends.adjusted(-pen, -pen, pen, pen);
}

// Each adapter: how to make the widget and how to mirror the kind's own properties.
template <class C, class W>
struct Adapter {
  static QWidget* make(ui::Control& control, QWidget* parent) {
    return dynamic_cast<C*>(&control) ? new W(parent) : nullptr;
  }
};

// A control's font in points, in the face the host shows the named font in.
QFont controlFont(const Text& name, double points, bool bold = false) {
  QFont font(qtFont({name, points}).family());
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

// A label is opaque, as the forms' labels are: what lies under it does not show through. It
// draws the lines the runtime laid its caption out in, one em apart as in the designed face, so
// that a caption that fits the runtime's layout fits the window; its text stays the caption, as
// the accessibility bus reads it.
class CaptionLabel : public QLabel {
 public:
  using QLabel::QLabel;

  void setLines(QStringList lines, int pitch) {
    if (lines == lines_ && pitch == pitch_) return;
    lines_ = std::move(lines);
    pitch_ = pitch;
    update();
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    const QRect inside = contentsRect();
    const double ascent = QFontMetricsF(font()).ascent();
    for (int i = 0; i < lines_.size(); ++i) {
      painter.drawText(QPointF(inside.left(), inside.top() + i * pitch_ + ascent), lines_[i]);
    }
  }

 private:
  QStringList lines_;
  int pitch_ = 0;
};

void mirrorLabel(const ui::Label& label, CaptionLabel& widget) {
  const QString caption = withQtLineEnds(label.Caption());
  if (widget.text() != caption) widget.setText(caption);
  QStringList lines;
  for (const Text& line : ui::captionLines(label)) lines << qtText(line);
  widget.setLines(lines, static_cast<int>(
                             std::lround(ui::captionLinePitch(label.FontSize()) / kTwipsPerPixel)));
  // The frame and the font restyle the label even when set as they are: only changes are set.
  const QFrame::Shape shape = label.BorderStyle() ? QFrame::Box : QFrame::NoFrame;
  if (widget.frameShape() != shape) widget.setFrameShape(shape);
  // The face the runtime measures captions in, with the widths it measures them at: a hinted
  // face rounds each character's width at the screen's size, which made lines it had measured
  // as fitting run past the label's edge.
  QFont font = controlFont(u"ＭＳ Ｐゴシック", label.FontSize(), label.FontBold());
  font.setHintingPreference(QFont::PreferNoHinting);
  if (!widget.testAttribute(Qt::WA_SetFont) || widget.font() != font) widget.setFont(font);
  widget.setAutoFillBackground(true);
  mirrorColors(widget, label.BackColor(), label.ForeColor());
}

// The part of a button where its caption shows: its contents between the sides, and all but the
// frame line from top to bottom (a centred caption may reach over the contents' margins).
QRect captionRoom(QAbstractButton& widget) {
  QStyleOptionButton option;
  option.initFrom(&widget);
  option.text = widget.text();
  const bool push = qobject_cast<QPushButton*>(&widget);
  const QStyle::SubElement contents = push ? QStyle::SE_PushButtonContents
                                      : qobject_cast<QCheckBox*>(&widget)
                                          ? QStyle::SE_CheckBoxContents
                                          : QStyle::SE_RadioButtonContents;
  const QRect room = widget.style()->subElementRect(contents, &option, &widget);
  return push ? QRect(room.left(), 1, room.width(), widget.height() - 2) : room;
}

// A caption the face draws wider or taller than the button's room, as the forms' buttons were
// sized for a narrower face, is drawn in a smaller size of the face, down to kSmallestPoints:
// the whole caption shows.
void fitCaption(QAbstractButton& widget, bool bold = false) {
  constexpr double kSmallestPoints = 6;
  QString shown = widget.text();
  shown.replace(QRegularExpression("&(.)"), "\\1");
  const QStringList lines = shown.split('\n');
  QFont font = widget.parentWidget() ? widget.parentWidget()->font() : QApplication::font();
  font.setBold(bold);
  const QRect room = captionRoom(widget);
  auto fits = [&](const QFont& face) {
    const QFontMetricsF metrics(face);
    for (const QString& line : lines)
      if (metrics.horizontalAdvance(line) > room.width()) return false;
    return lines.size() * metrics.height() <= room.height();
  };
  while (!fits(font) && font.pointSizeF() - 0.5 >= kSmallestPoints)
    font.setPointSizeF(font.pointSizeF() - 0.5);
  if (widget.font() != font) widget.setFont(font);
}

// The default button's caption is bold: the style rings the default button and the focused one
// alike, and a sighted colleague could not tell which has the keyboard.
void mirrorButton(const ui::CommandButton& button, QPushButton& widget) {
  widget.setText(withQtLineEnds(button.Caption()));
  fitCaption(widget, button.Default());
  widget.setDefault(button.Default());
  mirrorColors(widget, button.BackColor());
}

void mirrorCheckBox(const ui::CheckBox& box, QCheckBox& widget) {
  widget.setText(withQtLineEnds(box.Caption()));
  fitCaption(widget);
  widget.setTristate(box.Value() == 2);
  widget.setCheckState(box.Value() == 1   ? Qt::Checked
                       : box.Value() == 2 ? Qt::PartiallyChecked
                                          : Qt::Unchecked);
}

// Set only when it differs: setting a font restyles the widget even when it is the same.
// Whether `font` draws a comma's tail at least two pixels below the period: with less, the two
// look alike and "2.50" reads as "2,50".
bool drawsPeriodApart(const QFont& font) {
  const QFontMetrics metrics(font);
  auto lowestInk = [&](QChar character) {
    QImage image(metrics.height() * 2, metrics.height() * 2, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPoint(metrics.height() / 2, metrics.ascent()), QString(character));
    painter.end();
    for (int y = image.height() - 1; y >= 0; --y)
      for (int x = 0; x < image.width(); ++x)
        if (qGray(image.pixel(x, y)) < 160) return y;
    return -1;
  };
  return lowestInk(',') - lowestInk('.') >= 2;
}

// A viewer's face at the designed size, or the next half point up at which its period and comma
// stand apart (up to two points more; the designed size where none does); measured once for each
// face and size.
QFont viewerFont(const QFont& designed) {
  static std::map<QString, QFont> chosen;
  const QString key = designed.toString();
  auto found = chosen.find(key);
  if (found != chosen.end()) return found->second;
  QFont font = designed;
  for (int step = 0; step < 4 && !drawsPeriodApart(font); ++step)
    font.setPointSizeF(font.pointSizeF() + 0.5);
  return chosen.emplace(key, drawsPeriodApart(font) ? font : designed).first->second;
}

void mirrorTextBoxFont(const ui::TextBox& box, QWidget& widget) {
  QFont font = controlFont(box.FontName(), box.FontSize(), box.FontBold());
  if (dynamic_cast<const ui::RichTextBox*>(&box)) font = viewerFont(font);
  if (!widget.testAttribute(Qt::WA_SetFont) || widget.font() != font) widget.setFont(font);
}

void mirrorLineEdit(const ui::TextBox& box, QLineEdit& widget) {
  QString text = qtText(box.Text());
  if (widget.text() != text) widget.setText(text);
  widget.setReadOnly(box.Locked());
  if (box.SelLength() > 0) {
    widget.setSelection(box.SelStart(), box.SelLength());
  } else {
    widget.setCursorPosition(box.SelStart());
  }
  mirrorColors(widget, box.BackColor());
}

QWidget* makeTextBox(ui::Control& control, QWidget* parent) {
  auto* box = dynamic_cast<ui::TextBox*>(&control);
  if (!box) return nullptr;
  if (!box->MultiLine()) return new QLineEdit(parent);
  return new LongTextView(parent);
}

void mirrorTextBox(const ui::TextBox& box, QWidget& widget) {
  mirrorTextBoxFont(box, widget);
  if (auto* line = qobject_cast<QLineEdit*>(&widget)) mirrorLineEdit(box, *line);
  if (auto* view = dynamic_cast<LongTextView*>(&widget)) {
    view->mirror(box);
    mirrorColors(*view, box.BackColor());
    announceTextChanges(*view, box);
  }
}

void mirrorOption(const ui::OptionButton& option, QRadioButton& widget) {
  widget.setAutoExclusive(false);  // the runtime keeps its group
  widget.setText(withQtLineEnds(option.Caption()));
  fitCaption(widget);
  widget.setChecked(option.Value());
}

// Qt shows a checkable button that is not auto-exclusive as a check box on the accessibility bus;
// an option button's widget is kept so (the runtime keeps its group), and is shown as what it is.
class OptionButtonAccessible : public QAccessibleWidget {
 public:
  explicit OptionButtonAccessible(QRadioButton& button)
      : QAccessibleWidget(&button, QAccessible::RadioButton) {}

  QString text(QAccessible::Text kind) const override {
    return kind == QAccessible::Name ? withoutAccessMarks(button().text())
                                     : QAccessibleWidget::text(kind);
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = true;
    state.checked = button().isChecked();
    return state;
  }

 private:
  QRadioButton& button() const { return *static_cast<QRadioButton*>(widget()); }
};

QAccessibleInterface* optionButtonAccessible(const QString& className, QObject* object) {
  if (className != QLatin1String("QRadioButton")) return nullptr;
  return new OptionButtonAccessible(*static_cast<QRadioButton*>(object));
}

void mirrorFrame(const ui::Frame& frame, QGroupBox& widget) {
  widget.setTitle(withQtLineEnds(frame.Caption()));
}

// Lists show the entries from index 0 (a folder list's ancestors, at negative indexes, are
// shown above them) with the highlighted one current.
// Entries laid out in columns (parts apart by runs of blanks) line up only in a face whose
// characters take their byte widths: such a list is shown in the fixed-pitch face.
void mirrorList(const ui::ListControl& list, QListWidget& widget) {
  int first = 0;
  while (!list.List(first - 1).empty()) --first;
  QStringList items;
  bool columns = false;
  for (int i = first; i < list.ListCount(); ++i) {
    items << withQtLineEnds(list.List(i));
    columns = columns || items.back().trimmed().contains("  ");
  }
  const QFont inherited = widget.parentWidget() ? widget.parentWidget()->font() : QFont();
  const QFont font = columns ? controlFont(u"ＭＳ ゴシック", inherited.pointSizeF()) : inherited;
  if (widget.font() != font) widget.setFont(font);
  QStringList shown;
  for (int i = 0; i < widget.count(); ++i) shown << widget.item(i)->text();
  if (shown != items) {
    widget.clear();
    widget.addItems(items);
  }
  widget.setCurrentRow(list.ListIndex() == -1 ? -1 : list.ListIndex() - first);
  mirrorColors(widget, list.BackColor());
}

// The rows from the fixed ones to TopRow and the columns from the fixed ones to LeftCol are
// scrolled out of view by hiding them: the table itself never scrolls, so the fixed rows and
// columns stay in view above and left of the scrolled part, in line with it, and a current cell
// wider than the table does not scroll its start out of view.
void showScrolledPart(const ui::Grid& grid, QTableWidget& widget) {
  for (int r = 0; r < grid.Rows(); ++r) {
    widget.setRowHidden(r, r >= grid.FixedRows() && r < grid.TopRow());
  }
  for (int c = 0; c < grid.Cols(); ++c) {
    widget.setColumnHidden(c, c >= grid.FixedCols() && c < grid.LeftCol());
  }
  widget.verticalScrollBar()->setValue(0);
  widget.horizontalScrollBar()->setValue(0);
}

// The grid shows every cell; fixed rows and columns in the button colour, the current cell as
// the table's current one, the selection highlighted when HighLight is on.
void mirrorGrid(const ui::Grid& grid, QTableWidget& widget) {
  widget.setRowCount(grid.Rows());
  widget.setColumnCount(grid.Cols());
  widget.setFont(controlFont(grid.FontName(), grid.FontSize()));
  QBrush fixed = widget.palette().button();
  for (int r = 0; r < grid.Rows(); ++r) {
    widget.setRowHeight(r, pixels(grid.RowHeight(r)));
    for (int c = 0; c < grid.Cols(); ++c) {
      QTableWidgetItem* item = widget.item(r, c);
      if (!item) {
        item = new QTableWidgetItem;
        widget.setItem(r, c, item);
      }
      item->setText(withQtLineEnds(grid.cellText(r, c)));
      if (r < grid.FixedRows() || c < grid.FixedCols()) item->setBackground(fixed);
    }
  }
  for (int c = 0; c < grid.Cols(); ++c) widget.setColumnWidth(c, pixels(grid.ColWidth(c)));
  widget.clearSelection();
  widget.setCurrentCell(grid.Row(), grid.Col(), QItemSelectionModel::NoUpdate);
  if (grid.HighLight()) {
    widget.setRangeSelected(QTableWidgetSelectionRange(grid.SelStartRow(), grid.SelStartCol(),
                                                       grid.SelEndRow(), grid.SelEndCol()),
                            true);
  }
  showScrolledPart(grid, widget);
}

QWidget* makeGrid(ui::Control& control, QWidget* parent) {
  if (!dynamic_cast<ui::Grid*>(&control)) return nullptr;
  auto* table = new QTableWidget(parent);
  table->horizontalHeader()->hide();
  table->verticalHeader()->hide();
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setAutoScroll(false);             // the grid's TopRow and LeftCol say what is shown
  table->setTextElideMode(Qt::ElideNone);  // a cell shows what fits of its text, as a grid does
  table->setWordWrap(false);
  return table;
}

// Widgets that paint a control in twips: picture boxes, image controls, shapes and lines.
class PaintedWidget : public QWidget {
 public:
  PaintedWidget(const ui::Control& control, QWidget* parent) : QWidget(parent), control_(control) {
    if (dynamic_cast<const ui::PictureBox*>(&control)) raster_.emplace(*this);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    if (auto* box = dynamic_cast<const ui::PictureBox*>(&control_)) {
      if (handRaster(*box)) raster_->show(painter);
      return;
    }
    painter.scale(1 / kTwipsPerPixel, 1 / kTwipsPerPixel);
    paintControl(painter);
  }

 private:
  // What a picture box's raster was handed: the entries under a redraw mark, over a colour, at a
  // size.
  struct Handed {
    std::uint64_t mark = 0;
    ui::Color back = 0;
    QSize pixels;
    qreal pixelRatio = 0;
    std::size_t entries = 0;
  };

  // A picture box keeps what it shows in a raster and hands it only what was drawn since the
  // last paint, so that a drawing of many lines is not painted whole again at every paint; a Cls,
  // a new picture, another colour or size has it painted whole. False when the box has no area.
  bool handRaster(const ui::PictureBox& box) {
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (pixels.isEmpty()) return false;
    if (handed_.pixels != pixels || handed_.pixelRatio != ratio ||
        handed_.mark != box.redrawMark() || handed_.back != box.BackColor()) {
      const RasterFrame frame{.pixels = pixels,
                              .pixelRatio = ratio,
                              .width = static_cast<double>(box.Width()),
                              .height = static_cast<double>(box.Height()),
                              .scaleWidth = box.ScaleWidth(),
                              .scaleHeight = box.ScaleHeight(),
                              .back = box.BackColor()};
      raster_->paintWhole(frame, box.shownEntries());
    } else if (box.entries().size() > handed_.entries) {
      raster_->paintMore(box.entries(), handed_.entries);
    }
    handed_ = {box.redrawMark(), box.BackColor(), pixels, ratio, box.entries().size()};
    return true;
  }

  void paintControl(QPainter& painter) {
    if (auto* image = dynamic_cast<const ui::Image*>(&control_)) {
      const ui::Picture& picture = image->Picture();
      if (picture.isEmpty()) return;
      if (image->Stretch()) {
        painter.scale(image->Width() / picture.width, image->Height() / picture.height);
      }
      paintPicture(painter, picture);
    } else if (auto* shape = dynamic_cast<const ui::ShapeControl*>(&control_)) {
      paintShape(painter, *shape);
    } else if (auto* line = dynamic_cast<const ui::Line*>(&control_)) {
      QPoint corner = lineArea(*line).topLeft();
      painter.translate(-corner.x() * kTwipsPerPixel, -corner.y() * kTwipsPerPixel);
      painter.setPen(QPen(qtColor(static_cast<ui::Color>(line->BorderColor())),
                          line->BorderWidth() * kTwipsPerPixel));
      painter.drawLine(QPointF(line->X1(), line->Y1()), QPointF(line->X2(), line->Y2()));
    }
  }

  // The outline runs through the middle of the widget's outer pixels: drawn on the control's own
  // edges, half of it fell outside the widget on the left and top and all of it on the right and
  // bottom, which showed no line at all.
  void paintShape(QPainter& painter, const ui::ShapeControl& shape) {
    painter.setPen(QPen(qtColor(static_cast<ui::Color>(shape.BorderColor())), kTwipsPerPixel));
    const double half = kTwipsPerPixel / 2;
    QRectF area = QRectF(0, 0, width() * kTwipsPerPixel, height() * kTwipsPerPixel)
                      .adjusted(half, half, -half, -half);
    bool square = shape.Shape() == 1 || shape.Shape() == 3 || shape.Shape() == 5;
    if (square) {
      double side = std::min(area.width(), area.height());
      area = QRectF(area.center() - QPointF(side / 2, side / 2), QSizeF(side, side));
    }
    if (shape.Shape() == 2 || shape.Shape() == 3) {
      painter.drawEllipse(area);
    } else if (shape.Shape() >= 4) {
      painter.drawRoundedRect(area, 15, 15, Qt::RelativeSize);
    } else {
      painter.drawRect(area);
    }
  }

  const ui::Control& control_;
  std::optional<PictureRaster> raster_;  // picture boxes only
  Handed handed_;
};

template <class... Kinds>
QWidget* makePainted(ui::Control& control, QWidget* parent) {
  if (!(dynamic_cast<Kinds*>(&control) || ...)) return nullptr;
  auto* widget = new PaintedWidget(control, parent);
  // A line lies over its container's area: it takes no clicks.
  if (dynamic_cast<ui::Line*>(&control)) widget->setAttribute(Qt::WA_TransparentForMouseEvents);
  return widget;
}

bool repaint(const ui::Control&, QWidget& widget) {
  if (!dynamic_cast<PaintedWidget*>(&widget)) return false;
  widget.update();
  return true;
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
    ControlKind{Adapter<ui::Label, CaptionLabel>::make,
                mirrorAs<ui::Label, CaptionLabel, mirrorLabel>},
    ControlKind{Adapter<ui::CommandButton, QPushButton>::make,
                mirrorAs<ui::CommandButton, QPushButton, mirrorButton>},
    ControlKind{Adapter<ui::CheckBox, QCheckBox>::make,
                mirrorAs<ui::CheckBox, QCheckBox, mirrorCheckBox>},
    ControlKind{makeTextBox, mirrorAs<ui::TextBox, QWidget, mirrorTextBox>},
    ControlKind{Adapter<ui::OptionButton, QRadioButton>::make,
                mirrorAs<ui::OptionButton, QRadioButton, mirrorOption>},
    ControlKind{Adapter<ui::Frame, QGroupBox>::make, mirrorAs<ui::Frame, QGroupBox, mirrorFrame>},
    ControlKind{Adapter<ui::ListControl, QListWidget>::make,
                mirrorAs<ui::ListControl, QListWidget, mirrorList>},
    ControlKind{makeGrid, mirrorAs<ui::Grid, QTableWidget, mirrorGrid>},
    ControlKind{makePainted<ui::PictureBox, ui::Image, ui::ShapeControl, ui::Line>, repaint},
};

}  // namespace

QWidget* makeWidget(ui::Control& control, QWidget* parent) {
  for (const ControlKind& kind : kKinds) {
    if (QWidget* widget = kind.make(control, parent)) return widget;
  }
  return nullptr;
}

QRect placeOf(const ui::Control& control) {
  QRect own(pixels(control.Left()), pixels(control.Top()), pixels(control.Width()),
            pixels(control.Height()));
  if (auto* line = dynamic_cast<const ui::Line*>(&control)) own = lineArea(*line);
  return own.translated(contentsOrigin(control.container()));
}

int neededHeight(const ui::Control& control) {
  const int designed = placeOf(control).height();
  auto* label = dynamic_cast<const ui::Label*>(&control);
  if (!label || label->Caption().empty()) return designed;
  const double lines = static_cast<double>(ui::captionLines(*label).size());
  const double pitch = ui::captionLinePitch(label->FontSize()) / kTwipsPerPixel;
  const QMargins frame = label->BorderStyle() ? QMargins(1, 1, 1, 1) : QMargins();
  return std::max(designed,
                  static_cast<int>(std::ceil(lines * pitch)) + frame.top() + frame.bottom());
}

std::optional<Cell> cellAt(QWidget& widget, QWidget& target, QPoint position) {
  auto* table = qobject_cast<QTableWidget*>(&widget);
  if (!table || (&target != table->viewport() && !table->viewport()->isAncestorOf(&target))) {
    return std::nullopt;
  }
  QModelIndex index = table->indexAt(target.mapTo(table->viewport(), position));
  if (!index.isValid()) return std::nullopt;
  return Cell{index.row(), index.column()};
}

void mirrorControl(const ui::Control& control, QWidget& widget) {
  for (const ControlKind& kind : kKinds) {
    if (kind.mirror(control, widget)) return;
  }
}

void exposeOptionButtons() {
  QAccessible::installFactory(optionButtonAccessible);
}

void stopExposingOptionButtons() {
  QAccessible::removeFactory(optionButtonAccessible);
}

}  // namespace platform::host
