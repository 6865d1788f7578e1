// The condition extraction's automatic run over 10^6 records, every tenth a hit, beside `cp` of the
// data file: the rows N,2,>=,@3+1 and L,1,[,A, the second tried on more than half of them. The run
// is the window's scan into the output's work file, put in place at the end; the end question is
// left out.

#include "extract_bench.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "files/form_hozon.h"
#include "files/output_jobs.h"
#include "files/output_name.h"
#include "search/condition_scan.h"
#include "search/form7.h"
#include "search/search_state.h"
#include "storage/storage_state.h"

namespace zob::bench {
namespace {

constexpr long kCount = 1000000;
constexpr int kRecordLength = 256;
constexpr long kHitEvery = 10;
const std::vector<int> kWidths = {8, 10, 6, 6};  // ID, a text, two numbers

Bytes cell(const std::string& text, int width) {
  return text + Bytes(width - text.size(), ' ');
}

// Item 2 passes the numeric row on every even record; item 1 holds "A" on every tenth.
Bytes makeTable(long count) {
  Bytes data;
  data.reserve(count * kRecordLength);
  for (long n = 1; n <= count; ++n) {
    Bytes record = cell(std::to_string(n), 8) + cell(n % kHitEvery == 0 ? "zzAzz" : "zzBzz", 10) +
                   cell(n % 2 == 0 ? "50" : "5", 6) + cell(std::to_string(n % 9), 6);
    record.resize(kRecordLength - 2, ' ');
    data += record + "\r\n";
  }
  return data;
}

Bytes hitsOf(const Bytes& data) {
  Bytes hits;
  for (size_t at = (kHitEvery - 1) * kRecordLength; at < data.size();
       at += kHitEvery * kRecordLength)
    hits += data.substr(at, kRecordLength);
  return hits;
}

void fillConditions(Form7& window) {
  const Text rows[2][4] = {{u"N", u"2", u">=", u"@3+1"}, {u"L", u"1", u"[", u"A"}};
  platform::ui::Grid& grid = window.Grid1;
  grid.setRows(2);
  for (int row = 0; row < 2; ++row)
    for (int col = 1; col <= 4; ++col) {
      grid.setRow(row);
      grid.setCol(col);
      grid.setText(rows[row][col - 1]);
    }
  window.lastConditionRow = 1;
}

void runAutomatically() {
  FormHOZON& dialog = formHOZON();
  dialog.setNameText(outputPathIn(u"out.txt", dialog.Dir1.Path()));
  const DrivePath output = outputOfNameBox();
  std::optional<PreparedOutput> prepared = prepareOutput(output, ExistingOutput::kAppendedTo);
  if (!prepared) throw std::runtime_error("no output");
  Form7& window = form7();
  fillConditions(window);
  window.Check2.setValue(1);
  window.stopRequest = 0;
  OutputWorkFile out(std::move(*prepared));
  search().outRecord = out.firstNewRecord();
  storage().currentRecord = 1;
  if (scanForConditions(window, out, ConditionLeg::kRunStart) != ConditionScanEnd::kAtEnd)
    throw std::runtime_error("the condition extraction did not reach the end");
  out.close();
}

}  // namespace

std::vector<Case> extractCases() {
  return {{"condition extraction automatic 10% 1e6", kWidths, [] { return makeTable(kCount); },
           runAutomatically, hitsOf, nullptr, Reference::kCopy, 4.0, "out.txt"}};
}

}  // namespace zob::bench
