// The condition table of the condition extraction as typed: one row a line, its type, item,
// operator and condition separated by tabs. The check finds the first fault or passes the
// table; a table it passed passes again unchanged; and an extraction's test of the passed rows
// gives every record the same answer, prepared for a scan or not, twice.

#include <cstdint>

#include "fuzz_lines.h"
#include "fuzz_session.h"
#include "platform/text/encoding.h"
#include "search/condition_table.h"
#include "search/record_conditions.h"
#include "storage/record_cache.h"

namespace {

using zob_fuzz::require;
using zob_fuzz::split;

const std::vector<zob::Text> kRecords = {
    u"        12Yamada                                  3.5",
    u"       -7 ｶﾀｶﾅ  山田                          1E+300",
    u"          abc*?[]                              @1+@2",
};

bool sameRows(const std::vector<zob::ConditionRow>& a, const std::vector<zob::ConditionRow>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].type != b[i].type || a[i].item != b[i].item || a[i].op != b[i].op ||
        a[i].condition != b[i].condition)
      return false;
  return true;
}

// The hit item, or -2 for a record the test cannot read (a number beyond the Double range).
int hit(const std::function<std::optional<int>()>& test) {
  try {
    return test().value_or(-1);
  } catch (const platform::RuntimeError& error) {
    require(error.number() == 6, "a condition failed otherwise than by overflow");
    return -2;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<zob::ConditionRow> rows;
  for (std::string_view line :
       split(std::string_view(reinterpret_cast<const char*>(data), size), '\n')) {
    const std::vector<std::string_view> cells = split(line, '\t');
    auto cell = [&](size_t k) {
      return k < cells.size() ? platform::toText(cells[k]) : zob::Text();
    };
    rows.push_back({cell(0), cell(1), cell(2), cell(3)});
  }
  zob_fuzz::Drive& drive = zob_fuzz::Drive::fresh();
  zob_fuzz::ProgramThread program;  // an unknown operator beeps
  program.run([&] {
    zob_fuzz::openEmptyThreeItemTable(drive);
    const zob::ConditionTableFault fault = zob::checkConditionTable(rows, 2);
    if (!fault.message.empty()) {
      require(fault.row >= 0 && fault.row < static_cast<int>(std::max<size_t>(rows.size(), 1)) &&
                  fault.column >= 1 && fault.column <= 4,
              "a fault names a cell outside the table");
      return;
    }
    std::vector<zob::ConditionRow> again = rows;
    require(zob::checkConditionTable(again, 2).message.empty(), "a passed table fails its check");
    require(sameRows(again, rows), "a passed table changes at its second check");
    if (rows.empty()) return;
    const zob::ConditionTest prepared(rows);
    for (const zob::Text& cells : kRecords) {
      const zob::Bytes record = zob::fitToItem(platform::toBytes(cells), 254, false) + "\r\n";
      for (const bool caseCounts : {false, true})
        for (const bool negative : {false, true}) {
          const zob::ConditionOptions options{caseCounts, negative};
          const int plain = hit([&] { return zob::conditionHitItem(record, rows, options); });
          require(hit([&] { return zob::conditionHitItem(record, rows, options); }) == plain,
                  "a record's test answered otherwise twice");
          require(hit([&] { return prepared.hitItem(record, options); }) == plain,
                  "the prepared test answers otherwise");
        }
    }
  });
  return 0;
}
