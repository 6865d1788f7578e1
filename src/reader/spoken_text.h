#pragma once
// Which clipboard texts the reader speaks: the program ends each text it says with the end mark
// "。｡."; a text without it is the user's own copy, which a reader does not read aloud.

#include <optional>
#include <string>
#include <string_view>

namespace reader {

// The text to speak (UTF-8) without the end mark (however often it ends with it), or nothing when
// the text does not end with it.
std::optional<std::string> textToSpeak(std::string_view clipboardText);

}  // namespace reader
