#pragma once
// Lists: what the list box and the drive, folder and file lists share, and the list box itself.
//
// A list holds entries with indexes; ListIndex is the highlighted one, -1 for none (the folder
// list also gives negative indexes to real entries, see file_lists.h). List(i) is "" outside
// the entries. Setting ListIndex to an index outside them (other than -1) raises
// RuntimeError 380; a real change raises Click (the drive list: Change), by program too.
// Keys without modifiers move the highlight and raise the same event: Up/Left and Down/Right one
// entry, Home and End to the ends, PageUp and PageDown a page (the rows that fit the list's
// height, less one, at least one); from no highlight Down or Up goes to the first entry.
//
// ListBox: AddItem (at an index 0..ListCount, else RuntimeError 5), RemoveItem (0..ListCount-1,
// else 5), Clear, List(i) set (0..ListCount-1, else 381). The highlight stays on its entry while
// entries are added or removed around it and goes to -1 when its own entry is removed or the list
// is cleared; none of these raises Click.

#include <optional>
#include <vector>

#include "platform/ui/control.h"

namespace platform::ui {

class ListControl : public Control {
 public:
  using Control::Control;

  int ListCount() const;  // the entries at index 0 and above
  Text List(int index) const;
  int ListIndex() const { return listIndex_; }
  void setListIndex(int index);
  long BackColor() const { return backColor_; }
  void setBackColor(long color);

  bool takesFocus() const override { return true; }
  void ownKeyDown(int keyCode, int shift) override;
  // Also "List(i)" and "Text", the highlighted entry.
  std::optional<Text> property(std::string_view name) const override;
  void resetToDesign() override;

 protected:
  // Replaces the entries, the first of them at `firstIndex`, and highlights `listIndex`; raises
  // nothing.
  void setEntries(std::vector<Text> entries, int firstIndex, int listIndex);
  // What a real change of the highlight raises.
  virtual void highlightMoved() { raise(onClick); }

  std::vector<Text> entries_;
  int firstIndex_ = 0;
  int listIndex_ = -1;

 private:
  int pageRows() const;

  long backColor_ = 0xFFFFFF;
};

class ListBox : public ListControl {
 public:
  using ListControl::ListControl;

  // Adds at the end, or before the entry at `index`.
  void AddItem(const Text& item, std::optional<int> index = std::nullopt);
  void RemoveItem(int index);
  void Clear();
  void setList(int index, const Text& item);
};

}  // namespace platform::ui
