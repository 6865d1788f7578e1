#pragma once
// The keyboard's way through the menus of a form, as the platform's menu mode goes. F10 or a lone
// tap of Alt selects the menu bar (its first item highlighted, no menu open); Alt with the access
// key of a top-level item opens that item's menu. Then:
//   Left, Right  on the bar or in a menu opened from it: the previous or next top-level item,
//                its menu open when one was open (a command on the bar passed on the way keeps
//                the menus open); Right on an item with a submenu opens that instead, Left in a
//                submenu closes it;
//   Up, Down     on the bar: open the item's menu; in a menu: the previous or next item, wrapping;
//   Enter        opens the highlighted item's menu, or chooses the command;
//   Esc          closes the innermost menu (on a command on the bar reached with the menus open,
//                it closes them); on the bar it leaves the menu mode;
//   Alt, F10     leave the menu mode;
//   a letter or digit: the first item of the innermost open menu (or of the bar) whose caption
//                marks that key with "&", opened or chosen as by Enter; no such item: refused.
// An opened menu highlights its first selectable item. Separators, disabled and invisible items
// are passed over. Other keys, and keys held with Ctrl, change nothing.

#include <optional>
#include <vector>

#include "platform/ui/menu.h"

namespace platform::ui {

class MenuMode {
 public:
  // The bar of `form` with its first selectable top-level item highlighted; nothing when the form
  // has no selectable top-level item.
  static std::optional<MenuMode> selectBar(const Form& form);
  // `top`, a top-level item, highlighted with its menu open.
  static MenuMode open(Menu& top);

  enum class Outcome { Stay, Leave, Choose, Refuse };
  struct Step {
    Outcome outcome;
    Menu* chosen = nullptr;  // the command, with Choose
  };
  // After Leave or Choose the mode is over: the caller drops this object.
  Step key(int keyCode, int shift);

  // The highlighted top-level item, then the highlighted item of each open menu in turn (nullptr
  // in an open menu that has nothing selectable).
  const std::vector<Menu*>& path() const { return path_; }
  Form& form() const { return *form_; }

 private:
  explicit MenuMode(Menu& top) : form_(&top.form()), path_{&top} {}
  size_t openMenus() const { return path_.size() - 1; }
  const Menu* innermostMenu() const;  // whose items the innermost highlight moves among
  void openHighlighted();
  void moveAlongBar(int step);
  void moveInMenu(int step);
  Step enter();
  Step pickAccessKey(int keyCode);

  Form* form_;
  std::vector<Menu*> path_;
  // A top-level menu was opened and not closed since: moving along the bar opens the next one.
  bool barMenusOpen_ = false;
};

}  // namespace platform::ui
