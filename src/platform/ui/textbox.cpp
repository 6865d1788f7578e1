#include "platform/ui/textbox.h"

#include <algorithm>

#include "platform/ui/keys.h"
#include "platform/ui/runtime.h"

namespace platform::ui {

void TextBox::setText(const platform::Text& text) {
  setTextKeepingCaret(text, 0);
}

void TextBox::setTextKeepingCaret(platform::Text text, int caret) {
  selStart_ = anchor_ = caret;
  selLength_ = 0;
  if (text == text_) return;
  text_ = std::move(text);
  changed();
  raise(onChange);
}

void TextBox::setSelStart(int position) {
  selStart_ = anchor_ = std::clamp(position, 0, static_cast<int>(text_.size()));
  selLength_ = 0;
}

void TextBox::setSelLength(int length) {
  selLength_ = std::clamp(length, 0, static_cast<int>(text_.size()) - selStart_);
  anchor_ = selStart_;
}

platform::Text TextBox::SelText() const {
  return text_.substr(selStart_, selLength_);
}

void TextBox::setSelText(const platform::Text& text) {
  platform::Text edited = text_;
  edited.replace(selStart_, selLength_, text);
  setTextKeepingCaret(std::move(edited), selStart_ + static_cast<int>(text.size()));
}

void TextBox::setBackColor(long color) {
  backColor_ = color;
  changed();
}

void TextBox::replaceSelection(const platform::Text& text) {
  if (locked_) return;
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
  selStart_ = std::min(anchor_, position);
  selLength_ = std::abs(position - anchor_);
}

void TextBox::ownKeyDown(int keyCode, int shift) {
  bool shifted = shift & shiftMask::kShift;
  // The caret is the end of the selection away from the anchor.
  int caret = selStart_ == anchor_ ? selStart_ + selLength_ : selStart_;
  switch (keyCode) {
    case key::kLeft:
      moveCaret(caret - 1, shifted);
      break;
    case key::kRight:
      moveCaret(caret + 1, shifted);
      break;
    case key::kHome:
      moveCaret(0, shifted);
      break;
    case key::kEnd:
      moveCaret(static_cast<int>(text_.size()), shifted);
      break;
    case key::kDelete:
      if (shift != 0 || locked_) break;
      if (selLength_ == 0) setSelLength(1);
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
      setSelStart(selStart_ - 1);
      setSelLength(1);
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
  return Control::property(name);
}

void TextBox::resetToDesign() {
  Control::resetToDesign();
  text_.clear();
  selStart_ = selLength_ = anchor_ = 0;
  maxLength_ = 0;
  multiLine_ = locked_ = false;
  backColor_ = 0xFFFFFF;
}

}  // namespace platform::ui
