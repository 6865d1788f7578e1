#include "platform/files/file_lines.h"

#include <algorithm>

namespace platform {

FileLines::FileLines(FileSystem& fs, std::u16string_view path) : file_(fs, path) {}

std::optional<std::string_view> FileLines::next() {
  size_t length = 0;  // of the line, from at_
  for (size_t searched = 0;;) {
    const size_t cr = held().find('\r', at_ + searched);
    if (cr != std::string_view::npos) {
      length = cr - at_;
      break;
    }
    searched = heldEnd_ - at_;
    if (!readMore()) {
      if (searched == 0) return std::nullopt;
      length = searched;
      break;
    }
  }
  size_t lineEnd = 0;  // the bytes of the line's end after it
  if (at_ + length < heldEnd_) {
    lineEnd = 1;
    if (at_ + length + 1 == heldEnd_) readMore();  // the LF may begin the next block
    if (at_ + length + 1 < heldEnd_ && buffer_[at_ + length + 1] == '\n') lineEnd = 2;
  }
  return takeLine(length, lineEnd);
}

std::optional<std::string_view> FileLines::nextHeld() {
  const size_t cr = held().find('\r', at_);
  // A CR ending the bytes held may have its LF in the next block.
  if (cr == std::string_view::npos || cr + 1 == heldEnd_) return std::nullopt;
  return takeLine(cr - at_, buffer_[cr + 1] == '\n' ? 2 : 1);
}

std::string_view FileLines::takeLine(size_t length, size_t lineEnd) {
  const std::string_view line = held().substr(at_, length);
  at_ += length + lineEnd;
  return line;
}

// Drops the lines given out and appends the next block; false at the end of the file. Places
// counted from at_ stay valid.
bool FileLines::readMore() {
  const size_t kept = heldEnd_ - at_;
  if (at_ > 0) std::copy(buffer_.begin() + at_, buffer_.begin() + heldEnd_, buffer_.begin());
  at_ = 0;
  if (buffer_.size() < kept + kBlockBytes) buffer_.resize(kept + kBlockBytes);
  const size_t got = file_.read(offset_, buffer_.data() + kept, kBlockBytes);
  heldEnd_ = kept + got;
  offset_ += static_cast<long long>(got);
  return got > 0;
}

}  // namespace platform
