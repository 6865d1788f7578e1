// Formulas and conditions as users type them by ear, worked out on a record of the open table.
// The input's first line holds the record's three cells, separated by tabs; the second line is
// the formula, the third the condition's operator and the rest its condition text. The formula
// engine gives the same value twice (from the table's file and from the record in hand), the
// prepared formula of a scan gives that value too, a failure leaves "error" and nothing else,
// and no formula or condition loops (libFuzzer's time limit stands for that).

#include <cmath>
#include <cstdint>

#include "editing/expression_evaluator.h"
#include "fuzz_lines.h"
#include "fuzz_session.h"
#include "platform/number/number.h"
#include "platform/text/encoding.h"
#include "search/condition_match.h"
#include "storage/record_cache.h"
#include "storage/storage_state.h"

namespace {

using zob_fuzz::require;
using zob_fuzz::split;

// The value as the callers compare it: empty, or the number (NaN never equals itself).
std::optional<double> valueOf(const platform::Variant& value) {
  if (value.isEmpty()) return std::nullopt;
  return value.number();
}

bool sameValue(std::optional<double> a, std::optional<double> b) {
  if (!a || !b) return a.has_value() == b.has_value();
  return *a == *b || (std::isnan(*a) && std::isnan(*b));
}

void workOut(const zob::Text& typed, const zob::Bytes& record) {
  zob::Text fromFile = typed;
  const std::optional<double> value = valueOf(zob::evalExpression(fromFile));
  require(value.has_value() == (fromFile != u"error"), "a failure did not say error, or said it");
  if (value) require(fromFile == typed, "a formula worked out was changed");
  zob::Text again = typed;
  require(sameValue(valueOf(zob::evalExpression(again)), value), "a formula's value changed");
  zob::Text inHand = typed;
  require(sameValue(valueOf(zob::evalExpression(inHand, record)), value),
          "the record in hand gives another value");
  const std::optional<double> prepared = zob::PreparedFormula(typed).number(record);
  const std::optional<double> readBack =
      value ? std::optional<double>(platform::Val(zob::evalExpression(again = typed).text()))
            : std::nullopt;
  require(sameValue(prepared, readBack), "the prepared formula gives another value");
  zob::checkFormulaText(typed, zob::storage().itemCount);
  zob::substituteItemRefs(typed);
}

void match(std::string_view cell, std::string_view op, std::string_view condition) {
  const zob::Text data = platform::toText(cell), o = platform::toText(op),
                  c = platform::toText(condition);
  for (int typ : {0, 1}) {
    try {
      const int result = zob::matchCondition(data, o, c, typ);
      require(result >= -1 && result <= 1, "a condition gave another answer");
      require(zob::matchCondition(data, o, c, typ) == result, "a condition answered otherwise");
    } catch (const platform::RuntimeError& error) {
      require(typ == 0 && error.number() == 6, "a condition failed otherwise than by overflow");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<std::string_view> lines =
      split(std::string_view(reinterpret_cast<const char*>(data), size), '\n');
  zob_fuzz::Drive& drive = zob_fuzz::Drive::fresh();
  zob_fuzz::ProgramThread program;  // an unknown operator beeps
  program.run([&] {
    zob_fuzz::openEmptyThreeItemTable(drive);
    zob::Bytes record = zob::storage().blankRecord;
    const std::vector<std::string_view> cells = split(lines[0], '\t');
    for (int item = 0; item < 3 && item < static_cast<int>(cells.size()); ++item)
      record = zob::withItemBytes(zob::storage(), record, item, cells[item], item != 1);
    zob::putRecord(zob::storage(), zob::kTableFile, 1, record + "\r\n");
    zob::storage().currentRecord = 1;
    zob::storage().currentItem = 2;
    if (lines.size() > 1) workOut(platform::toText(lines[1]), record);
    if (lines.size() > 2) {
      const std::string_view rest = lines[2];
      const size_t op = std::min<size_t>(rest.find_first_not_of("<>=[]|"), 2);
      for (std::string_view cell : cells)
        match(cell, rest.substr(0, op), rest.substr(std::min(op, rest.size())));
    }
  });
  return 0;
}
