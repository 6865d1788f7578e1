#pragma once
// A menu item. Items form a tree through their parent; a top-level item may have no children and
// then fires Click like a command. A caption of "-" is a separator. A shortcut acts before any
// form or control handler when the exact key and modifiers match, on the active enabled form
// that owns the menu, when the item and all its parents are enabled and visible.

#include <vector>

#include "platform/ui/control.h"
#include "platform/ui/keys.h"

namespace platform::ui {

class Menu : public Control {
 public:
  Menu(Form* form, std::string name, Menu* parent = nullptr);
  Menu(Form* form, std::string name, int index, Menu* parent = nullptr);

  const Text& Caption() const { return caption_; }
  void setCaption(const Text& caption);
  bool Checked() const { return checked_; }
  void setChecked(bool checked);
  // Whether the item is one the program checks and clears (a mode or a switch), checked now or
  // not: a screen reader says of such an item whether it is checked.
  bool isCheckItem() const { return checkItem_ || checked_; }
  void markAsCheckItem() { checkItem_ = true; }
  std::optional<KeyStroke> Shortcut() const { return shortcut_; }
  void setShortcut(KeyStroke shortcut) { shortcut_ = shortcut; }
  Menu* parent() const { return parent_; }
  bool isSeparator() const { return caption_ == u"-"; }

  // Whether choosing the item would fire its Click: it and its parents enabled and visible, not a
  // separator.
  bool choosable() const;
  // Whether the item opens a menu of its own rather than being a command: a visible child that
  // is no separator.
  bool opensSubmenu() const;
  Text caption() const override { return caption_; }
  // Chooses the item as the user does; nothing when it is not choosable.
  void choose();

  std::optional<Text> property(std::string_view name) const override;
  void resetToDesign() override;

 private:
  Menu* parent_;
  Text caption_;
  bool checked_ = false;
  bool checkItem_ = false;
  std::optional<KeyStroke> shortcut_;
};

// The visible items of `form` directly under `parent` (nullptr: the menu bar), separators
// included, in the order the form declares them: what an open menu shows.
std::vector<Menu*> menuItems(const Form& form, const Menu* parent);

}  // namespace platform::ui
