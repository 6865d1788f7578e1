#include "reader/spoken_text.h"

namespace reader {

namespace {
constexpr std::string_view kEndMark = "。｡.";
}

std::optional<std::string> textToSpeak(std::string_view clipboardText) {
  if (!clipboardText.ends_with(kEndMark)) return std::nullopt;
  // A line that already ended with the mark (a viewer's line handed on) carries it twice.
  while (clipboardText.ends_with(kEndMark)) clipboardText.remove_suffix(kEndMark.size());
  return std::string(clipboardText);
}

}  // namespace reader
