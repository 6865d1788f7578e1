// Every window the main window's menus open, opened as a user opens it and measured through Qt on
// a real X server with a window manager: each control lies inside its form's client area and
// inside the container that clips it, each caption fits its control in the control's own face
// (every line of a wrapped one), no control lies over another's text, the window stays on the
// screen, lists laid out in columns use a fixed-pitch face, text viewers tell "." from ",", and a
// default button is marked apart from the focused one. Each window opened is kept as a picture in
// the build folder (window_walk/).
//
// A window opened by a key of the window a menu opened is walked too, where the table of
// follow-ups names the keys. Where ZOB_BUS_READER names the bus reader, each window is read over
// the accessibility bus as well (bus_reader.h).

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyleOptionButton>
#include <QTableWidget>
#include <QTimer>
#include <QWindow>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>

#include "../host_qt/qt_sample_table.h"
#include "../host_qt/qt_test_support.h"
#include "bus_reader.h"
#include "host_qt/form_window.h"
#include "host_qt/long_text_view.h"
#include "platform/files/file_system.h"
#include "platform/text/encoding.h"
#include "platform/ui/controls.h"
#include "platform/ui/inert_controls.h"
#include "platform/ui/label_lines.h"
#include "platform/ui/picturebox.h"
#include "shell/start_up.h"
#include "speech/speech_state.h"

namespace zob_test {
namespace {

using platform::host::FormWindow;

// A table of 40 records that gives every window data: items ID, a name (L 8 bytes), a group (1 to
// 3) and three scores, the numbers R 4 bytes.
constexpr char16_t kNumericTable[] = u"num.txt";
void writeNumericTable(const std::filesystem::path& folder) {
  std::ofstream(folder / "Knum.txt", std::ios::binary)
      << "100  ' 0,memo,, 5\r\n1000 'ID,R\r\n1001 'NAME,L\r\n1002 'G,R\r\n1003 'A,R\r\n"
         "1004 'B,R\r\n1005 'C,R\r\n"
         "2000 ' 4\r\n2001 ' 8\r\n2002 ' 4\r\n2003 ' 4\r\n2004 ' 4\r\n2005 ' 4\r\n";
  std::ofstream data(folder / "num.txt", std::ios::binary);
  for (int record = 1; record <= 40; ++record) {
    char cells[40];
    std::snprintf(cells, sizeof cells, "%4dname%-4d%4d%4d%4d%4d", record, record, record % 3 + 1,
                  40 + (record * 37) % 55, 30 + (record * 23) % 61, 50 + (record * 11) % 43);
    data << cells << std::string(254 - 28, ' ') << "\r\n";
  }
}

constexpr const char16_t* kLongFolders[] = {
    u"ｿﾞﾌﾞﾍﾟﾙﾅで集計した年度別の成績データを保存しておくためのフォルダ",
    u"二〇二六年度前期の小テストと期末試験の採点結果をまとめた表",
};

// The visible form windows, top-level ones and MDI children, in the order Qt made them.
std::vector<FormWindow*> shownWindows() {
  std::vector<FormWindow*> shown;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    auto* window = dynamic_cast<FormWindow*>(top);
    if (!window || !window->isVisible()) continue;
    shown.push_back(window);
    // FormWindow has no meta-object of its own: Qt's cast would take any widget for one.
    for (QWidget* widget : window->findChildren<QWidget*>()) {
      auto* child = dynamic_cast<FormWindow*>(widget);
      if (child && child->isVisible()) shown.push_back(child);
    }
  }
  return shown;
}

// The text with the folders of a path in it elided: from its first separator to its last.
QString withFoldersElided(QString text) {
  static const QRegularExpression folders(R"(\\.*\\)");
  return text.replace(folders, "\\…\\");
}

// The lines a button or frame shows of its text: its access key's "&" is drawn as a mark under
// the key, "&&" as "&".
QStringList linesOf(QString text) {
  text.replace(QRegularExpression("&(.)"), "\\1");
  return text.isEmpty() ? QStringList{} : text.split('\n');
}

// The room a text of `lines` takes in `font`.
QSizeF textSize(const QStringList& lines, const QFont& font) {
  const QFontMetricsF metrics(font);
  double widest = 0;
  for (const QString& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line));
  return {widest, lines.isEmpty() ? 0 : lines.size() * metrics.height()};
}

// Where a widget with a caption draws it, in its own pixels, and the text it draws there; an
// empty text for widgets without one.
struct Caption {
  QStringList lines;
  QRectF room;    // what the widget gives the text
  QSizeF needed;  // what the text takes
};

Caption captionOf(QWidget& widget, const FormWindow& window) {
  QStyle* style = widget.style();
  if (auto* button = qobject_cast<QPushButton*>(&widget)) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    // The text is centred: it may reach from the contents' sides up to the frame line.
    const QRect contents = style->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const QRect inside(contents.left(), 1, contents.width(), button->height() - 2);
    const QStringList lines = linesOf(button->text());
    return {lines, inside, textSize(lines, button->font())};
  }
  if (auto* box = qobject_cast<QAbstractButton*>(&widget)) {  // check boxes and options
    QStyleOptionButton option;
    option.initFrom(box);
    option.text = box->text();
    const bool check = qobject_cast<QCheckBox*>(box);
    const QRect inside = style->subElementRect(
        check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &option, box);
    const QStringList lines = linesOf(box->text());
    return {lines, inside, textSize(lines, box->font())};
  }
  if (auto* frame = qobject_cast<QGroupBox*>(&widget)) {
    QStyleOptionGroupBox option;
    option.initFrom(frame);
    option.text = frame->title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    option.textAlignment = frame->alignment();
    const QStringList lines = linesOf(frame->title());
    const QSizeF needed = textSize(lines, frame->font());
    // The title lies on the frame's top edge from a few pixels in: it has the width less those.
    const QRect label =
        style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
    return {lines,
            QRectF(label.left(), label.top(), frame->width() - 2 * label.left(), needed.height()),
            needed};
  }
  if (auto* label = qobject_cast<QLabel*>(&widget)) {
    auto* control = dynamic_cast<platform::ui::Label*>(window.controlShownBy(label));
    if (!control) return {};
    QStringList lines;
    for (const platform::Text& line : platform::ui::captionLines(*control))
      lines << platform::host::qtText(line);
    const QFontMetricsF metrics(label->font());
    double widest = 0;
    for (const QString& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line));
    const double pitch = platform::ui::captionLinePitch(control->FontSize()) / 15;
    return {lines, label->contentsRect(), {widest, lines.size() * pitch}};
  }
  return {};
}

// The part of its parent a widget's caption takes, where it starts drawing it.
QRectF captionArea(QWidget& widget, const Caption& caption) {
  QRectF area(caption.room.topLeft(), caption.needed);
  if (qobject_cast<QPushButton*>(&widget))  // centred
    area.moveCenter(caption.room.center());
  return area.translated(widget.pos());
}

// Whether `font` draws "." and "," alike to the eye: the comma's tail reaches less than two
// pixels below the period's dot.
bool drawsPeriodAsComma(const QFont& font) {
  auto inkBottom = [&font](const QString& text) {
    const QFontMetrics metrics(font);
    QImage image(metrics.height() * 2, metrics.height() * 2, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPoint(metrics.height() / 2, metrics.ascent()), text);
    painter.end();
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (qGray(image.pixel(x, y)) < 160) bottom = y;
    return bottom;
  };
  return inkBottom(",") - inkBottom(".") < 2;
}

// Whether two rings of pixels look alike: no pixel of one differs clearly from the other's.
bool alike(const std::vector<QRgb>& a, const std::vector<QRgb>& b) {
  for (size_t i = 0; i < a.size() && i < b.size(); ++i)
    if (std::abs(qRed(a[i]) - qRed(b[i])) + std::abs(qGreen(a[i]) - qGreen(b[i])) +
            std::abs(qBlue(a[i]) - qBlue(b[i])) >
        96)
      return false;
  return true;
}

// The part of a container's widget its controls show in: a picture box's inside its border.
QRect insideOf(QWidget& holder, const FormWindow& window) {
  if (!dynamic_cast<platform::ui::PictureBox*>(window.controlShownBy(&holder)))
    return holder.rect();
  const int border = static_cast<int>(std::lround(platform::ui::kPictureBorder / 15));
  return holder.rect().adjusted(border, border, -border, -border);
}

// Shapes and lines draw their outline only: what lies under them shows through.
bool drawsOutlineOnly(const platform::ui::Control& control) {
  return dynamic_cast<const platform::ui::ShapeControl*>(&control) ||
         dynamic_cast<const platform::ui::Line*>(&control);
}

// The pixels of a button's outer two rings, which mark a default button or the focus.
std::vector<QRgb> ringOf(QPushButton& button) {
  const QImage image = button.grab().toImage();
  std::vector<QRgb> ring;
  const int y = image.height() / 2;
  for (int x = 0; x < 3 && x < image.width(); ++x) ring.push_back(image.pixel(x, y));
  return ring;
}

// Labels that head the columns of a grid, from its first column on.
struct ColumnHeadings {
  const char* form;
  const char* grid;
  std::vector<const char*> labels;
};
const ColumnHeadings kColumnHeadings[] = {
    {"Form7", "Grid1", {"Label2", "Label3", "Label4", "Label5", "Label6"}},
};

class WindowWalk : public testing::Test {
 protected:
  struct Entry {
    QString menu;  // the menu path that opened the window
    FormWindow* window;
  };

  // The table lies two folders of long names deep, the current folder when the program starts,
  // as a user's documents do: the dialogs that show a folder show a long path.
  void SetUp() override {
    platform::Text folder = u"T:";
    std::filesystem::path deep = folder_.path();
    for (const char16_t* name : kLongFolders) {
      folder += platform::Text(u"\\") + name;
      deep /= platform::toUtf8(name);
    }
    std::filesystem::create_directories(deep);
    writeNumericTable(deep);
    platform::fileSystem().ChDir(folder);
    shots_ = QDir::current().filePath("window_walk/" + screenName());
    QDir(shots_).removeRecursively();
    QDir().mkpath(shots_);
  }

  static QString screenName() {
    const QSize size = QGuiApplication::primaryScreen()->size();
    return QString("%1x%2").arg(size.width()).arg(size.height());
  }

  // A fault found again when a window is measured after a further key is listed once.
  void fault(const QString& where, const QString& what) {
    const QString line = where + ": " + what;
    if (!faults_.contains(line)) faults_ << line;
  }

  // Every measure of one window.
  void measure(const QString& menu, FormWindow& window) {
    const platform::ui::Form& form = window.form();
    const QString where =
        menu + " / " + QString::fromStdString(form.name()) + " 「" + window.windowTitle() + "」";
    // A window measured again after a further key is pictured as it stands then.
    if (!windows_.contains(where)) windows_ << where;
    if (window.isWindow()) {
      window.grab().save(QString("%1/%2_%3.png")
                             .arg(shots_)
                             .arg(windows_.indexOf(where) + 1, 2, 10, QChar('0'))
                             .arg(QString::fromStdString(form.name())));
      // A folder path in a title has no length a window could follow: the window manager elides
      // what its frame cannot hold, and a screen reader reads the whole title from the frame's
      // name on the accessibility bus, where the bus reader finds each window by its whole
      // title. The rest of the title, the path's folders elided, must fit.
      const int title = QFontMetrics(QApplication::font())
                            .horizontalAdvance(withFoldersElided(window.windowTitle()));
      if (title > window.width())
        fault(where, QString("the window (%1 px wide) is narrower than its title (%2 px)")
                         .arg(window.width())
                         .arg(title));
      const QRect screen = window.screen()->availableGeometry();
      if (!screen.contains(window.frameGeometry()))
        fault(where, QString("the window (%1,%2 %3×%4) leaves the screen")
                         .arg(window.frameGeometry().x())
                         .arg(window.frameGeometry().y())
                         .arg(window.frameGeometry().width())
                         .arg(window.frameGeometry().height()));
    }
    if (bus_)
      for (const QString& shownWrongly : bus_->faultsOf(window)) fault(where, shownWrongly);
    // The sheet's page scrolls under its window: its pictures lie past the window's edges and
    // under the current cell's box by design.
    if (form.name() == "frmSHEET") return;
    QWidget& client = window.client();
    const QRect inside = client.rect();
    QPushButton* defaultButton = nullptr;
    for (platform::ui::Control* control : form.controls()) {
      QWidget* widget = window.widgetOf(*control);
      if (!widget || !widget->isVisibleTo(&window) || !widget->isVisible()) continue;
      const QString name = QString::fromStdString(control->path());
      const QRect place(widget->mapTo(&client, QPoint(0, 0)), widget->size());
      if (!inside.contains(place))
        fault(where, QString("%1 (%2,%3 %4×%5) lies past the client area %6×%7")
                         .arg(name)
                         .arg(place.x())
                         .arg(place.y())
                         .arg(place.width())
                         .arg(place.height())
                         .arg(inside.width())
                         .arg(inside.height()));
      if (QWidget* holder = widget->parentWidget(); holder != &client) {
        const QRect room = insideOf(*holder, window);
        if (!room.contains(widget->geometry()))
          fault(where, QString("%1 (%2,%3 %4×%5) is cut by its container, whose inside is %6,%7 "
                               "%8×%9")
                           .arg(name)
                           .arg(widget->x())
                           .arg(widget->y())
                           .arg(widget->width())
                           .arg(widget->height())
                           .arg(room.x())
                           .arg(room.y())
                           .arg(room.width())
                           .arg(room.height()));
      }
      measureCaption(where, name, *widget, window);
      if (auto* list = qobject_cast<QListWidget*>(widget)) measureList(where, name, *list);
      if (auto* box = dynamic_cast<platform::ui::PictureBox*>(control))
        measurePicture(where, name, *widget, *box, window);
      if (auto* shape = dynamic_cast<platform::ui::ShapeControl*>(control))
        measureShape(where, name, *widget, *shape);
      if (dynamic_cast<platform::host::LongTextView*>(widget) && drawsPeriodAsComma(widget->font()))
        fault(where, name + " draws \".\" as \",\" in " + widget->font().family() + " " +
                         QString::number(widget->font().pointSizeF()) + " pt");
      if (auto* button = qobject_cast<QPushButton*>(widget); button && button->isDefault())
        defaultButton = button;
    }
    for (const ColumnHeadings& headings : kColumnHeadings)
      if (form.name() == headings.form) measureHeadings(where, window, headings);
    auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
    if (defaultButton && focused && focused != defaultButton && focused->window() == &window &&
        alike(ringOf(*defaultButton), ringOf(*focused)) &&
        defaultButton->font().bold() == focused->font().bold())
      fault(where, "the default button " + defaultButton->text() +
                       " is ringed as the focused one " + focused->text());
  }

  void measureCaption(const QString& where, const QString& name, QWidget& widget,
                      const FormWindow& window) {
    const Caption caption = captionOf(widget, window);
    if (caption.lines.isEmpty()) return;
    const QString text = caption.lines.join("⏎");
    if (caption.needed.width() > caption.room.width() + 0.5 ||
        caption.needed.height() > caption.room.height() + 0.5)
      fault(where, QString("%1 「%2」 needs %3×%4 px, has %5×%6")
                       .arg(name, text)
                       .arg(std::ceil(caption.needed.width()))
                       .arg(std::ceil(caption.needed.height()))
                       .arg(caption.room.width())
                       .arg(caption.room.height()));
    expectNothingOver(where, name, widget, captionArea(widget, caption), text, window);
  }

  // No sibling above the widget (later in its parent's stacking order) lies over its text, which
  // takes `area` of the parent.
  void expectNothingOver(const QString& where, const QString& name, QWidget& widget,
                         const QRectF& area, const QString& text, const FormWindow& window) {
    bool above = false;
    for (QObject* object : widget.parentWidget()->children()) {
      if (object == &widget) {
        above = true;
        continue;
      }
      auto* sibling = qobject_cast<QWidget*>(object);
      if (!above || !sibling || !sibling->isVisible() || sibling->isWindow()) continue;
      platform::ui::Control* over = window.controlShownBy(sibling);
      if (!over || drawsOutlineOnly(*over)) continue;
      if (QRectF(sibling->geometry()).intersects(area))
        fault(where, QString("%1 hides the text 「%2」 of %3")
                         .arg(QString::fromStdString(over->path()), text, name));
    }
  }

  // The texts a picture box draws lie inside it, none under another control.
  void measurePicture(const QString& where, const QString& name, QWidget& widget,
                      const platform::ui::PictureBox& box, const FormWindow& window) {
    const platform::host::QtTextMetrics metrics;
    const platform::ui::DrawEntries entries = box.shownEntries();
    for (const platform::ui::DrawEntry& entry : entries) {
      if (entry.shape != platform::ui::Shape::kText) continue;
      const double border = platform::ui::kPictureBorder;
      const QRectF area(
          QPointF(entry.from.x + border, entry.from.y + border) / 15,
          QSizeF(metrics.width(entry.text, entry.font), metrics.height(entry.text, entry.font)) /
              15);
      const QString text = platform::host::qtText(entry.text);
      if (text.trimmed().isEmpty()) continue;
      if (!QRectF(widget.rect()).contains(area.adjusted(0.5, 0.5, -0.5, -0.5)))
        fault(where, QString("the text 「%1」 drawn on %2 runs past its edge").arg(text, name));
      expectNothingOver(where, name, widget, area.translated(widget.pos()), text, window);
      // Nor under a control that stands inside the picture.
      for (QWidget* inside : widget.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        platform::ui::Control* over = window.controlShownBy(inside);
        if (over && inside->isVisible() && !drawsOutlineOnly(*over) &&
            QRectF(inside->geometry()).intersects(area))
          fault(where, QString("%1 hides the text 「%2」 of %3")
                           .arg(QString::fromStdString(over->path()), text, name));
      }
    }
  }

  // Each label heading a column of a grid lies over that column.
  void measureHeadings(const QString& where, FormWindow& window, const ColumnHeadings& headings) {
    auto widgetNamed = [&](const std::string& name) -> QWidget* {
      for (platform::ui::Control* control : window.form().controls())
        if (control->name() == name) return window.widgetOf(*control);
      return nullptr;
    };
    auto* grid = qobject_cast<QTableWidget*>(widgetNamed(headings.grid));
    if (!grid) return fault(where, QString("no grid %1").arg(headings.grid));
    QWidget& client = window.client();
    for (int column = 0; column < static_cast<int>(headings.labels.size()); ++column) {
      QWidget* label = widgetNamed(headings.labels[column]);
      if (!label) continue;
      const int left =
          grid->viewport()->mapTo(&client, QPoint(grid->columnViewportPosition(column), 0)).x();
      const int right = left + grid->columnWidth(column);
      const int labelLeft = label->mapTo(&client, QPoint(0, 0)).x();
      // A pixel either way for the grid's frame and lines.
      if (labelLeft < left - 2 || labelLeft + label->width() > right + 2)
        fault(where, QString("%1 (%2 to %3 px) is not over column %4 of %5 (%6 to %7 px)")
                         .arg(headings.labels[column])
                         .arg(labelLeft)
                         .arg(labelLeft + label->width())
                         .arg(column)
                         .arg(headings.grid)
                         .arg(left)
                         .arg(right));
    }
  }

  // A rectangle's outline is drawn on every side, the right and bottom ones too.
  void measureShape(const QString& where, const QString& name, QWidget& widget,
                    const platform::ui::ShapeControl& shape) {
    if (shape.Shape() != 0 && shape.Shape() != 1) return;
    const QImage image = widget.grab().toImage();
    const QRgb border =
        platform::host::qtColor(static_cast<platform::ui::Color>(shape.BorderColor())).rgb();
    auto inked = [&](int x0, int y0, int dx, int dy, int steps) {
      for (int i = 0; i < steps; ++i)
        if (image.pixel(x0 + i * dx, y0 + i * dy) == border) return true;
      return false;
    };
    const int w = image.width(), h = image.height();
    if (w < 2 || h < 2) return;
    if (!inked(w - 1, 0, 0, 1, h) || !inked(0, h - 1, 1, 0, w))
      fault(where, name + " shows no right or bottom border");
  }

  // Entries laid out in columns (runs of blanks between their parts) line up only in a face
  // whose characters take their byte widths: a half-width one one width, a full-width one two.
  void measureList(const QString& where, const QString& name, QListWidget& list) {
    bool columns = false;
    for (int i = 0; i < list.count() && !columns; ++i)
      columns = list.item(i)->text().trimmed().contains("  ");
    const QFontMetricsF metrics(list.font());
    const double half = metrics.horizontalAdvance("W");
    bool even = std::abs(metrics.horizontalAdvance(QString::fromUtf16(u"あ")) - 2 * half) < 0.01;
    for (const char16_t* character : {u"i", u"1", u" ", u"ｱ"})
      even =
          even && std::abs(metrics.horizontalAdvance(QString::fromUtf16(character)) - half) < 0.01;
    if (columns && !even)
      fault(where, name + " lays its entries out in columns in the uneven face " +
                       QFontInfo(list.font()).family());
  }

  SampleTableFolder folder_;
  WindowRun run_{folder_.path()};
  QString shots_;
  QStringList faults_;
  QStringList windows_;
  std::unique_ptr<BusReader> bus_ = BusReader::startIfAsked();
};

// The walk itself: a state machine polled by a timer while the program waits, one menu command
// after another: the command chosen through the main window's menu bar as the mouse chooses it,
// the windows it opens measured once they stand still, then closed by Esc (their close box when
// Esc does not close them) until only the windows shown before are left.
class Walker {
 public:
  using Measure = std::function<void(const QString&, FormWindow&)>;
  struct Command {
    QString path;
    int top;               // the title's place on the bar
    int item;              // the item's place in its menu; -1 for a title that is a command itself
    QStringList followUp;  // keys sent to the window the command opened, each measured after
  };

  Walker(platform::host::QtHost& host, QWidget& mainWindow, std::vector<Command> commands,
         Measure measure)
      : host_(host),
        mainWindow_(mainWindow),
        commands_(std::move(commands)),
        measure_(std::move(measure)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
  }

  void start() {
    for (FormWindow* window : shownWindows()) baseline_.insert(window);
    timer_.start(kPoll);
  }
  bool finished() const { return next_ >= commands_.size() && stage_ == Stage::kChoose; }
  const QStringList& stuck() const { return stuck_; }

 private:
  static constexpr int kPoll = 25;
  static constexpr int kStillTicks = 12;       // 300 ms without a change: the windows stand still
  static constexpr int kPatienceTicks = 1200;  // half a minute for a step, far beyond any need

  enum class Stage { kChoose, kSettle, kClose };
  static QAction* actionOf(QWidget& mainWindow, const Command& command);

  void tick() {
    if (finished()) return timer_.stop();
    // A command after which the program does not come to rest is noted and its windows closed;
    // windows that do not close end the walk.
    if (++ticks_ > kPatienceTicks && stage_ != Stage::kChoose) {
      note(host_.waitsForInput() ? "windows never still" : "the program never waits");
      if (stage_ == Stage::kSettle) return enter(Stage::kClose);
      next_ = commands_.size();
      stage_ = Stage::kChoose;
      return;
    }
    switch (stage_) {
      case Stage::kChoose: {
        const Command& command = commands_[next_];
        std::printf("  walking %s\n", command.path.toStdString().c_str());
        std::fflush(stdout);
        keys_ = command.followUp;
        if (QAction* action = actionOf(mainWindow_, command)) action->trigger();
        enter(Stage::kSettle);
        break;
      }
      case Stage::kSettle:
        if (!still()) return;
        for (FormWindow* window : shownWindows())
          if (!baseline_.contains(window)) measure_(commands_[next_].path, *window);
        if (!keys_.isEmpty()) {
          // A key meant for a window the command opened is never sent to a window shown before
          // it: in the main window or the sheet it would be typed into the table.
          QWidget* target = keyTarget();
          if (!target || baseline_.contains(formWindowOf(target))) {
            note("its keys found none of its windows to go to");
            keys_.clear();
            return enter(Stage::kClose);
          }
          sendKey(*target, keys_.takeFirst());
          enter(Stage::kSettle);
          return;
        }
        enter(Stage::kClose);
        break;
      case Stage::kClose:
        if (!still()) return;
        if (extraWindows().empty()) {
          ++next_;
          enter(Stage::kChoose);
          return;
        }
        if (++closeTries_ > 30) {
          note("windows that do not close");
          next_ = commands_.size();
          stage_ = Stage::kChoose;
          return;
        }
        if (closeTries_ % 3 == 0) {
          // The window in front first: a message in front of a window keeps that one open.
          QWidget* front = QApplication::activeWindow();
          const std::vector<FormWindow*> extra = extraWindows();
          const bool ours = std::find(extra.begin(), extra.end(), front) != extra.end();
          closeBox(ours ? front : extra.back()->window());
        } else {
          if (QWidget* target = keyTarget()) sendKey(*target, "Escape");
        }
        enter(Stage::kClose, false);
        break;
    }
  }

  // Notes the command the walk stuck at, with the windows shown and the one with the focus.
  void note(const QString& why) {
    QStringList shown;
    for (FormWindow* window : shownWindows())
      shown << QString::fromStdString(window->form().name());
    QWidget* focus = QApplication::focusWidget();
    stuck_ << QString("%1 (%2; shown: %3; focus in: %4)")
                  .arg(commands_[next_].path, why, shown.join(' '),
                       focus ? focus->window()->windowTitle() : "nothing");
    std::printf("  stuck: %s\n", stuck_.back().toStdString().c_str());
  }

  void enter(Stage stage, bool fresh = true) {
    stage_ = stage;
    stillTicks_ = 0;
    ticks_ = 0;
    if (fresh && stage == Stage::kChoose) closeTries_ = 0;
    if (fresh && stage == Stage::kClose) closeTries_ = 0;
  }

  // The program waits for input, and the windows shown and their geometry have not changed for
  // kStillTicks.
  bool still() {
    QStringList now;
    for (FormWindow* window : shownWindows()) {
      const QRect frame = window->frameGeometry();
      now << QString("%1 %2,%3 %4x%5 %6")
                 .arg(reinterpret_cast<quintptr>(window))
                 .arg(frame.x())
                 .arg(frame.y())
                 .arg(frame.width())
                 .arg(frame.height())
                 .arg(window->windowHandle() && window->windowHandle()->isExposed());
    }
    now << QString::number(reinterpret_cast<quintptr>(QApplication::focusWidget()));
    stillTicks_ = now == lastSeen_ && host_.waitsForInput() ? stillTicks_ + 1 : 0;
    lastSeen_ = now;
    return stillTicks_ >= kStillTicks;
  }

  std::vector<FormWindow*> extraWindows() const {
    std::vector<FormWindow*> extra;
    for (FormWindow* window : shownWindows())
      if (!baseline_.contains(window) && window->isWindow()) extra.push_back(window);
    return extra;
  }

  // Where the keyboard sends a key: the widget with the focus, else the active window.
  static QWidget* keyTarget() {
    QWidget* target = QApplication::focusWidget();
    return target ? target : QApplication::activeWindow();
  }

  // The form window a widget lies in: an MDI child's, not its parent's.
  static FormWindow* formWindowOf(QWidget* widget) {
    for (; widget; widget = widget->parentWidget())
      if (auto* window = dynamic_cast<FormWindow*>(widget)) return window;
    return nullptr;
  }

  // A key as the keyboard sends it.
  static void sendKey(QWidget& target, const QString& name) {
    const QKeySequence sequence(name);
    const QKeyCombination combination = sequence[0];
    const Qt::Key key = combination.key();
    // The text a keyboard sends with the key: its character, a return's "\r".
    const QString text = name.size() == 1 ? name : name == "Return" ? "\r" : QString();
    QKeyEvent press(QEvent::KeyPress, key, combination.keyboardModifiers(), text);
    QCoreApplication::sendEvent(&target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, combination.keyboardModifiers(), text);
    QCoreApplication::sendEvent(&target, &release);
  }

  platform::host::QtHost& host_;
  QWidget& mainWindow_;
  std::vector<Command> commands_;
  Measure measure_;
  QTimer timer_;
  std::set<FormWindow*> baseline_;
  size_t next_ = 0;
  Stage stage_ = Stage::kChoose;
  int ticks_ = 0;
  int stillTicks_ = 0;
  int closeTries_ = 0;
  QStringList lastSeen_;
  QStringList keys_;
  QStringList stuck_;
};

// Keys that open a further window from the one a command opened, by the command's menu path.
const std::map<QString, QStringList>& followUps() {
  static const std::map<QString, QStringList> keys = {
      // ID, G, A and B marked, run from the unmarked NAME row (Enter on a mark clears it); two
      // factors, the communality estimate and the loading method proposed, the rotation's process
      // reported with eps = .001, the factor scores reported: to the results viewer.
      {"統計処理(&S) > 因子分析(主成分法)",
       {
           // clang-format off
        "Num+1", "Down", "Down", "Num+1", "Down", "Num+1", "Down", "Num+1", "Up", "Up", "Up",
        "Return", "Backspace", "2", "Return", "Return", "Return", "y", ".", "0", "0", "1", "Return", "y"
           // clang-format on
       }},
      // ID marked by the keypad's 1; Enter in the grid presses nothing (the execute button is the
      // default one only once the check box has had the focus), so the focus goes through the
      // folder lists and the check box to 実行(CR), whose Enter starts the count; Enter again
      // closes its notice, to the results viewer.
      {"統計処理(&S) > 項目入力ﾃﾞｰﾀ頻度表",
       {"Num+1", "Tab", "Tab", "Tab", "Tab", "Return", "Return"}},
      // The trend graph of the current item.
      {"統計処理(&S) > 項目ﾃﾞｰﾀ推移(graphic)", {"Y", "Return"}},
      // The next items' distributions, then the focus on the form print button beside the
      // default button.
      {"統計処理(&S) > 項目ﾃﾞｰﾀ度数分布(graphic)",
       {"Return", "Return", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab"}},
  };
  return keys;
}

// Commands that change the table at once and open no window: the current item's alignment, the
// current record's cells shifted (the last one dropped) or blanked. They are walked after every
// other command, so that the windows walked before them show the table as it was written.
const QStringList kEditingCommands = {
    "表ﾃﾞｻﾞｲﾝの変更(&K) > 配置（ＲまたはＬ）の変更",
    "編集2(&E) > ﾃﾞｰﾀ右へｼﾌﾄ(Ins)",
    "編集2(&E) > ﾃﾞｰﾀ左ｼﾌﾄ(Del)",
    "編集2(&E) > ｾﾙ空白後次項目",
};

// The titles of the main window's menu bar in order, over all its rows.
QList<QAction*> menuTitles(QWidget& mainWindow) {
  QList<QAction*> titles;
  for (QMenuBar* row : mainWindow.findChildren<QMenuBar*>()) titles << row->actions();
  return titles;
}

// The action a command is chosen by now: the bar's actions are made anew whenever a menu changes.
QAction* Walker::actionOf(QWidget& mainWindow, const Command& command) {
  const QList<QAction*> titles = menuTitles(mainWindow);
  if (command.top >= titles.size()) return nullptr;
  QAction* title = titles[command.top];
  if (command.item < 0) return title;
  const QList<QAction*> items = title->menu() ? title->menu()->actions() : QList<QAction*>{};
  return command.item < items.size() ? items[command.item] : nullptr;
}

// The commands of the main window's menu bar, in order; the one that ends the program left out.
std::vector<Walker::Command> menuCommands(QWidget& mainWindow) {
  std::vector<Walker::Command> commands;
  auto add = [&commands](const QString& path, QAction* action, int top, int item) {
    if (!action->isEnabled() || action->isSeparator() || path.contains("(&X)")) return;
    auto found = followUps().find(path);
    commands.push_back(
        {path, top, item, found == followUps().end() ? QStringList{} : found->second});
  };
  const QList<QAction*> titles = menuTitles(mainWindow);
  for (int top = 0; top < titles.size(); ++top) {
    QMenu* menu = titles[top]->menu();
    if (!menu) {
      add(titles[top]->text(), titles[top], top, -1);
      continue;
    }
    const QList<QAction*> items = menu->actions();
    for (int item = 0; item < items.size(); ++item)
      add(titles[top]->text() + " > " + items[item]->text(), items[item], top, item);
  }
  std::stable_partition(commands.begin(), commands.end(), [](const Walker::Command& command) {
    return !kEditingCommands.contains(command.path);
  });
  return commands;
}

void walkTable(WindowWalk* test, WindowRun& run, const char16_t* table,
               const std::function<void(const QString&, FormWindow&)>& measure,
               QStringList& stuck) {
  std::unique_ptr<Walker> walker;
  auto mainWindow = [&run] { return run.host.windowOf(zob::form1Slot().object()); };
  XSteps driver(
      {
          {"the main window is framed",
           {},
           [&] {
             QWidget* window = mainWindow();
             return window && window->windowHandle() && window->windowHandle()->isExposed() &&
                    window->frameGeometry() != window->geometry();
           }},
          {"every menu command is walked",
           [&] {
             zob::speech().speechMode = 0;
             for (FormWindow* window : shownWindows()) measure("(at the start)", *window);
             walker = std::make_unique<Walker>(run.host, *mainWindow(), menuCommands(*mainWindow()),
                                               measure);
             walker->start();
           },
           [&] { return walker->finished(); }},
          {"the main window is closed", [&] { closeBox(mainWindow()); }, {}},
      },
      [&] {
        if (QWidget* window = mainWindow()) closeBox(window);
      },
      3000);
  run.run([table] { zob::startSystem(table); }, {[&driver] { driver.start(); }});
  EXPECT_TRUE(driver.allDone());
  if (walker) stuck = walker->stuck();
  (void)test;
}

// The walk over the sample address list and over a numeric table; the faults found are listed
// together, one a line.
TEST_F(WindowWalk, EveryWindowTheMenusOpenShowsAllItHolds) {
  QStringList stuck;
  auto measure = [this](const QString& menu, FormWindow& window) { this->measure(menu, window); };
  walkTable(this, run_, kNumericTable, measure, stuck);
  EXPECT_TRUE(stuck.isEmpty()) << "windows left open after: " << stuck.join(", ").toStdString();
  std::printf("%lld windows walked, %lld faults found; pictures in %s\n",
              static_cast<long long>(windows_.size()), static_cast<long long>(faults_.size()),
              shots_.toStdString().c_str());
  EXPECT_TRUE(faults_.isEmpty()) << faults_.join("\n").toStdString();
  EXPECT_GT(windows_.size(), 20);
}

}  // namespace
}  // namespace zob_test
