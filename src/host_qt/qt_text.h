#pragma once
// The runtime's Text as Qt holds it: both are UTF-16, so the units pass over unchanged.

#include <QString>
#include <string_view>

namespace platform::host {

inline QString qtText(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace platform::host
