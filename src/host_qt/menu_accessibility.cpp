#include "host_qt/menu_accessibility.h"

#include <QMenu>
#include <QMenuBar>

#include "host_qt/form_window.h"

namespace platform::host {
namespace {

// The bar row or open menu that holds `action`: Qt's own menu items are its children there.
QWidget* holderOf(const QAction& action) {
  for (QObject* holder : action.associatedObjects()) {
    if (qobject_cast<QMenuBar*>(holder) || qobject_cast<QMenu*>(holder)) {
      return static_cast<QWidget*>(holder);
    }
  }
  return nullptr;
}

FormWindow* windowHolding(const QObject* object) {
  for (QObject* above = object->parent(); above; above = above->parent()) {
    if (auto* window = dynamic_cast<FormWindow*>(above)) return window;
  }
  return nullptr;
}

QAccessibleInterface* formMenuItem(const QString& className, QObject* object) {
  if (className != QLatin1String("QAction")) return nullptr;
  auto* action = static_cast<QAction*>(object);
  FormWindow* window = windowHolding(action);
  if (!window || !window->shownMenuItem(*action)) return nullptr;
  return new MenuItemAccessible(*action);
}

}  // namespace

bool MenuItemAccessible::isValid() const {
  return action_ && formWindow();
}

FormWindow* MenuItemAccessible::formWindow() const {
  return action_ ? windowHolding(action_) : nullptr;
}

ShownMenuItem MenuItemAccessible::shown() const {
  FormWindow* window = formWindow();
  std::optional<ShownMenuItem> item = window ? window->shownMenuItem(*action_) : std::nullopt;
  return item ? *item : ShownMenuItem{};
}

QWindow* MenuItemAccessible::window() const {
  FormWindow* window = formWindow();
  return window ? window->windowHandle() : nullptr;
}

QAccessibleInterface* MenuItemAccessible::parent() const {
  QWidget* holder = action_ ? holderOf(*action_) : nullptr;
  return holder ? QAccessible::queryAccessibleInterface(holder) : nullptr;
}

// An item that opens a menu holds that menu, as Qt's own items do.
int MenuItemAccessible::childCount() const {
  return action_ && action_->menu() ? 1 : 0;
}

QAccessibleInterface* MenuItemAccessible::child(int index) const {
  if (index != 0 || childCount() == 0) return nullptr;
  return QAccessible::queryAccessibleInterface(action_->menu());
}

int MenuItemAccessible::indexOfChild(const QAccessibleInterface* child) const {
  return child && childCount() == 1 && child->object() == action_->menu() ? 0 : -1;
}

QString MenuItemAccessible::text(QAccessible::Text kind) const {
  if (!action_) return {};
  switch (kind) {
    case QAccessible::Name:
      return shown().caption;
    case QAccessible::Accelerator:
      return action_->shortcut().toString();
    default:
      return {};
  }
}

QRect MenuItemAccessible::rect() const {
  return shown().place;
}

// Qt's bridge to the bus shows no check menu item and drops the checkable state: an item the
// program checks and clears is shown as a check box, which a screen reader says checked or not.
QAccessible::Role MenuItemAccessible::role() const {
  return action_ && action_->isCheckable() ? QAccessible::CheckBox : QAccessible::MenuItem;
}

QAccessible::State MenuItemAccessible::state() const {
  QAccessible::State state;
  if (!action_) {
    state.invalid = true;
    return state;
  }
  const ShownMenuItem item = shown();
  state.invisible = !item.showing;
  state.offscreen = !item.showing;
  state.focusable = true;
  state.focused = item.highlighted;
  state.disabled = !action_->isEnabled();
  state.checkable = action_->isCheckable();
  state.checked = action_->isChecked();
  state.hasPopup = action_->menu() != nullptr;
  return state;
}

void* MenuItemAccessible::interface_cast(QAccessible::InterfaceType type) {
  return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                              : nullptr;
}

QStringList MenuItemAccessible::actionNames() const {
  if (!action_ || !action_->isEnabled()) return {};
  return {action_->menu() ? showMenuAction() : pressAction()};
}

// A screen reader's "activate" chooses the command, as a click on it does; a menu is opened by
// the keys.
void MenuItemAccessible::doAction(const QString& actionName) {
  if (actionName == pressAction() && actionNames().contains(actionName)) action_->trigger();
}

QStringList MenuItemAccessible::keyBindingsForAction(const QString&) const {
  if (!action_ || action_->shortcut().isEmpty()) return {};
  return {action_->shortcut().toString()};
}

void exposeFormMenuItems() {
  QAccessible::installFactory(formMenuItem);
}

void stopExposingFormMenuItems() {
  QAccessible::removeFactory(formMenuItem);
}

}  // namespace platform::host
