#include "platform/ui/richtextbox.h"

#include <algorithm>

#include "platform/error.h"
#include "platform/files/file_system.h"
#include "platform/files/work_file.h"
#include "platform/text/large_text.h"

namespace platform::ui {
namespace {

char16_t foldAscii(char16_t c) {
  return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c;
}

bool matchesAt(std::u16string_view text, size_t at, std::u16string_view what, bool matchCase) {
  for (size_t i = 0; i < what.size(); ++i) {
    char16_t a = text[at + i], b = what[i];
    if (matchCase ? a != b : foldAscii(a) != foldAscii(b)) return false;
  }
  return true;
}

// A file open on a free file number. close() reports what closing raises; on the way out of a
// failure the file is closed quietly.
class OpenedFile {
 public:
  OpenedFile(FileSystem& fs, std::u16string_view path, OpenMode mode)
      : fs_(fs), number_(fs.FreeFile()) {
    fs_.Open(path, mode, number_);
  }
  ~OpenedFile() {
    try {
      fs_.Close(number_);
    } catch (const RuntimeError&) {
    }
  }
  int number() const { return number_; }
  void close() { fs_.Close(number_); }

 private:
  FileSystem& fs_;
  int number_;
};

// Opening for Input first makes a missing file raise 53 as for any reader (Binary would create
// it); Binary then reads the bytes as they are.
Bytes readWholeFile(FileSystem& fs, std::u16string_view path) {
  OpenedFile(fs, path, OpenMode::kInput).close();
  OpenedFile file(fs, path, OpenMode::kBinary);
  Bytes bytes = fs.GetBytes(file.number(), 1, static_cast<size_t>(fs.Lof(file.number())));
  file.close();
  return bytes;
}

}  // namespace

// A results file may be tens of megabytes: the room of its text, and of its bytes when saved, is
// taken at once.
void RichTextBox::LoadFile(std::u16string_view path) {
  const Bytes bytes = readWholeFile(fileSystem(), path);
  platform::Text text;
  reserveLargeText(text, bytes.size());
  platform::appendText(text, bytes);
  setText(std::move(text));
}

void RichTextBox::SaveFile(std::u16string_view path) const {
  FileSystem& fs = fileSystem();
  WorkFile work(fs, path);
  OpenedFile file(fs, work.path(), OpenMode::kBinary);
  Bytes bytes;
  reserveLarge(bytes, Text().size() * 2);
  appendBytes(bytes, Text());
  fs.PutBytes(file.number(), 1, bytes);
  file.close();
  work.commit();
}

int RichTextBox::Find(const platform::Text& what, int start, int end, int options) {
  int size = static_cast<int>(Text().size());
  int last = (end < 0 ? size : std::min(end, size)) - static_cast<int>(what.size());
  for (int at = std::max(start, 0); at <= last; ++at) {
    if (!matchesAt(Text(), at, what, options & rtfMatchCase)) continue;
    if (!(options & rtfNoHighlight)) {
      setSelStart(at);
      setSelLength(static_cast<int>(what.size()));
    }
    return at;
  }
  return -1;
}

void RichTextBox::SelPrint(Printer& printer) const {
  platform::Text text = SelLength() > 0 ? SelText() : Text();
  size_t from = 0;
  for (size_t lineEnd; (lineEnd = text.find(u"\r\n", from)) != platform::Text::npos;
       from = lineEnd + 2) {
    printer.print(text.substr(from, lineEnd - from));
  }
  if (from < text.size()) printer.print(text.substr(from));
  printer.endDoc();
}

void RichTextBox::resetToDesign() {
  TextBox::resetToDesign();
  setMultiLine(true);
}

}  // namespace platform::ui
