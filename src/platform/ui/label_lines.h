#pragma once
// How a label lays out its caption, the same in every host: the lines it shows (wrapped at its
// width unless it grows to fit one line; broken after a blank or before an opening bracket where
// one fits, else at the character that overflows) one under another at the designed face's pitch, one em a line. A
// host draws these lines as they are, so that what fits the runtime's layout fits the window.

#include <string_view>
#include <vector>

#include "platform/text/encoding.h"
#include "platform/ui/controls.h"
#include "platform/ui/display_list.h"

namespace platform::ui {

// The lines of `text` wrapped at `width` twips in `font`.
std::vector<Text> wrappedLines(std::u16string_view text, double width, const Font& font);
// The lines `label` shows, and the face it shows them in.
std::vector<Text> captionLines(const Label& label);
Font captionFont(const Label& label);
// The width `label`'s caption takes unwrapped, in twips: its widest line.
double captionWidth(const Label& label);
// The height of a caption line, in twips.
double captionLinePitch(double fontSize);

}  // namespace platform::ui
