#pragma once
// The lines of a file read in large blocks without a file number, as Line Input reads them: a
// line ends at a CR, and an LF right after the CR belongs to the line's end (an LF anywhere else
// is part of the line); the last line needs no end. A file of millions of lines costs one host
// call per block.
//
// The lines of one block can be taken together (nextHeld), for work that shares them out.
//
// A form may let an LF end a line as well, and may bound a line's length, so that a file of any
// shape is read in bounded memory.
//
// Failures throw RuntimeError as BulkReader's do (53 for a missing file).

#include <cstddef>
#include <limits>
#include <optional>
#include <string_view>

#include "platform/error.h"
#include "platform/files/durable.h"

namespace platform {

// How a file's lines end, and how long one may be.
struct LineForm {
  // An LF ends a line as a CR does; a CR right after that LF, and an LF after that CR, belong to
  // its end (so LF, LF CR and LF CR LF end a line once).
  bool lineFeedEnds = false;
  // The bytes a line may hold without its end.
  size_t longest = std::numeric_limits<size_t>::max();
};

// What a line longer than its form allows throws (59), with the line's number from 1; no more of
// it than the form's longest and a block was read into memory.
class LineTooLong : public RuntimeError {
 public:
  LineTooLong(long long line, size_t longest)
      : RuntimeError(err::kBadRecordLength, "Line too long"), line_(line), longest_(longest) {}
  long long line() const { return line_; }
  size_t longest() const { return longest_; }

 private:
  long long line_;
  size_t longest_;
};

class FileLines {
 public:
  static constexpr size_t kBlockBytes = 1024 * 1024;

  FileLines(FileSystem& fs, std::u16string_view path, LineForm form = {});

  // The next line without its end, valid until the next call; nothing past the end of the file.
  std::optional<std::string_view> next();
  // The next line when it and its end are among the bytes already read; nothing otherwise, and
  // next() then reads on. Nothing is read, so the lines given out since the last next() stay valid.
  std::optional<std::string_view> nextHeld();
  // The bytes of the lines given out so far, their ends included.
  long long consumed() const { return offset_ - static_cast<long long>(heldEnd_ - at_); }

 private:
  bool readMore();
  // Where the first line end from `from` on lies in the bytes held; npos for none.
  size_t findEnd(size_t from) const;
  // The bytes of the line end at at_ + length, reading on for those that may follow its first.
  size_t endBytes(size_t length);
  // Gives out the `length` bytes from at_ as a line whose end is `lineEnd` bytes after it.
  std::string_view takeLine(size_t length, size_t lineEnd);
  std::string_view held() const { return std::string_view(buffer_.data(), heldEnd_); }

  BulkReader file_;
  LineForm form_;
  long long given_ = 0;   // lines given out
  long long offset_ = 0;  // of the first byte not read yet
  // Read into and kept at its largest size, so that a block read is not first filled with zeros.
  Bytes buffer_;
  size_t heldEnd_ = 0;  // the bytes read and not dropped: buffer_'s first heldEnd_
  size_t at_ = 0;       // where the next line begins in them
};

}  // namespace platform
