#pragma once
// Text metrics of the headless host: a fixed-pitch font in which a half-width character is
// 10 x FontSize twips wide, a full-width one twice that, and a line 20 x FontSize twips high.
// Width counts CP932 bytes of the widest line; lines are split at CR (a CR LF pair counts once).
// The Qt host measures its real font instead.

#include "platform/text/encoding.h"

namespace platform::ui {

double headlessTextWidth(std::u16string_view text, double fontSize);
double headlessTextHeight(std::u16string_view text, double fontSize);

}  // namespace platform::ui
