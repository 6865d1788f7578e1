#include "host_qt/form_window.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QScrollArea>
#include <QWindow>
#include <algorithm>
#include <climits>
#include <cmath>

#include "host_qt/control_kinds.h"
#include "host_qt/key_map.h"
#include "host_qt/painting.h"
#include "host_qt/qt_text.h"

namespace platform::host {
namespace {

int pixels(int twips) {
  return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

constexpr int kChildBorder = 3;  // an MDI child's frame around its title bar and inside

// An MDI child's title bar, drawn by the child itself in the parent's client area: the caption
// in the highlight's colours, as a framed window's title.
QLabel* makeTitleBar(QWidget* child) {
  auto* title = new QLabel(child);
  QFont font = title->font();
  font.setBold(true);
  title->setFont(font);
  title->setAutoFillBackground(true);
  title->setBackgroundRole(QPalette::Highlight);
  title->setForegroundRole(QPalette::HighlightedText);
  title->setIndent(4);
  return title;
}

}  // namespace

FormWindow::FormWindow(ui::Form& form, std::function<void(InputEvent)> report,
                       QMargins& typicalFrame, QWidget* mdiClient)
    : QWidget(mdiClient, mdiClient ? Qt::SubWindow : Qt::Window),
      form_(form),
      report_(std::move(report)),
      typicalFrame_(typicalFrame),
      titleBar_(mdiClient ? makeTitleBar(this) : nullptr),
      menuBar_(new QWidget(this)),
      client_(new QWidget(this)),
      menuForm_(&form),
      menuMirror_(*menuBar_) {
  setFocusPolicy(Qt::StrongFocus);
  if (titleBar_) {
    setAutoFillBackground(true);
    menuBar_->hide();
  }
  mirrorAll();
}

FormWindow* FormWindow::menuWindow() {
  if (!titleBar_) return this;
  QWidget* client = parentWidget();
  auto* parent = client ? dynamic_cast<FormWindow*>(client->parentWidget()) : nullptr;
  return parent && &parent->menuForm() == &form_ ? parent : nullptr;
}

void FormWindow::showMenusOf(const ui::Form& form) {
  if (&form == menuForm_) return;
  menuForm_ = &form;
  rebuildMenus();
}

// The menu rows are laid out once the window has the form's width: a row made for a width the
// window never has is a menu bar built for nothing.
void FormWindow::mirrorAll() {
  for (ui::Control* c : form_.controls()) {
    if (!dynamic_cast<ui::Menu*>(c)) mirrorControl(*c);
  }
  layOutGrown();
  makeMenuItems();
  mirrorForm();
  showMenuPath(menuPath_);
}

// A system colour leaves the face in the style's own colour.
void FormWindow::mirrorFace() {
  const auto color = static_cast<ui::Color>(form_.BackColor());
  const bool own = (color & 0x80000000U) == 0;
  if (!own) {
    if (client_->autoFillBackground()) client_->setPalette(QPalette());
    client_->setAutoFillBackground(false);
    return;
  }
  QPalette palette = client_->palette();
  palette.setColor(QPalette::Window, qtColor(color));
  if (palette != client_->palette()) client_->setPalette(palette);
  client_->setAutoFillBackground(true);
}

void FormWindow::mirrorForm() {
  setWindowTitle(qtText(form_.Caption()));
  if (titleBar_) titleBar_->setText(qtText(form_.Caption()));
  mirrorFace();
  setEnabled(form_.Enabled());
  const Qt::WindowStates state = form_.WindowState() == 1   ? Qt::WindowMinimized
                                 : form_.WindowState() == 2 ? Qt::WindowMaximized
                                                            : Qt::WindowNoState;
  // The least size follows the form before the window is sized: a least size of the form's
  // width before would keep the window from a narrower one.
  keepControlInView();
  // Qt takes a move or resize of a maximized window for its return to normal, and tells neither
  // the window manager nor the window: a window manager that keeps it maximized is never asked
  // to restore it, and no state change reaches the form. A window comes back to normal before it
  // is placed, and one that stays maximized is placed when it comes back.
  if (state == Qt::WindowNoState) setWindowState(state);
  if (!isWindow() || !(shownState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) placeWindow();
  setWindowState(state);
  limitGrowthToScreen();
  placeClient();
}

bool FormWindow::markChanged(ui::Control& control) {
  const bool wasClean = changedControls_.empty() && !formChanged_;
  changedControls_.insert(&control);
  return wasClean;
}

bool FormWindow::markFormChanged() {
  const bool wasClean = changedControls_.empty() && !formChanged_;
  formChanged_ = true;
  return wasClean;
}

// In the form's order of controls, as the window was first built; the menu bar before the form,
// whose inside is placed below it.
void FormWindow::mirrorChanges() {
  if (!changedControls_.empty()) {
    bool menusChanged = false;
    for (ui::Control* c : form_.controls()) {
      if (!changedControls_.contains(c)) continue;
      if (dynamic_cast<ui::Menu*>(c)) {
        menusChanged = true;
      } else {
        mirrorControl(*c);
      }
    }
    changedControls_.clear();
    if (menusChanged) rebuildMenus();
    layOutGrown();
    const QSize extent = controlsExtent(client_->size());
    if (extent.width() > client_->width() || extent.height() > client_->height())
      formChanged_ = true;
  }
  if (formChanged_) {
    formChanged_ = false;
    mirrorForm();
  }
}

void FormWindow::layOutGrown() {
  struct Placed {
    QWidget* widget;
    QRect designed;
    int height;
    bool shown;
  };
  std::map<QWidget*, std::vector<Placed>> holders;
  for (const auto& [control, widget] : widgets_) {
    holders[widget->parentWidget()].push_back(
        {widget, placeOf(*control), neededHeight(*control), control->Visible()});
  }
  for (auto& [holder, placed] : holders) {
    std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
      return a.designed.top() < b.designed.top();
    });
    std::vector<int> shifts(placed.size(), 0);
    for (size_t i = 0; i < placed.size(); ++i) {
      for (size_t j = 0; j < i; ++j) {
        const Placed& above = placed[j];
        const int designedBottom = above.designed.top() + above.designed.height();
        if (!above.shown || designedBottom > placed[i].designed.top() + 1) continue;
        shifts[i] =
            std::max(shifts[i], above.designed.top() + shifts[j] + above.height - designedBottom);
      }
      const QRect place = placed[i].designed.translated(0, shifts[i]);
      placed[i].widget->setGeometry(place.x(), place.y(), place.width(), placed[i].height);
    }
  }
}

QSize FormWindow::controlsExtent(QSize inside) const {
  int margin = INT_MAX;
  QSize extent;
  for (const auto& [control, widget] : widgets_) {
    if (widget->parentWidget() != client_ || !control->Visible()) continue;
    // A drawing may run past the window on purpose: a page the program scrolls under it.
    if (dynamic_cast<const ui::PictureBox*>(control) || dynamic_cast<const ui::Line*>(control))
      continue;
    const QRect place = widget->geometry();
    margin = std::min(margin, std::max(0, place.left()));
    extent = extent.expandedTo(QSize(place.right() + 1, place.bottom() + 1));
  }
  if (margin == INT_MAX) return {};
  // Controls that fit leave the window as designed; one past an edge takes the margin with it.
  margin = std::clamp(margin, 4, 12);
  return {extent.width() > inside.width() ? extent.width() + margin : 0,
          extent.height() > inside.height() ? extent.height() + margin : 0};
}

void FormWindow::forgetChanges() {
  changedControls_.clear();
  formChanged_ = false;
}

QMargins FormWindow::frame() const {
  if (titleBar_) {
    const int title = titleBar_->fontMetrics().height() + 4;
    return {kChildBorder, kChildBorder + title, kChildBorder, kChildBorder};
  }
  if (!isWindow()) return {};
  QWindow* shown = windowHandle();
  if (!shown || !shown->isExposed()) return typicalFrame_;
  return shown->frameMargins();
}

int FormWindow::menuBarHeight() const {
  return menuBar_->isVisibleTo(this) ? menuBar_->height() : 0;
}

QMenuBar& FormWindow::menuRow(size_t index) {
  while (menuRows_.size() <= index) {
    auto* row = new QMenuBar(menuBar_);
    row->setNativeMenuBar(false);
    menuRows_.push_back(row);
  }
  return *menuRows_[index];
}

namespace {

// Qt's bar places every title in one line, hiding those that end past its width behind a
// button of its own.
bool showsAll(QMenuBar& row) {
  const QList<QAction*> actions = row.actions();
  return std::all_of(actions.begin(), actions.end(), [&row](QAction* action) {
    const QRect place = row.actionGeometry(action);
    return place.isValid() && place.left() >= 0 && place.right() < row.width();
  });
}

}  // namespace

// As on the platform the forms were made for, a bar too narrow for its menus goes on in further
// rows, so that every menu's title is in view. Measuring the titles costs a text layout each, so
// the rows are laid out again only for another width or other menus.
void FormWindow::layOutMenuRows(int width) {
  if (menuRowsWidth_ == width) return;
  menuRowsWidth_ = width;
  for (QMenuBar* row : menuRows_) {
    for (QAction* action : row->actions()) row->removeAction(action);
  }
  size_t used = 0;
  for (QAction* action : topActions_) {
    if (used == 0) ++used;
    QMenuBar* row = &menuRow(used - 1);
    row->resize(width, row->height());
    row->addAction(action);
    if (row->actions().size() > 1 && !showsAll(*row)) {
      row->removeAction(action);
      row = &menuRow(used++);
      row->resize(width, row->height());
      row->addAction(action);
    }
  }
  int top = 0;
  for (size_t i = 0; i < menuRows_.size(); ++i) {
    QMenuBar* row = menuRows_[i];
    row->setVisible(i < used);
    if (i >= used) continue;
    const int height = row->sizeHint().height();
    row->setGeometry(0, top, width, height);
    top += height;
  }
  menuBar_->setGeometry(0, 0, width, top);
  menuBar_->setVisible(top > 0);
}

QMenuBar* FormWindow::rowShowing(const QAction* action) const {
  for (QMenuBar* row : menuRows_) {
    if (row->actions().contains(action)) return row;
  }
  return nullptr;
}

// A top-level window's position is its frame's (Qt moves the frame), its size the inside's: the
// form's inside and the menu bar over it when the form is sized by its inside.
void FormWindow::placeWindow() {
  QMargins margins = frame();
  placedWith_ = margins;
  // Qt moves a window it has made by the frame it knows of, none before the window manager has
  // framed it: the inside would stand where the frame belongs and the frame above the screen.
  // Such a window is moved by the frame it will have.
  QPoint at(pixels(form_.Left()), pixels(form_.Top()));
  if (isWindow() && testAttribute(Qt::WA_WState_Created))
    at +=
        QPoint(margins.left(), margins.top()) - (geometry().topLeft() - frameGeometry().topLeft());
  move(at);
  if (titleBar_) {  // the child's widget is its frame
    resize(std::max(1, pixels(form_.Width())), std::max(1, pixels(form_.Height())));
    return;
  }
  // A window is as large as its form's inside, or as much larger as its controls need (the forms
  // were laid out for a window system whose frame and face took less room), as far as the screen
  // has room from where the window stands.
  const QSize designed =
      form_.sizedByInside()
          ? QSize(pixels(form_.ScaleWidth()), pixels(form_.ScaleHeight()))
          : QSize(pixels(form_.Width()) - margins.left() - margins.right(),
                  pixels(form_.Height()) - margins.top() - margins.bottom() - menuBarHeight());
  auto windowSizeWith = [&](QSize extent) {
    if (form_.sizedByInside()) {
      const int width = std::max({1, designed.width(), extent.width()});
      layOutMenuRows(width);
      return QSize(width, std::max({1, designed.height(), extent.height()}) + menuBarHeight());
    }
    const int width = std::max(1, pixels(form_.Width()) - margins.left() - margins.right());
    const int height = std::max(1, pixels(form_.Height()) - margins.top() - margins.bottom());
    return QSize(std::max(width, extent.width()),
                 std::max(height, extent.height() + menuBarHeight()));
  };
  const QSize needed = controlsExtent(designed);
  QSize extent = needed;
  if (screen()) {
    const QRect area = screen()->availableGeometry();
    extent = extent.boundedTo(
        QSize(area.right() + 1 - pos().x() - margins.left() - margins.right(),
              area.bottom() + 1 - pos().y() - margins.top() - margins.bottom() - menuBarHeight()));
  }
  const QSize whole = windowSizeWith(needed);
  placedSize_ = windowSizeWith(extent);
  fitToScreen(whole);
  resize(placedSize_);
}

// A window larger than the screen would leave the screen with some of its controls, and one kept
// from growing past the screen's edge would cut them: it takes the screen's room, and its inside,
// as large as the form's controls need it, scrolls within the window.
void FormWindow::fitToScreen(QSize whole) {
  if (screen())
    placedSize_ = placedSize_.boundedTo(screen()->availableGeometry().size().shrunkBy(frame()));
  clientNeeds_ = QSize(whole.width(), whole.height() - menuBarHeight());
  if (scroller_ || (whole.width() <= placedSize_.width() && whole.height() <= placedSize_.height()))
    return;
  scroller_ = new QScrollArea(this);
  scroller_->setFrameShape(QFrame::NoFrame);
  scroller_->setWidget(client_);
  scroller_->show();
  // The focus moved by the program or by the user's keys brings its control into view.
  connect(qApp, &QApplication::focusChanged, scroller_, [this](QWidget*, QWidget* now) {
    if (now && client_->isAncestorOf(now)) scroller_->ensureWidgetVisible(now);
  });
}

void FormWindow::tellFormOfWindowSize() {
  if (!isWindow() || titleBar_ || !isVisible() || (shownState() & Qt::WindowMinimized)) return;
  if (size() == placedSize_ || size() == toldSize_) return;
  placedSize_ = toldSize_ = size();
  const QMargins margins = frame();
  auto twips = [](int pixels) { return static_cast<int>(pixels * kTwipsPerPixel); };
  const int width = twips(this->width() + margins.left() + margins.right());
  const int height = twips(this->height() + margins.top() + margins.bottom());
  ui::Form* form = &form_;
  report_({.kind = InputEvent::Kind::Call, .call = [form, width, height] {
             if (form->isLoaded()) form->windowSized(width, height);
           }});
}

void FormWindow::followFrame() {
  if (!isWindow() || !windowHandle() || !windowHandle()->isExposed()) return;
  QMargins margins = windowHandle()->frameMargins();
  typicalFrame_ = margins;
  // The least size from the frame the window has now, before the window is sized by it: one
  // from the frame guessed before the window was framed keeps it as wide as the guess.
  keepControlInView();
  if (margins != placedWith_ && shownState() == Qt::WindowNoState) placeWindow();
  limitGrowthToScreen();
}

Qt::WindowStates FormWindow::shownState() const {
  const QWindow* shown = isWindow() ? windowHandle() : nullptr;
  return shown ? shown->windowStates() & ~Qt::WindowActive : windowState();
}

void FormWindow::limitGrowthToScreen() {
  if (!isWindow()) return;
  if (shownState() != Qt::WindowNoState || !screen()) {
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    return;
  }
  const QRect area = screen()->availableGeometry();
  const QMargins margins = frame();
  const QPoint at = pos();  // the frame's top-left
  setMaximumSize(std::max(width(), area.right() + 1 - at.x() - margins.left() - margins.right()),
                 std::max(height(), area.bottom() + 1 - at.y() - margins.top() - margins.bottom()));
}

void FormWindow::keepControlInView() {
  const ui::Control* kept = form_.keptInView();
  QWidget* shown = kept ? widgetOf(*kept) : nullptr;
  if (!isWindow() || titleBar_ || !shown || !screen()) return;
  // A maximized window has the size the window manager gives it; a least size above that would
  // make Qt resize it, and a window manager take the resize for the window's return to normal.
  if (shownState() != Qt::WindowNoState) return;
  const QMargins margins = frame();
  const QSize room = screen()->availableGeometry().size().shrunkBy(margins);
  const int width =
      std::min(pixels(form_.keptWidth()) - margins.left() - margins.right(), room.width());
  const QRect place(shown->mapTo(client_, QPoint(0, 0)), shown->size());
  const int height = menuBarHeightAt(width) + place.bottom() + 1 + std::clamp(place.left(), 4, 12);
  setMinimumSize(std::max(1, width), std::min(height, room.height()));
}

int FormWindow::menuBarHeightAt(int width) {
  const int own = this->width();
  layOutMenuRows(width);
  const int height = menuBarHeight();
  if (width != own) layOutMenuRows(own);
  return height;
}

void FormWindow::placeClient() {
  if (titleBar_) {
    const QMargins margins = frame();
    titleBar_->setGeometry(kChildBorder, kChildBorder, std::max(0, width() - 2 * kChildBorder),
                           margins.top() - kChildBorder);
    client_->setGeometry(contentsRect().marginsRemoved(margins));
    return;
  }
  layOutMenuRows(width());
  const int menuHeight = menuBarHeight();
  const QRect inside(0, menuHeight, width(), std::max(0, height() - menuHeight));
  if (!scroller_) {
    client_->setGeometry(inside);
    return;
  }
  scroller_->setGeometry(inside);
  client_->resize(clientNeeds_.expandedTo(scroller_->maximumViewportSize()));
}

void FormWindow::mirrorControl(ui::Control& control) {
  if (dynamic_cast<ui::Menu*>(&control)) {
    rebuildMenus();
    return;
  }
  QWidget& holder = holderOf(control);
  QWidget* widget = widgetOf(control);
  if (!widget) {
    widget = makeWidget(control, &holder);
    if (!widget) return;
    widget->setFocusPolicy(Qt::StrongFocus);
    widgets_[&control] = widget;
  } else if (widget->parentWidget() != &holder) {
    widget->setParent(&holder);
  }
  widget->setGeometry(placeOf(control));
  widget->setEnabled(control.Enabled());
  widget->setVisible(control.Visible());
  platform::host::mirrorControl(control, *widget);
}

// A contained control's widget is a child of its container's: Qt then moves it with the
// container, keeps it above the container, clips it to it and hides it with it.
QWidget& FormWindow::holderOf(ui::Control& control) {
  ui::Control* container = control.container();
  if (!container) return *client_;
  if (!widgetOf(*container)) mirrorControl(*container);
  QWidget* shown = widgetOf(*container);
  return shown ? *shown : *client_;
}

QWidget* FormWindow::widgetOf(const ui::Control& control) const {
  auto found = widgets_.find(&control);
  return found == widgets_.end() ? nullptr : found->second;
}

ui::Control* FormWindow::controlShownBy(const QObject* object) const {
  for (; object && object != this; object = object->parent()) {
    for (const auto& [control, widget] : widgets_) {
      if (widget == object) return const_cast<ui::Control*>(control);
    }
  }
  return nullptr;
}

// A child's menus are shown by its parent's bar, if anywhere.
void FormWindow::rebuildMenus() {
  if (titleBar_) {
    if (FormWindow* shower = menuWindow()) shower->rebuildMenus();
    return;
  }
  makeMenuItems();
  placeClient();
  showMenuPath(menuPath_);
}

// The bar's actions are made anew, so the menu mode's mirror follows them once they are placed.
void FormWindow::makeMenuItems() {
  actions_.clear();
  for (QMenuBar* row : menuRows_) {
    for (QAction* action : row->actions()) row->removeAction(action);
  }
  for (QAction* action : topActions_) {
    if (QMenu* menu = action->menu()) {
      delete menu;
    } else {
      delete action;
    }
  }
  topActions_.clear();
  menuRowsWidth_.reset();
  if (!titleBar_) addMenuItems(*menuBar_, nullptr);
}

namespace {

// The innermost highlighted item: an open menu with nothing to highlight leaves the item that
// opened it highlighted.
const ui::Menu* highlightedItem(const std::vector<ui::Menu*>& path) {
  auto lit = std::find_if(path.rbegin(), path.rend(), [](const ui::Menu* item) { return item; });
  return lit == path.rend() ? nullptr : *lit;
}

// Qt tells the accessibility bus of its own focus changes only; the menu mode's are the runtime's.
void announceFocus(QObject* object) {
  if (!QAccessible::isActive()) return;
  QAccessibleEvent focus(object, QAccessible::Focus);
  QAccessible::updateAccessibility(&focus);
}

}  // namespace

void FormWindow::showMenuPath(const std::vector<ui::Menu*>& path) {
  const ui::Menu* highlightedBefore = highlightedItem(menuPath_);
  const bool wasInMenus = !menuPath_.empty();
  menuPath_ = path;
  if (path.empty()) {
    menuMirror_.hide();
  } else {
    QAction* top = actionOf(path.front());
    menuMirror_.show(*menuForm_, path, rowShowing(top), top);
  }
  announceMenuFocus(highlightedBefore, wasInMenus);
}

// The focus never left the control in Qt's eyes, so its return is told as well; a window that
// is not active any more (the command chosen opened another) leaves it to Qt.
void FormWindow::announceMenuFocus(const ui::Menu* highlightedBefore, bool wasInMenus) {
  const ui::Menu* highlighted = highlightedItem(menuPath_);
  if (highlighted == highlightedBefore) return;
  if (highlighted) {
    if (QAction* action = actionOf(highlighted)) announceFocus(action);
  } else if (wasInMenus && isActiveWindow()) {
    announceFocus(focusWidget() ? focusWidget() : this);
  }
}

QAction* FormWindow::actionOf(const ui::Menu* item) const {
  auto found = actions_.find(item);
  return found == actions_.end() ? nullptr : found->second;
}

std::optional<ShownMenuItem> FormWindow::shownMenuItem(const QAction& action) const {
  auto found = std::find_if(actions_.begin(), actions_.end(),
                            [&action](const auto& entry) { return entry.second == &action; });
  if (found == actions_.end()) return std::nullopt;
  const ui::Menu& item = *found->first;
  ShownMenuItem shown;
  shown.caption = plainCaption(item);
  shown.highlighted = &item == highlightedItem(menuPath_);
  if (item.parent()) {
    shown.place = menuMirror_.placeOf(item);
    shown.showing = !shown.place.isEmpty();
  } else if (QMenuBar* row = rowShowing(&action); row && row->isVisible()) {
    shown.place = row->actionGeometry(found->second).translated(row->mapToGlobal(QPoint()));
    shown.showing = true;
  }
  return shown;
}

// Each item shows its caption (its access key underlined), its check mark and its shortcut. The
// caption alone is the item's name on the accessibility bus and the shortcut its key there, so a
// screen reader says both as it does on Windows. The shortcut's key is taken by the runtime: the
// action's shortcut acts only while its own open menu has the keyboard, where it chooses the item.
void FormWindow::addMenuItems(QWidget& menu, const ui::Menu* parent) {
  const bool bar = &menu == menuBar_;
  for (const ui::Menu* item : ui::menuItems(*menuForm_, parent)) {
    if (item->isSeparator()) {
      if (auto* popup = qobject_cast<QMenu*>(&menu)) popup->addSeparator();
      continue;
    }
    QString text = qtText(item->Caption());
    if (item->opensSubmenu()) {
      auto* sub = new QMenu(text, &menu);
      // The menu's name on the accessibility bus, said as the focus comes into it: Qt names a
      // menu by its window title, which a menu of a bar never has.
      sub->setAccessibleName(plainCaption(*item));
      sub->setEnabled(item->Enabled());
      addMenuItems(*sub, item);
      actions_[item] = sub->menuAction();
      if (bar) topActions_.push_back(sub->menuAction());
      if (auto* popup = qobject_cast<QMenu*>(&menu)) popup->addMenu(sub);
      continue;
    }
    auto* action = new QAction(text, &menu);
    actions_[item] = action;
    if (auto shortcut = item->Shortcut()) {
      action->setShortcut(shortcutSequence(*shortcut));
      action->setShortcutContext(Qt::WidgetShortcut);
    }
    action->setEnabled(item->Enabled());
    action->setCheckable(item->isCheckItem());
    action->setChecked(item->Checked());
    auto* chosen = const_cast<ui::Menu*>(item);
    QObject::connect(action, &QAction::triggered, this,
                     [this, chosen] { report_({.kind = InputEvent::Kind::Menu, .menu = chosen}); });
    if (bar) {
      topActions_.push_back(action);
    } else {
      menu.addAction(action);
    }
  }
}

// The window system may size the window otherwise than the form asked (a tiling window manager,
// a maximized window): the menu bar and the controls' area follow the window.
void FormWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  placeClient();
  tellFormOfWindowSize();
  followFrame();
}

// The window manager frames a window after it is shown: the frame is known once the window
// is exposed, and may change when it moves or is resized.
void FormWindow::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  followFrame();
}

void FormWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (QWindow* shown = windowHandle(); shown && !watchingExposure_) {
    shown->installEventFilter(this);
    watchingExposure_ = true;
  }
  followFrame();
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Expose && watched == windowHandle()) followFrame();
  return QWidget::eventFilter(watched, event);
}

void FormWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange || !isWindow()) return;
  const int state = windowState() & Qt::WindowMinimized   ? 1
                    : windowState() & Qt::WindowMaximized ? 2
                                                          : 0;
  if (state == form_.WindowState()) return;
  ui::Form* form = &form_;
  report_({.kind = InputEvent::Kind::Call, .call = [form, state] {
             if (form->isLoaded()) form->setWindowState(state);
           }});
}

void FormWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  report_({.kind = InputEvent::Kind::Close, .form = &form_});
}

}  // namespace platform::host
