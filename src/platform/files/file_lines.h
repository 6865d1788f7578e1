#pragma once
// The lines of a file read in large blocks without a file number, as Line Input reads them: a
// line ends at a CR, and an LF right after the CR belongs to the line's end (an LF anywhere else
// is part of the line); the last line needs no end. A file of millions of lines costs one host
// call per block.
//
// Failures throw RuntimeError as BulkReader's do (53 for a missing file).

#include <optional>
#include <string_view>

#include "platform/files/durable.h"

namespace platform {

class FileLines {
 public:
  FileLines(FileSystem& fs, std::u16string_view path);

  // The next line without its end, valid until the next call; nothing past the end of the file.
  std::optional<std::string_view> next();
  // The bytes of the lines given out so far, their ends included.
  long long consumed() const { return offset_ - static_cast<long long>(held_.size() - at_); }

 private:
  bool readMore();

  BulkReader file_;
  long long offset_ = 0;  // of the first byte not read yet
  Bytes held_;
  size_t at_ = 0;  // where the next line begins in held_
};

}  // namespace platform
