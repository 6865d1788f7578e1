/*
 * Edits a text and its selection for both assignments and the user's keys. Keys go through
 * ownKeyDown and ownKeyPress to moveCaret or to replaceSelection, which applies the lock and the
 * length limit and then hands over to setSelText, the same path an assignment to the selection
 * takes. The selection is a start and a length within the text, with anchor_ at one of its ends.
 * Text, version and caret are all updated before onChange is raised, so a handler sees the
 * finished state.
 */
#include "platform/ui/textbox.h"

#include <algorithm>

#include "platform/number/number.h"
#include "platform/ui/display_list.h"
#include "platform/ui/keys.h"
#include "platform/ui/runtime.h"

namespace platform::ui {

void TextBox::setText(const platform::Text& text) {
  setTextKeepingCaret(text, 0);
}

void TextBox::setText(platform::Text&& text) {
  setTextKeepingCaret(std::move(text), 0);
}

// The caret is not clamped here, so it must lie within the new text; 0 fits every text. The
// comparison has to come before the move, which empties or scrambles the argument.
void TextBox::setTextKeepingCaret(platform::Text text, int caret) {
  selStart_ = anchor_ = caret;
  selLength_ = 0;
  bool differs = text != text_;
  if (differs) {
    text_ = std::move(text);
    ++textVersion_;
  }
  changed();
  if (differs) raise(onChange);
}

void TextBox::setSelStart(int position) {
  selStart_ = anchor_ = std::clamp(position, 0, static_cast<int>(text_.size()));
  selLength_ = 0;
  changed();
}

void TextBox::setSelLength(int length) {
  // With 4 units of text and a start of 3, a length of 5 becomes 1. The upper bound stays at 0 or
  // above only while selStart_ lies within the text.
  selLength_ = std::clamp(length, 0, static_cast<int>(text_.size()) - selStart_);
  anchor_ = selStart_;
  changed();
}

platform::Text TextBox::SelText() const {
  return text_.substr(selStart_, selLength_);
}

// Edited in place: a key typed into a long text moves its tail, without a copy of it or a
// comparison of the whole.
void TextBox::setSelText(const platform::Text& text) {
  const bool differs = text_.compare(selStart_, selLength_, text) != 0;
  if (differs) {
    text_.replace(selStart_, selLength_, text);
    ++textVersion_;
  }
  selStart_ = anchor_ = selStart_ + static_cast<int>(text.size());
  selLength_ = 0;
  changed();
  if (differs) raise(onChange);
}

void TextBox::appendText(const platform::Text& text) {
  if (text.empty()) return;
  text_ += text;
  ++textVersion_;
  changed();
  raise(onChange);
}

void TextBox::setBackColor(long color) {
  backColor_ = color;
  changed();
}

void TextBox::setFontName(const platform::Text& name) {
  fontName_ = name;
  changed();
}

void TextBox::setFontSize(double size) {
  fontSize_ = checkedFontSize(size);
  changed();
}

void TextBox::setFontBold(bool bold) {
  fontBold_ = bold;
  changed();
}

void TextBox::replaceSelection(const platform::Text& text) {
  if (locked_) return;
  // The size after the edit counts: with a limit of 5, pasting 3 units over 2 selected ones of 5
  // would give 6, so the whole paste is refused rather than cut short.
  if (maxLength_ > 0 && static_cast<int>(text_.size() - selLength_ + text.size()) > maxLength_) {
    return;
  }
  setSelText(text);
}

void TextBox::moveCaret(int position, bool extend) {
  position = std::clamp(position, 0, static_cast<int>(text_.size()));
  if (!extend) {
    setSelStart(position);
    return;
  }
  // The anchor stays put, so a selection can flip over it: with the anchor at 5, position 2
  // selects 2 to 5 and position 7 selects 5 to 7.
  selStart_ = std::min(anchor_, position);
  selLength_ = std::abs(position - anchor_);
  changed();
}

int TextBox::lineStart(int position) const {
  if (!multiLine_) return 0;
  // The search begins one unit before position, so a line feed at position itself still belongs to
  // the line it ends. Position 0 is handled apart because -1 would search the whole text.
  size_t lf = position == 0 ? platform::Text::npos : text_.rfind(u'\n', position - 1);
  return lf == platform::Text::npos ? 0 : static_cast<int>(lf) + 1;
}

int TextBox::lineEnd(int position) const {
  if (!multiLine_) return static_cast<int>(text_.size());
  size_t end = text_.find_first_of(u"\r\n", position);
  return end == platform::Text::npos ? static_cast<int>(text_.size()) : static_cast<int>(end);
}

bool TextBox::lineBreakAt(int position) const {
  // False at the text's end; a position outside the text would throw, so callers check for room
  // before looking back two units.
  return text_.compare(position, 2, u"\r\n") == 0;
}

// The same column on the line above (step -1) or below (1), or the end of that line when it is
// shorter; the caret stays on the first or last line.
int TextBox::verticalMove(int caret, int step) const {
  int start = lineStart(caret);
  int column = caret - start;
  int targetStart;
  if (step < 0) {
    if (start == 0) return caret;
    // start - 1 is the line feed that ends the line above. In ab, CR LF, cdef with the caret at 7,
    // start is 4 and column 3; the line above ends at 2, so the caret lands there.
    targetStart = lineStart(start - 1);
  } else {
    int end = lineEnd(caret);
    if (end >= static_cast<int>(text_.size())) return caret;
    targetStart = end + (lineBreakAt(end) ? 2 : 1);
  }
  return std::min(targetStart + column, lineEnd(targetStart));
}

void TextBox::ownKeyDown(int keyCode, int shift) {
  bool shifted = shift & shiftMask::kShift;
  bool ctrl = shift & shiftMask::kCtrl;
  // The caret is the end of the selection away from the anchor.
  int caret = selStart_ == anchor_ ? selStart_ + selLength_ : selStart_;
  switch (keyCode) {
    case key::kLeft:
      if (selLength_ > 0 && !shifted) {
        moveCaret(selStart_, false);
      } else {
        moveCaret(caret - (caret >= 2 && lineBreakAt(caret - 2) ? 2 : 1), shifted);
      }
      break;
    case key::kRight:
      if (selLength_ > 0 && !shifted) {
        moveCaret(selStart_ + selLength_, false);
      } else {
        moveCaret(caret + (lineBreakAt(caret) ? 2 : 1), shifted);
      }
      break;
    case key::kUp:
    case key::kDown:
      if (multiLine_) moveCaret(verticalMove(caret, keyCode == key::kUp ? -1 : 1), shifted);
      break;
    case key::kHome:
      moveCaret(ctrl ? 0 : lineStart(caret), shifted);
      break;
    case key::kEnd:
      moveCaret(ctrl ? static_cast<int>(text_.size()) : lineEnd(caret), shifted);
      break;
    case key::kDelete:
      // The lock is tested before replaceSelection does so, because selecting the next unit would
      // already alter the selection.
      if (shift != 0 || locked_) break;
      // At the text's end the length clamps to 0, so nothing is removed and no Change follows.
      if (selLength_ == 0) setSelLength(lineBreakAt(selStart_) ? 2 : 1);
      replaceSelection(u"");
      break;
    case key::kInsert:
      if (shift == shiftMask::kShift) replaceSelection(Clipboard::GetText());
      if (shift == shiftMask::kCtrl && selLength_ > 0) Clipboard::SetText(SelText());
      break;
    default:
      break;
  }
}

void TextBox::ownKeyPress(int keyAscii) {
  if (keyAscii == key::kBackspace) {
    if (locked_) return;
    if (selLength_ == 0 && selStart_ > 0) {
      int width = selStart_ >= 2 && lineBreakAt(selStart_ - 2) ? 2 : 1;
      // The start goes first, since setting it clears the selection.
      setSelStart(selStart_ - width);
      setSelLength(width);
    }
    replaceSelection(u"");
  } else if (keyAscii == key::kEnter) {
    if (multiLine_) replaceSelection(u"\r\n");
  } else if (keyAscii >= 32) {
    replaceSelection(platform::Text(1, static_cast<char16_t>(keyAscii)));
  }
}

std::optional<platform::Text> TextBox::property(std::string_view name) const {
  if (name == "Text") return text_;
  if (name == "SelStart") return numberText(selStart_);
  if (name == "SelLength") return numberText(selLength_);
  if (name == "SelText") return SelText();
  if (name == "MaxLength") return numberText(maxLength_);
  if (name == "Locked") return flagText(locked_);
  if (name == "MultiLine") return flagText(multiLine_);
  if (name == "BackColor") return numberText(static_cast<long long>(backColor_));
  if (name == "FontName") return fontName_;
  if (name == "FontSize") return CStr(fontSize_);
  if (name == "FontBold") return flagText(fontBold_);
  return Control::property(name);
}

void TextBox::resetToDesign() {
  Control::resetToDesign();
  text_.clear();
  // The version counts on rather than returning to 0, so a window that remembers the last one
  // notices the cleared text.
  ++textVersion_;
  selStart_ = selLength_ = anchor_ = 0;
  maxLength_ = 0;
  multiLine_ = wrapsLines_ = locked_ = false;
  backColor_ = 0xFFFFFF;
  fontName_ = kDesignFontName;
  fontSize_ = kDesignFontSize;
  fontBold_ = false;
}

}  // namespace platform::ui
