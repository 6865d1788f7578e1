/*
 * Implements menu items as controls linked upward by parent_. An item keeps no list of its
 * children: menuItems finds them by scanning the form's controls, and opensSubmenu builds on that.
 */
#include "platform/ui/menu.h"

#include "platform/ui/form.h"

namespace platform::ui {

Menu::Menu(Form* form, std::string name, Menu* parent) : Menu(form, std::move(name), -1, parent) {}

Menu::Menu(Form* form, std::string name, int index, Menu* parent)
    : Control(form, std::move(name), index), parent_(parent) {}

void Menu::setCaption(const Text& caption) {
  caption_ = caption;
  changed();
}

void Menu::setChecked(bool checked) {
  checked_ = checked;
  changed();
}

bool Menu::choosable() const {
  if (isSeparator()) return false;
  // The walk starts at the item itself, so one disabled or hidden ancestor blocks everything below
  // it.
  for (const Menu* m = this; m; m = m->parent_) {
    if (!m->Enabled() || !m->Visible()) return false;
  }
  return true;
}

bool Menu::opensSubmenu() const {
  // menuItems has already dropped the hidden children. A disabled child still counts, so a menu
  // may open with nothing to choose in it.
  for (const Menu* child : menuItems(form(), this)) {
    if (!child->isSeparator()) return true;
  }
  return false;
}

void Menu::choose() {
  if (choosable()) raise(onClick);
}

std::optional<Text> Menu::property(std::string_view name) const {
  if (name == "Caption") return caption_;
  if (name == "Checked") return flagText(checked_);
  return Control::property(name);
}

// parent_ is left alone, so the item keeps its place in the tree.
void Menu::resetToDesign() {
  Control::resetToDesign();
  caption_.clear();
  checked_ = checkItem_ = false;
  shortcut_.reset();
}

std::vector<Menu*> menuItems(const Form& form, const Menu* parent) {
  std::vector<Menu*> items;
  for (Control* c : form.controls()) {
    auto* menu = dynamic_cast<Menu*>(c);
    if (menu && menu->parent() == parent && menu->Visible()) items.push_back(menu);
  }
  return items;
}

}  // namespace platform::ui
