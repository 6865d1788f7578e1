#pragma once
// A text box with the runtime's own editing: caret keys with Shift selecting, Home/End (of the
// line in a multi-line box; Ctrl+Home/End of the text), Up/Down between the lines of a
// multi-line box, Backspace, Delete, typing over the selection, Enter in a multi-line box (CR LF,
// which the caret and the deleting keys treat as one), Shift+Ins pasting and Ctrl+Ins copying
// through the clipboard. Positions count UTF-16 units. Change fires
// inside every assignment or edit that really changes the text, and only then. MaxLength (0: no
// limit) limits typing, not assignment. A locked box keeps its text but still moves and copies.

#include <cstdint>

#include "platform/ui/control.h"

namespace platform::ui {

class TextBox : public Control {
 public:
  using Control::Control;

  const platform::Text& Text() const { return text_; }
  void setText(const platform::Text& text);  // caret to the start
  void setText(platform::Text&& text);       // the same, taking the text over without a copy
  int SelStart() const { return selStart_; }
  void setSelStart(int position);  // clamps to the text; clears the selection
  int SelLength() const { return selLength_; }
  void setSelLength(int length);  // clamps to the text after SelStart
  platform::Text SelText() const;
  void setSelText(const platform::Text& text);  // replaces the selection; caret after it
  // Adds the text at the end, the caret and the selection where they were (Change fires when
  // the text is not empty): a text built line by line costs in proportion to its lines.
  void appendText(const platform::Text& text);
  int MaxLength() const { return maxLength_; }
  void setMaxLength(int length) { maxLength_ = length; }
  bool MultiLine() const { return multiLine_; }
  void setMultiLine(bool multiLine) { multiLine_ = multiLine; }
  // Whether a multi-line box shows its lines wrapped at its width, as one without a horizontal
  // scroll bar does, rather than scrolling sideways. The text and the keys' lines stay the text's.
  bool WrapsLines() const { return wrapsLines_; }
  void setWrapsLines(bool wraps) { wrapsLines_ = wraps; }
  // Whether Enter is the box's own rather than the form's default button's: a multi-line box's
  // line break is.
  virtual bool keepsEnter() const { return multiLine_; }
  bool Locked() const { return locked_; }
  void setLocked(bool locked) { locked_ = locked; }
  // What a screen reader calls a box no label names (box_labels.h): the words the form says of
  // it; empty: none.
  const platform::Text& spokenName() const { return spokenName_; }
  void setSpokenName(const platform::Text& name) { spokenName_ = name; }
  long BackColor() const { return backColor_; }
  void setBackColor(long color);
  // The font the window shows the text in and printing the form draws it in.
  const platform::Text& FontName() const { return fontName_; }
  void setFontName(const platform::Text& name);
  double FontSize() const { return fontSize_; }
  void setFontSize(double size);  // raises err::kInvalidPropertyValue for a size not above 0
  bool FontBold() const { return fontBold_; }
  void setFontBold(bool bold);
  // Counts the changes of Text, so that a window showing the box can tell an edit from a caret
  // move without comparing the texts.
  std::uint64_t textVersion() const { return textVersion_; }

  std::function<void()> onChange;

  bool takesFocus() const override { return true; }
  void ownKeyDown(int keyCode, int shift) override;
  void ownKeyPress(int keyAscii) override;
  std::optional<platform::Text> property(std::string_view name) const override;
  void resetToDesign() override;

 private:
  // The font a box has until a form gives it another, as the forms are designed.
  static constexpr char16_t kDesignFontName[] = u"ＭＳ Ｐゴシック";
  static constexpr double kDesignFontSize = 9;

  void replaceSelection(const platform::Text& text);  // an edit the user makes
  void moveCaret(int position, bool extend);
  int lineStart(int position) const;  // of the line holding position (0 in a one-line box)
  int lineEnd(int position) const;    // where its line break starts, or the text's end
  bool lineBreakAt(int position) const;
  int verticalMove(int caret, int step) const;
  void setTextKeepingCaret(platform::Text text, int caret);

  platform::Text text_;
  int selStart_ = 0;
  int selLength_ = 0;
  int anchor_ = 0;  // the fixed end of a selection made with Shift
  int maxLength_ = 0;
  bool multiLine_ = false;
  bool wrapsLines_ = false;
  bool locked_ = false;
  long backColor_ = 0xFFFFFF;
  platform::Text fontName_ = kDesignFontName;
  double fontSize_ = kDesignFontSize;
  bool fontBold_ = false;
  platform::Text spokenName_;
  std::uint64_t textVersion_ = 0;
};

}  // namespace platform::ui
