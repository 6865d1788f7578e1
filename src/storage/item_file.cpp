#include "storage/item_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/error.h"
#include "platform/error_text.h"
#include "platform/files/file_system.h"
#include "platform/files/work_file.h"
#include "platform/number/number.h"
#include "platform/text/text.h"
#include "storage/records.h"
#include "storage/text_utilities.h"

namespace zob {
namespace {

using platform::fileSystem;
using platform::OpenMode;
using platform::RuntimeError;

constexpr int kNameColumn = 7;
constexpr int kMaxNameLength = 248;
constexpr int kWidthLength = 5;
// Far beyond any memo or name the forms take.
constexpr size_t kLongestField = 64 * 1024;
constexpr char kRightDoubleQuote[] = "\x81\x68";  // "”"
constexpr char16_t kNotOurFile[] = u"zobﾍﾟﾙﾅﾌｧｲﾙでないか、項目設定を記述したﾌｧｲﾙが不良です";

FailureReporter& failureReporter() {
  static FailureReporter reporter;
  return reporter;
}

void tell(const ItemFileOutcome& outcome) {
  if (failureReporter()) failureReporter()(outcome.message, outcome.title);
}

// A layout as read from a file, before it is taken into the state.
struct DefinitionLayout {
  int count = 0;
  Text countText;
  Text memo;
  std::array<Text, kMaxItems> names{};
  std::array<Text, kMaxItems> aligns{};
  std::array<int, kMaxItems> widths{};
};

// Position of the last separator of a path, 0 when there is none. A name given in the host's
// form separates its folders with "/", which the file system takes as it takes "\".
int lastSeparator(const Text& path) {
  return std::max(instrLast(path, u"\\"), instrLast(path, u"/"));
}

bool hasFolder(const Text& path) {
  return lastSeparator(path) > 0;
}

// drive:folder\<letter>name for the data file drive:folder\name.
Text definitionFileOn(const Text& drive, const Text& path, char16_t letter) {
  return drive + u":" + folderPart(path) + letter + platform::Mid(path, lastSeparator(path) + 1);
}

// Whether the host folder holds an entry spelled exactly `name`.
bool holdsEntry(const std::string& hostFolder, const Text& name) {
  struct stat st {};
  return ::lstat((hostFolder + "/" + platform::toUtf8(name)).c_str(), &st) == 0;
}

// The definition file that the data file drive:path has on the disk, as a drive path: "K" or "k"
// before the data file's name as the disk spells it (the writers make the one, tables made
// elsewhere hold the other); failing both, a name that differs from those in letter case alone
// (a table made where names ignore case), unless the data file that name is spelled for is there
// too: that is another table's, whose name differs from this one's in case alone. None when no
// such file is there, or the name is none the file system takes.
std::optional<Text> existingDefinitionFile(const Text& path, const Text& drive) {
  platform::FileSystem& fs = fileSystem();
  try {
    const std::string dataHost = fs.hostPath(drive + u":" + path);
    const Text dataFile = fs.drivePathOfHost(dataHost);
    const size_t nameAt = dataFile.find_last_of(u'\\') + 1;
    if (dataFile.empty() || nameAt == 0) return std::nullopt;
    const Text folder = dataFile.substr(0, nameAt), name = dataFile.substr(nameAt);
    const std::string hostFolder = dataHost.substr(0, dataHost.find_last_of('/'));
    for (const Text& ours : {u"K" + name, u"k" + name})
      if (holdsEntry(hostFolder, ours)) return folder + ours;
    for (const Text& found : fs.listEntries(folder + u"K" + name, true, false))
      if (!holdsEntry(hostFolder, found.substr(1))) return folder + found;
  } catch (const RuntimeError&) {
  }
  return std::nullopt;
}

// A text as the runtime converts it when it is stored into an Integer: blanks around a plain
// decimal number are allowed; anything else is a type mismatch (13), a value outside the
// Integer range an overflow (6).
int integerOfText(const Text& text) {
  Text t = platform::Trim(text);
  size_t i = 0;
  auto digits = [&] {
    size_t from = i;
    while (i < t.size() && t[i] >= u'0' && t[i] <= u'9') ++i;
    return i - from;
  };
  if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) ++i;
  size_t mantissa = digits();
  if (i < t.size() && t[i] == u'.') ++i, mantissa += digits();
  if (mantissa > 0 && i < t.size() && (t[i] == u'E' || t[i] == u'e')) {
    ++i;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) ++i;
    if (digits() == 0) mantissa = 0;
  }
  if (mantissa == 0 || i != t.size())
    throw RuntimeError(platform::err::kTypeMismatch, "Type mismatch");
  return platform::CInt(platform::Val(t));
}

// A definition file is no file of ours when it holds a field that cannot be one: a file with
// no line end is taken as far as this and no further, so that its size costs no memory.
[[noreturn]] void refuseDefinitionFile() {
  throw RuntimeError(platform::err::kOverflow, "Overflow");
}

Text nextField() {
  const Bytes field = fileSystem().InputField(kItemDefinitionFile, kLongestField + 1);
  if (field.size() > kLongestField) refuseDefinitionFile();
  return platform::toText(field);
}

// The first field is "100  ' 0": the apostrophe in column 6 and a leading number of 100 or more.
bool firstLineIsOurs(const Text& first, int count) {
  return count >= 0 && count <= kMaxItemNumber && platform::InStr(first, u"'") == 6 &&
         platform::Val(first) >= 100;
}

// Whether the definition file is there and its owner may not read it: by its permission bits, as
// the runtime tells a read-only file, or by the system's refusal.
bool unreadable(const Text& file) {
  struct stat st {};
  const std::string host = fileSystem().hostPath(file);
  return ::stat(host.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
         ((st.st_mode & S_IRUSR) == 0 || ::access(host.c_str(), R_OK) != 0);
}

// Reads the definition file into `layout`; file #2 is closed again on every path.
ItemFileFault readLayout(const Text& file, int recordLength, DefinitionLayout& layout) {
  platform::FileSystem& fs = fileSystem();
  try {
    if (unreadable(file)) return ItemFileFault::kUnreadable;
    fs.Open(file, OpenMode::kInput, kItemDefinitionFile);
    Text first = nextField();
    layout.memo = nextField();
    nextField();
    layout.countText = nextField();
    layout.count = platform::CInt(platform::Val(layout.countText));
    if (!firstLineIsOurs(first, layout.count)) {
      fs.Close(kItemDefinitionFile);
      return ItemFileFault::kFormat;
    }
    for (int i = 0; i <= layout.count; ++i) {
      layout.names[i] = platform::Mid(nextField(), kNameColumn, kMaxNameLength);
      layout.aligns[i] = nextField();
    }
    long total = 0;
    for (int i = 0; i <= layout.count; ++i) {
      layout.widths[i] = integerOfText(platform::Mid(nextField(), kNameColumn, kWidthLength));
      // A negative width would take bytes from its neighbours and make the cell routines cut
      // for ever; no file of ours holds one.
      if (layout.widths[i] < 0) refuseDefinitionFile();
      total += layout.widths[i];
    }
    fs.Close(kItemDefinitionFile);
    return total > recordLength ? ItemFileFault::kLength : ItemFileFault::kNone;
  } catch (const RuntimeError& error) {
    fs.Close(kItemDefinitionFile);
    return error.number() == platform::err::kBadFileNameOrNumber ? ItemFileFault::kBadName
                                                                 : ItemFileFault::kRuntime;
  }
}

// Reads the definition file of the data file drive:path into `layout`. When none of its own is
// there, a file that its name finds in another case is another table's, and missing here; a name
// no file may have is told by the opening.
ItemFileFault readTableLayout(const Text& path, const Text& drive, int recordLength,
                              DefinitionLayout& layout) {
  if (const std::optional<Text> file = existingDefinitionFile(path, drive))
    return readLayout(*file, recordLength, layout);
  const Text named = definitionFileOn(drive, path, u'K');
  if (fileSystem().FileExists(named)) return ItemFileFault::kRuntime;
  return readLayout(named, recordLength, layout);
}

ItemFileOutcome readOutcome(ItemFileFault fault, int recordLength, bool reference) {
  switch (fault) {
    case ItemFileFault::kFormat:
      return {fault, kNotOurFile, u"項目ﾌｧｲﾙ読込エラー"};
    case ItemFileFault::kLength:
      return {fault, platform::Str(recordLength) + u"文字ﾌｧｲﾙでありません.", u"ﾌｧｲﾙ長エラー"};
    case ItemFileFault::kRuntime:
      return {fault, kNotOurFile, reference ? u"エラーです" : u"項目挿入不可能"};
    case ItemFileFault::kBadName:
      return {fault, u"不適切なﾌｧｲﾙを指定しました。ﾌｧｲﾙ名として正しくありません",
              u"項目ﾌｧｲﾙ読込エラー"};
    case ItemFileFault::kUnreadable:
      return {fault, u"項目設定を記述したﾌｧｲﾙは読み取りが許されていないため読み込めません",
              u"項目ﾌｧｲﾙ読込エラー"};
    default:
      return {};
  }
}

// Reads the definition file of drive:path; a failure is told before it is returned.
ItemFileOutcome readDefinitions(const Text& path, const Text& drive, int recordLength,
                                bool reference, DefinitionLayout& layout) {
  ItemFileOutcome outcome =
      readOutcome(readTableLayout(path, drive, recordLength, layout), recordLength, reference);
  if (outcome.failed()) tell(outcome);
  return outcome;
}

bool isFieldBlank(char c) {
  return c == ' ' || c == '\t';
}

// Whether the reader gives the field back as it is when it stands without quotes: it also has no
// blank at either end, which the reader drops.
bool readsBackUnquoted(std::string_view field) {
  return keepsApartUnquoted(field) &&
         (field.empty() || (!isFieldBlank(field.front()) && !isFieldBlank(field.back())));
}

bool holdsQuote(std::string_view field) {
  return field.find('"') != std::string_view::npos;
}

// The lines of a definition file; `stamp` is the first line's third field.
std::vector<Bytes> definitionLines(const Text& memo, const Text& stamp, int count,
                                   const std::array<Text, kMaxItems>& names,
                                   const std::array<Text, kMaxItems>& aligns,
                                   const std::array<int, kMaxItems>& widths) {
  using platform::Right;
  using platform::Str;
  using platform::toBytes;
  auto field = [](const Text& text) { return definitionField(toBytes(text)); };
  std::vector<Bytes> lines{"100  ' 0," + field(memo) + "," + field(stamp) + "," +
                           toBytes(Str(count))};
  for (int i = 0; i <= count; ++i)
    lines.push_back(field(Right(Str(1000 + i), 4) + u" '" + names[i]) + "," + field(aligns[i]));
  for (int i = 0; i <= count; ++i)
    lines.push_back(toBytes(Right(Str(2000 + i), 4) + u" '" + Str(widths[i])));
  return lines;
}

// Writes the lines into the work file, open as #2, and puts it in its target's place.
// The lines written to the definition file open as its number, which is closed after them.
void printLines(const std::vector<Bytes>& lines) {
  platform::FileSystem& fs = fileSystem();
  try {
    for (const Bytes& line : lines) fs.Print(kItemDefinitionFile, {platform::PrintItem::raw(line)});
    fs.Close(kItemDefinitionFile);
  } catch (...) {
    try {
      fs.Close(kItemDefinitionFile);
    } catch (const RuntimeError&) {
    }
    throw;
  }
}

}  // namespace

bool keepsApartUnquoted(std::string_view field) {
  if (field.find_first_of(",\r\n") != std::string_view::npos) return false;
  const size_t first = field.find_first_not_of(" \t");
  return first == std::string_view::npos || field[first] != '"';
}

Bytes definitionField(std::string_view field) {
  if (readsBackUnquoted(field)) return Bytes(field);
  if (!holdsQuote(field)) return '"' + Bytes(field) + '"';
  if (keepsApartUnquoted(field)) return Bytes(field);
  // No byte of a double-byte character is a double quote, so each one found is a character.
  Bytes quoted = "\"";
  for (char c : field) {
    if (c == '"') {
      quoted += kRightDoubleQuote;
    } else {
      quoted += c;
    }
  }
  return quoted + '"';
}

bool memoFitsDefinitionFile(std::u16string_view memo) {
  const Bytes field = platform::toBytes(memo);
  return !holdsQuote(field) || keepsApartUnquoted(field);
}

void setFailureReporter(FailureReporter reporter) {
  failureReporter() = std::move(reporter);
}

Text itemFilePath(const Text& path, const Text& drive) {
  return existingDefinitionFile(path, drive).value_or(definitionFileOn(drive, path, u'K'));
}

Text newItemFilePath(const Text& path, const Text& drive) {
  return existingDefinitionFile(path, drive)
      .value_or(definitionFileOn(drive, path, hasFolder(path) ? u'k' : u'K'));
}

Text refItemFilePath(const OpenTable& table, const Text& path) {
  return itemFilePath(path, table.otherDrive);
}

Text folderPart(const Text& path) {
  return platform::Left(path, lastSeparator(path));
}

Text fileTitleNoExt(const Text& path) {
  Text name = platform::Mid(path, lastSeparator(path) + 1);
  int dot = platform::InStr(name, u".");
  return dot > 0 ? platform::Left(name, dot - 1) : name;
}

ItemFileOutcome readItemFile(OpenTable& table, const Text& path, const Text& drive) {
  DefinitionLayout layout;
  ItemFileOutcome outcome = readDefinitions(path, drive, table.recordLength, false, layout);
  if (outcome.failed()) return outcome;
  table.itemCount = layout.count;
  table.itemCountText = layout.countText;
  table.itemWidth = layout.widths;
  for (int i = 0; i <= layout.count; ++i) {
    table.itemName[i] = layout.names[i];
    table.itemAlign[i] = layout.aligns[i];
    table.itemWidthLoaded[i] = layout.widths[i];
  }
  table.tableMemo = layout.memo;
  return outcome;
}

ItemFileOutcome readRefItemFile(OpenTable& table, const Text& path, const Text& drive) {
  DefinitionLayout layout;
  ItemFileOutcome outcome = readDefinitions(path, drive, table.recordLength, true, layout);
  if (outcome.failed()) return outcome;
  table.refItemCount = layout.count;
  for (int i = 0; i <= layout.count; ++i) {
    table.refItemName[i] = layout.names[i];
    table.refItemAlign[i] = layout.aligns[i];
    table.refItemWidth[i] = layout.widths[i];
  }
  computeItemStarts(table.refItemWidth, table.refItemCount, table.refItemStart);
  return outcome;
}

bool definitionMatchesTable(const OpenTable& table, const Text& path, const Text& drive) {
  DefinitionLayout layout;
  if (readTableLayout(path, drive, table.recordLength, layout) != ItemFileFault::kNone)
    return false;
  if (layout.count != table.itemCount) return false;
  for (int i = 0; i <= layout.count; ++i)
    if (layout.widths[i] != table.itemWidth[i] || layout.aligns[i] != table.itemAlign[i])
      return false;
  return true;
}

namespace {

// writeItemWorkFile for the definition file `file`.
ItemFileOutcome writeDefinitionWorkFile(OpenTable& table, std::optional<platform::WorkFile>& work,
                                        const Text& file) {
  platform::FileSystem& fs = fileSystem();
  try {
    work.emplace(fs, file, platform::kWorkSuffix, platform::WorkFile::TargetName::kExact);
    fs.Open(work->path(), OpenMode::kOutput, kItemDefinitionFile);
  } catch (const RuntimeError& failure) {
    fs.Close(kItemDefinitionFile);
    work.reset();
    table.ioStatus = u"er";
    // Another user's file is not taken: the user is told so, not that the name is wrong.
    const bool ownerNotKept = dynamic_cast<const platform::OwnerNotKept*>(&failure) != nullptr;
    ItemFileOutcome outcome{
        ItemFileFault::kCannotCreate,
        ownerNotKept ? platform::failureMessage(failure) : Text(u"不適切なﾌｧｲﾙを指定しました。"),
        u"ディスクエラー"};
    tell(outcome);
    return outcome;
  }
  printLines(definitionLines(table.tableMemo, u"", table.itemCount, table.itemName, table.itemAlign,
                             table.itemWidth));
  return {};
}

}  // namespace

ItemFileOutcome writeItemWorkFile(OpenTable& table, std::optional<platform::WorkFile>& work,
                                  const Text& path, const Text& drive) {
  return writeDefinitionWorkFile(table, work, newItemFilePath(path, drive));
}

ItemFileOutcome writeItemFile(OpenTable& table, const Text& path, const Text& drive) {
  std::optional<platform::WorkFile> work;
  // A definition file kept as a link keeps it, as the table's jobs keep the data file's.
  const ItemFileOutcome outcome =
      writeDefinitionWorkFile(table, work, fileSystem().linkedFile(newItemFilePath(path, drive)));
  if (!outcome.failed()) work->commit();
  return outcome;
}

void writeRefItemFile(const OpenTable& table, platform::WorkFile& work, const Text& memo,
                      const Text& stamp) {
  fileSystem().Open(work.path(), OpenMode::kOutput, kItemDefinitionFile);
  printLines(definitionLines(memo, stamp, table.refItemCount, table.refItemName, table.refItemAlign,
                             table.refItemWidth));
}

void writeWorkItemFile(const OpenTable& table, int count, platform::WorkFile& work) {
  fileSystem().Open(work.path(), OpenMode::kOutput, kItemDefinitionFile);
  printLines(definitionLines(table.tableMemo, u"", count, table.refItemName, table.refItemAlign,
                             table.refItemWidth));
}

}  // namespace zob
