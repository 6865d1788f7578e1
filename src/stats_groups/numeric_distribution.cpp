#include "stats_groups/numeric_distribution.h"

#include <algorithm>
#include <cmath>

#include "platform/number/format.h"
#include "platform/number/number.h"
#include "platform/text/large_text.h"
#include "platform/text/strings.h"
#include "storage/record_blocks.h"
#include "storage/records.h"
#include "storage/storage_state.h"
#include "storage/text_utilities.h"

namespace zob {
namespace {

constexpr char16_t kTableHeading[] = u"                階級          　　　　階級値　  人数";
constexpr int kRuleLength = 46;
constexpr char16_t kLowerField[] = u"00000.00000　～ ";
constexpr char16_t kUpperField[] = u" 00000.00000";  // the mark's too

// The field's text with blanks before it up to width; a wider text whole.
Text rightInField(const Text& text, int width) {
  return alignRight(text, width);
}

// The count with blanks after it up to width; a wider count whole.
Text leftInField(Text text, int width) {
  if (static_cast<int>(text.size()) < width) text.resize(width, u' ');
  return text;
}

// Fields side by side, with a blank between two that would run together: the sign of a negative
// number takes the place of its pattern's leading blank, and a mark of a field's width would
// follow the upper limit's last digit, read as one subtraction.
Text sideBySide(std::initializer_list<Text> fields) {
  Text line;
  for (const Text& field : fields) {
    if (!line.empty() && !field.empty() && line.back() != u' ' && field.front() != u' ')
      line += u' ';
    line += field;
  }
  return line;
}

// The class's limits and mark from the exact ones, rounded to the places their fields print,
// every digit printed where they hold more than a double's 15.
Text classLine(const DistributionClasses& classes, int i) {
  const platform::ExactGrid& grid = classes.grid;
  const auto limit = [&grid](const mpq_class& steps, std::u16string_view pattern) {
    return blankLeadingZeros(platform::formatExact(grid.low() + steps * grid.width(), pattern));
  };
  return sideBySide({rightInField(limit(i - 1, kLowerField), 16),
                     rightInField(limit(i, kUpperField), 13),
                     rightInField(limit(mpq_class(2 * i - 1, 2), kUpperField), 12),
                     leftInField(platform::Format(classes.count(i), u"   ###0"), 7)});
}

}  // namespace

ItemNumbers::ItemNumbers(const std::vector<double>& doubles) {
  for (double x : doubles) push_back(x, platform::shownNumber(x));
}

ItemNumbers readItemValues(int item, long first, long last) {
  ItemNumbers numbers;
  if (last < first) return numbers;
  std::vector<double>& values = numbers.values;
  platform::reserveLarge(values, static_cast<size_t>(last - first + 1));
  RecordBlocks records(storage());
  for (long r = first; r <= last; ++r) {
    const std::string_view cell = itemView(storage(), records.get(r), item);
    if (std::optional<double> value = cellNumber(cell))
      numbers.push_back(*value, platform::ExactNumber(cell));
  }
  // Room was made for every record; what the cells that were no number left unused goes back.
  if (values.capacity() > values.size()) values.shrink_to_fit();
  return numbers;
}

mpq_class ItemNumbers::limitOf(double limit) const {
  for (const platform::ExtremePlaces::Place& end : {extremes.highest, extremes.lowest})
    if (extremes.any && limit == end.value) return wide.exactOf(end.at, limit);
  return platform::decimalOf(limit);
}

ValueRange findValueRange(const ItemNumbers& numbers) {
  return {numbers.extremes.highest.value, numbers.extremes.lowest.value};
}

DistributionClasses computeClasses(const ItemNumbers& numbers, double max, double min, int k) {
  DistributionClasses c;
  // Worked out on the limits' decimals; (high - lowLimit) / k taken from the span itself.
  const mpq_class exactMax = numbers.limitOf(max), exactMin = numbers.limitOf(min);
  const mpq_class span = exactMax - exactMin;
  c.grid = platform::ExactGrid(exactMin - span / (2 * k), span * (k + 1) / (k * k));
  c.lowLimit = platform::printedExact(c.grid.low());
  c.classWidth = platform::printedExact(c.grid.width());
  c.high = platform::printedExact(exactMax + span / (2 * k));
  c.counts.assign(k + 1, 0);
  for (size_t i = 0; i < numbers.values.size(); ++i) {
    const double x = numbers.values[i];
    const double cls = c.grid.placeOf(x, [&] { return numbers.wide.exactOf(i, x); }).cell + 1;
    c.counts[cls >= 1 && cls <= k ? static_cast<int>(cls) : 0] += 1;
  }
  c.n = static_cast<double>(numbers.values.size());
  const platform::PrintedSpread spread = platform::printedSpread(numbers.moments);
  c.total = spread.sum;
  c.mean = spread.mean;
  c.sd = spread.sd;
  c.u = spread.u;
  return c;
}

double classMark(const DistributionClasses& classes, int i) {
  return platform::printedExact(classes.grid.low() +
                                mpq_class(2 * i - 1, 2) * classes.grid.width());
}

std::vector<Text> classTable(const DistributionClasses& classes, int k) {
  const Text rule(kRuleLength, u'-');
  std::vector<Text> lines{kTableHeading, rule};
  for (int i = 1; i <= k; ++i) lines.push_back(classLine(classes, i));
  lines.push_back(rule);
  return lines;
}

}  // namespace zob
