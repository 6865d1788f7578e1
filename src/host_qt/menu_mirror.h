#pragma once
// What the keyboard's menu mode has selected on a form's window, shown to those who watch the
// screen: the highlighted top-level item framed on the menu bar, and each open menu as a panel
// below its item (a submenu beside its item) with the highlighted item marked. The runtime
// decides; this only shows its state. The panels are tool-tip windows that take neither the
// focus nor the mouse, so every key stays with the form's window and reaches the runtime.

#include <QFrame>
#include <QMenuBar>
#include <QStringList>
#include <QWidget>
#include <vector>

#include "platform/ui/menu.h"

namespace platform::host {

// The caption as a person reads it, the access key's "&" dropped.
QString plainCaption(const ui::Menu& item);

// One open menu: its items (separators included) as the menu shows them.
class MenuPanel : public QWidget {
 public:
  explicit MenuPanel(QWidget* owner);

  void setItems(const std::vector<ui::Menu*>& items, const ui::Menu* highlighted);
  // The captions shown, and the highlighted one ("" when none is).
  QStringList captions() const;
  QString highlightedCaption() const;
  // Where the item `item` lies, in the panel's own pixels; an empty rectangle when not shown.
  QRect rowOf(const ui::Menu* item) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  struct Row {
    const ui::Menu* item;
    QRect place;
  };
  int rowHeight() const;
  std::vector<Row> rows_;
  const ui::Menu* highlighted_ = nullptr;
};

class MenuMirror {
 public:
  // `bar` holds the menu bar's rows.
  explicit MenuMirror(QWidget& bar);

  // `path` as the runtime gives it (menu_mode.h); `top` is the action of its first item on the
  // bar's row `row`.
  void show(const ui::Form& form, const std::vector<ui::Menu*>& path, QMenuBar* row, QAction* top);
  void hide();
  // The open menus' panels shown now, outermost first.
  std::vector<const MenuPanel*> openPanels() const;
  // Where `item` lies on the screen in an open menu; an empty rectangle when no open menu shows it.
  QRect placeOf(const ui::Menu& item) const;

 private:
  MenuPanel& panel(size_t level);

  QWidget& bar_;
  QFrame* barMark_;
  std::vector<MenuPanel*> panels_;
};

}  // namespace platform::host
