/*
 * Turns typed answers into numbers and one record's cells into the five text lines of a label;
 * each function works from its arguments alone and keeps no state.
 */
#include "scoring/label_layout.h"

#include <cmath>

#include "platform/number/number.h"
#include "platform/text/strings.h"
#include "storage/half_width.h"

namespace zob {
namespace {

constexpr size_t kLongestAddressLine = 30;

}  // namespace

std::optional<double> typedLabelNumber(const Text& answer) {
  if (answer.empty()) return std::nullopt;
  return platform::Val(toHalfWidthInput(answer));
}

// The comparison with the floor refuses fractions: 2.5 fails, 2 and 7 pass.
bool isLabelCount(double n) {
  return n > 1 && n < 8 && n == std::floor(n);
}

// 567 twips make a centimetre, so 210 mm gives 11907.
double twipsOfMillimetres(double millimetres) {
  return millimetres * 567 / 10;
}

AddressLines splitAddress(const Text& address) {
  size_t blank = address.find(u' ');
  if (blank == Text::npos) blank = address.find(u'　');
  // One blank is dropped; later ones stay in the second line, which has no length limit here.
  if (blank != Text::npos) return {address.substr(0, blank), address.substr(blank + 1), false};
  if (address.size() > kLongestAddressLine)
    return {address.substr(0, kLongestAddressLine), address.substr(kLongestAddressLine), true};
  return {address, u"", false};
}

std::array<Text, 5> labelLines(const Text& zip, const AddressLines& address, const Text& name,
                               const Text& title) {
  const Text trimmedTitle = platform::Trim(title);
  const Text nameLine = trimmedTitle.empty() ? platform::Trim(name) + u"   様"
                                             : platform::Trim(name) + u"  " + trimmedTitle;
  // The empty fourth line keeps a gap above the name.
  return {u"〒  " + platform::Trim(zip), address.first, address.second, u"", nameLine};
}

}  // namespace zob
