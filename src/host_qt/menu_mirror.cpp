/*
 * Turns a path of selected menu items into a frame on the menu bar and a chain of open panels.
 * MenuMirror::show walks the path: each item but the last fills the panel of its level, the next
 * item is highlighted there, and that item's row gives the corner of the following panel.
 * MenuPanel stores its rows in setItems, and captions, rowOf and paintEvent all read those rows.
 * Panels are made when first needed and hidden, not deleted, when their level closes, so placeOf
 * and openPanels pass over invisible ones.
 */
#include "host_qt/menu_mirror.h"

#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <algorithm>

#include "host_qt/key_map.h"
#include "host_qt/qt_text.h"

namespace platform::host {
namespace {

// Also pads each row's text above and below and, tripled, keeps a shortcut 12 pixels from its
// caption.
constexpr int kRowsMargin = 4;    // around the rows, in pixels
constexpr int kMarkColumn = 18;   // the check mark's column left of the captions
constexpr int kArrowColumn = 18;  // the submenu arrow's column at the right
constexpr int kSeparatorHeight = 7;

// Without a shortcut the string is empty, which setItems takes as needing no gap.
QString shortcutOf(const ui::Menu& item) {
  std::optional<ui::KeyStroke> shortcut = item.Shortcut();
  return shortcut ? shortcutText(*shortcut) : QString();
}

}  // namespace

QString plainCaption(const ui::Menu& item) {
  return withoutAccessMarks(qtText(item.Caption()));
}

MenuPanel::MenuPanel(QWidget* owner) : QWidget(owner, Qt::ToolTip | Qt::FramelessWindowHint) {
  setObjectName("openMenu");
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  // setItems and rowHeight measure with this font, so it has to be in place before the first
  // items.
  setFont(QApplication::font("QMenu"));
}

int MenuPanel::rowHeight() const {
  return fontMetrics().height() + 2 * kRowsMargin;
}

// The item pointers are kept and read again at each paint, so the items must outlive the rows made
// from them.
void MenuPanel::setItems(const std::vector<ui::Menu*>& items, const ui::Menu* highlighted) {
  highlighted_ = highlighted;
  rows_.clear();
  const QFontMetrics metrics = fontMetrics();
  int textWidth = 0;
  for (const ui::Menu* item : items) {
    if (item->isSeparator()) continue;
    QString shortcut = shortcutOf(*item);
    int gap = shortcut.isEmpty() ? 0 : 3 * kRowsMargin;
    // Measured without the "&", which takes no room when the caption is drawn.
    textWidth = std::max(textWidth, metrics.horizontalAdvance(plainCaption(*item)) + gap +
                                        metrics.horizontalAdvance(shortcut));
  }
  // A widest text of 100 pixels gives 18 + 100 + 18 + 8 = 144, and rows 136 wide.
  int width = kMarkColumn + textWidth + kArrowColumn + 2 * kRowsMargin;
  int top = kRowsMargin;
  for (const ui::Menu* item : items) {
    int height = item->isSeparator() ? kSeparatorHeight : rowHeight();
    rows_.push_back({item, QRect(kRowsMargin, top, width - 2 * kRowsMargin, height)});
    top += height;
  }
  resize(width, top + kRowsMargin);
  // A new highlight alone leaves the size as it was, and then resize would bring no repaint.
  update();
}

QStringList MenuPanel::captions() const {
  QStringList captions;
  for (const Row& row : rows_) captions << plainCaption(*row.item);
  return captions;
}

QString MenuPanel::highlightedCaption() const {
  return highlighted_ ? plainCaption(*highlighted_) : QString();
}

// Items are matched by address, so two with the same caption stay apart.
QRect MenuPanel::rowOf(const ui::Menu* item) const {
  for (const Row& row : rows_) {
    if (row.item == item) return row.place;
  }
  return {};
}

// Drawn as a plain menu: disabled items greyed, the check mark, the shortcut at the right, an
// arrow for a submenu, the access key underlined.
void MenuPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QPalette& colours = palette();
  painter.fillRect(rect(), colours.window());
  painter.setPen(colours.color(QPalette::Mid));
  // The outline falls one pixel past the rectangle's right and bottom, hence the -1.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  for (const Row& row : rows_) {
    const ui::Menu& item = *row.item;
    if (item.isSeparator()) {
      int y = row.place.center().y();
      painter.setPen(colours.color(QPalette::Mid));
      painter.drawLine(row.place.left(), y, row.place.right(), y);
      continue;
    }
    bool lit = &item == highlighted_;
    if (lit) painter.fillRect(row.place, colours.highlight());
    QPalette::ColorRole role = lit ? QPalette::HighlightedText : QPalette::WindowText;
    QStyle& drawing = *style();
    // Caption and shortcut share this rectangle from opposite ends; the mark and the arrow use the
    // columns left free beside it.
    QRect text = row.place.adjusted(kMarkColumn, 0, -kArrowColumn, 0);
    auto draw = [&](QRect place, int alignment, const QString& words) {
      drawing.drawItemText(&painter, place, alignment | Qt::AlignVCenter, colours, item.Enabled(),
                           words, role);
    };
    if (item.Checked()) draw(row.place, Qt::AlignLeft, QString(QChar(0x2713)));
    // The raw caption, since TextShowMnemonic needs the "&" to know which letter to underline.
    draw(text, Qt::AlignLeft | Qt::TextShowMnemonic, qtText(item.Caption()));
    draw(text, Qt::AlignRight, shortcutOf(item));
    if (item.opensSubmenu()) draw(row.place, Qt::AlignRight, QString(QChar(0x25B8)));
  }
}

MenuMirror::MenuMirror(QWidget& bar) : bar_(bar), barMark_(new QFrame(&bar)) {
  barMark_->setAttribute(Qt::WA_TransparentForMouseEvents);
  barMark_->setFrameStyle(QFrame::Box | QFrame::Plain);
  barMark_->setLineWidth(2);
  QPalette marked = barMark_->palette();
  // A plain frame is drawn in the WindowText colour, so the highlight colour is put in that role.
  marked.setColor(QPalette::WindowText, marked.color(QPalette::Highlight));
  barMark_->setPalette(marked);
  barMark_->hide();
}

MenuPanel& MenuMirror::panel(size_t level) {
  while (panels_.size() <= level) panels_.push_back(new MenuPanel(bar_.window()));
  return *panels_[level];
}

namespace {

// A panel that would reach past the screen's edge is moved back onto it, as open menus are.
QPoint onScreen(const QWidget& panel, QPoint corner) {
  const QScreen* screen = QGuiApplication::screenAt(corner);
  if (!screen) screen = panel.screen();
  if (!screen) return corner;
  const QRect area = screen->availableGeometry();
  // right() is the last pixel inside, hence + 1: on a screen 1920 wide starting at 0, a panel of
  // 300 asked for at 1800 goes to 1620. The outer max wins for a panel wider than the screen,
  // whose left edge stays visible.
  corner.setX(std::max(area.left(), std::min(corner.x(), area.right() + 1 - panel.width())));
  corner.setY(std::max(area.top(), std::min(corner.y(), area.bottom() + 1 - panel.height())));
  return corner;
}

}  // namespace

void MenuMirror::show(const ui::Form& form, const std::vector<ui::Menu*>& path, QMenuBar* row,
                      QAction* top) {
  if (path.empty() || !row || !top) {
    hide();
    return;
  }
  QRect onBar = row->actionGeometry(top);
  // The geometry is in the row's coordinates, but the mark is a child of bar_, so bar_ must be an
  // ancestor of `row`.
  barMark_->setGeometry(onBar.translated(row->mapTo(&bar_, QPoint())));
  barMark_->show();
  barMark_->raise();
  QPoint corner = row->mapToGlobal(onBar.bottomLeft());
  // A path of three items opens two panels, a path of one only frames the bar's item.
  size_t open = path.size() - 1;
  for (size_t level = 0; level < open; ++level) {
    MenuPanel& shown = panel(level);
    // The items come before the move, as onScreen needs the panel's final size.
    shown.setItems(ui::menuItems(form, path[level]), path[level + 1]);
    shown.move(onScreen(shown, corner));
    shown.show();
    shown.raise();
    QRect item = shown.rowOf(path[level + 1]);
    // Taken from where the panel really lies, so a submenu follows a panel that was moved back
    // onto the screen.
    corner = shown.mapToGlobal(QPoint(shown.width(), item.isEmpty() ? 0 : item.top()));
  }
  // Closes the levels left over from a longer path shown before.
  for (size_t level = open; level < panels_.size(); ++level) panels_[level]->hide();
}

void MenuMirror::hide() {
  barMark_->hide();
  for (MenuPanel* shown : panels_) shown->hide();
}

QRect MenuMirror::placeOf(const ui::Menu& item) const {
  for (const MenuPanel* shown : openPanels()) {
    const QRect row = shown->rowOf(&item);
    if (!row.isEmpty()) return row.translated(shown->mapToGlobal(QPoint()));
  }
  return {};
}

std::vector<const MenuPanel*> MenuMirror::openPanels() const {
  std::vector<const MenuPanel*> open;
  for (const MenuPanel* shown : panels_) {
    if (shown->isVisible()) open.push_back(shown);
  }
  return open;
}

}  // namespace platform::host
