// Format patterns as the format window takes them, with the cell or sample they are applied to:
// the input's first line is the pattern, the rest the cell's text. The window's example and a
// cell's new text come out the same twice, only for patterns it supports, and fail only as the
// window says (its invalid mark, or no new text for a number beyond the Double range); the
// runtime's Format fails on nothing but overflow.

#include <cstdint>

#include "editing/format_pattern.h"
#include "fuzz_drive.h"
#include "fuzz_lines.h"
#include "platform/number/format.h"
#include "platform/number/number.h"
#include "platform/text/encoding.h"

using zob_fuzz::require;

namespace {

// Format's text, or "" where it overflows.
zob::Text formatted(const std::function<zob::Text()>& format) {
  try {
    return format();
  } catch (const platform::RuntimeError& error) {
    require(error.number() == 6, "Format failed otherwise than by overflow");
    return u"";
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const size_t end = input.find('\n');
  const zob::Text pattern = platform::toText(input.substr(0, end));
  const zob::Text cell =
      end == std::string_view::npos ? zob::Text() : platform::toText(input.substr(end + 1));

  for (const bool asText : {false, true}) {
    const zob::Text example = zob::formatExample(cell, pattern, asText);
    require(zob::formatExample(cell, pattern, asText) == example, "an example changed");
  }
  if (zob::formatPatternSupported(pattern) && !pattern.empty()) {
    const std::optional<zob::Text> text = zob::formatCellText(cell, pattern);
    require(zob::formatCellText(cell, pattern) == text, "a cell's new text changed");
  }
  const zob::Text ofText = formatted([&] { return platform::Format(cell, pattern); });
  require(formatted([&] { return platform::Format(cell, pattern); }) == ofText,
          "Format of a text changed");
  formatted([&] { return platform::Format(platform::Val(cell), pattern); });
  formatted([&] { return platform::Format(static_cast<float>(platform::Val(cell)), pattern); });
  return 0;
}
