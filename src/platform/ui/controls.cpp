/*
 * Breaks captions into lines, sizes labels to them, and turns key strokes and presses into Click
 * events. The Label setters that affect its size end in fitToCaption(), which measures with the
 * functions at the top. Space travels from ownKeyDown() to ownKeyUp() and then to the virtual
 * push(), which ends in press() for a command button and in toggle() for a check box. Setters that
 * raise an event store the new value first, so a handler reads the new state.
 */
#include "platform/ui/controls.h"

#include <algorithm>
#include <cmath>

#include "platform/error.h"
#include "platform/ui/form.h"
#include "platform/ui/keys.h"
#include "platform/ui/label_lines.h"
#include "platform/ui/runtime.h"

namespace platform::ui {

namespace {

bool isLineBreak(char16_t c) {
  return c == u'\r' || c == u'\n';
}

// A run of characters takes the widths of its characters, as the wrapping adds them up.
double runWidth(std::u16string_view text, const Font& font) {
  const TextMetrics& metrics = currentTextMetrics();
  double width = 0;
  for (size_t i = 0; i < text.size(); ++i) width += metrics.width(text.substr(i, 1), font);
  return width;
}

// A bracketed phrase such as "（ｶｰｿﾙ移動+CR）" is read as one: a line may start at its opening
// bracket rather than break inside it.
bool opensBracket(char16_t c) {
  return c == u'(' || c == u'（' || c == u'「' || c == u'『' || c == u'【' || c == u'[' ||
         c == u'［';
}

}  // namespace

// Fills each line greedily and moves back to the last allowed break when a character overflows.
// With characters 10 wide and a width of 50, "ab cdef" overflows at "e" and gives "ab " and
// "cdef"; the blank stays at the end of its line. The result has at least one line: empty text
// gives one empty line, and a trailing line break adds one.
std::vector<Text> wrappedLines(std::u16string_view text, double width, const Font& font) {
  std::vector<Text> lines;
  double used = 0;
  size_t lineStart = 0;
  // Where a line may start: after a blank, or at an opening bracket.
  size_t breakAt = std::u16string_view::npos;
  for (size_t i = 0; i < text.size(); ++i) {
    char16_t c = text[i];
    if (isLineBreak(c)) {
      lines.emplace_back(text.substr(lineStart, i - lineStart));
      // A CR LF pair is one break; without this skip the LF would add an empty line.
      if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
      used = 0;
      lineStart = i + 1;
      breakAt = std::u16string_view::npos;
      continue;
    }
    // Noted before the width test, so a bracket that itself overflows starts the next line.
    if (opensBracket(c)) breakAt = i;
    double w = runWidth(text.substr(i, 1), font);
    // The test on i lets a character wider than the whole line stand alone instead of producing
    // empty lines before it.
    if (used + w > width && i > lineStart) {
      // A bracket that opens the line is no use as a break: cutting there would give an empty line
      // and no progress.
      bool breakInLine = breakAt != std::u16string_view::npos && breakAt > lineStart;
      size_t next = breakInLine ? breakAt : i;
      lines.emplace_back(text.substr(lineStart, next - lineStart));
      lineStart = next;
      // The characters carried over from the break up to this one are measured anew; when the cut
      // is at this character the run is empty and the width is 0.
      used = runWidth(text.substr(lineStart, i - lineStart), font);
      breakAt = std::u16string_view::npos;
      // What followed the break may itself leave no room for this character.
      if (used + w > width && i > lineStart) {
        lines.emplace_back(text.substr(lineStart, i - lineStart));
        lineStart = i;
        used = 0;
      }
    }
    used += w;
    // Set after the width test, so the blank counts towards its own line and the next word starts
    // after it.
    if (c == u' ') breakAt = i + 1;
  }
  lines.emplace_back(text.substr(lineStart));
  return lines;
}

// A label that grows to fit its caption keeps it on its own lines; any other wraps, inside its
// border when it has one (a pixel of 15 twips on each side).
std::vector<Text> captionLines(const Label& label) {
  constexpr double kBorder = 15;
  const bool wraps = label.WordWrap() || !label.AutoSize();
  // A bordered label 1500 wide wraps at 1470. With HUGE_VAL as the width no character overflows,
  // so only line breaks in the caption split it.
  const double inside = label.Width() - (label.BorderStyle() ? 2 * kBorder : 0);
  return wrappedLines(label.Caption(), wraps ? inside : HUGE_VAL, captionFont(label));
}

Font captionFont(const Label& label) {
  return {u"ＭＳ Ｐゴシック", label.FontSize(), label.FontBold()};
}

double captionWidth(const Label& label) {
  double widest = 0;
  for (const Text& line : wrappedLines(label.Caption(), HUGE_VAL, captionFont(label)))
    widest = std::max(widest, runWidth(line, captionFont(label)));
  return widest;
}

double captionLinePitch(double fontSize) {
  constexpr double kTwipsPerPoint = 20;
  return fontSize * kTwipsPerPoint;
}

void Label::setCaption(const Text& caption) {
  // Setting the same caption again neither repaints nor raises Change.
  if (caption == caption_) return;
  caption_ = caption;
  // Fitted before the event, so a Change handler reads the new size.
  fitToCaption();
  changed();
  raise(onChange);
}

void Label::setAutoSize(bool autoSize) {
  autoSize_ = autoSize;
  fitToCaption();
}

void Label::setWordWrap(bool wordWrap) {
  wordWrap_ = wordWrap;
  fitToCaption();
}

void Label::setFontSize(double size) {
  fontSize_ = size;
  fitToCaption();
}

// A bold face is wider: a label that fits its caption fits it anew.
void Label::setFontBold(bool bold) {
  fontBold_ = bold;
  fitToCaption();
}

// Without AutoSize the size stays as it was, also when AutoSize has just been switched off.
void Label::fitToCaption() {
  if (!autoSize_) return;
  if (wordWrap_) {
    // The lines are wrapped at the present width, so the width must be set before this runs. Three
    // lines at 9 points give 540, and an empty caption still gets the height of one line.
    setHeight(static_cast<int>(captionLines(*this).size() * captionLinePitch(fontSize_)));
  } else {
    const TextMetrics& metrics = currentTextMetrics();
    Move(Left(), Top(), static_cast<int>(metrics.width(caption_, captionFont(*this))),
         static_cast<int>(metrics.height(caption_, captionFont(*this))));
  }
}

void Label::setBackColor(long color) {
  backColor_ = color;
  changed();
}

void Label::setForeColor(long color) {
  foreColor_ = color;
  changed();
}

std::optional<Text> Label::property(std::string_view name) const {
  if (name == "Caption") return caption_;
  if (name == "BackColor") return numberText(backColor_);
  if (name == "ForeColor") return numberText(foreColor_);
  return Control::property(name);
}

// Writes the fields directly, so no Change is raised and nothing is fitted. The values must match
// the initializers in the class.
void Label::resetToDesign() {
  Control::resetToDesign();
  caption_.clear();
  // The high bit marks a system colour whose index is the low byte: drawnColor() turns 15 into
  // 0xF0F0F0 and 18 into black.
  backColor_ = 0x8000000F;
  foreColor_ = 0x80000012;
  autoSize_ = wordWrap_ = false;
  fontSize_ = 9;
  fontBold_ = false;
  borderStyle_ = 0;
}

void ButtonControl::setCaption(const Text& caption) {
  caption_ = caption;
  changed();
}

// One Default and one Cancel button per form: taking the role takes it from the others.
void CommandButton::setDefault(bool isDefault) {
  // Clears the role on every command button of the form, this one included, before the assignment
  // below gives it back. Passing false leaves the other buttons alone.
  if (isDefault) {
    for (Control* c : form().controls()) {
      if (auto* button = dynamic_cast<CommandButton*>(c)) button->default_ = false;
    }
  }
  default_ = isDefault;
}

void CommandButton::setCancel(bool isCancel) {
  if (isCancel) {
    for (Control* c : form().controls()) {
      if (auto* button = dynamic_cast<CommandButton*>(c)) button->cancel_ = false;
    }
  }
  cancel_ = isCancel;
}

void CommandButton::setBackColor(long color) {
  backColor_ = color;
  changed();
}

// Space comes here through push(), so a disabled or hidden button raises no Click by that way
// either.
void CommandButton::press() {
  if (Enabled() && Visible()) raise(onClick);
}

void ButtonControl::ownKeyDown(int keyCode, int shift) {
  // A key held with a modifier neither arms Space nor moves the focus.
  if (shift != 0) return;
  if (keyCode == key::kSpace) spaceDown_ = true;
  if (int step = arrowStep(keyCode)) arrowMove(step);
}

void ButtonControl::arrowMove(int step) {
  runtime().moveFocusAlongTabs(form(), step);
}

void ButtonControl::ownKeyUp(int keyCode, int) {
  // Space counts only when its key-down arrived here too; a release whose press went to another
  // control does nothing.
  if (keyCode != key::kSpace || !spaceDown_) return;
  // Cleared before push(), because a Click handler may run any code and must not find the key
  // still marked as down.
  spaceDown_ = false;
  push();
}

void ButtonControl::resetToDesign() {
  Control::resetToDesign();
  caption_.clear();
  spaceDown_ = false;
}

std::optional<Text> CommandButton::property(std::string_view name) const {
  if (name == "Caption") return Caption();
  if (name == "Default") return flagText(default_);
  if (name == "Cancel") return flagText(cancel_);
  if (name == "BackColor") return numberText(backColor_);
  return Control::property(name);
}

void CommandButton::resetToDesign() {
  ButtonControl::resetToDesign();
  default_ = cancel_ = false;
  backColor_ = 0x8000000F;
}

void CheckBox::setValue(int value) {
  // Checked before anything is stored, so a rejected value leaves the old one in place and raises
  // no event.
  if (value < 0 || value > 2) {
    throw RuntimeError(err::kInvalidPropertyValue, "Invalid property value");
  }
  if (value == value_) return;
  value_ = value;
  changed();
  raise(onClick);
}

void CheckBox::toggle() {
  // Both 1 and 2 go to 0, so toggling never gives 2; only setValue() can.
  setValue(value_ == 0 ? 1 : 0);
}

void CheckBox::userClick() {
  toggle();
}

std::optional<Text> CheckBox::property(std::string_view name) const {
  if (name == "Caption") return Caption();
  if (name == "Value") return numberText(value_);
  return Control::property(name);
}

void CheckBox::resetToDesign() {
  ButtonControl::resetToDesign();
  value_ = 0;
}

}  // namespace platform::ui
