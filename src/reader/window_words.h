#pragma once
// What the reader says of a control of the program's windows that gains the focus: its name,
// its kind in Japanese, its shortcut key and whether it is checked, as a screen reader says them.
// Only the kinds the program does not announce on its own are read: text boxes, picture boxes
// and the like are spoken by the program through the clipboard.

#include <optional>
#include <string>

namespace reader {

enum class ControlKind { Menu, MenuItem, Button, CheckBox, OptionButton, ListItem };

// A focused control as the accessibility bus describes it.
struct FocusedControl {
  ControlKind kind;
  std::string name;             // UTF-8, the access key's "&" already left out
  std::string shortcut;         // the key that chooses it from anywhere, or empty
  std::optional<bool> checked;  // for a control that can be checked
  // For a menu item the focus has just come into the menu of: that menu's name, said first, so
  // that a menu opened by its access key is heard by name and not only by its first item.
  std::string menu;
};

// The kind a control of the bus's role number (AtspiRole) is read as; `opensMenu` for a menu
// item that holds a menu (a menu bar's entries). Nothing for the roles the reader leaves alone.
std::optional<ControlKind> controlKindOf(int atspiRole, bool opensMenu);

// The words for the focused control: "名前 種類 キー 状態", after "メニュー名 メニュー" when it has
// just come into a menu.
std::string wordsFor(const FocusedControl& control);

// Whether a control of this kind may be announced by the program itself when it gains the focus
// (its buttons and check boxes are, its menus never): its reading waits a moment to see.
bool programMayAnnounce(ControlKind kind);

// Whether the program's own text (UTF-8, without the end mark) announces the control of this name:
// it names it, as "新規作成(Y)､ｺﾏﾝﾄﾞぼたん" names the button 新規作成(Y), Latin letters in either
// case. A control without a name is taken as the one any text announces.
bool programAnnounced(const std::string& programText, const std::string& name);

}  // namespace reader
