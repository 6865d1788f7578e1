// Any text file turned into a table, as the file menu's conversion does it: lines of any length
// and bytes, CR, LF and CR LF mixed, stray halves of CP932 characters. The source stays as it
// was; the conversion ends, and the new table is whole (records of 254 data bytes and CR LF, its
// definition file read by the table's open) with no work file left. The cell conversions of the
// text-conversion window then give each cell the same text twice.

#include <cstdint>

#include "editing/text_conversion.h"
#include "files/foreign_text_conversion.h"
#include "files/output_name.h"
#include "fuzz_session.h"
#include "platform/text/encoding.h"
#include "storage/record_cache.h"

namespace {

using zob_fuzz::require;

const std::string kDefinition =
    zob_fuzz::linesWithCrLf({"100  ' 0,t,, 0", "1000 'ID,L", "2000 ' 4"});

void convertCells(const std::string& table, uint8_t choice) {
  zob::TextConversions conversions;
  conversions.removeBlanks = choice & 1;
  conversions.lowerCase = choice & 2;
  conversions.upperCase = choice & 4;
  conversions.alnumFull = choice & 8;
  conversions.alnumHalf = choice & 16;
  conversions.kanaFull = choice & 32;
  conversions.kanaHalf = choice & 64;
  for (size_t at = 0; at < table.size(); at += 256) {
    const zob::Text cell = platform::toText(std::string_view(table).substr(at, 254));
    const std::optional<zob::Text> converted = zob::convertedCell(cell, conversions);
    require(zob::convertedCell(cell, conversions) == converted, "a cell converted otherwise twice");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string source(reinterpret_cast<const char*>(data) + 1, size - 1);
  zob_fuzz::Drive& drive = zob_fuzz::Drive::fresh();
  drive.write("Kt.txt", kDefinition);
  drive.write("t.txt", "");
  drive.write("src.txt", source);
  zob_fuzz::ProgramThread program;
  bool converted = false;
  program.run([&] {
    zob::openTableModel(zob::storage(), u"\\t.txt", u"T");
    converted = zob::convertForeignText(u"T:\\src.txt", zob::DrivePath{u"T", u"\\out.txt"});
  });
  require(drive.read("src.txt") == source, "converting the text changed it");
  require(converted, "the conversion did not end");
  require(drive.names() ==
              std::vector<std::string>({"Kt.txt", "kout.txt", "out.txt", "src.txt", "t.txt"}),
          "the conversion left a work file, or made no table");
  const std::string table = drive.read("out.txt");
  require(table.size() % 256 == 0, "the converted table ends in a part of a record");
  for (size_t at = 0; at < table.size(); at += 256)
    require(table.compare(at + 254, 2, "\r\n") == 0, "a converted record does not end in CR LF");
  program.run([] {
    require(!zob::openTableModel(zob::storage(), u"\\out.txt", u"T").failed(),
            "the converted table did not open");
  });
  convertCells(table, data[0]);
  return 0;
}
