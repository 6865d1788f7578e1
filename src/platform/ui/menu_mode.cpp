/*
 * Runs keyboard navigation through a form's menus. path_ holds the highlighted items from the bar
 * inward: the front is the bar item, the back is the current highlight, and the entry before the
 * back owns the innermost open menu. key() changes the path and tells the caller whether to stay,
 * leave, refuse the key or choose an item; it fires no Click itself. barMenusOpen_ remembers that
 * menus are open while the highlight passes a bar item that has none.
 */
#include "platform/ui/menu_mode.h"

#include <algorithm>

namespace platform::ui {
namespace {

bool selectable(const Menu& item) {
  return item.Visible() && item.Enabled() && !item.isSeparator();
}

// The selectable item `step` places after `from` (before it when negative), wrapping round;
// from the start (or the end) when `from` is not among the items. Nothing when none is
// selectable.
Menu* nextSelectable(const std::vector<Menu*>& items, const Menu* from, int step) {
  int n = static_cast<int>(items.size());
  auto here = std::find(items.begin(), items.end(), from);
  // Starts just outside the list when `from` is not in it, so that the first step lands on the
  // first item, or on the last when going backwards.
  int at = here == items.end() ? (step > 0 ? -1 : n) : static_cast<int>(here - items.begin());
  for (int tried = 0; tried < n; ++tried) {
    // Adding n keeps the remainder from being negative: from 0 with step -1 and four items, -1
    // becomes 3. After n tries the search is back at `from`, so a sole selectable item is its own
    // successor. An empty list never gets to the division.
    at = ((at + step) % n + n) % n;
    if (selectable(*items[at])) return items[at];
  }
  return nullptr;
}

bool isLetterOrDigit(int keyCode) {
  return (keyCode >= 'A' && keyCode <= 'Z') || (keyCode >= '0' && keyCode <= '9');
}

}  // namespace

std::optional<MenuMode> MenuMode::selectBar(const Form& form) {
  Menu* first = nextSelectable(menuItems(form, nullptr), nullptr, 1);
  if (!first) return std::nullopt;
  return MenuMode(*first);
}

MenuMode MenuMode::open(Menu& top) {
  MenuMode mode(top);
  mode.openHighlighted();
  return mode;
}

MenuMode::Step MenuMode::key(int keyCode, int shift) {
  if (keyCode == key::kAlt || keyCode == key::kF10) return {Outcome::Leave};
  // Ctrl chords are swallowed here: the mode stays as it is and no access key is picked.
  if (shift & shiftMask::kCtrl) return {Outcome::Stay};
  switch (keyCode) {
    case key::kLeft:
      if (openMenus() >= 2) {
        path_.pop_back();
      } else {
        moveAlongBar(-1);
      }
      return {Outcome::Stay};
    case key::kRight:
      // The highlight may be null in an open menu without a selectable item; Right then moves
      // along the bar.
      if (openMenus() >= 1 && path_.back() && path_.back()->opensSubmenu()) {
        openHighlighted();
      } else {
        moveAlongBar(1);
      }
      return {Outcome::Stay};
    case key::kUp:
    case key::kDown:
      if (openMenus() == 0) {
        openHighlighted();
      } else {
        moveInMenu(arrowStep(keyCode));
      }
      return {Outcome::Stay};
    case key::kEnter:
      return enter();
    case key::kEsc:
      // Esc closes one level at a time. On a bar item without a menu, passed while menus were
      // open, the first Esc just clears the flag and the next one leaves.
      if (openMenus() == 0 && !barMenusOpen_) return {Outcome::Leave};
      if (openMenus() <= 1) barMenusOpen_ = false;
      if (openMenus() > 0) path_.pop_back();
      return {Outcome::Stay};
    default:
      if (isLetterOrDigit(keyCode)) return pickAccessKey(keyCode);
      return {Outcome::Stay};
  }
}

const Menu* MenuMode::innermostMenu() const {
  return openMenus() == 0 ? nullptr : path_[path_.size() - 2];
}

void MenuMode::openHighlighted() {
  Menu* item = path_.back();
  if (!item || !item->opensSubmenu()) return;
  if (openMenus() == 0) barMenusOpen_ = true;
  // This pushes null when each item of the new menu is disabled or a separator. The menu still
  // counts as open, so readers of path_.back() have to allow for null.
  path_.push_back(nextSelectable(menuItems(form(), item), nullptr, 1));
}

// A menu open under the old top-level item opens under the new one too, also when a command on
// the bar, which opens nothing, was passed on the way.
void MenuMode::moveAlongBar(int step) {
  Menu* next = nextSelectable(menuItems(form(), nullptr), path_.front(), step);
  // Cutting the path to the bar item closes all open menus before the new item's menu is opened.
  path_.resize(1);
  if (next) path_.front() = next;
  if (barMenusOpen_) openHighlighted();
}

void MenuMode::moveInMenu(int step) {
  if (Menu* next = nextSelectable(menuItems(form(), innermostMenu()), path_.back(), step)) {
    path_.back() = next;
  }
}

MenuMode::Step MenuMode::enter() {
  Menu* item = path_.back();
  if (!item) return {Outcome::Stay};
  if (item->opensSubmenu()) {
    openHighlighted();
    return {Outcome::Stay};
  }
  return {Outcome::Choose, item};
}

MenuMode::Step MenuMode::pickAccessKey(int keyCode) {
  // Looks in the innermost open menu, or on the bar when none is open. The first selectable match
  // in menu order wins and is treated as if Enter were pressed on it: a submenu opens, a command
  // is chosen.
  for (Menu* item : menuItems(form(), innermostMenu())) {
    if (!selectable(*item) || accessKey(item->Caption()) != keyCode) continue;
    path_.back() = item;
    return enter();
  }
  return {Outcome::Refuse};
}

}  // namespace platform::ui
