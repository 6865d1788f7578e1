#pragma once
// How a label lays out its caption, the same in every host: the lines it shows (wrapped at its
// width unless it grows to fit one line; broken after a blank where one fits, else at the
// character that overflows) one under another at the designed face's pitch, one em a line. A
// host draws these lines as they are, so that what fits the runtime's layout fits the window.

#include <string_view>
#include <vector>

#include "platform/text/encoding.h"
#include "platform/ui/controls.h"

namespace platform::ui {

// The lines of `text` wrapped at `width` twips in the labels' face at `fontSize` points.
std::vector<Text> wrappedLines(std::u16string_view text, double width, double fontSize);
// The lines `label` shows.
std::vector<Text> captionLines(const Label& label);
// The height of a caption line, in twips.
double captionLinePitch(double fontSize);

}  // namespace platform::ui
