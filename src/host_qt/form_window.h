#pragma once
// The real window of one loaded form: its caption and geometry (15 twips a pixel; Left, Top, Width
// and Height place the window's frame, so the inside is smaller by the frame the window manager
// draws, unless the form is sized by its inside; the menu bar, if the form has menus, takes the
// top of the inside, in as many rows as its menus need at the window's width; an MDI child sits in
// its parent's client area in a frame of its own with a title bar, and its menus show in its
// parent's bar), a widget for each control that has a kind (see
// control_kinds.h), inside its container's widget when it lies in one, and the menu bar with each
// command's shortcut shown, in the window rather than a desktop's global menu, with what the
// keyboard's menu mode selects (menu_mirror.h). It only shows the form: the user's input reaches
// the runtime through the host's filter and `report`, and the close box reports Close instead of
// closing.

#include <QLabel>
#include <QMenuBar>
#include <QScrollArea>
#include <QWidget>
#include <functional>
#include <map>
#include <optional>
#include <unordered_set>

#include "host_qt/menu_accessibility.h"
#include "host_qt/menu_mirror.h"
#include "platform/host/host.h"
#include "platform/ui/form.h"
#include "platform/ui/menu.h"

namespace platform::host {

class FormWindow : public QWidget {
 public:
  // `typicalFrame` is shared by the program's windows: the frame of the last one the window
  // manager framed, which a window not framed yet expects to get. An MDI child's window is built
  // inside its parent's client area, `mdiClient`.
  FormWindow(ui::Form& form, std::function<void(InputEvent)> report, QMargins& typicalFrame,
             QWidget* mdiClient = nullptr);

  ui::Form& form() const { return form_; }
  // As the runtime's MDI does, an MDI child shows no menu bar of its own: its parent's bar shows
  // the menus of the child in front (one that has menus), else the parent's own. The window whose
  // bar shows this form's menus: itself, its parent's, or nullptr while no bar shows them.
  FormWindow* menuWindow();
  const ui::Form& menuForm() const { return *menuForm_; }
  // The bar shows the menus of `form`, the window's own form or one of its MDI children.
  void showMenusOf(const ui::Form& form);
  // The menu bar takes commands, or is shown disabled (a window behind a modal form).
  void offerMenus(bool offered) { menuBar_->setEnabled(offered); }
  // Caption, geometry, window state and Enabled of the form.
  void mirrorForm();
  void mirrorControl(ui::Control& control);
  void mirrorAll();
  // A change of the form or of a control is marked as it happens and shown by mirrorChanges(),
  // which the host calls before the window system is served: a job that changes a label at every
  // record pays for one mirroring a serving, not one a record. Each mark answers whether the
  // window had nothing marked before.
  bool markChanged(ui::Control& control);
  bool markFormChanged();
  void mirrorChanges();
  // The form is unloaded: what was marked is never shown.
  void forgetChanges();
  QWidget* widgetOf(const ui::Control& control) const;
  // The control shown by `object` or by a widget holding it; nullptr for anything else.
  ui::Control* controlShownBy(const QObject* object) const;
  // Where the controls (and an MDI parent's children) are.
  QWidget& client() const { return *client_; }
  // Shows what the keyboard's menu mode has selected (host.h menuTracked); empty: nothing. A
  // screen reader is told of each newly highlighted item, and of the focused control when the
  // menus are left.
  void showMenuPath(const std::vector<ui::Menu*>& path);
  const MenuMirror& menuMirror() const { return menuMirror_; }
  // What the menu mode shows of the item `action` stands for; nothing for an action that stands
  // for no menu item of the form.
  std::optional<ShownMenuItem> shownMenuItem(const QAction& action) const;
  // The frame around the window in pixels: the window manager's once the window is framed,
  // the typical frame before; for an MDI child, the border and title bar it draws itself.
  QMargins frame() const;
  int menuBarHeight() const;
  // Places the window again when the window manager's frame differs from the one it was placed
  // with.
  void followFrame();

 protected:
  void closeEvent(QCloseEvent* event) override;
  // A window the user maximizes, minimizes or restores through the window manager tells the
  // program, whose form then has that window state (and its Resize runs), as when the program
  // set it.
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void rebuildMenus();
  void makeMenuItems();
  void addMenuItems(QWidget& menu, const ui::Menu* parent);
  // Puts the top-level items on rows of the given width, each row holding what fits.
  void layOutMenuRows(int width);
  QMenuBar& menuRow(size_t index);
  QMenuBar* rowShowing(const QAction* action) const;
  QAction* actionOf(const ui::Menu* item) const;
  void announceMenuFocus(const ui::Menu* highlightedBefore, bool wasInMenus);
  void mirrorFace();
  void placeWindow();
  // A top-level window sized otherwise than the program placed it (by its user, or maximized or
  // restored by the window manager) gives the form its size, whose Resize then lays it out in the
  // room it has. A size the program's own placing could not get (a window kept within the
  // screen) is told once, so that a Resize insisting on another size does not go on for ever.
  void tellFormOfWindowSize();
  // Bounds the size the window is placed with to the screen's room, the inside scrolled where
  // the window is smaller than `whole`, the size its controls need.
  void fitToScreen(QSize whole);
  void placeClient();
  // A window manager keeps a window on the screen, and pushes one grown past the screen's edge
  // back (a sheet below the main window up under it): in its normal state a window may grow only
  // to the screen's edge from where it stands, never to less than its size.
  void limitGrowthToScreen();
  // The state the window system last gave the window or was asked for. Qt's widget forgets a
  // maximized state at any move or resize, its own among them (a least size above the window's),
  // while the window manager keeps the window maximized: a window placed by the widget's state
  // would be moved out of its maximized place.
  Qt::WindowStates shownState() const;
  // The least size that keeps the form's kept control in view (form.h keepInView), within the
  // screen.
  void keepControlInView();
  // The menu bar's height at `width`, the rows laid out for the window's own width again after.
  int menuBarHeightAt(int width);
  // The widget a control's widget lies in: its container's, or the client area.
  QWidget& holderOf(ui::Control& control);
  // Places the widgets of each holder where the form puts them, except that a label the host's
  // face wraps into more lines than its box holds grows to hold them, and what lies below it
  // moves down as far: the designed layout where the text fits it, room for the text where not.
  void layOutGrown();
  // The inside the controls in the client area need where they lie past `inside`: their right or
  // bottom edge with the margin the form keeps at their left; 0 where they fit.
  QSize controlsExtent(QSize inside) const;

  ui::Form& form_;
  std::function<void(InputEvent)> report_;
  QMargins& typicalFrame_;
  QMargins placedWith_;
  QSize placedSize_;  // what the window should be: as the program placed it, or as last told
  QSize toldSize_;    // the size last told to the form
  bool watchingExposure_ = false;
  QLabel* titleBar_;                  // an MDI child's; nullptr for a top-level window
  QWidget* menuBar_;                  // holds the rows
  std::vector<QMenuBar*> menuRows_;   // those past the rows in use are hidden
  std::vector<QAction*> topActions_;  // the top-level items, in order, owned by menuBar_
  std::optional<int> menuRowsWidth_;  // the width the rows were laid out for, while still valid
  QWidget* client_;
  QScrollArea* scroller_ = nullptr;  // holds the client area of a window larger than the screen
  QSize clientNeeds_;                // the client area's size the form needs, when scrolled
  std::map<const ui::Control*, QWidget*> widgets_;
  std::unordered_set<const ui::Control*> changedControls_;
  bool formChanged_ = false;
  std::map<const ui::Menu*, QAction*> actions_;  // every item's action, separators aside
  const ui::Form* menuForm_;                     // whose menus the bar shows
  MenuMirror menuMirror_;
  std::vector<ui::Menu*> menuPath_;
};

}  // namespace platform::host
