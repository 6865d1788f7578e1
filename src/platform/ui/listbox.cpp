/*
 * Keeps a list's entries and its highlight. ListControl numbers the entries from firstIndex_, so a
 * position in entries_ is the index less firstIndex_. Keys and programs both move the highlight
 * through setListIndex, which checks the index and raises the event; setEntries and the ListBox
 * edits write listIndex_ directly and so raise none. ListBox uses an index as a position without
 * converting it, which relies on firstIndex_ being 0.
 */
#include "platform/ui/listbox.h"

#include <algorithm>
#include <charconv>

#include "platform/error.h"
#include "platform/ui/keys.h"
#include "platform/ui/runtime.h"

namespace platform::ui {

namespace {

// "List(12)" gives 12.
std::optional<int> listPropertyIndex(std::string_view name) {
  constexpr std::string_view kPrefix = "List(";
  if (!name.starts_with(kPrefix) || !name.ends_with(")")) return std::nullopt;
  // The prefix and the bracket are both present here, so the length cannot go below zero. "List()"
  // leaves no digits and fails in from_chars; "List(-1)" gives -1.
  std::string_view digits = name.substr(kPrefix.size(), name.size() - kPrefix.size() - 1);
  int index = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
  // from_chars stops at the first character it cannot use, so the end test is what turns down
  // "List(1x)".
  if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return index;
}

[[noreturn]] void badArgument() {
  throw RuntimeError(err::kBadCallOrArgument, "Invalid procedure call or argument");
}

}  // namespace

// Five entries starting at -2 have the indexes -2 to 2, and the count is 3. The result is also one
// past the highest index, which the range checks build on.
int ListControl::ListCount() const {
  return static_cast<int>(entries_.size()) + firstIndex_;
}

Text ListControl::List(int index) const {
  int at = index - firstIndex_;
  if (at < 0 || at >= static_cast<int>(entries_.size())) return Text();
  return entries_[at];
}

void ListControl::setListIndex(int index) {
  bool inList = index >= firstIndex_ && index < ListCount();
  if (!inList && index != -1) {
    throw RuntimeError(err::kInvalidPropertyValue, "Invalid property value");
  }
  // An unchanged index raises nothing. Otherwise the new index is stored before the two calls
  // below, so a handler that reads ListIndex sees the new value.
  if (index == listIndex_) return;
  listIndex_ = index;
  changed();
  highlightMoved();
}

void ListControl::setBackColor(long color) {
  backColor_ = color;
  changed();
}

// One row less than fits, so a page step keeps a row of the old view: a height of 2000 with rows
// of 200 gives 9.
int ListControl::pageRows() const {
  int rowHeight = static_cast<int>(screenTextHeight(u"", 9));
  return std::max(1, Height() / rowHeight - 1);
}

void ListControl::ownKeyDown(int keyCode, int shift) {
  if (shift != 0 || entries_.empty()) return;
  int first = firstIndex_;
  int last = ListCount() - 1;
  if (last < first) return;
  int target;
  if (int step = arrowStep(keyCode)) {
    target = listIndex_ + step;
  } else if (keyCode == key::kPageDown) {
    target = listIndex_ + pageRows();
  } else if (keyCode == key::kPageUp) {
    target = listIndex_ - pageRows();
  } else if (keyCode == key::kHome) {
    target = first;
  } else if (keyCode == key::kEnd) {
    target = last;
  } else {
    return;
  }
  // From no highlight (-1) in a list starting at 0, Down aims at 0 and Up at -2, and both land on
  // 0. At either end the clamp gives the current index back, so setListIndex raises no event.
  setListIndex(std::clamp(target, first, last));
}

std::optional<Text> ListControl::property(std::string_view name) const {
  if (name == "ListIndex") return numberText(listIndex_);
  if (name == "ListCount") return numberText(ListCount());
  if (name == "Text") return List(listIndex_);
  if (name == "BackColor") return numberText(backColor_);
  if (std::optional<int> index = listPropertyIndex(name)) return List(*index);
  return Control::property(name);
}

void ListControl::resetToDesign() {
  Control::resetToDesign();
  setEntries({}, 0, -1);
  backColor_ = 0xFFFFFF;
}

// Nothing is checked here: the caller has to pass a listIndex that is -1 or belongs to the new
// entries.
void ListControl::setEntries(std::vector<Text> entries, int firstIndex, int listIndex) {
  entries_ = std::move(entries);
  firstIndex_ = firstIndex;
  listIndex_ = listIndex;
  changed();
}

void ListBox::AddItem(const Text& item, std::optional<int> index) {
  int at = index.value_or(ListCount());
  if (at < 0 || at > ListCount()) badArgument();
  entries_.insert(entries_.begin() + at, item);
  // With entry 2 highlighted, an insert at 1 moves the highlight to 3. No highlight stays -1, as
  // `at` is never negative here.
  if (listIndex_ >= at) ++listIndex_;
  changed();
}

void ListBox::RemoveItem(int index) {
  if (index < 0 || index >= ListCount()) badArgument();
  entries_.erase(entries_.begin() + index);
  // With entry 2 highlighted, removing 0 moves the highlight to 1, removing 2 clears it and
  // removing 3 leaves it.
  if (listIndex_ == index) {
    listIndex_ = -1;
  } else if (listIndex_ > index) {
    --listIndex_;
  }
  changed();
}

void ListBox::Clear() {
  setEntries({}, 0, -1);
}

void ListBox::setList(int index, const Text& item) {
  if (index < 0 || index >= ListCount()) {
    throw RuntimeError(err::kInvalidPropertyArrayIndex, "Invalid property array index");
  }
  entries_[index] = item;
  changed();
}

}  // namespace platform::ui
