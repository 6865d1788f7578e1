// The word editor's text, as the user may type or paste it, cut back into the records of a table
// without items: the input's first byte picks the line width, the rest is the text's CP932 bytes.
// The text's lines give it back whole; each record of a line keeps within the width and the
// records hold the line's characters in order (blanks aside, which a cut may drop); and the text
// saved as the table gives exactly those records, whole, with no work file left.

#include <cstdint>

#include "fuzz_session.h"
#include "platform/text/encoding.h"
#include "viewers/word_text.h"

namespace {

using zob_fuzz::require;

std::string withoutBlanks(std::string_view bytes) {
  std::string kept;
  for (char c : bytes)
    if (c != ' ') kept += c;
  return kept;
}

// The records of every line of the text, as saving it must write them.
std::vector<std::string> recordsOfText(std::u16string_view text, int width) {
  std::vector<std::string> records;
  std::u16string joined;
  bool first = true;
  zob::forEachTextLine(text, [&](std::u16string_view line) {
    joined += (first ? u"" : u"\r\n") + std::u16string(line);
    first = false;
    const std::string bytes = platform::toBytes(line);
    std::string cut;
    zob::forEachWordRecord(bytes, width, [&](std::string_view record) {
      require(record.size() <= static_cast<size_t>(std::max(width, 2)), "a record past the width");
      cut += record;
      records.emplace_back(record);
    });
    require(withoutBlanks(cut) == withoutBlanks(bytes), "the records lost or moved a character");
  });
  if (text.size() >= 2 && text.substr(text.size() - 2) == u"\r\n") joined += u"\r\n";
  require(joined == text, "the text's lines do not give it back");
  return records;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const int width = 1 + data[0] % 254;
  const std::u16string text =
      platform::toText(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
  const std::vector<std::string> records = recordsOfText(text, width);

  zob_fuzz::Drive& drive = zob_fuzz::Drive::fresh();
  drive.write("Kt.txt", zob_fuzz::linesWithCrLf({"100  ' 0,w,, 0", "1000 'TEXT,L", "2000 ' 254"}));
  drive.write("t.txt", std::string(254, 'x') + "\r\n");
  zob_fuzz::ProgramThread program;
  zob::JobEnd end = zob::JobEnd::kRefused;
  program.run([&] {
    require(!zob::openTableModel(zob::storage(), u"\\t.txt", u"T").failed(),
            "the table did not open");
    zob::JobHooks hooks;
    end = zob::saveWordText(text, width, hooks);
    zob::closeAllFiles();
  });
  require(end == zob::JobEnd::kCompleted, "the text was not saved");
  require(drive.names() == std::vector<std::string>({"Kt.txt", "t.txt"}),
          "saving the text left a work file");
  const std::string table = drive.read("t.txt");
  require(table.size() == records.size() * 256, "the table holds other records than the text's");
  for (size_t k = 0; k < records.size(); ++k) {
    const std::string_view record = std::string_view(table).substr(k * 256, 256);
    require(record.substr(254) == "\r\n", "a saved record does not end in CR LF");
    require(record.substr(0, records[k].size()) == records[k] &&
                record.find_first_not_of(' ', records[k].size()) == 254,
            "a saved record holds other bytes than the text's");
  }
  return 0;
}
