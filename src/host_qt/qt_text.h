#pragma once
// The runtime's Text as Qt holds it: both are UTF-16, so the units pass over unchanged (a byte
// order mark included, which Qt's own UTF-16 reading would take as a mark and drop).

#include <QString>
#include <cstring>
#include <string_view>

#include "platform/text/large_text.h"

namespace platform::host {

inline QString qtText(std::u16string_view text) {
  QString copy(static_cast<qsizetype>(text.size()), Qt::Uninitialized);
  if (text.size() >= kLargeTextUnits) bringIntoMemory(copy.data(), text.size() * sizeof(char16_t));
  if (!text.empty())
    std::memcpy(static_cast<void*>(copy.data()), text.data(), text.size() * sizeof(char16_t));
  return copy;
}

// A caption as a person reads it: each access key's "&" dropped, "&&" a plain "&".
inline QString withoutAccessMarks(const QString& caption) {
  QString plain;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;
    plain += caption[i];
  }
  return plain;
}

}  // namespace platform::host
