#pragma once
// The forms' menu items as a screen reader finds them on the accessibility bus. The keyboard's
// menu mode is the runtime's, not Qt's (menu_mirror.h), so Qt's own menu items would never say
// that they are highlighted: a screen reader, which speaks an item only while the item itself
// says it has the focus, would stay silent while the user walks the menus. These items tell what
// the menu mode shows instead: the highlighted item has the focus, an item is showing while its
// menu is open (the bar's while the bar is), and it lies where the mirror draws it.

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QPointer>
#include <QRect>

namespace platform::host {

class FormWindow;

// What the menu mode shows of one menu item of a form's window.
struct ShownMenuItem {
  QString caption;  // as a person reads it, the access key's "&" dropped
  bool highlighted = false;
  bool showing = false;
  QRect place;  // on the screen; empty where the item is not shown
};

class MenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  explicit MenuItemAccessible(QAction& action) : action_(&action) {}

  bool isValid() const override;
  QObject* object() const override { return action_; }
  QWindow* window() const override;
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int index) const override;
  int childCount() const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  QString text(QAccessible::Text kind) const override;
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override;
  QAccessible::Role role() const override;
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  QStringList actionNames() const override;
  void doAction(const QString& actionName) override;
  QStringList keyBindingsForAction(const QString& actionName) const override;

 private:
  FormWindow* formWindow() const;
  ShownMenuItem shown() const;

  QPointer<QAction> action_;
};

// While installed, the menu items (separators aside) of the forms' windows reach the accessibility
// bus as MenuItemAccessible; every other action keeps Qt's own.
void exposeFormMenuItems();
void stopExposingFormMenuItems();

}  // namespace platform::host
