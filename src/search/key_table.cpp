#include "search/key_table.h"

#include "platform/number/number.h"
#include "platform/text/strings.h"
#include "storage/half_width.h"

namespace zob {
namespace {

using platform::Text;
using platform::Trim;

bool allDigits(const Text& text) {
  for (char16_t c : text)
    if (c < u'0' || c > u'9') return false;
  return true;
}

// Whether half-width digits name an item past itemCount. Leading zeros aside, more than three
// digits name none of the 256 items, also where they are too many for a number.
bool pastItems(const Text& digits, int itemCount) {
  const size_t first = digits.find_first_not_of(u'0');
  if (first == Text::npos) return itemCount < 0;
  return digits.size() - first > 3 || platform::Val(digits) > itemCount;
}

std::optional<Text> itemFault(const Text& typed, int itemCount) {
  Text item = toHalfWidthInput(Trim(typed));
  if (item.empty()) return u"キー項目無記入";
  if (!allDigits(item)) return u"キー項目数字以外使用";
  if (pastItems(item, itemCount)) return u"無い項目番号を指定";
  return std::nullopt;
}

}  // namespace

std::optional<KeyTableFault> checkKeyTable(const std::vector<KeyRowText>& rows, int itemCount) {
  for (int r = static_cast<int>(rows.size()); r >= 1; --r) {
    const KeyRowText& row = rows[r - 1];
    if (std::optional<Text> fault = itemFault(row.item, itemCount))
      return KeyTableFault{*fault, r, 1};
    Text order = Trim(row.order);
    if (order != u"A" && order != u"D") return KeyTableFault{u"A D 以外の記入", r, 3};
  }
  return std::nullopt;
}

std::vector<SortKey> sortKeysOf(const std::vector<KeyRowText>& rows) {
  std::vector<SortKey> keys;
  for (const KeyRowText& row : rows)
    keys.push_back(
        {platform::CInt(platform::Val(toHalfWidthInput(Trim(row.item)))), Trim(row.order) == u"A"});
  return keys;
}

}  // namespace zob
