#pragma once
// What a test expects the program to have said: the words with the end mark every spoken text
// carries.

#include "platform/text/encoding.h"
#include "speech/speech.h"

namespace zob {

inline const platform::Text kEndMark = kSpeechEndMark;

inline platform::Text said(const platform::Text& words) {
  return words + kSpeechEndMark;
}

}  // namespace zob
