#pragma once
// The lines of a file read in large blocks without a file number, as Line Input reads them: a
// line ends at a CR, and an LF right after the CR belongs to the line's end (an LF anywhere else
// is part of the line); the last line needs no end. A file of millions of lines costs one host
// call per block.
//
// The lines of one block can be taken together (nextHeld), for work that shares them out.
//
// Failures throw RuntimeError as BulkReader's do (53 for a missing file).

#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/files/durable.h"

namespace platform {

class FileLines {
 public:
  static constexpr size_t kBlockBytes = 1024 * 1024;

  FileLines(FileSystem& fs, std::u16string_view path);

  // The next line without its end, valid until the next call; nothing past the end of the file.
  std::optional<std::string_view> next();
  // The next line when it and its end are among the bytes already read; nothing otherwise, and
  // next() then reads on. Nothing is read, so the lines given out since the last next() stay valid.
  std::optional<std::string_view> nextHeld();
  // The bytes of the lines given out so far, their ends included.
  long long consumed() const { return offset_ - static_cast<long long>(heldEnd_ - at_); }

 private:
  bool readMore();
  // Gives out the `length` bytes from at_ as a line whose end is `lineEnd` bytes after it.
  std::string_view takeLine(size_t length, size_t lineEnd);
  std::string_view held() const { return std::string_view(buffer_.data(), heldEnd_); }

  BulkReader file_;
  long long offset_ = 0;  // of the first byte not read yet
  // Read into and kept at its largest size, so that a block read is not first filled with zeros.
  Bytes buffer_;
  size_t heldEnd_ = 0;  // the bytes read and not dropped: buffer_'s first heldEnd_
  size_t at_ = 0;       // where the next line begins in them
};

}  // namespace platform
