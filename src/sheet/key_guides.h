#pragma once
// The four key-guide screens (frmALT, frmCTRLK, frmFUNC, frmSFUNC): modeless forms that list
// the keyboard shortcuts of the main window as small buttons, one per key, each beside a label
// naming what the key does. They carry out no shortcut. A key button taking the focus says its
// modifier, its key and its function (paced, nothing with speech off). "戻る(CR)" redraws the
// sheet and gives the keyboard back to the main window's cell input box, leaving the guide
// loaded behind it; the close button (Esc from anywhere on the screen) unloads the guide first.
// Ctrl+Shift+A says the caption and what the screen is for.
//
// One class, KeyGuide, builds each screen from its design table: the table's order is the tab
// order of the key buttons, and key buttons naming the same label share that one label.
// The form must be shown through its accessor while the main window exists.

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "speech/key_table.h"

namespace zob {

using platform::Text;

// The key a guide's row names, and what its label says the key does: the words of that key's row
// in the key table of the window that takes it (speech/key_table.h; the main window's menu bar
// is such a table too, menuBarKeyView()), so that the guide lists no key the window has not got;
// or the guide's own words, for a key that nothing takes ("未使用") or shorter words than its
// window's row has (F12).
struct GuideWords {
  const char16_t* own;       // nullptr: the words of the window's row for the key
  KeyTableView (*window)();  // the window's key table, where own is nullptr
  int keyCode;
  int shift;  // the modifiers held with it exactly
};

constexpr GuideWords ownWords(const char16_t* words, int keyCode, int shift) {
  return {words, nullptr, keyCode, shift};
}

constexpr GuideWords keyOf(KeyTableView (*window)(), int keyCode, int shift) {
  return {nullptr, window, keyCode, shift};
}

// The words; nullptr for a key that the window's table no longer has words for.
const char16_t* wordsOf(const GuideWords& words);

struct GuideKey {
  const char* button;              // the key button's control name
  const char16_t* caption;         // the key as the button shows it
  const char16_t* prefix;          // the modifier said before the key
  const char* label;               // the control name of the label that names the function
  GuideWords function;             // that label's text
  const char16_t* said = nullptr;  // said instead of the caption, where one is given
};

// A heading above a group of keys; never spoken.
struct GuideHeading {
  const char16_t* caption;
  const char* beforeButton;  // the key button it stands before
  long backColor = -1;       // -1: the form's
};

struct GuideDesign {
  const char* formName;
  const char16_t* caption;
  const char16_t* purpose;  // said after the caption on Ctrl+Shift+A
  int width, height;        // client area, twips
  bool inOneRow;            // keys side by side with their labels under them, else a column
  bool backButtonsFirst;    // the back buttons come before the keys in the tab order
  const char16_t* closeCaption;
  std::span<const GuideKey> keys;
  std::span<const GuideHeading> headings;
};

class KeyGuide : public platform::ui::Form {
 public:
  platform::ui::CommandButton cmdReturn{this, "cmdReturn"};  // "戻る(CR)"
  platform::ui::CommandButton cmdClose{this, "cmdClose"};    // "消去+戻る(esc)"

  explicit KeyGuide(const GuideDesign& guide);
  void Form_KeyDown(int& keyCode, int& shift) override;

  // The key buttons in tab order, and the label each one names.
  size_t keyCount() const { return keyButtons_.size(); }
  platform::ui::CommandButton& keyButton(size_t key) { return *keyButtons_[key]; }
  platform::ui::Label& functionLabel(size_t key) { return *labels_[labelOf_[key]]; }

 protected:
  void design() override;

 private:
  void keyButton_GotFocus(size_t key);
  void cmdReturn_GotFocus();
  void cmdClose_GotFocus();
  void cmdReturn_Click();
  void cmdClose_Click();
  void setTabOrder();
  void layOutInColumn();
  void layOutInRow();

  const GuideDesign& guide_;
  std::vector<std::unique_ptr<platform::ui::CommandButton>> keyButtons_;
  std::vector<std::unique_ptr<platform::ui::Label>> labels_;
  std::vector<size_t> labelOf_;  // for each key button, its label in labels_
  std::vector<std::unique_ptr<platform::ui::Label>> headings_;
};

// Alt and Shift+Ctrl keys.
class FrmALT final : public KeyGuide {
 public:
  FrmALT();
};
// Ctrl and Shift keys.
class FrmCTRLK final : public KeyGuide {
 public:
  FrmCTRLK();
};
// The function keys alone.
class FrmFUNC final : public KeyGuide {
 public:
  FrmFUNC();
};
// Shift and Ctrl with the function keys.
class FrmSFUNC final : public KeyGuide {
 public:
  FrmSFUNC();
};

// The four screens' designs, in the order above.
std::span<const GuideDesign* const> keyGuideDesigns();

// The screens' default instances (each loads its form when it is not loaded).
FrmALT& frmALT();
FrmCTRLK& frmCTRLK();
FrmFUNC& frmFUNC();
FrmSFUNC& frmSFUNC();
// Their slots: whether each is loaded, and the object without loading it.
platform::ui::FormSlot<FrmALT>& frmALTSlot();
platform::ui::FormSlot<FrmCTRLK>& frmCTRLKSlot();
platform::ui::FormSlot<FrmFUNC>& frmFUNCSlot();
platform::ui::FormSlot<FrmSFUNC>& frmSFUNCSlot();

}  // namespace zob
