#include "host_qt/form_window.h"

#include <QCloseEvent>
#include <QMenu>
#include <QWindow>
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

}  // namespace

FormWindow::FormWindow(ui::Form& form, std::function<void(InputEvent)> report,
                       QMargins& typicalFrame)
    : QWidget(nullptr, Qt::Window),
      form_(form),
      report_(std::move(report)),
      typicalFrame_(typicalFrame),
      menuBar_(new QMenuBar(this)),
      client_(new QWidget(this)),
      menuMirror_(*menuBar_) {
  setFocusPolicy(Qt::StrongFocus);
  menuBar_->setNativeMenuBar(false);
  mirrorAll();
}

void FormWindow::mirrorAll() {
  for (ui::Control* c : form_.controls()) {
    if (!dynamic_cast<ui::Menu*>(c)) mirrorControl(*c);
  }
  rebuildMenus();
  mirrorForm();
}

void FormWindow::mirrorForm() {
  setWindowTitle(qtText(form_.Caption()));
  setEnabled(form_.Enabled());
  placeWindow();
  Qt::WindowStates state = form_.WindowState() == 1   ? Qt::WindowMinimized
                           : form_.WindowState() == 2 ? Qt::WindowMaximized
                                                      : Qt::WindowNoState;
  setWindowState(state);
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
  }
  if (formChanged_) {
    formChanged_ = false;
    mirrorForm();
  }
}

void FormWindow::forgetChanges() {
  changedControls_.clear();
  formChanged_ = false;
}

QMargins FormWindow::frame() const {
  if (!isWindow()) return {};
  QWindow* shown = windowHandle();
  if (!shown || !shown->isExposed()) return typicalFrame_;
  return shown->frameMargins();
}

int FormWindow::menuBarHeight() const {
  return menuBar_->isVisibleTo(this) ? menuBar_->height() : 0;
}

// A top-level window's position is its frame's (Qt moves the frame), its size the inside's.
void FormWindow::placeWindow() {
  QMargins margins = frame();
  placedWith_ = margins;
  move(pixels(form_.Left()), pixels(form_.Top()));
  resize(std::max(1, pixels(form_.Width()) - margins.left() - margins.right()),
         std::max(1, pixels(form_.Height()) - margins.top() - margins.bottom()));
}

void FormWindow::followFrame() {
  if (!isWindow() || !windowHandle() || !windowHandle()->isExposed()) return;
  QMargins margins = windowHandle()->frameMargins();
  typicalFrame_ = margins;
  if (margins != placedWith_ && windowState() == Qt::WindowNoState) placeWindow();
}

void FormWindow::placeClient() {
  int menuHeight = menuBar_->actions().isEmpty() ? 0 : menuBar_->sizeHint().height();
  menuBar_->setGeometry(0, 0, width(), menuHeight);
  menuBar_->setVisible(menuHeight > 0);
  client_->setGeometry(0, menuHeight, width(), std::max(0, height() - menuHeight));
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

// The bar's actions are made anew, so the menu mode's mirror follows them.
void FormWindow::rebuildMenus() {
  barActions_.clear();
  menuBar_->clear();
  addMenuItems(*menuBar_, nullptr);
  placeClient();
  showMenuPath(menuPath_);
}

void FormWindow::showMenuPath(const std::vector<ui::Menu*>& path) {
  menuPath_ = path;
  if (path.empty()) {
    menuMirror_.hide();
    return;
  }
  auto top = barActions_.find(path.front());
  menuMirror_.show(form_, path, top == barActions_.end() ? nullptr : top->second);
}

// Each item shows its caption (its access key underlined), its check mark and its shortcut. The
// caption alone is the item's name on the accessibility bus and the shortcut its key there, so a
// screen reader says both as it does on Windows. The shortcut's key is taken by the runtime: the
// action's shortcut acts only while its own open menu has the keyboard, where it chooses the item.
void FormWindow::addMenuItems(QWidget& menu, const ui::Menu* parent) {
  auto* bar = qobject_cast<QMenuBar*>(&menu);
  for (const ui::Menu* item : ui::menuItems(form_, parent)) {
    if (item->isSeparator()) {
      if (auto* popup = qobject_cast<QMenu*>(&menu)) popup->addSeparator();
      continue;
    }
    QString text = qtText(item->Caption());
    if (item->opensSubmenu()) {
      auto* sub = new QMenu(text, &menu);
      sub->setEnabled(item->Enabled());
      addMenuItems(*sub, item);
      if (bar) barActions_[item] = bar->addMenu(sub);
      if (auto* popup = qobject_cast<QMenu*>(&menu)) popup->addMenu(sub);
      continue;
    }
    auto* action = new QAction(text, &menu);
    if (auto shortcut = item->Shortcut()) {
      action->setShortcut(shortcutSequence(*shortcut));
      action->setShortcutContext(Qt::WidgetShortcut);
    }
    action->setEnabled(item->Enabled());
    action->setCheckable(item->Checked());
    action->setChecked(item->Checked());
    auto* chosen = const_cast<ui::Menu*>(item);
    QObject::connect(action, &QAction::triggered, this,
                     [this, chosen] { report_({.kind = InputEvent::Kind::Menu, .menu = chosen}); });
    menu.addAction(action);
    if (bar) barActions_[item] = action;
  }
}

// The window system may size the window otherwise than the form asked (a tiling window manager,
// a maximized window): the menu bar and the controls' area follow the window.
void FormWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  placeClient();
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

void FormWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  report_({.kind = InputEvent::Kind::Close, .form = &form_});
}

}  // namespace platform::host
