/*
 * Maps accessibility roles to spoken kinds, builds the phrase for a focused control and matches
 * control names against the program's own speech. WindowListener drops a control whose role gives
 * no kind, and calls wordsFor() only once the words are due. Nothing here keeps state; timing is
 * the caller's.
 */
#include "reader/window_words.h"

#include <atspi/atspi-constants.h>

#include <algorithm>
#include <cctype>

namespace reader {
namespace {

const char* kindWords(ControlKind kind) {
  switch (kind) {
    case ControlKind::Menu:
      return "メニュー";
    case ControlKind::MenuItem:
      return "メニューコウモク";
    case ControlKind::Button:
      return "ボタン";
    case ControlKind::CheckBox:
      return "チェックボックス";
    case ControlKind::OptionButton:
      return "オプションボタン";
    case ControlKind::ListItem:
      return "リストコウモク";
  }
  return "";
}

// Skips empty parts, so a control without a name or shortcut leaves no doubled or leading space.
void addWord(std::string& words, const std::string& word) {
  if (word.empty()) return;
  if (!words.empty()) words += ' ';
  words += word;
}

}  // namespace

std::optional<ControlKind> controlKindOf(int atspiRole, bool opensMenu) {
  switch (atspiRole) {
    case ATSPI_ROLE_MENU:
      return ControlKind::Menu;
    case ATSPI_ROLE_MENU_ITEM:
    case ATSPI_ROLE_CHECK_MENU_ITEM:
      return opensMenu ? ControlKind::Menu : ControlKind::MenuItem;
    case ATSPI_ROLE_PUSH_BUTTON:
    case ATSPI_ROLE_TOGGLE_BUTTON:
      return ControlKind::Button;
    case ATSPI_ROLE_CHECK_BOX:
      return ControlKind::CheckBox;
    case ATSPI_ROLE_RADIO_BUTTON:
    // As an option button it waits for the program's words, and the listener gives it no shortcut
    // or menu name.
    case ATSPI_ROLE_RADIO_MENU_ITEM:
      return ControlKind::OptionButton;
    case ATSPI_ROLE_LIST_ITEM:
      return ControlKind::ListItem;
    default:
      return std::nullopt;
  }
}

std::string wordsFor(const FocusedControl& control) {
  std::string words;
  if (!control.menu.empty()) {
    addWord(words, control.menu);
    addWord(words, kindWords(ControlKind::Menu));
  }
  addWord(words, control.name);
  addWord(words, kindWords(control.kind));
  addWord(words, control.shortcut);
  // An unset state adds nothing, while a set false still says オフ.
  if (control.checked) addWord(words, *control.checked ? "オン" : "オフ");
  return words;
}

bool programMayAnnounce(ControlKind kind) {
  return kind != ControlKind::Menu && kind != ControlKind::MenuItem;
}

// The program writes a name as it likes ("C:\" for the drive list's "c:"): Latin letters match
// whatever their case.
bool programAnnounced(const std::string& programText, const std::string& name) {
  auto sameLetter = [](char a, char b) {
    // std::tolower is undefined for negative values, which UTF-8 bytes can be where char is
    // signed.
    return std::tolower(static_cast<unsigned char>(a)) ==
           std::tolower(static_cast<unsigned char>(b));
  };
  auto found = std::ranges::search(programText, name, sameLetter);
  // An empty name in an empty text is found at begin(), which equals end(), so it needs its own
  // test.
  return found.begin() != programText.end() || name.empty();
}

}  // namespace reader
